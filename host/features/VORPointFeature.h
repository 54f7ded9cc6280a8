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
  // True for a point placed by grid references (a VORGridPointFeature), told without a cast:
  // the document's update asks it of every point.
  bool IsOnGrid() const { return onGrid_; }

protected:
  explicit VORPointFeature(const VORMathPoint& point);
  // Places the point without a change of the document (a point placed by others).
  void Place(const VORMathPoint& point) { point_ = point; }
  void SetOnGrid() { onGrid_ = true; }

private:
  VORMathPoint point_;
  bool onGrid_ = false;
};

using VORPointFeature_var = VORHandle<VORPointFeature>;
