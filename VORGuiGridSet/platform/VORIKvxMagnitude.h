// VORIKvxMagnitude: a physical magnitude (the length) with its units. Values of a magnitude are
// stored in its storage unit (the metre) and handed to the model in its model unit (the
// millimetre).
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIKvxUnit.h"
#include "VORString.h"

class VORHostAPI VORIKvxMagnitude : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIKvxMagnitude)
public:
  // "LENGTH".
  virtual VORString GetName() const = 0;
  virtual VORIKvxUnit_var GetStorageUnit() const = 0;
  virtual VORIKvxUnit_var GetModelUnit() const = 0;
  // The unit with that symbol; empty when the magnitude has none.
  virtual VORIKvxUnit_var FindUnit(const VORString& symbol) const = 0;
  // The units, from 1 to GetUnitCount(); empty outside.
  virtual int GetUnitCount() const = 0;
  virtual VORIKvxUnit_var GetUnit(int position) const = 0;
};

using VORIKvxMagnitude_var = VORHandle<VORIKvxMagnitude>;
