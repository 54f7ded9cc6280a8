// VORKvxSpinSettings: step and bounds of a parameter editor's spinner.
#pragma once

#include "VORIKvxSpinSettings.h"

class VORKvxSpinSettings final : public VORIKvxSpinSettings {
public:
  VORStatus QueryInterface(const VORIID& iid, void** out) override;

  void SetSpinStep(double step) override;
  double GetSpinStep() const override { return step_; }
  void SetSpinRange(double minimum, int hasMinimum, double maximum, int hasMaximum) override;
  int HasMinimum() const override { return hasMinimum_; }
  int HasMaximum() const override { return hasMaximum_; }
  double GetMinimum() const override { return minimum_; }
  double GetMaximum() const override { return maximum_; }

  // value brought within the bounds that apply.
  double Clamp(double value) const;

private:
  double step_ = 1.0;
  double minimum_ = 0.0;
  double maximum_ = 0.0;
  int hasMinimum_ = 0;
  int hasMaximum_ = 0;
};
