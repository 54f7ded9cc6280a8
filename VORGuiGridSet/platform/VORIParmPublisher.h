// VORIParmPublisher: an object told when the user changes a parameter through one of its
// editors (a dialog that groups parameters, for instance). An editor made with an empty
// publisher tells nobody but the parameter's own subscribers.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"

class VORIKvxParm;

class VORHostAPI VORIParmPublisher : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIParmPublisher)
public:
  // Called after the user's change has been given to the parameter.
  virtual void ParmModifiedByUser(VORIKvxParm* parm) = 0;
};

using VORIParmPublisher_var = VORHandle<VORIParmPublisher>;
