#include "features/VORGridFaceObject.h"

#include "VORMetaClass.h"
#include "VORPathElement.h"
#include "features/VORDocument.h"
#include "features/VORGridSetFeature.h"
#include "features/VORGridSubsetObject.h"

VORGridFaceObject::VORGridFaceObject(VORGridSetFeature* gridSet, const std::shared_ptr<VORGridFaceTable>& table,
                                     std::size_t index)
    : gridSet_(gridSet), table_(table), generation_(table->generation), index_(index) {}

VORGridFaceObject::~VORGridFaceObject() {
  if (std::shared_ptr<VORGridFaceTable> table = table_.lock())
    if (index_ < table->faceObjects.size() && table->faceObjects[index_] == this) table->faceObjects[index_] = nullptr;
}

VORStatus VORGridFaceObject::QueryInterface(const VORIID& iid, void** out) {
  if (!out) return VOR_E_INVALIDARG;
  if (Offer<VORGridFaceObject, VORISpecObject, VORIAlias, VORIZELGridFace, VORIMfBRep, VORIMechanicalFeature>(
          this, iid, out))
    return VOR_S_OK;
  return VORBaseUnknown::QueryInterface(iid, out);
}

VORMetaClass* VORGridFaceObject::GetMetaObject() const { return VORGridFaceObject::MetaObject(); }

VORGridSetFeature* VORGridFaceObject::GridSet() const { return gridSet_.get(); }

bool VORGridFaceObject::IsCurrent() const { return gridSet_->IsCurrent(generation_); }

VORString VORGridFaceObject::GetName() const {
  // A face that left its grid set still answers the name it had.
  std::shared_ptr<VORGridFaceTable> table = table_.lock();
  if (!table || index_ >= table->names.size()) return VORString();
  return VORString(table->names[index_]);
}

VORStatus VORGridFaceObject::SetName(const VORString& name) {
  if (!IsCurrent()) return VOR_E_FAIL;
  return gridSet_->RenameFace(index_, name.str());
}

VORStatus VORGridFaceObject::Update() { return gridSet_->Update(); }

VORIPrtPart_var VORGridFaceObject::GetPart() const { return gridSet_->GetPart(); }

VORStatus VORGridFaceObject::SetAlias(const VORUnicodeString& alias) { return SetName(VORString(alias.str())); }

VORUnicodeString VORGridFaceObject::GetAlias() const { return VORUnicodeString(GetName()); }

VORStatus VORGridFaceObject::GetPosition(double& position) const {
  if (!IsCurrent()) return VOR_E_FAIL;
  position = gridSet_->Table().positions[index_];
  return VOR_S_OK;
}

VORStatus VORGridFaceObject::GetSpacing(double& spacing) const {
  if (!IsCurrent()) return VOR_E_FAIL;
  spacing = gridSet_->Table().Spacing(index_);
  return VOR_S_OK;
}

VORStatus VORGridFaceObject::GetSubset(VORIZELGridSubset_var& subset) const {
  if (!IsCurrent()) return VOR_E_FAIL;
  subset = gridSet_->SubsetObject(gridSet_->Table().subsetOf[index_]);
  return subset ? VOR_S_OK : VOR_E_FAIL;
}

VORStatus VORGridFaceObject::GetPlacement(VORMathPoint& centre, VORMathVector& normal, double& halfSize) const {
  if (!IsCurrent()) return VOR_E_FAIL;
  VORMathPoint origin;
  VORMathVector unit;
  if (!gridSet_->GetAxis(origin, unit)) return VOR_E_FAIL;
  double position = gridSet_->Table().positions[index_];
  centre = VORMathPoint(origin.x + position * unit.x, origin.y + position * unit.y, origin.z + position * unit.z);
  normal = unit;
  halfSize = gridSet_->DisplayHalfSize();
  return VOR_S_OK;
}

int VORGridFaceObject::IsUsable(const VORBaseUnknown_var&) const { return IsCurrent() ? 1 : 0; }

VORPathElement* VORGridFaceObject::GetPath(int mode, int reserved) const {
  VORPathElement* path = gridSet_->GetPath(mode, reserved);
  if (path) path->AddChildElement(VORBaseUnknown_var(const_cast<VORGridFaceObject*>(this)));
  return path;
}
