/*
 * Connects a widget to a parameter without keeping a copy of its value: text, value and range are
 * asked of the parameter at each call. User entries are checked, converted to the model unit and
 * run as user events through Give, which clamps the value, valuates the parameter and then informs
 * the publisher. The parameter's own events come back through the callbacks and are published
 * again as the editor's events, so a change made elsewhere reaches views by the same path as a
 * typed one.
 */
#include "knowledge/VORKvxParmEditor.h"

#include "VORExtremeScaleServices.h"
#include "VORIParmEvents.h"
#include "VORKvxStyle.h"
#include "knowledge/VORKvxVolatileParm.h"
#include "toolkit/VORToolkitMeta.h"
#include "toolkit/VORUserActions.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>

VOR_DEFINE_DIALOG_CLASS(VORKvxParmEditor, VORDialog)
VOR_DEFINE_RESOURCE_FILENAME(VORKvxParmEditor, VORDialog)

namespace {

// A decimal integer that fits an int, with an optional sign, blanks around it allowed.
bool ReadInteger(std::string_view text, double& value) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // std::from_chars reads a leading minus but refuses a plus, so the plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // Wider than int, so that 2147483648 is read and then refused by the range test below; a number
  // too large even for this type ends in an error.
  long long number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, which refuses "5mm" and "5.0".
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
  if (number < INT_MIN || number > INT_MAX) return false;
  value = static_cast<double>(number);
  return true;
}

}  // namespace

VORKvxParmEditor::VORKvxParmEditor(VORDialog* parent, const VORString& name, int style, const VORIKvxParm_var& parm,
                                   const VORIParmPublisher_var& publisher)
    : VORDialog(parent, name, style), parm_(parm), publisher_(publisher) {
  VORIParmEvents_var events(parm_);
  // Without the events interface parmEvents_ stays null: the editor can still read and valuate the
  // parameter but does not follow its changes, and the destructor has nothing to remove.
  if (!events) return;
  parmEvents_ = events->GetEventPublisher();
  valueChangedEvent_ = events->GetValueChangedEvent();
  AddCallback(parmEvents_, valueChangedEvent_, &VORKvxParmEditor::ParmChangedCB, nullptr);
  // This host's parameters also tell when their spin settings change (the frames give them after
  // making the editor), so that a view shows the new range.
  AddCallback(parmEvents_, VORKvxVolatileParm::SpinSettingsChangedEvent, &VORKvxParmEditor::SpinSettingsChangedCB,
              nullptr);
}

VORKvxParmEditor::~VORKvxParmEditor() {
  // The parameter lives at least as long as this editor's handle to it, and so does its publisher.
  if (!parmEvents_) return;
  // Both registrations have to go before the editor does, or the next change of a parameter that
  // outlives it would call into a destroyed object.
  RemoveCallbacksOn(parmEvents_, valueChangedEvent_, nullptr);
  RemoveCallbacksOn(parmEvents_, VORKvxVolatileParm::SpinSettingsChangedEvent, nullptr);
}

bool VORKvxParmEditor::HasSpinner() const { return (GetStyle() & VORKvxWithSpinner) != 0; }

VORUnicodeString VORKvxParmEditor::GetLabelText() const {
  if ((GetStyle() & VORKvxNoLabel) || !parm_) return VORUnicodeString();
  return VORUnicodeString(parm_->GetName());
}

VORUnicodeString VORKvxParmEditor::GetText() const {
  if (!parm_) return VORUnicodeString();
  VORIKvxValue_var value = parm_->Value();
  // A deleted parameter has no value, so its text is empty.
  if (!value) return VORUnicodeString();
  if (parm_->IsInteger()) {
    VORUnicodeString text;
    text.BuildFromNum(value->AsInteger(), "%d");
    return text;
  }
  // The unit is looked up at each call, so a new unit setting shows the next time the text is
  // read.
  VORIKvxUnit_var unit = VORExtremeScaleServices::GetCurrentUnit(parm_->GetMagnitude(), parm_->GetContext());
  if (!unit) return VORUnicodeString();
  return unit->FormatValue(value->AsReal(), VORKvxFormatWithSymbol);
}

double VORKvxParmEditor::GetValue() const {
  if (!parm_) return 0.0;
  VORIKvxValue_var value = parm_->Value();
  // 0.0 also stands for a missing parameter or value, so it does not prove that the value is zero.
  return value ? value->AsModelValue() : 0.0;
}

double VORKvxParmEditor::GetStep() const {
  VORIKvxSpinSettings_var settings = parm_ ? parm_->GetSpinSettings() : VORIKvxSpinSettings_var();
  // Without spin settings one click moves by 1 in the model unit, which is 1 mm for a length.
  return settings ? settings->GetSpinStep() : 1.0;
}

bool VORKvxParmEditor::HasMinimum() const {
  VORIKvxSpinSettings_var settings = parm_ ? parm_->GetSpinSettings() : VORIKvxSpinSettings_var();
  return settings && settings->HasMinimum();
}

bool VORKvxParmEditor::HasMaximum() const {
  VORIKvxSpinSettings_var settings = parm_ ? parm_->GetSpinSettings() : VORIKvxSpinSettings_var();
  return settings && settings->HasMaximum();
}

double VORKvxParmEditor::GetMinimum() const {
  // An integer without a minimum is still held to the int range, so that Clamp gives no number the
  // parameter would refuse as too small. A length gets minus infinity, which leaves Clamp without
  // effect on that side.
  if (!HasMinimum()) return parm_ && parm_->IsInteger() ? static_cast<double>(INT_MIN) : -HUGE_VAL;
  return parm_->GetSpinSettings()->GetMinimum();
}

double VORKvxParmEditor::GetMaximum() const {
  if (!HasMaximum()) return parm_ && parm_->IsInteger() ? static_cast<double>(INT_MAX) : HUGE_VAL;
  return parm_->GetSpinSettings()->GetMaximum();
}

// Works in the model unit, like the spin bounds. For an integer with the range 1.2 to 3.8 the
// bounds become 2 and 3, so 2.4 gives 2 and 5 gives 3.
double VORKvxParmEditor::Clamp(double modelValue) const {
  double minimum = GetMinimum();
  double maximum = GetMaximum();
  if (parm_ && parm_->IsInteger()) {
    // An integer's bounds are the integers inside the range.
    minimum = std::ceil(minimum);
    maximum = std::floor(maximum);
    modelValue = std::round(modelValue);
  }
  if (modelValue < minimum) modelValue = minimum;
  if (modelValue > maximum) modelValue = maximum;
  return modelValue;
}

// Callers must have checked that parm_ is set. The value is clamped before the conversion because
// the bounds are in millimetres: 1500 with a maximum of 1200 is given as 1.2 metres.
VORStatus VORKvxParmEditor::Give(double modelValue) {
  const double value = Clamp(modelValue);
  // A length parameter is valuated in its storage unit, the metre.
  const bool isLength = !parm_->IsInteger() && parm_->GetMagnitude();
  VORStatus status = parm_->ValuateReal(isLength ? value / 1000.0 : value);
  // The publisher is told after the parameter holds the new value, and not at all when the
  // valuation fails.
  if (status >= 0 && publisher_) publisher_->ParmModifiedByUser(parm_.get());
  return status;
}

VORStatus VORKvxParmEditor::TypeText(const VORUnicodeString& text) {
  if (!parm_ || parm_->IsDeleted()) return VOR_E_FAIL;
  if (!VORUserActions::CanReach(this)) return VOR_E_FAIL;
  double modelValue = 0.0;
  if (parm_->IsInteger()) {
    if (!ReadInteger(text.str(), modelValue)) return VOR_E_INVALIDARG;
  } else {
    VORIKvxUnit_var unit = VORExtremeScaleServices::GetCurrentUnit(parm_->GetMagnitude(), parm_->GetContext());
    double metres = 0.0;
    if (!unit || unit->ParseValue(text, metres) < 0) return VOR_E_INVALIDARG;
    // Parsing gives metres, while Give expects the model unit: "2cm" arrives as 0.02 and goes on
    // as 20.
    modelValue = metres * 1000.0;
  }
  VORStatus status = VOR_S_OK;
  VORUserActions::RunAsUserEvent([&] { status = Give(modelValue); });
  return status;
}

VORStatus VORKvxParmEditor::SetValue(double modelValue) {
  if (!parm_ || parm_->IsDeleted()) return VOR_E_FAIL;
  if (!VORUserActions::CanReach(this)) return VOR_E_FAIL;
  // NaN would pass through the comparisons in Clamp, and an infinity would silently turn into a
  // bound, so both are refused before the user event starts.
  if (!std::isfinite(modelValue)) return VOR_E_INVALIDARG;
  VORStatus status = VOR_S_OK;
  VORUserActions::RunAsUserEvent([&] { status = Give(modelValue); });
  return status;
}

VORStatus VORKvxParmEditor::StepBy(int clicks) {
  if (!parm_ || parm_->IsDeleted() || !HasSpinner()) return VOR_E_FAIL;
  if (!VORUserActions::CanReach(this)) return VOR_E_FAIL;
  // Zero clicks also yield -1 here, but the loop then does not run and the call succeeds without a
  // change.
  const int direction = clicks > 0 ? 1 : -1;
  for (int i = 0; i < std::abs(clicks); ++i) {
    // A reaction of the previous click may have made the editor unreachable.
    if (!VORUserActions::CanReach(this) || parm_->IsDeleted()) return VOR_E_FAIL;
    // The status belongs to one click. A failure stops the remaining clicks, while those already
    // made keep their effect.
    VORStatus status = VOR_S_OK;
    VORUserActions::RunAsUserEvent([&] {
      // The value is read anew for each click, since reactions to the previous one may have
      // changed it. With a maximum of 10 and a step of 1, 9.5 goes to 10; the next click has 10 as
      // its target again, so neither the parameter nor the publisher is called.
      const double target = Clamp(GetValue() + direction * GetStep());
      if (target != GetValue()) status = Give(target);
    });
    if (status < 0) return status;
  }
  return VOR_S_OK;
}

// Subscribers to ValueChanged are told before those to TextChanged, and both can read the new
// value because the parameter stores it before it dispatches.
void VORKvxParmEditor::ParmChangedCB(VORCallbackManager*, const char*, VORCBArg) {
  Publish(ValueChanged);
  Publish(TextChanged);
}

void VORKvxParmEditor::SpinSettingsChangedCB(VORCallbackManager*, const char*, VORCBArg) { Publish(RangeChanged); }
