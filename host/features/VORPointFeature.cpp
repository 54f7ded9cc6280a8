/*
 * Makes and moves a point held as one set of coordinates, which must be finite both in Make and in
 * MoveTo. A move goes through Change with a closure for the new place and one for the old.
 */
#include "features/VORPointFeature.h"

#include "VORMetaClass.h"
#include "features/VORGeometryChecks.h"

VORPointFeature::VORPointFeature(const VORMathPoint& point) : VORFeature(VORFeatureKind::Point), point_(point) {}

VORPointFeature_var VORPointFeature::Make(const VORMathPoint& point) {
  if (!VORIsFinite(point)) return VORPointFeature_var();
  return VORPointFeature_var::Adopt(new VORPointFeature(point));
}

VORStatus VORPointFeature::QueryInterface(const VORIID& iid, void** out) {
  if (!out) return VOR_E_INVALIDARG;
  if (Offer<VORPointFeature, VORIZELPoint>(this, iid, out)) return VOR_S_OK;
  return VORFeature::QueryInterface(iid, out);
}

VORMetaClass* VORPointFeature::GetMetaObject() const { return VORPointFeature::MetaObject(); }

VORStatus VORPointFeature::GetCoordinates(double& x, double& y, double& z) const {
  point_.GetCoord(x, y, z);
  return VOR_S_OK;
}

VORResult<> VORPointFeature::MoveTo(const VORMathPoint& point) {
  if (!VORIsFinite(point)) return VORFailure{"the coordinates of " + Called() + " must be finite numbers"};
  const VORMathPoint old = point_;
  // Moving to the place the point already has counts as success, but Change is not called for it.
  if (VORSame(old, point)) return {};
  Change([this, point] { point_ = point; }, [this, old] { point_ = old; });
  return {};
}
