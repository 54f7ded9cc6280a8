// VORIKvxValue: the value of a knowledge parameter at the time it was asked for. A length holds
// metres, its storage unit; the model unit of a length is the millimetre.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"

class VORHostAPI VORIKvxValue : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIKvxValue)
public:
  // The value as an integer: an integer as it is, a real rounded to the nearest integer.
  virtual int AsInteger() const = 0;
  // The value in its storage unit (metres for a length).
  virtual double AsReal() const = 0;
  // The value in the model unit (millimetres for a length; an integer or a plain real as it is).
  virtual double AsModelValue() const = 0;
};

using VORIKvxValue_var = VORHandle<VORIKvxValue>;
