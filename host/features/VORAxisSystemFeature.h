// VORAxisSystemFeature: an origin and three orthonormal axes.
#pragma once

#include "VORExport.h"
#include "VORIZELAxisSystem.h"
#include "VORMath.h"
#include "features/VORFeature.h"

class VORHostAPI VORAxisSystemFeature : public VORFeature, public virtual VORIZELAxisSystem {
public:
  // Axes parallel to the model's. Refuses (empty handle) a non-finite coordinate.
  static VORHandle<VORAxisSystemFeature> Make(const VORMathPoint& origin);
  // Given axes: they must be finite, of unit length and perpendicular to each other within
  // 1e-9, and right-handed; refused (empty handle) otherwise.
  static VORHandle<VORAxisSystemFeature> Make(const VORMathPoint& origin, const VORMathVector& x,
                                              const VORMathVector& y, const VORMathVector& z);

  VOR_DECLARE_INTERFACE(VORAxisSystemFeature)
  VORStatus QueryInterface(const VORIID& iid, void** out) override;
  VORMetaClass* GetMetaObject() const override;

  VORStatus GetOrigin(VORMathPoint& origin) const override;
  VORStatus GetAxes(VORMathVector& x, VORMathVector& y, VORMathVector& z) const override;
  const VORMathPoint& Origin() const { return origin_; }
  const VORMathVector& AxisX() const { return x_; }
  const VORMathVector& AxisY() const { return y_; }
  const VORMathVector& AxisZ() const { return z_; }
  // The origin; the axes stay.
  VORResult<> MoveTo(const VORMathPoint& origin) override;

private:
  VORAxisSystemFeature(const VORMathPoint& origin, const VORMathVector& x, const VORMathVector& y,
                       const VORMathVector& z);
  VORMathPoint origin_;
  VORMathVector x_, y_, z_;
};

using VORAxisSystemFeature_var = VORHandle<VORAxisSystemFeature>;
