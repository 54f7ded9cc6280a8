/*
 * Supplies neutral answers for in-place editing: no command, editor or panel item is offered,
 * nothing is active, and deactivation succeeds.
 */
#include "VORExtIEdit.h"

#include "VORMetaClass.h"

VORMetaClass* VORExtIEdit::MetaObject() {
  // The local static makes the lookup run once, on the first call, and later calls return the same
  // pointer.
  static VORMetaClass* meta =
      fct_RetrieveMetaObject("VORExtIEdit", 2, VORIEdit::MetaObject(), "", "", sizeof(VORExtIEdit));
  return meta;
}

VORExtIEdit::VORExtIEdit() = default;

VORExtIEdit::~VORExtIEdit() = default;

VORStatus VORExtIEdit::QueryInterface(const VORIID& iid, void** out) {
  // A null out skips the offer and is left to the base to answer.
  if (out && Offer<VORIEdit>(this, iid, out)) return VOR_S_OK;
  return VORIEdit::QueryInterface(iid, out);
}

VORMetaClass* VORExtIEdit::GetMetaObject() const { return MetaObject(); }

VORCommand* VORExtIEdit::Activate(VORPathElement* /*path*/) { return nullptr; }

VORCommand* VORExtIEdit::GetInPanelEditor(VORPathElement* /*path*/) { return nullptr; }

VORBaseUnknown* VORExtIEdit::GetPanelItem(VORPathElement* /*path*/) { return nullptr; }

VORStatus VORExtIEdit::Deactivate(VORPathElement* /*path*/) { return VOR_S_OK; }

int VORExtIEdit::IsActive(VORPathElement* /*path*/) { return 0; }
