// VORIKvxSpinSettings: how a parameter editor's spinner steps and bounds the value. Step and
// bounds are in the parameter's model unit (millimetres for a length, the integer itself for an
// integer). Without settings, an editor steps by 1 and has no bounds.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"

class VORHostAPI VORIKvxSpinSettings : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIKvxSpinSettings)
public:
  // The amount one arrow click adds or removes; a step that is not finite and positive is ignored.
  virtual void SetSpinStep(double step) = 0;
  virtual double GetSpinStep() const = 0;

  // The bounds of what the user can give through the editor: the minimum applies when
  // hasMinimum is non-zero, the maximum when hasMaximum is non-zero. Bounds in the wrong order
  // are swapped.
  virtual void SetSpinRange(double minimum, int hasMinimum, double maximum, int hasMaximum) = 0;
  virtual int HasMinimum() const = 0;
  virtual int HasMaximum() const = 0;
  virtual double GetMinimum() const = 0;
  virtual double GetMaximum() const = 0;
};

using VORIKvxSpinSettings_var = VORHandle<VORIKvxSpinSettings>;
