// VORGeometricFactory: the geometry of one document, with the tolerances it is built to.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"
#include "VORTolerance.h"

class VORHostAPI VORGeometricFactory : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORGeometricFactory)

  // The factory's tolerance object, valid as long as the factory.
  virtual const VORTolerance& GetTolerance() const = 0;
};

using VORGeometricFactory_var = VORHandle<VORGeometricFactory>;
