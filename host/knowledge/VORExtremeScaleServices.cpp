/*
 * Creates length parameters tied to a context object and chooses the unit in which a magnitude is
 * shown. Creation goes through the process-wide factory and then attaches the context to the
 * result. The unit lookup reads the current settings on each request, so a changed unit setting
 * takes effect at the next one.
 */
#include "VORExtremeScaleServices.h"

#include "knowledge/VORKvxLengthMagnitude.h"
#include "knowledge/VORKvxVolatileFactory.h"
#include "knowledge/VORKvxVolatileParm.h"
#include "runtime/VORProgramName.h"
#include "services/VORSettings.h"

#include <cstdio>
#include <set>
#include <string>

VORIKvxParm_var VORExtremeScaleServices::CreateVolatileLength(const VORBaseUnknown_var& context, const VORString& name,
                                                              double metres) {
  VORIKvxParm_var parm = VORKvxVolatileFactory::Instance().CreateLength(name, metres);
  // The factory gives an empty handle for a length that is not finite; the caller receives it as
  // it is and has to test it.
  if (parm) SetContextOnGivenParam(parm, context);
  return parm;
}

VORStatus VORExtremeScaleServices::SetContextOnGivenParam(const VORIKvxParm_var& parm,
                                                          const VORBaseUnknown_var& context) {
  // The context is set through the concrete class, so an empty handle or a parameter of another
  // implementation ends in VOR_E_INVALIDARG.
  auto* volatileParm = dynamic_cast<VORKvxVolatileParm*>(parm.get());
  if (!volatileParm) return VOR_E_INVALIDARG;
  if (volatileParm->IsDeleted()) return VOR_E_FAIL;
  volatileParm->SetContext(context);
  return VOR_S_OK;
}

VORIKvxUnit_var VORExtremeScaleServices::GetCurrentUnit(const VORIKvxMagnitude_var& magnitude,
                                                        const VORBaseUnknown_var& /*context*/) {
  if (!magnitude) return VORIKvxUnit_var();
  const std::string& symbol = VORSettings::Current().unit;
  if (VORIKvxUnit_var unit = magnitude->FindUnit(symbol.c_str())) return unit;
  // A unit setting that names no unit of the magnitude falls back to the model unit; the user
  // is told once per setting so that a typing mistake does not go unnoticed.
  static std::set<std::string> reported;
  if (reported.insert(symbol).second)
    std::fprintf(stderr, "%s: unknown length unit \"%s\", using %s\n", VORProgramName(), symbol.c_str(),
                 magnitude->GetModelUnit() ? magnitude->GetModelUnit()->GetSymbol().c_str() : "?");
  return magnitude->GetModelUnit();
}
