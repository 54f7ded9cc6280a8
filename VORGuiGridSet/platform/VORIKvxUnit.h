// VORIKvxUnit: one unit of a magnitude (the millimetre, the inch, ...). It writes values of its
// magnitude as texts and reads them back. Values cross this interface in the magnitude's storage
// unit (metres for a length).
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORStatus.h"
#include "VORString.h"
#include "VORUnicodeString.h"

// Options of FormatValue.
inline constexpr int VORKvxFormatWithSymbol = 0;  // "12.5mm"
inline constexpr int VORKvxFormatNumberOnly = 1;  // "12.5"

class VORHostAPI VORIKvxUnit : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIKvxUnit)
public:
  // The unit's symbol as the user types it: "mm", "cm", "m", "in", "ft".
  virtual VORString GetSymbol() const = 0;
  // How many storage units one of this unit is (0.0254 for the inch of a length).
  virtual double GetFactor() const = 0;

  // The value (storage unit) written in this unit, with enough digits that ParseValue gives it
  // back within the model tolerance, trailing zeros dropped: "12.5mm", "1.25cm", "0.5in".
  // An empty text for a value that is not finite.
  virtual VORUnicodeString FormatValue(double storageValue, int option = VORKvxFormatWithSymbol) const = 0;

  // Reads a number followed, optionally, by the symbol of any unit of the same magnitude
  // ("12.5", "12.5mm", "0.5 in", "2m"); a number without symbol is in this unit. Blanks around
  // the number and the symbol are allowed. Answers 0 and the value in the storage unit, or
  // VOR_E_INVALIDARG (value untouched) for a text that is not such a length or not finite.
  virtual VORStatus ParseValue(const VORUnicodeString& text, double& storageValue) const = 0;
};

using VORIKvxUnit_var = VORHandle<VORIKvxUnit>;
