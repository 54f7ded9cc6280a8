// VORGridSubsetObject: the faces of a grid set that share a prefix, a light handle onto the
// grid set's face table. Its faces are filed under it in the order of their positions.
//
// Like a face, a subset that nobody holds waits parked in its table while the table is its grid
// set's current one, holding nothing: the command asks each face of a value file's grid set for
// its subset (there may be a subset for every two faces), then every subset for its faces, and
// making and dropping an object for each of those asks cost more than the asks themselves.
#pragma once

#include "VORExport.h"
#include "VORIAlias.h"
#include "VORIDescendants.h"
#include "VORIMechanicalFeature.h"
#include "VORISpecObject.h"
#include "VORIZELGridSubset.h"

#include <cstdint>

class VORGridSetFeature;
struct VORGridFaceTable;

class VORHostAPI VORGridSubsetObject : public virtual VORISpecObject,
                                       public virtual VORIAlias,
                                       public virtual VORIZELGridSubset,
                                       public virtual VORIDescendants,
                                       public virtual VORIMechanicalFeature {
public:
  VOR_DECLARE_INTERFACE(VORGridSubsetObject)
  VORGridSubsetObject(VORGridSetFeature* gridSet, VORGridFaceTable& table, std::size_t index);
  ~VORGridSubsetObject() override;
  // The subset counts its own holders: the last release parks it (see above) and gives back its
  // reference to the grid set, which a parked subset does not hold.
  unsigned long AddRef() override;
  unsigned long Release() override;
  // Subset objects may be made by the hundred thousand: they come from a pool, as the faces do.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size);
  VORStatus QueryInterface(const VORIID& iid, void** out) override;
  VORMetaClass* GetMetaObject() const override;

  // A subset is named by its prefix; renaming it is refused (VOR_E_FAIL): the prefix comes from
  // the faces given to the grid set.
  VORString GetName() const override;
  VORStatus SetName(const VORString& name) override;
  VORStatus Update() override;
  VORIPrtPart_var GetPart() const override;
  VORStatus SetAlias(const VORUnicodeString& alias) override;
  VORUnicodeString GetAlias() const override;

  VORStatus GetPrefix(VORUnicodeString& prefix) const override;
  VORStatus GetFaces(VORListValVORISpecObject_var& faces) const override;
  VORStatus GetGridSet(VORHandle<VORIZELGridSet>& gridSet) const override;

  // Files a face of the same grid set under this subset (moving it from its subset); the
  // position is not used, faces stay in position order.
  VORStatus AddChild(const VORISpecObject_var& child, int position) override;
  VORStatus GetChildren(VORListValVORISpecObject_var& children) const override;

  VORPathElement* GetPath(int mode, int reserved) const override;

  std::size_t Index() const { return index_; }
  bool IsCurrent() const;
  // Called by the table when it goes.
  void ForgetTable() { table_ = nullptr; }
  // True while nobody holds the subset (it waits in its table).
  bool IsParked() const { return holders_ == 0; }

private:
  VORGridSetFeature* gridSet_;  // one reference on it while the subset is held
  VORGridFaceTable* table_;     // null once the table is gone
  std::uint32_t index_;
  std::uint32_t holders_ = 1;  // the creator's reference
};

using VORGridSubsetObject_var = VORHandle<VORGridSubsetObject>;
