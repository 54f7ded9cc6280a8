#include "features/VORGridFaceObject.h"

#include "VORMetaClass.h"
#include "VORPathElement.h"
#include "features/VORBlockPool.h"
#include "features/VORDocument.h"
#include "features/VORFaceSquare.h"
#include "features/VORGridSetFeature.h"
#include "features/VORGridSubsetObject.h"

VORGridFaceObject::VORGridFaceObject(VORGridSetFeature* gridSet, VORGridFaceTable& table,
                                     std::size_t index)
    : gridSet_(gridSet), table_(&table), index_(static_cast<std::uint32_t>(index)) {
  gridSet_->AddRef();
}

namespace {
// Never destroyed: a face object may be released by another static's destructor at exit.
VORBlockPool& Pool() {
  static VORBlockPool* pool = new VORBlockPool(sizeof(VORGridFaceObject));
  return *pool;
}
}  // namespace

void* VORGridFaceObject::operator new(std::size_t size) {
  // A derived object larger than a face does not fit a pool block. operator delete repeats this
  // test on the size, so that memory goes back to where it came from.
  if (size > Pool().BlockSize()) return ::operator new(size);
  return Pool().Allocate();
}

void VORGridFaceObject::operator delete(void* block, std::size_t size) {
  if (size > Pool().BlockSize()) return ::operator delete(block);
  Pool().Release(block);
}

unsigned long VORGridFaceObject::AddRef() {
  // A parked face taken up again holds its grid set again.
  if (holders_++ == 0) gridSet_->AddRef();
  return holders_;
}

unsigned long VORGridFaceObject::Release() {
  if (holders_ == 0) return 0;
  if (--holders_ > 0) return holders_;
  VORGridSetFeature* gridSet = gridSet_;
  // Without a current table to wait in, the face goes now.
  if (!gridSet->IsCurrent(table_)) {
    if (table_ && index_ < table_->faceObjects.size() && table_->faceObjects[index_] == this)
      table_->faceObjects[index_] = nullptr;
    delete this;
  }
  // Last: the grid set's going may take the table, and the parked face with it.
  gridSet->Release();
  return 0;
}

VORGridFaceObject::~VORGridFaceObject() {
  if (VORGridFaceTable* table = table_)
    if (index_ < table->faceObjects.size() && table->faceObjects[index_] == this) table->faceObjects[index_] = nullptr;
}

VORStatus VORGridFaceObject::QueryInterface(const VORIID& iid, void** out) {
  if (!out) return VOR_E_INVALIDARG;
  // The grid-face interface first: reading a grid set asks every face for it.
  if (Offer<VORIZELGridFace, VORISpecObject, VORIAlias, VORGridFaceObject, VORIMfBRep, VORIMechanicalFeature>(
          this, iid, out))
    return VOR_S_OK;
  return VORBaseUnknown::QueryInterface(iid, out);
}

VORMetaClass* VORGridFaceObject::GetMetaObject() const { return VORGridFaceObject::MetaObject(); }

VORGridSetFeature* VORGridFaceObject::GridSet() const { return gridSet_; }

bool VORGridFaceObject::IsCurrent() const { return gridSet_->IsCurrent(table_); }

VORString VORGridFaceObject::GetName() const {
  // A face that left its grid set still answers the name it had.
  const VORGridFaceTable* table = table_;
  if (!table || index_ >= table->Size()) return VORString();
  return VORString(table->Name(index_));
}

VORStatus VORGridFaceObject::SetName(const VORString& name) {
  if (!IsCurrent()) return VOR_E_FAIL;
  return gridSet_->RenameFace(index_, name.str());
}

VORStatus VORGridFaceObject::Update() { return gridSet_->Update(); }

VORIPrtPart_var VORGridFaceObject::GetPart() const { return gridSet_->GetPart(); }

VORStatus VORGridFaceObject::SetAlias(const VORUnicodeString& alias) {
  // The command gives every face the name it bears already (its pattern name): that is told
  // from the text alone, without making the face's name to compare with.
  if (IsCurrent()) {
    const VORGridFaceTable& table = gridSet_->Table();
    if (table.FollowsPattern(index_) && table.IsPatternName(index_, alias.str())) return VOR_S_OK;
  }
  return SetName(VORString(alias.str()));
}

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
  subset = VORIZELGridSubset_var::Adopt(
      static_cast<VORIZELGridSubset*>(gridSet_->SubsetObject(gridSet_->Table().subsetOf[index_]).Detach()));
  return subset ? VOR_S_OK : VOR_E_FAIL;
}

VORStatus VORGridFaceObject::GetPlacement(VORMathPoint& centre, VORMathVector& normal, double& halfSize) const {
  if (!IsCurrent()) return VOR_E_FAIL;
  VORFaceSquare square;
  if (!VORFaceSquare::Of(*gridSet_, square)) return VOR_E_FAIL;
  centre = square.Centre(gridSet_->Table().positions[index_]);
  normal = square.Normal();
  halfSize = square.Half();
  return VOR_S_OK;
}

int VORGridFaceObject::IsUsable(const VORBaseUnknown_var&) const { return IsCurrent() ? 1 : 0; }

VORPathElement* VORGridFaceObject::GetPath(int mode, int reserved) const {
  VORPathElement* path = gridSet_->GetPath(mode, reserved);
  // The grid set's path comes first and the face is added to it as a child; a null path is passed
  // on as null.
  if (path) path->AddChildElement(VORBaseUnknown_var(const_cast<VORGridFaceObject*>(this)));
  return path;
}
