/*
 * Makes and edits a plane held as an origin and a normal, with a flag fixed at construction that
 * tells whether the origin may be reported as a point of the plane. Make and both edits check
 * their input before storing it. MoveTo and TurnTo share ChangeTo, which replaces both fields
 * through Change and leaves the flag alone.
 */
#include "features/VORPlaneFeature.h"

#include "VORMetaClass.h"
#include "features/VORGeometryChecks.h"

VORPlaneFeature::VORPlaneFeature(const VORMathPoint& origin, const VORMathVector& normal,
                                 VORPlaneOriginPoint originPoint)
    : VORFeature(VORFeatureKind::Plane), origin_(origin), normal_(normal), originPoint_(originPoint) {}

VORPlaneFeature_var VORPlaneFeature::Make(const VORMathPoint& origin, const VORMathVector& normal,
                                          VORPlaneOriginPoint originPoint) {
  if (!VORIsFinite(origin) || !VORIsUsableVector(normal)) return VORPlaneFeature_var();
  return VORPlaneFeature_var::Adopt(new VORPlaneFeature(origin, normal, originPoint));
}

VORStatus VORPlaneFeature::QueryInterface(const VORIID& iid, void** out) {
  if (!out) return VOR_E_INVALIDARG;
  if (Offer<VORPlaneFeature, VORIZELPlane, VORPlane>(this, iid, out)) return VOR_S_OK;
  return VORFeature::QueryInterface(iid, out);
}

VORMetaClass* VORPlaneFeature::GetMetaObject() const { return VORPlaneFeature::MetaObject(); }

VORStatus VORPlaneFeature::GetOriginPoint(double& x, double& y, double& z) const {
  // Without an origin point of its own the plane fails here and leaves x, y and z untouched;
  // GetOriginAndVector still gives the stored origin, so a caller that needs the geometry must ask
  // there.
  if (originPoint_ != VORPlaneOriginPoint::Own) return VOR_E_FAIL;
  origin_.GetCoord(x, y, z);
  return VOR_S_OK;
}

VORStatus VORPlaneFeature::GetNormal(double& x, double& y, double& z) const {
  x = normal_.x;
  y = normal_.y;
  z = normal_.z;
  return VOR_S_OK;
}

VORStatus VORPlaneFeature::GetOriginAndVector(VORMathPoint& origin, VORMathVector& normal) const {
  origin = origin_;
  normal = normal_;
  return VOR_S_OK;
}

VORResult<> VORPlaneFeature::MoveTo(const VORMathPoint& origin) {
  if (!VORIsFinite(origin)) return VORFailure{"the origin of " + Called() + " must have finite coordinates"};
  ChangeTo(origin, normal_);
  return {};
}

VORResult<> VORPlaneFeature::TurnTo(const VORMathVector& normal) {
  if (!VORIsUsableVector(normal)) return VORFailure{"the normal of " + Called() + " must be finite and not null"};
  ChangeTo(origin_, normal);
  return {};
}

void VORPlaneFeature::ChangeTo(const VORMathPoint& origin, const VORMathVector& normal) {
  const VORMathPoint oldOrigin = origin_;
  const VORMathVector oldNormal = normal_;
  // Both halves must match to skip the change: MoveTo with a new origin arrives with the normal
  // equal and still goes on, while a move to the present origin succeeds without calling Change.
  if (VORSame(oldOrigin, origin) && VORSame(oldNormal, normal)) return;
  // The first closure sets the new pair and the second puts the old pair back, each by value,
  // since the arguments may refer to the very fields being written.
  Change([this, origin, normal] { origin_ = origin, normal_ = normal; },
         [this, oldOrigin, oldNormal] { origin_ = oldOrigin, normal_ = oldNormal; });
}
