// VORIKvxParm: a knowledge parameter (an integer, or a length that stores metres). A volatile
// parameter belongs to no document: it lives as long as its handles, and its context only tells
// the units in which it is shown.
// The same object also offers VORIParmEvents (its value-changed event) and VORIKvxParamFrame
// (its in-panel editors).
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIKvxMagnitude.h"
#include "VORIKvxSpinSettings.h"
#include "VORIKvxValue.h"
#include "VORStatus.h"
#include "VORString.h"

class VORHostAPI VORIKvxParm : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIKvxParm)
public:
  virtual VORString GetName() const = 0;
  // The magnitude of a length; empty for an integer.
  virtual VORIKvxMagnitude_var GetMagnitude() const = 0;
  // True for an integer parameter.
  virtual bool IsInteger() const = 0;

  // The current value; empty once the literal has been deleted.
  virtual VORIKvxValue_var Value() const = 0;

  // Gives the parameter a new value: an integer as it is; in the storage unit for a length
  // (metres). A real given to an integer parameter is rounded to the nearest integer. Answers 0;
  // VOR_E_INVALIDARG for a value that is not finite (or out of the range of an int for an
  // integer parameter), VOR_E_FAIL once the literal has been deleted; the value then stays.
  // The value-changed event fires only when the value really changes.
  virtual VORStatus ValuateInteger(int value) = 0;
  virtual VORStatus ValuateReal(double value) = 0;

  // How the parameter's editors step and bound it (shared: later changes of settings show).
  // Empty settings remove them.
  virtual VORStatus SetSpinSettings(const VORIKvxSpinSettings_var& settings) = 0;
  virtual VORIKvxSpinSettings_var GetSpinSettings() const = 0;

  // The object whose units the parameter follows (a feature, a part); may be empty.
  virtual VORBaseUnknown_var GetContext() const = 0;

  // Deletes the literal unless a relation uses it (a volatile parameter is used by none): it
  // leaves its context, refuses further valuations and its Value is empty. The object itself
  // lives on until its last handle goes. Answers 0 when it was deleted, 1 when it is in use.
  virtual VORStatus DeleteLiteralIfUnused() = 0;
  virtual bool IsDeleted() const = 0;
};

using VORIKvxParm_var = VORHandle<VORIKvxParm>;
