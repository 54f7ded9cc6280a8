/*
 * Supplies a document's geometry factory with its tolerance, either fixed at construction or taken
 * anew from the default tolerance at each request.
 */
#include "features/VORDocumentGeoFactory.h"

#include "VORMetaClass.h"

VORDocumentGeoFactory::VORDocumentGeoFactory() : tolerance_(VORGetDefaultTolerance()) {}

const VORTolerance& VORDocumentGeoFactory::GetTolerance() const {
  // Refreshes the cached member, so a reference returned earlier shows the new value as well.
  if (followsSettings_) tolerance_ = VORGetDefaultTolerance();
  return tolerance_;
}

VORMetaClass* VORDocumentGeoFactory::GetMetaObject() const {
  static VORMetaClass* meta = fct_RetrieveMetaObject("VORDocumentGeoFactory", 1, VORGeometricFactory::MetaObject(),
                                                     "", "", sizeof(VORDocumentGeoFactory));
  return meta;
}

VORStatus VORDocumentGeoFactory::QueryInterface(const VORIID& iid, void** out) {
  if (!out) return VOR_E_INVALIDARG;
  if (Offer<VORGeometricFactory>(this, iid, out)) return VOR_S_OK;
  return VORBaseUnknown::QueryInterface(iid, out);
}
