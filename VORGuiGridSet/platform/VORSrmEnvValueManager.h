// VORSrmEnvValueManager: switches of the host's environment.
#pragma once

#include "VORExport.h"

class VORHostAPI VORSrmEnvValueManager {
public:
  // The manipulator-style setting: true for the newer style. Read anew at every call.
  static bool UseNewManipulatorStyle();
};
