/*
 * Builds the process's table of length units from VORLengthUnits::All and finds units in it by
 * symbol or by position. The storage unit, the model unit and FindUnit all go through
 * FindLengthUnit, so a missing symbol shows up there as null.
 */
#include "knowledge/VORKvxLengthMagnitude.h"

#include "runtime/VORLengthUnits.h"

#include <cstring>

VORKvxLengthMagnitude& VORKvxLengthMagnitude::Instance() {
  // Made once and kept for the process's life: units and magnitudes are shared by every
  // parameter and every plug-in.
  static VORKvxLengthMagnitude* magnitude = new VORKvxLengthMagnitude();
  return *magnitude;
}

VORKvxLengthMagnitude::VORKvxLengthMagnitude() {
  for (const VORLengthUnitInfo& d : VORLengthUnits::All)
    units_.push_back(VORHandle<VORKvxLengthUnit>::Adopt(new VORKvxLengthUnit(d.symbol, d.millimetres)));
}

VORStatus VORKvxLengthMagnitude::QueryInterface(const VORIID& iid, void** out) {
  if (out && Offer<VORIKvxMagnitude>(this, iid, out)) return VOR_S_OK;
  return VORBaseUnknown::QueryInterface(iid, out);
}

// The pointer is borrowed: units_ holds the reference, and the instance is not destroyed.
const VORKvxLengthUnit* VORKvxLengthMagnitude::FindLengthUnit(const char* symbol) const {
  if (!symbol) return nullptr;
  for (const auto& unit : units_)
    if (unit->GetSymbol() == symbol) return unit.get();
  return nullptr;
}

VORIKvxUnit_var VORKvxLengthMagnitude::FindUnit(const VORString& symbol) const {
  return VORIKvxUnit_var(const_cast<VORKvxLengthUnit*>(FindLengthUnit(symbol.c_str())));
}

// Positions count from 1: position 1 is units_[0], while 0 or GetUnitCount() + 1 gives an empty
// handle.
VORIKvxUnit_var VORKvxLengthMagnitude::GetUnit(int position) const {
  if (position < 1 || position > GetUnitCount()) return VORIKvxUnit_var();
  return VORIKvxUnit_var(units_[static_cast<size_t>(position - 1)].get());
}
