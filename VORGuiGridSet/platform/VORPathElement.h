// VORPathElement: a path of objects from the root of the document (the part) down to a leaf
// (the picked feature, or a sub-element of it). A cursor walks it: InitToLeafElement puts the
// cursor on the leaf, NextFatherElement answers the object under the cursor and moves it one
// step toward the root.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"

#include <vector>

class VORHostAPI VORPathElement : public virtual VORBaseUnknown {
public:
  VOR_DECLARE_INTERFACE(VORPathElement)

  VORPathElement() = default;
  explicit VORPathElement(std::vector<VORBaseUnknown_var> objects) : objects_(std::move(objects)) {}
  ~VORPathElement() override;

  VORMetaClass* GetMetaObject() const override;

  int GetSize() const { return static_cast<int>(objects_.size()); }
  // The object at position (0 = the root); null outside the path. No reference is added.
  VORBaseUnknown* operator[](int position) const;
  VORBaseUnknown* GetLeaf() const { return objects_.empty() ? nullptr : objects_.back().get(); }
  void AddChildElement(const VORBaseUnknown_var& object) { objects_.push_back(object); }

  void InitToLeafElement() { cursor_ = static_cast<int>(objects_.size()) - 1; }
  void InitToTopElement() { cursor_ = 0; }
  // The object under the cursor, then one step toward the root; null past the root.
  // No reference is added.
  VORBaseUnknown* NextFatherElement();
  // The object under the cursor, then one step toward the leaf.
  VORBaseUnknown* NextChildElement();

  // The object nearest the leaf that offers the interface named className, with one reference
  // for the caller (who releases it); null when none offers it. The answer is the object itself
  // (cast it to the interface with a handle).
  VORBaseUnknown* SearchObject(const char* className) const;

  const std::vector<VORBaseUnknown_var>& Objects() const { return objects_; }

private:
  std::vector<VORBaseUnknown_var> objects_;
  int cursor_ = -1;
};
