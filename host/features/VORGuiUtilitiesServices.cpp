/*
 * Passes requests for factories, insertion, update, removal and the current feature on to
 * documents and features. The current document is looked up anew at each call that needs it, and
 * without one the caller gets an empty handle or VOR_E_FAIL.
 */
#include "VORGuiUtilitiesServices.h"

#include "features/VORDocument.h"

VORIZELFactory_var VORGuiUtilitiesServices::GetCurrentZELFactory() {
  VORDocument* document = VORDocument::Current();
  return document ? document->GetFeatureFactory() : VORIZELFactory_var();
}

VORGeometricFactory_var VORGuiUtilitiesServices::GetCurrentGeoFactory() {
  VORDocument* document = VORDocument::Current();
  return document ? document->GetGeoFactory() : VORGeometricFactory_var();
}

VORStatus VORGuiUtilitiesServices::InsertInCurrentContext(const VORISpecObject_var& feature) {
  VORDocument* document = VORDocument::Current();
  if (!document) return VOR_E_FAIL;
  VORStatus status = document->Insert(feature);
  // Reached only after a successful insertion; a negative status leaves the current feature as it
  // was.
  if (status >= 0) document->SetCurrentFeature(VORFeature_var(feature));
  return status;
}

VORStatus VORGuiUtilitiesServices::Remove(const VORISpecObject_var& feature) {
  VORFeature_var removed = feature;
  // Works on the feature's own document, which need not be the current one; a feature in no
  // document is refused.
  if (!removed || !removed->Document()) return VOR_E_INVALIDARG;
  return removed->Document()->Remove(feature);
}

VORStatus VORGuiUtilitiesServices::UpdateFeature(const VORISpecObject_var& feature) {
  if (!feature) return VOR_E_INVALIDARG;
  return feature->Update();
}

VORStatus VORGuiUtilitiesServices::SetCurrentFeature(const VORISpecObject_var& feature) {
  VORDocument* document = VORDocument::Current();
  if (!document) return VOR_E_FAIL;
  VORFeature_var wanted = feature;
  // A null feature passes and clears the current feature; anything else must be a VORFeature of
  // this same document.
  if (feature && (!wanted || wanted->Document() != document)) return VOR_E_INVALIDARG;
  document->SetCurrentFeature(wanted);
  return VOR_S_OK;
}

VORISpecObject_var VORGuiUtilitiesServices::GetCurrentFeature() {
  VORDocument* document = VORDocument::Current();
  return document ? VORISpecObject_var(document->CurrentFeature()) : VORISpecObject_var();
}
