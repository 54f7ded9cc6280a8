// VORPlaneFeature: a plane through an origin with a normal. The feature may have no origin
// point of its own (as a plane made from other elements would not); its geometry keeps the
// origin it was given all the same.
#pragma once

#include "VORExport.h"
#include "VORIZELPlane.h"
#include "VORMath.h"
#include "VORPlane.h"
#include "features/VORFeature.h"

enum class VORPlaneOriginPoint { Own, None };

class VORHostAPI VORPlaneFeature : public VORFeature, public virtual VORIZELPlane, public virtual VORPlane {
public:
  // Refuses (empty handle) a non-finite coordinate or a null normal.
  static VORHandle<VORPlaneFeature> Make(const VORMathPoint& origin, const VORMathVector& normal,
                                         VORPlaneOriginPoint originPoint);

  VOR_DECLARE_INTERFACE(VORPlaneFeature)
  VORStatus QueryInterface(const VORIID& iid, void** out) override;
  VORMetaClass* GetMetaObject() const override;

  int HasOriginPoint() const override { return originPoint_ == VORPlaneOriginPoint::Own ? 1 : 0; }
  VORStatus GetOriginPoint(double& x, double& y, double& z) const override;
  VORStatus GetNormal(double& x, double& y, double& z) const override;
  VORStatus GetOriginAndVector(VORMathPoint& origin, VORMathVector& normal) const override;

  const VORMathPoint& Origin() const { return origin_; }
  const VORMathVector& Normal() const { return normal_; }
  VORPlaneOriginPoint OriginPoint() const { return originPoint_; }
  // The plane's origin, and its normal.
  VORResult<> MoveTo(const VORMathPoint& origin) override;
  VORResult<> TurnTo(const VORMathVector& normal) override;

private:
  void ChangeTo(const VORMathPoint& origin, const VORMathVector& normal);
  VORPlaneFeature(const VORMathPoint& origin, const VORMathVector& normal, VORPlaneOriginPoint originPoint);
  VORMathPoint origin_;
  VORMathVector normal_;
  VORPlaneOriginPoint originPoint_;
};

using VORPlaneFeature_var = VORHandle<VORPlaneFeature>;
