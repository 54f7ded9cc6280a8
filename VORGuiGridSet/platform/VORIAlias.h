// VORIAlias: the name a feature shows to the user (the same name as VORISpecObject::GetName).
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"
#include "VORUnicodeString.h"

class VORHostAPI VORIAlias : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIAlias)

  // Sets the shown name. An empty text is refused (VOR_E_INVALIDARG); the same text changes
  // nothing. Top-level features refuse a name already taken in their document.
  virtual VORStatus SetAlias(const VORUnicodeString& alias) = 0;
  virtual VORUnicodeString GetAlias() const = 0;
};

using VORIAlias_var = VORHandle<VORIAlias>;
