/*
 * Holds a right-handed orthonormal frame whose axes are checked in Make and stay fixed from then
 * on. The constructor checks nothing and is private, so objects come through Make. Only the origin
 * can change, through MoveTo, which hands Change a function for the new value and one for the old.
 */
#include "features/VORAxisSystemFeature.h"

#include "VORMetaClass.h"
#include "features/VORGeometryChecks.h"

#include <cmath>

namespace {
double Dot(const VORMathVector& a, const VORMathVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
VORMathVector Cross(const VORMathVector& a, const VORMathVector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
}  // namespace

VORAxisSystemFeature::VORAxisSystemFeature(const VORMathPoint& origin, const VORMathVector& x,
                                           const VORMathVector& y, const VORMathVector& z)
    : VORFeature(VORFeatureKind::AxisSystem), origin_(origin), x_(x), y_(y), z_(z) {}

VORAxisSystemFeature_var VORAxisSystemFeature::Make(const VORMathPoint& origin) {
  // These axes pass the checks, so only the origin can cause a refusal here.
  return Make(origin, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0});
}

VORAxisSystemFeature_var VORAxisSystemFeature::Make(const VORMathPoint& origin, const VORMathVector& x,
                                                    const VORMathVector& y, const VORMathVector& z) {
  constexpr double tolerance = 1e-9;
  // This must come first: comparisons with NaN are false, so a NaN axis would slip through the
  // tests below.
  if (!VORIsFinite(origin) || !VORIsFinite(x) || !VORIsFinite(y) || !VORIsFinite(z)) return VORAxisSystemFeature_var();
  // Axes are refused rather than normalised: a length of 1.0000001 is off by 1e-7, more than the
  // tolerance.
  for (const VORMathVector* axis : {&x, &y, &z})
    if (std::fabs(axis->Norm() - 1.0) > tolerance) return VORAxisSystemFeature_var();
  if (std::fabs(Dot(x, y)) > tolerance || std::fabs(Dot(y, z)) > tolerance || std::fabs(Dot(z, x)) > tolerance)
    return VORAxisSystemFeature_var();
  // For perpendicular unit axes this product is close to 1 or -1, so its sign is enough. X
  // (1,0,0), Y (0,1,0) and Z (0,0,-1) give -1 and are refused.
  if (Dot(Cross(x, y), z) < 0.0) return VORAxisSystemFeature_var();
  return VORAxisSystemFeature_var::Adopt(new VORAxisSystemFeature(origin, x, y, z));
}

VORStatus VORAxisSystemFeature::QueryInterface(const VORIID& iid, void** out) {
  if (!out) return VOR_E_INVALIDARG;
  // The class's own interfaces are offered first; the base answers for the rest.
  if (Offer<VORAxisSystemFeature, VORIZELAxisSystem>(this, iid, out)) return VOR_S_OK;
  return VORFeature::QueryInterface(iid, out);
}

VORMetaClass* VORAxisSystemFeature::GetMetaObject() const { return VORAxisSystemFeature::MetaObject(); }

VORStatus VORAxisSystemFeature::GetOrigin(VORMathPoint& origin) const {
  origin = origin_;
  return VOR_S_OK;
}

VORStatus VORAxisSystemFeature::GetAxes(VORMathVector& x, VORMathVector& y, VORMathVector& z) const {
  x = x_;
  y = y_;
  z = z_;
  return VOR_S_OK;
}

VORResult<> VORAxisSystemFeature::MoveTo(const VORMathPoint& origin) {
  if (!VORIsFinite(origin)) return VORFailure{"the origin of " + Called() + " must have finite coordinates"};
  const VORMathPoint old = origin_;
  // Moving to the same origin succeeds without calling Change.
  if (VORSame(old, origin)) return {};
  // Both functions capture copies of the points, so they remain valid after MoveTo returns.
  Change([this, origin] { origin_ = origin; }, [this, old] { origin_ = old; });
  return {};
}
