// VORIPrtPart: the document seen as a part, the root of every path and the context in which
// units and tolerances are read.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"

class VORHostAPI VORIPrtPart : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPrtPart)

  // The object that implements the part at the given level; level 0 is the part itself, the
  // context object of the knowledge services. Empty for any other level.
  virtual VORBaseUnknown_var GetImpl(int level) const = 0;
};

using VORIPrtPart_var = VORHandle<VORIPrtPart>;
