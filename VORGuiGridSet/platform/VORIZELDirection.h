// VORIZELDirection: the direction of a grid set. It is either given by an element (a line, whose
// vector it takes, or a plane, whose normal it takes) or it stands for itself with a vector of
// its own. A direction made without element and without vector is not defined yet.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"
#include "VORISpecObject.h"

class VORHostAPI VORIZELDirection : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIZELDirection)

  // True when the direction has an element or a vector of its own.
  virtual bool IsDefined() const = 0;
  // Non-zero when the direction stands for itself (a vector of its own, no element).
  virtual int IsStandalone() const = 0;

  // The element the direction follows; empty for a standalone or undefined direction.
  virtual VORISpecObject_var GetElement() const = 0;
  // Makes the direction follow element (a line or a plane; empty: the direction becomes
  // undefined). Refused (VOR_E_INVALIDARG, nothing changed) for an element that has no
  // direction to give.
  virtual VORStatus SetElement(const VORISpecObject_var& element) = 0;

  // The vector: the element's (a line's vector, a plane's normal), or the direction's own.
  // Its length is any, 0 included. VOR_E_FAIL (outputs untouched) when undefined.
  virtual VORStatus GetVector(double& x, double& y, double& z) const = 0;
  // Makes the direction stand for itself with this vector (any length, 0 included). Refused
  // (VOR_E_INVALIDARG, nothing changed) for a non-finite component.
  virtual VORStatus SetVector(double x, double y, double z) = 0;
};

using VORIZELDirection_var = VORHandle<VORIZELDirection>;
