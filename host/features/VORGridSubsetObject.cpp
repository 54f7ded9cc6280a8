/*
 * Implements a light handle on one subset of a grid set, which keeps only the grid set, a face
 * table and an index, and reads names and faces through them. Its holder count decides whether it
 * keeps the grid set alive: at zero it gives up that hold and stays parked in the table's slot, or
 * is deleted if that table is no longer current. Calls that read or move faces first check that
 * the table is still current and fail otherwise.
 */
#include "features/VORGridSubsetObject.h"

#include "VORMetaClass.h"
#include "VORPathElement.h"
#include "features/VORBlockPool.h"
#include "features/VORGridFaceObject.h"
#include "features/VORGridSetFeature.h"

// The hold taken on the grid set here is given back by the Release that brings the holders to
// zero.
VORGridSubsetObject::VORGridSubsetObject(VORGridSetFeature* gridSet, VORGridFaceTable& table,
                                         std::size_t index)
    : gridSet_(gridSet), table_(&table), index_(static_cast<std::uint32_t>(index)) {
  gridSet_->AddRef();
}

unsigned long VORGridSubsetObject::AddRef() {
  // A parked subset taken up again holds its grid set again.
  if (holders_++ == 0) gridSet_->AddRef();
  return holders_;
}

// With two holders, the first call returns 1 and does nothing more; the second reaches 0 and parks
// or deletes the object.
unsigned long VORGridSubsetObject::Release() {
  // A parked subset has already given up its hold, so a surplus call must not release the grid set
  // again.
  if (holders_ == 0) return 0;
  if (--holders_ > 0) return holders_;
  // Copied to a local because members can't be read after the delete below.
  VORGridSetFeature* gridSet = gridSet_;
  // Without a current table to wait in, the subset goes now.
  if (!gridSet->IsCurrent(table_)) {
    if (table_ && index_ < table_->subsetObjects.size() && table_->subsetObjects[index_] == this)
      table_->subsetObjects[index_] = nullptr;
    delete this;
  }
  // Last: the grid set's going may take the table, and the parked subset with it.
  gridSet->Release();
  return 0;
}

namespace {
// Never destroyed: a subset object may be released by another static's destructor at exit.
VORBlockPool& Pool() {
  static VORBlockPool* pool = new VORBlockPool(sizeof(VORGridSubsetObject));
  return *pool;
}
}  // namespace

void* VORGridSubsetObject::operator new(std::size_t size) {
  // Both operators must apply the same size test, or a block would go back to an allocator it did
  // not come from.
  if (size > Pool().BlockSize()) return ::operator new(size);
  return Pool().Allocate();
}

void VORGridSubsetObject::operator delete(void* block, std::size_t size) {
  if (size > Pool().BlockSize()) return ::operator delete(block);
  Pool().Release(block);
}

// Clears the table's slot only if it still points here, so a successor in that slot is left alone.
VORGridSubsetObject::~VORGridSubsetObject() {
  if (VORGridFaceTable* table = table_)
    if (index_ < table->subsetObjects.size() && table->subsetObjects[index_] == this)
      table->subsetObjects[index_] = nullptr;
}

VORStatus VORGridSubsetObject::QueryInterface(const VORIID& iid, void** out) {
  if (!out) return VOR_E_INVALIDARG;
  if (Offer<VORGridSubsetObject, VORISpecObject, VORIAlias, VORIZELGridSubset, VORIDescendants,
            VORIMechanicalFeature>(this, iid, out))
    return VOR_S_OK;
  return VORBaseUnknown::QueryInterface(iid, out);
}

VORMetaClass* VORGridSubsetObject::GetMetaObject() const { return VORGridSubsetObject::MetaObject(); }

bool VORGridSubsetObject::IsCurrent() const { return gridSet_->IsCurrent(table_); }

// Reads the handle's own table, current or not, so it can still answer where GetPrefix fails.
VORString VORGridSubsetObject::GetName() const {
  const VORGridFaceTable* table = table_;
  if (!table || index_ >= table->prefixes.size()) return VORString();
  return VORString(table->prefixes[index_]);
}

VORStatus VORGridSubsetObject::SetName(const VORString&) { return VOR_E_FAIL; }

VORStatus VORGridSubsetObject::Update() { return gridSet_->Update(); }

VORIPrtPart_var VORGridSubsetObject::GetPart() const { return gridSet_->GetPart(); }

VORStatus VORGridSubsetObject::SetAlias(const VORUnicodeString& alias) { return SetName(VORString(alias.str())); }

VORUnicodeString VORGridSubsetObject::GetAlias() const { return VORUnicodeString(GetName()); }

VORStatus VORGridSubsetObject::GetPrefix(VORUnicodeString& prefix) const {
  if (!IsCurrent()) return VOR_E_FAIL;
  prefix.str().assign(gridSet_->Table().prefixes[index_]);
  return VOR_S_OK;
}

VORStatus VORGridSubsetObject::GetFaces(VORListValVORISpecObject_var& faces) const {
  // Emptied before the check, so a failure never leaves the caller's old entries.
  faces.RemoveAll();
  if (!IsCurrent()) return VOR_E_FAIL;
  const VORGridFaceTable& table = gridSet_->Table();
  const std::uint32_t* first = table.SubsetFacesBegin(index_);
  const std::uint32_t* last = table.SubsetFacesEnd(index_);
  faces.Reserve(static_cast<int>(last - first));
  for (const std::uint32_t* face = first; face != last; ++face)
    faces.Append(gridSet_->FaceSpecObject(*face));
  return VOR_S_OK;
}

VORStatus VORGridSubsetObject::GetGridSet(VORHandle<VORIZELGridSet>& gridSet) const {
  gridSet = VORHandle<VORIZELGridSet>(gridSet_);
  return gridSet ? VOR_S_OK : VOR_E_FAIL;
}

VORStatus VORGridSubsetObject::AddChild(const VORISpecObject_var& child, int) {
  if (!IsCurrent()) return VOR_E_FAIL;
  VORGridFaceObject_var face = child;
  // An index means something only within its own grid set's current table, so both are checked
  // before it is used.
  if (!face || face->GridSet() != gridSet_ || !face->IsCurrent()) return VOR_E_INVALIDARG;
  return gridSet_->MoveFaceToSubset(face->Index(), static_cast<std::uint32_t>(index_));
}

VORStatus VORGridSubsetObject::GetChildren(VORListValVORISpecObject_var& children) const { return GetFaces(children); }

VORPathElement* VORGridSubsetObject::GetPath(int mode, int reserved) const {
  VORPathElement* path = gridSet_->GetPath(mode, reserved);
  if (path) path->AddChildElement(VORBaseUnknown_var(const_cast<VORGridSubsetObject*>(this)));
  return path;
}
