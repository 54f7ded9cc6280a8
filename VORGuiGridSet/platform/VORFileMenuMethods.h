// VORFileMenuMethods: services of the host's file menu.
#pragma once

#include "VORExport.h"
#include "VORStatus.h"
#include "VORString.h"

class VORBaseUnknown;
class VORDialog;
class VORIFmuDialogBox;

class VORHostAPI VORFileMenuMethods {
public:
  // Makes a file-selection box under parent, hidden, in the environment of document (null: the
  // current one). box receives it with one reference, the caller's to Release. Answers 0, or
  // VOR_E_INVALIDARG without parent (box null).
  static VORStatus CreateCurrentDocEnvDialogBox(VORDialog* parent, const VORString& name, int style,
                                                VORIFmuDialogBox*& box, VORBaseUnknown* document = nullptr);
};
