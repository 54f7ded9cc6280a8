// VORIPrtContainer: what holds a part (the current container of the user interface).
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"
#include "VORIPrtPart.h"

class VORHostAPI VORIPrtContainer : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPrtContainer)

  // The part held; empty when there is none.
  virtual VORIPrtPart_var GetPart() const = 0;
};

using VORIPrtContainer_var = VORHandle<VORIPrtContainer>;
