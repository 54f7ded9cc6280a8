// VORTolerance: the model's tolerances: the distance under which two lengths are equal, and the
// scale of the model (1.0 for parts of ordinary size), which scales default steps and values.
#pragma once

#include "VORExport.h"
#include "VORStatus.h"

class VORHostAPI VORTolerance {
public:
  // flagged: the scale was not set by the host itself (a setting, a file), so readers check it
  // with VORToleranceError before they use it.
  VORTolerance(double distanceTolerance, double scale, int flagged);

  // The distance tolerance in millimetres.
  double GetTolerance() const { return distance_; }
  double GetScale() const { return scale_; }
  int IsFlagged() const { return flagged_; }

private:
  double distance_;
  double scale_;
  int flagged_;
};

// The tolerance object of the current settings (distance tolerance of the settings, scale 1.0).
VORHostAPI const VORTolerance& VORGetDefaultTolerance();
// Checks a flagged tolerance object: VOR_S_OK when its scale and distance are finite and
// positive, VOR_E_FAIL otherwise (the caller then keeps its own default).
VORHostAPI VORStatus VORToleranceError(const VORTolerance& tolerance);
