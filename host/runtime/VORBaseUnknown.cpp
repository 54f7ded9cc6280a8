#include "VORBaseUnknown.h"

#include "VORDictionary.h"
#include "VORMetaClass.h"

VORMetaClass* VORBaseUnknownMetaObject() {
  static VORMetaClass* meta = fct_RetrieveMetaObject("VORBaseUnknown", 0, nullptr, "", "", sizeof(VORBaseUnknown));
  return meta;
}

VORBaseUnknown::~VORBaseUnknown() = default;

unsigned long VORBaseUnknown::AddRef() { return ++references_; }

unsigned long VORBaseUnknown::Release() {
  if (references_ == 0) return 0;  // already being destroyed
  unsigned long left = --references_;
  if (left == 0) delete this;
  return left;
}

VORStatus VORBaseUnknown::QueryInterface(const VORIID& iid, void** out) {
  if (!out) return VOR_E_INVALIDARG;
  *out = nullptr;
  if (iid == VORBaseUnknown::ClassId()) {
    *out = this;
    AddRef();
    return VOR_S_OK;
  }
  const char* component = GetComponentName();
  if (component && *component) {
    if (const VORExtensionEntry* entry = VORDictionary::FindExtension(component, iid)) {
      if (VORBaseUnknown* extension = entry->creator(this, nullptr)) {
        // The creator answers the extension object; the interface comes from it, and the
        // extension lives as long as the reference that goes out.
        VORStatus status = extension->QueryInterface(iid, out);
        extension->Release();
        return status;
      }
    }
  }
  return VOR_E_FAIL;
}

bool VORBaseUnknown::Offers(const VORIID& iid) {
  if (!iid.name) return false;
  const char* component = GetComponentName();
  if (component && *component && VORDictionary::FindExtension(component, iid)) return true;
  // Without an extension the interface can only be one of the object's own, which shares the
  // object's reference count: the probe's reference is given back through the object.
  void* out = nullptr;
  if (QueryInterface(iid, &out) < 0 || !out) return false;
  Release();
  return true;
}

VORMetaClass* VORBaseUnknown::GetMetaObject() const { return VORBaseUnknownMetaObject(); }

const char* VORBaseUnknown::IsA() const {
  VORMetaClass* meta = GetMetaObject();
  return meta ? meta->GetClassName() : "VORBaseUnknown";
}

int VORBaseUnknown::IsAKindOf(const char* className) const {
  VORMetaClass* meta = GetMetaObject();
  return meta ? meta->IsAKindOf(className) : 0;
}

const char* VORBaseUnknown::GetComponentName() const { return IsA(); }
