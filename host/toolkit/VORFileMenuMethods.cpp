/*
 * Creates the file-selection box for a parent dialog; a missing parent yields an error and a null
 * box.
 */
#include "VORFileMenuMethods.h"

#include "toolkit/VORFileDialogBox.h"

VORStatus VORFileMenuMethods::CreateCurrentDocEnvDialogBox(VORDialog* parent, const VORString& name, int style,
                                                           VORIFmuDialogBox*& box, VORBaseUnknown* /*document*/) {
  box = nullptr;
  if (!parent) return VOR_E_INVALIDARG;
  box = new VORFileDialogBox(parent, name, style);
  return VOR_S_OK;
}
