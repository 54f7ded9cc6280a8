// VORToleranceServices: comparisons of lengths within the tolerance of a geometry factory.
#pragma once

#include "VORExport.h"
#include "VORGeometricFactory.h"
#include "VORTolerance.h"

class VORHostAPI VORToleranceServices {
public:
  // Built on factory's tolerance object; on the default tolerance when factory is empty.
  explicit VORToleranceServices(const VORGeometricFactory_var& factory);

  // True when |a - b| is within the distance tolerance. mode is reserved (0). A comparison
  // with a value that is not a number is false.
  bool CompareDistances(double a, double b, int mode) const;
  double GetDistanceTolerance() const { return tolerance_; }

private:
  double tolerance_;
};
