// VORIZELGridSubset: the faces of a grid set that share one naming prefix.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"
#include "VORISpecObject.h"
#include "VORUnicodeString.h"

class VORIZELGridSet;

class VORHostAPI VORIZELGridSubset : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIZELGridSubset)

  virtual VORStatus GetPrefix(VORUnicodeString& prefix) const = 0;
  // The subset's faces ordered by position. VOR_E_FAIL when the subset no longer belongs to its
  // grid set (its faces were replaced).
  virtual VORStatus GetFaces(VORListValVORISpecObject_var& faces) const = 0;
  // The grid set the subset belongs to.
  virtual VORStatus GetGridSet(VORHandle<VORIZELGridSet>& gridSet) const = 0;
};

using VORIZELGridSubset_var = VORHandle<VORIZELGridSubset>;
