/*
 * Holds an integer or a length in metres and publishes an event when its value or its spin
 * settings are replaced. Both valuation methods meet in Valuate, which checks, normalizes, stores
 * and then dispatches. Deletion only marks the object: handles to it remain usable, but it gives
 * no value and refuses further changes.
 */
#include "knowledge/VORKvxVolatileParm.h"

#include "knowledge/VORKvxLengthMagnitude.h"
#include "knowledge/VORKvxValue.h"

#include <climits>
#include <cmath>

VORKvxVolatileParm::VORKvxVolatileParm(Kind kind, const VORString& name, double value)
    : kind_(kind), name_(name), value_(kind == Kind::Integer ? std::round(value) : value) {}

VORKvxVolatileParm::~VORKvxVolatileParm() = default;

VORStatus VORKvxVolatileParm::QueryInterface(const VORIID& iid, void** out) {
  if (out && Offer<VORIKvxParm, VORIParmEvents, VORIKvxParamFrame>(this, iid, out)) return VOR_S_OK;
  return VORBaseUnknown::QueryInterface(iid, out);
}

VORIKvxMagnitude_var VORKvxVolatileParm::GetMagnitude() const {
  // An integer has no magnitude, and callers get an empty handle.
  if (kind_ != Kind::Length) return VORIKvxMagnitude_var();
  return VORIKvxMagnitude_var(&VORKvxLengthMagnitude::Instance());
}

VORIKvxValue_var VORKvxVolatileParm::Value() const {
  if (deleted_) return VORIKvxValue_var();
  // Each call makes a new snapshot, so a value handle obtained earlier keeps the old number.
  return VORNew<VORIKvxValue, VORKvxValue>(value_, kind_ == Kind::Length);
}

VORStatus VORKvxVolatileParm::ValuateInteger(int value) { return Valuate(static_cast<double>(value)); }

VORStatus VORKvxVolatileParm::ValuateReal(double value) { return Valuate(value); }

// Takes the storage unit, so ValuateInteger(2) on a length means 2 metres. All checks come before
// the assignment; a refused value changes nothing and publishes no event.
VORStatus VORKvxVolatileParm::Valuate(double storageValue) {
  if (deleted_) return VOR_E_FAIL;
  if (!std::isfinite(storageValue)) return VOR_E_INVALIDARG;
  if (kind_ == Kind::Integer) {
    // Rounding comes before the range test, so 2147483647.4 is accepted as INT_MAX while
    // 2147483647.5 is refused.
    storageValue = std::round(storageValue);
    if (storageValue > static_cast<double>(INT_MAX) || storageValue < static_cast<double>(INT_MIN))
      return VOR_E_INVALIDARG;
  }
  if (storageValue == 0.0) storageValue = 0.0;  // -0.0 is the same value as 0.0
  // An unchanged value raises no event, which also ends the loop when a subscriber gives the same
  // value back.
  if (storageValue == value_) return VOR_S_OK;
  value_ = storageValue;
  // A subscriber may drop the last handle to this parameter; keep it alive through the dispatch.
  VORHandle<VORIKvxParm> self(static_cast<VORIKvxParm*>(this));
  events_.DispatchCallbacks(ValueChangedEvent);
  return VOR_S_OK;
}

VORStatus VORKvxVolatileParm::SetSpinSettings(const VORIKvxSpinSettings_var& settings) {
  if (deleted_) return VOR_E_FAIL;
  // Giving the same settings object again publishes nothing, even if its step or range was changed
  // in the meantime; editors hear of a new range only through another object.
  if (spinSettings_ == settings) return VOR_S_OK;
  spinSettings_ = settings;
  VORHandle<VORIKvxParm> self(static_cast<VORIKvxParm*>(this));
  events_.DispatchCallbacks(SpinSettingsChangedEvent);
  return VOR_S_OK;
}

VORStatus VORKvxVolatileParm::DeleteLiteralIfUnused() {
  // Volatile parameters take part in no relation, so nothing can use them.
  deleted_ = true;
  // The reference to the context is given up at once, even if handles to the parameter remain.
  context_ = nullptr;
  return VOR_S_OK;
}
