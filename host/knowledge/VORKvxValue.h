// VORKvxValue: a snapshot of a parameter's value.
#pragma once

#include "VORIKvxValue.h"

class VORKvxValue final : public VORIKvxValue {
public:
  // storageValue: the integer, or the length in metres (isLength).
  VORKvxValue(double storageValue, bool isLength);

  VORStatus QueryInterface(const VORIID& iid, void** out) override;

  int AsInteger() const override;
  double AsReal() const override { return value_; }
  double AsModelValue() const override { return isLength_ ? value_ * 1000.0 : value_; }

private:
  double value_;
  bool isLength_;
};
