// VORIKvxParmFactory: makes volatile knowledge parameters and spin settings.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIKvxParm.h"
#include "VORIKvxSpinSettings.h"
#include "VORString.h"

class VORHostAPI VORIKvxParmFactory : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIKvxParmFactory)
public:
  // A new integer parameter with that name and value.
  virtual VORIKvxParm_var CreateInteger(const VORString& name, int value) = 0;
  // A new length parameter; the value is in metres (empty when it is not finite).
  virtual VORIKvxParm_var CreateLength(const VORString& name, double metres) = 0;
  // New spin settings: step 1, no bounds.
  virtual VORIKvxSpinSettings_var CreateSpinSettings() = 0;
};

using VORIKvxParmFactory_var = VORHandle<VORIKvxParmFactory>;
