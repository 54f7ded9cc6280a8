// VORGridFaceObject: one face of a grid set, a light handle onto the grid set's face table.
// It answers only while its table is the grid set's current one.
#pragma once

#include "VORExport.h"
#include "VORIAlias.h"
#include "VORIMechanicalFeature.h"
#include "VORIMfBRep.h"
#include "VORISpecObject.h"
#include "VORIZELGridFace.h"

#include <cstdint>
#include <memory>

class VORGridSetFeature;
struct VORGridFaceTable;

class VORHostAPI VORGridFaceObject : public virtual VORISpecObject,
                                     public virtual VORIAlias,
                                     public virtual VORIZELGridFace,
                                     public virtual VORIMfBRep,
                                     public virtual VORIMechanicalFeature {
public:
  VOR_DECLARE_INTERFACE(VORGridFaceObject)
  VORGridFaceObject(VORGridSetFeature* gridSet, const std::shared_ptr<VORGridFaceTable>& table, std::size_t index);
  ~VORGridFaceObject() override;
  VORStatus QueryInterface(const VORIID& iid, void** out) override;
  VORMetaClass* GetMetaObject() const override;

  VORString GetName() const override;
  VORStatus SetName(const VORString& name) override;
  VORStatus Update() override;
  VORIPrtPart_var GetPart() const override;

  VORStatus SetAlias(const VORUnicodeString& alias) override;
  VORUnicodeString GetAlias() const override;

  VORStatus GetPosition(double& position) const override;
  VORStatus GetSpacing(double& spacing) const override;
  VORStatus GetSubset(VORIZELGridSubset_var& subset) const override;
  VORStatus GetPlacement(VORMathPoint& centre, VORMathVector& normal, double& halfSize) const override;

  int IsUsable(const VORBaseUnknown_var& context) const override;
  VORPathElement* GetPath(int mode, int reserved) const override;

  VORGridSetFeature* GridSet() const;
  std::size_t Index() const { return index_; }
  // True while the face belongs to its grid set's current faces.
  bool IsCurrent() const;

private:
  VORHandle<VORGridSetFeature> gridSet_;
  std::weak_ptr<VORGridFaceTable> table_;
  std::uint64_t generation_;
  std::size_t index_;
};

using VORGridFaceObject_var = VORHandle<VORGridFaceObject>;
