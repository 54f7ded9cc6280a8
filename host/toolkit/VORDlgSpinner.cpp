#include "VORDlgSpinner.h"

#include "runtime/VORNumberText.h"
#include "toolkit/VORToolkitMeta.h"
#include "toolkit/VORToolkitNotification.h"

#include <algorithm>
#include <cmath>
#include <cstring>

VOR_DEFINE_DIALOG_CLASS(VORDlgSpinner, VORDialog)
VOR_DEFINE_RESOURCE_FILENAME(VORDlgSpinner, VORDialog)

namespace {
// One printf conversion of a double and nothing else that printf would interpret: flags, a
// width and a precision of at most two digits each, and one of e E f F g G (with an optional l).
bool IsRealFormat(const char* format) {
  if (!format) return false;
  const char* c = format;
  int conversions = 0;
  while (*c) {
    if (*c != '%') {
      ++c;
      continue;
    }
    ++c;
    if (*c == '%') {
      ++c;
      continue;
    }
    if (++conversions > 1) return false;
    while (*c && std::strchr("-+ #0", *c)) ++c;
    for (int digits = 0; *c >= '0' && *c <= '9'; ++c)
      if (++digits > 2) return false;
    if (*c == '.') {
      ++c;
      for (int digits = 0; *c >= '0' && *c <= '9'; ++c)
        if (++digits > 2) return false;
    }
    if (*c == 'l') ++c;
    if (!*c || !std::strchr("eEfFgG", *c)) return false;
    ++c;
  }
  return conversions == 1;
}
}  // namespace

VORDlgSpinner::VORDlgSpinner(VORDialog* parent, const VORString& name, int style)
    : VORDialog(parent, name, style), modify_(new VORToolkitNotification("VORDlgSpinnerModifyNotification")) {}

VORDlgSpinner::~VORDlgSpinner() { modify_->Release(); }

double VORDlgSpinner::Clamp(double value) const { return std::clamp(value, minimum_, maximum_); }

void VORDlgSpinner::SetValue(double value, int notify) {
  if (!std::isfinite(value)) return;
  value = Clamp(value);
  if (value != value_) {
    value_ = value;
    Publish(ValueChanged);
  }
  if (notify) SendToFather(modify_);
}

void VORDlgSpinner::SetRange(double minimum, double maximum, int steps) {
  if (!std::isfinite(minimum) || !std::isfinite(maximum) || minimum > maximum) return;
  steps = std::max(steps, 1);
  if (minimum != minimum_ || maximum != maximum_ || steps != steps_) {
    minimum_ = minimum;
    maximum_ = maximum;
    steps_ = steps;
    Publish(RangeChanged);
  }
  double clamped = Clamp(value_);
  if (clamped != value_) {
    value_ = clamped;
    Publish(ValueChanged);
  }
}

double VORDlgSpinner::GetStep() const {
  double step = (maximum_ - minimum_) / steps_;
  // A range of one point still lets the arrows try to move; they stop at once.
  return step > 0.0 ? step : 1.0;
}

int VORDlgSpinner::SetFormat(const char* format) {
  if (!IsRealFormat(format)) return 0;
  if (!(format_ == format)) {
    format_ = VORString(format);
    Publish(FormatChanged);
  }
  return 1;
}

VORUnicodeString VORDlgSpinner::GetDisplayText() const {
  // The format was checked by SetFormat: one conversion of a double, bounded width and precision.
  std::string text;
  if (!VORNumberText::FormatReal(format_.c_str(), value_, text)) return VORUnicodeString();
  return VORUnicodeString(std::move(text));
}

int VORDlgSpinner::StepBy(int arrows, int notify) {
  if (arrows == 0) return 0;
  double target = Clamp(value_ + arrows * GetStep());
  // Values on the grid of the range stay on it: no drift from adding steps one by one.
  double k = std::round((target - minimum_) / GetStep());
  double snapped = minimum_ + k * GetStep();
  if (std::fabs(snapped - target) < 1e-9 * std::max(1.0, std::fabs(target))) target = Clamp(snapped);
  if (target == value_) return 0;
  value_ = target;
  Publish(ValueChanged);
  if (notify) SendToFather(modify_);
  return 1;
}

VORUnicodeString VORDlgSpinner::GetShownText() { return GetDisplayText(); }
