// VORExtremeScaleServices: lengths and units in the context of a part or a feature.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIKvxMagnitude.h"
#include "VORIKvxParm.h"
#include "VORIKvxUnit.h"
#include "VORStatus.h"
#include "VORString.h"

class VORHostAPI VORExtremeScaleServices {
public:
  // A new volatile length parameter (value in metres) whose context is context (may be empty).
  // Empty when the value is not finite.
  static VORIKvxParm_var CreateVolatileLength(const VORBaseUnknown_var& context, const VORString& name,
                                              double metres);
  // Gives a volatile parameter its context. VOR_E_INVALIDARG for an empty parameter or one that
  // this host did not make.
  static VORStatus SetContextOnGivenParam(const VORIKvxParm_var& parm, const VORBaseUnknown_var& context);
  // The user's current unit of magnitude (the unit setting: mm by default; cm, m, in, ft). Every
  // part of the session shows the same unit, so the context (may be empty) does not change the
  // answer. Empty for an empty magnitude; read anew at every call.
  static VORIKvxUnit_var GetCurrentUnit(const VORIKvxMagnitude_var& magnitude, const VORBaseUnknown_var& context);
};
