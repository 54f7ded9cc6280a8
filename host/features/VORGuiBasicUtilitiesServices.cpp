/*
 * Hands out the current document as the container and keeps one working path, shared by all
 * callers in the process.
 */
#include "VORGuiBasicUtilitiesServices.h"

#include "features/VORDocument.h"

namespace {
// Never destroyed, for the same reason as the current document.
VORHandle<VORPathElement>& WorkingPath() {
  static VORHandle<VORPathElement>* path = new VORHandle<VORPathElement>();
  return *path;
}
}  // namespace

VORBaseUnknown_var VORGuiBasicUtilitiesServices::GetCurrentContainer() {
  return VORBaseUnknown_var(VORDocument::Current());
}

VORStatus VORGuiBasicUtilitiesServices::SetWorkingPath(VORPathElement* path) {
  // Replaces the previous path for everyone; a null pointer leaves the working path empty.
  WorkingPath() = VORHandle<VORPathElement>(path);
  return VOR_S_OK;
}

VORHandle<VORPathElement> VORGuiBasicUtilitiesServices::GetWorkingPath() { return WorkingPath(); }
