// VORKvxLengthUnit: one unit of the length magnitude, defined by how many millimetres it is.
#pragma once

#include "VORIKvxUnit.h"

class VORKvxLengthUnit final : public VORIKvxUnit {
public:
  VORKvxLengthUnit(const char* symbol, double millimetresPerUnit);

  VORStatus QueryInterface(const VORIID& iid, void** out) override;

  VORString GetSymbol() const override { return symbol_; }
  double GetFactor() const override { return millimetresPerUnit_ / 1000.0; }
  double GetMillimetresPerUnit() const { return millimetresPerUnit_; }

  VORUnicodeString FormatValue(double metres, int option) const override;
  VORStatus ParseValue(const VORUnicodeString& text, double& metres) const override;

  // The number of decimals this unit writes for the model tolerance in force.
  int DecimalsForTolerance(double toleranceMillimetres) const;

private:
  VORString symbol_;
  double millimetresPerUnit_;
};
