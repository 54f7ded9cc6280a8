// VORKvxLengthMagnitude: the length, stored in metres, handed to the model in millimetres, shown
// in mm, cm, m, in or ft. One instance for the process.
#pragma once

#include "VORIKvxMagnitude.h"
#include "knowledge/VORKvxLengthUnit.h"

#include <vector>

class VORKvxLengthMagnitude final : public VORIKvxMagnitude {
public:
  // The process's length magnitude.
  static VORKvxLengthMagnitude& Instance();

  VORStatus QueryInterface(const VORIID& iid, void** out) override;

  VORString GetName() const override { return "LENGTH"; }
  VORIKvxUnit_var GetStorageUnit() const override { return FindUnit("m"); }
  VORIKvxUnit_var GetModelUnit() const override { return FindUnit("mm"); }
  VORIKvxUnit_var FindUnit(const VORString& symbol) const override;
  int GetUnitCount() const override { return static_cast<int>(units_.size()); }
  VORIKvxUnit_var GetUnit(int position) const override;

  // The unit of that symbol, as this host's class (null when there is none).
  const VORKvxLengthUnit* FindLengthUnit(const char* symbol) const;

private:
  VORKvxLengthMagnitude();
  std::vector<VORHandle<VORKvxLengthUnit>> units_;
};
