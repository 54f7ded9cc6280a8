// VORISpecObject: a feature of the document (a point, a line, a grid set, one of its subsets or
// faces...). Every feature has a name; top-level features have names unique in their document.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"
#include "VORIPrtPart.h"
#include "VORList.h"
#include "VORString.h"

class VORHostAPI VORISpecObject : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORISpecObject)

  // The feature's name ("Point.1", "Grid Set.1", a face's "Grid.-1"). Empty before a feature
  // is inserted in a document, unless it was given one.
  virtual VORString GetName() const = 0;
  // Renames the feature. Refused (VOR_E_INVALIDARG) for an empty name or, for a feature of a
  // document, a name another feature of that document already carries. Renaming to the
  // current name changes nothing.
  virtual VORStatus SetName(const VORString& name) = 0;

  // Recomputes what the feature derives from its inputs and tells the document's observers.
  // Fails when the feature's inputs cannot give a result (a grid set without origin, say);
  // the feature stays as it was.
  virtual VORStatus Update() = 0;

  // The document (the part) the feature belongs to; empty when it was never inserted in one,
  // or after it was removed from it.
  virtual VORIPrtPart_var GetPart() const = 0;
};

using VORISpecObject_var = VORHandle<VORISpecObject>;
using VORListValVORISpecObject_var = VORList<VORISpecObject_var>;
