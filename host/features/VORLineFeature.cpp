/*
 * Implements a line feature as a point and a vector that are checked once in Make, then stored and
 * handed out as given.
 */
#include "features/VORLineFeature.h"

#include "VORMetaClass.h"
#include "features/VORGeometryChecks.h"

VORLineFeature::VORLineFeature(const VORMathPoint& point, const VORMathVector& vector)
    : VORFeature(VORFeatureKind::Line), point_(point), vector_(vector) {}

VORLineFeature_var VORLineFeature::Make(const VORMathPoint& point, const VORMathVector& vector) {
  // Checked before construction, so no object exists for refused input and the getters need no
  // check of their own.
  if (!VORIsFinite(point) || !VORIsUsableVector(vector)) return VORLineFeature_var();
  return VORLineFeature_var::Adopt(new VORLineFeature(point, vector));
}

VORStatus VORLineFeature::QueryInterface(const VORIID& iid, void** out) {
  if (!out) return VOR_E_INVALIDARG;
  // The line's own interfaces are tried first; other ids fall through to VORFeature.
  if (Offer<VORLineFeature, VORIZELLine>(this, iid, out)) return VOR_S_OK;
  return VORFeature::QueryInterface(iid, out);
}

VORMetaClass* VORLineFeature::GetMetaObject() const { return VORLineFeature::MetaObject(); }

VORStatus VORLineFeature::GetPointAndVector(VORMathPoint& point, VORMathVector& vector) const {
  point = point_;
  vector = vector_;
  return VOR_S_OK;
}
