// VORGridSubsetObject: the faces of a grid set that share a prefix, a light handle onto the
// grid set's face table. Its faces are filed under it in the order of their positions.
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
  // Reading the faces of a value file's grid set makes a subset object per face and drops it:
  // they come from a pool, as the faces do.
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

private:
  VORHandle<VORGridSetFeature> gridSet_;
  VORGridFaceTable* table_;  // null once the table is gone
  std::uint32_t index_;
};

using VORGridSubsetObject_var = VORHandle<VORGridSubsetObject>;
