// VORPointFeature: a point given by its coordinates.
#pragma once

#include "VORExport.h"
#include "VORIZELPoint.h"
#include "VORMath.h"
#include "features/VORFeature.h"

class VORHostAPI VORPointFeature : public VORFeature, public virtual VORIZELPoint {
public:
  // Refuses (empty handle) a non-finite coordinate.
  static VORHandle<VORPointFeature> Make(const VORMathPoint& point);

  VOR_DECLARE_INTERFACE(VORPointFeature)
  VORStatus QueryInterface(const VORIID& iid, void** out) override;
  VORMetaClass* GetMetaObject() const override;

  VORStatus GetCoordinates(double& x, double& y, double& z) const override;
  const VORMathPoint& Point() const { return point_; }
  VORResult<> MoveTo(const VORMathPoint& point) override;

protected:
  explicit VORPointFeature(const VORMathPoint& point);
  // Places the point without a change of the document (a point placed by others).
  void Place(const VORMathPoint& point) { point_ = point; }

private:
  VORMathPoint point_;
};

using VORPointFeature_var = VORHandle<VORPointFeature>;
