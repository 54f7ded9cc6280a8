// VORIMfBRep: a topological sub-element of a feature (a face of a grid set) offered to picks.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"

class VORHostAPI VORIMfBRep : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMfBRep)

  // Non-zero while the sub-element still exists in its feature's current result. context may be
  // empty (the current state of the document).
  virtual int IsUsable(const VORBaseUnknown_var& context) const = 0;
};

using VORIMfBRep_var = VORHandle<VORIMfBRep>;
