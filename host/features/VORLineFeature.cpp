/*
 * Makes and edits a line held as a point and a vector. Make and both edits check their input
 * before storing it, and a refused edit leaves the line as it was. MoveTo and TurnTo each replace
 * one half and pass the other on unchanged to ChangeTo, the one place that writes the fields after
 * construction.
 */
#include "features/VORLineFeature.h"

#include "VORMetaClass.h"
#include "features/VORGeometryChecks.h"

VORLineFeature::VORLineFeature(const VORMathPoint& point, const VORMathVector& vector)
    : VORFeature(VORFeatureKind::Line), point_(point), vector_(vector) {}

VORLineFeature_var VORLineFeature::Make(const VORMathPoint& point, const VORMathVector& vector) {
  if (!VORIsFinite(point) || !VORIsUsableVector(vector)) return VORLineFeature_var();
  return VORLineFeature_var::Adopt(new VORLineFeature(point, vector));
}

VORStatus VORLineFeature::QueryInterface(const VORIID& iid, void** out) {
  if (!out) return VOR_E_INVALIDARG;
  if (Offer<VORLineFeature, VORIZELLine>(this, iid, out)) return VOR_S_OK;
  return VORFeature::QueryInterface(iid, out);
}

VORMetaClass* VORLineFeature::GetMetaObject() const { return VORLineFeature::MetaObject(); }

VORStatus VORLineFeature::GetPointAndVector(VORMathPoint& point, VORMathVector& vector) const {
  point = point_;
  vector = vector_;
  return VOR_S_OK;
}

VORResult<> VORLineFeature::MoveTo(const VORMathPoint& point) {
  if (!VORIsFinite(point)) return VORFailure{"the point of " + Called() + " must have finite coordinates"};
  ChangeTo(point, vector_);
  return {};
}

VORResult<> VORLineFeature::TurnTo(const VORMathVector& vector) {
  if (!VORIsUsableVector(vector)) return VORFailure{"the vector of " + Called() + " must be finite and not null"};
  ChangeTo(point_, vector);
  return {};
}

void VORLineFeature::ChangeTo(const VORMathPoint& point, const VORMathVector& vector) {
  // MoveTo passes vector_ itself by reference, and TurnTo point_, so the old values are copied
  // first and both closures capture by value: they outlast the arguments and still hold both
  // states once the fields are overwritten.
  const VORMathPoint oldPoint = point_;
  const VORMathVector oldVector = vector_;
  if (VORSame(oldPoint, point) && VORSame(oldVector, vector)) return;
  Change([this, point, vector] { point_ = point, vector_ = vector; },
         [this, oldPoint, oldVector] { point_ = oldPoint, vector_ = oldVector; });
}
