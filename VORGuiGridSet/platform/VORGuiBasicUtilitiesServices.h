// VORGuiBasicUtilitiesServices: the current container and working path of the user interface.
#pragma once

#include "VORExport.h"
#include "VORHandle.h"
#include "VORPathElement.h"

class VORHostAPI VORGuiBasicUtilitiesServices {
public:
  // The container of the current document (it offers VORIPrtContainer); empty when there is no
  // current document.
  static VORBaseUnknown_var GetCurrentContainer();

  // The path of the object the user works in (an edited grid set). The path is shared, not
  // copied; null clears it.
  static VORStatus SetWorkingPath(VORPathElement* path);
  static VORHandle<VORPathElement> GetWorkingPath();
};
