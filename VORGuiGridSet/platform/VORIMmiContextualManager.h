// VORIMmiContextualManager: marks a feature made on the fly by a command for its own use (a
// default origin point), so the tree can show it as contextual.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"

class VORHostAPI VORIMmiContextualManager : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMmiContextualManager)

  virtual VORStatus SetContextual(int contextual) = 0;
  virtual int IsContextual() const = 0;
};

using VORIMmiContextualManager_var = VORHandle<VORIMmiContextualManager>;
