#include "VORZELUIDefaultValues.h"

#include "services/VORDefaultsStore.h"
#include "services/VORSettings.h"

#include <cmath>

VORZELUIDefaultValues::VORZELUIDefaultValues(const VORBaseUnknown_var& feature) : feature_(feature) {
  VORDefaultsStore store(VORSettings::Current().DefaultsFile());
  store.Load();
  const auto& gridSet = store.GetGridSet();
  values_ = {gridSet.spacing, gridSet.before, gridSet.after};
}

VORZELUIDefaultValues::~VORZELUIDefaultValues() = default;

VORStatus VORZELUIDefaultValues::QueryInterface(const VORIID& iid, void** out) {
  if (out && Offer<VORZELUIDefaultValues>(this, iid, out)) return VOR_S_OK;
  return VORBaseUnknown::QueryInterface(iid, out);
}

VORStatus VORZELUIDefaultValues::GetGridSetSpacing(double& spacing) const {
  spacing = values_.spacing;
  return VOR_S_OK;
}

VORStatus VORZELUIDefaultValues::GetGridSetNbFacesBfrOrg(int& count) const {
  count = values_.before;
  return VOR_S_OK;
}

VORStatus VORZELUIDefaultValues::GetGridSetNbFacesAftOrg(int& count) const {
  count = values_.after;
  return VOR_S_OK;
}

VORStatus VORZELUIDefaultValues::SetGridSetSpacing(double spacing) {
  if (!std::isfinite(spacing) || spacing < 0.0) return VOR_E_INVALIDARG;
  Values values = values_;
  values.spacing = spacing == 0.0 ? 0.0 : spacing;
  return Store(values, Field::Spacing);
}

VORStatus VORZELUIDefaultValues::SetGridSetNbFacesBfrOrg(int count) {
  if (count < -1) return VOR_E_INVALIDARG;
  Values values = values_;
  if (count >= 0) values.before = count;
  return Store(values, count >= 0 ? Field::Before : Field::None);
}

VORStatus VORZELUIDefaultValues::SetGridSetNbFacesAftOrg(int count) {
  if (count < -1) return VOR_E_INVALIDARG;
  Values values = values_;
  if (count >= 0) values.after = count;
  return Store(values, count >= 0 ? Field::After : Field::None);
}

VORStatus VORZELUIDefaultValues::Store(const Values& wanted, Field changed) {
  // Another command (or another run of the host) may have stored defaults since this object
  // read them: start from what the file holds now, so that only the field being set changes.
  VORDefaultsStore store(VORSettings::Current().DefaultsFile());
  Values values = wanted;
  if (store.Load() == VORDefaultsStore::State::Valid) {
    const auto& stored = store.GetGridSet();
    values = {stored.spacing, stored.before, stored.after};
    if (changed == Field::Spacing) values.spacing = wanted.spacing;
    if (changed == Field::Before) values.before = wanted.before;
    if (changed == Field::After) values.after = wanted.after;
    const VORDefaultsStore::GridSetDefaults next{values.spacing, values.before, values.after};
    values_ = values;
    if (next == stored) return VOR_S_OK;
  } else {
    values_ = values;
  }
  // A file that is not a valid store is replaced even when the values equal the built-in ones.
  return store.Save({values.spacing, values.before, values.after}) ? VOR_S_OK : VOR_E_FAIL;
}
