// VORDlgSpinner: a real value with a range and arrows. The range is given by its minimum, its
// maximum and a number of steps: an arrow click moves the value by (maximum - minimum) / steps,
// never out of the range. The value shows with a printf format for one real ("%g" by default).
#pragma once

#include "VORDialog.h"

class VORHostAPI VORDlgSpinner : public VORDialog {
  VOR_DECLARE_DIALOG_CLASS(VORDlgSpinner)

public:
  VORDlgSpinner(VORDialog* parent, const VORString& name, int style = 0);
  ~VORDlgSpinner() override;

  const char* GetResourceFilename(int level = 0) override;
  VORUnicodeString GetShownText() override;

  double GetValue() const { return value_; }
  // Sets the value, brought into the range. notify 1 sends the modify notification as a user's
  // change would; only a real change is published or notified.
  void SetValue(double value, int notify = 0);

  // A range whose minimum exceeds its maximum is refused (the call changes nothing); a number of
  // steps below 1 counts as 1. The value is brought into the new range silently.
  void SetRange(double minimum, double maximum, int steps);
  double GetMinimum() const { return minimum_; }
  double GetMaximum() const { return maximum_; }
  int GetStepCount() const { return steps_; }
  // The move of one arrow click.
  double GetStep() const;

  // One printf conversion for a real ("%g", "%.3f", "%le"); any other text is refused and the
  // format stays as it was. Answers 1 when taken, 0 when refused.
  int SetFormat(const char* format);
  const VORString& GetFormat() const { return format_; }
  // The value as the spinner shows it.
  VORUnicodeString GetDisplayText() const;

  // Moves the value by arrows clicks (negative: down), stopping at the range's ends. notify 1
  // sends the modify notification when the value changed. Answers 1 when it changed.
  int StepBy(int arrows, int notify = 1);

  VORNotification* GetModifyNotification() const { return modify_; }

private:
  double Clamp(double value) const;

  double value_ = 0.0;
  double minimum_ = 0.0;
  double maximum_ = 100.0;
  int steps_ = 100;
  VORString format_ = "%g";
  VORNotification* modify_;
};
