/*
 * Creates volatile parameters and spin settings and hands them out as interface handles. The
 * factory keeps no list of what it made, so the handles alone decide how long the objects live.
 */
#include "knowledge/VORKvxVolatileFactory.h"

#include "knowledge/VORKvxSpinSettings.h"
#include "knowledge/VORKvxVolatileParm.h"

#include <cmath>

VORKvxVolatileFactory& VORKvxVolatileFactory::Instance() {
  // Created at the first call and not deleted, so it can still be used while other static objects
  // are being destroyed.
  static VORKvxVolatileFactory* factory = new VORKvxVolatileFactory();
  return *factory;
}

VORStatus VORKvxVolatileFactory::QueryInterface(const VORIID& iid, void** out) {
  if (out && Offer<VORIKvxParmFactory>(this, iid, out)) return VOR_S_OK;
  return VORBaseUnknown::QueryInterface(iid, out);
}

VORIKvxParm_var VORKvxVolatileFactory::CreateInteger(const VORString& name, int value) {
  return VORNew<VORIKvxParm, VORKvxVolatileParm>(VORKvxVolatileParm::Kind::Integer, name, static_cast<double>(value));
}

VORIKvxParm_var VORKvxVolatileFactory::CreateLength(const VORString& name, double metres) {
  if (!std::isfinite(metres)) return VORIKvxParm_var();
  // The comparison is also true for -0.0, which is therefore stored as plain 0.0, just as a later
  // valuation would store it.
  return VORNew<VORIKvxParm, VORKvxVolatileParm>(VORKvxVolatileParm::Kind::Length, name, metres == 0.0 ? 0.0 : metres);
}

VORIKvxSpinSettings_var VORKvxVolatileFactory::CreateSpinSettings() {
  return VORNew<VORIKvxSpinSettings, VORKvxSpinSettings>();
}
