// VORParmDictionary: the host's entry to knowledge types and factories.
#pragma once

#include "VORExport.h"
#include "VORIKvxMagnitude.h"
#include "VORIKvxParmFactory.h"

class VORHostAPI VORParmDictionary {
public:
  // The factory of volatile parameters (always the same object).
  static VORIKvxParmFactory_var GetVolatileFactory();
  // The length magnitude: storage unit metre, model unit millimetre; units mm, cm, m, in, ft.
  static VORIKvxMagnitude_var LengthType();
};
