/*
 * Places a point where two or three grid faces meet. Locate resolves each reference and passes the
 * results to Meet, which turns them into planes with unit normals and intersects them without
 * touching any point. Settle then takes the outcome, a place or a reason, into the point's state.
 * The grid sets are kept as plain pointers that Uses and DependsOn follow, so they have to be
 * forgotten before a grid set goes away.
 */
#include "features/VORGridPointFeature.h"

#include "VORMetaClass.h"
#include "features/VORGeometryChecks.h"
#include "features/VORGridSetFeature.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Below this sine of the angle between two face normals the faces count as parallel: they meet
// nowhere, or everywhere.
constexpr double ParallelSine = 1e-9;

double Dot(const VORMathVector& a, const VORMathVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Dot(const VORMathVector& a, const VORMathPoint& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
VORMathVector Cross(const VORMathVector& a, const VORMathVector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A face plane: the points x with normal·x = offset.
struct Plane {
  VORMathVector normal;
  double offset = 0.0;
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Parallel(const std::string& a, const std::string& b) {
  return "the faces of " + Quoted(a) + " and " + Quoted(b) + " are parallel: they do not meet in a line";
}

// With unit normals the length of the cross product is the sine of the angle between them. Normals
// that point in opposite directions count as parallel as well.
bool AreParallel(const Plane& a, const Plane& b) { return Cross(a.normal, b.normal).Norm() < ParallelSine; }

// The point of the line where a and b meet nearest to near.
VORMathPoint TwoPlanes(const Plane& a, const Plane& b, const VORMathPoint& near) {
  // Goes from near along the two normals only, which is the shortest way to the line; s and t are
  // the steps along each. With normals x and y, offsets 3 and 5 and near (1, 1, 7): c = 0, ra = 2,
  // rb = 4, det = 1, so s = 2, t = 4 and the point is (3, 5, 7).
  const double c = Dot(a.normal, b.normal);
  const double ra = a.offset - Dot(a.normal, near);
  const double rb = b.offset - Dot(b.normal, near);
  // The squared sine of the angle, which holds for unit normals only.
  const double det = 1.0 - c * c;
  const double s = (ra - c * rb) / det;
  const double t = (rb - c * ra) / det;
  return {near.x + s * a.normal.x + t * b.normal.x, near.y + s * a.normal.y + t * b.normal.y,
          near.z + s * a.normal.z + t * b.normal.z};
}

// Cramer's rule: det is a·(b×c), and each offset weighs the cross product of the other two
// normals. Normals x, y and z with offsets 3, 5 and 7 give det = 1 and the point (3, 5, 7).
VORMathPoint ThreePlanes(const Plane& a, const Plane& b, const Plane& c, double det) {
  const VORMathVector bc = Cross(b.normal, c.normal), ca = Cross(c.normal, a.normal), ab = Cross(a.normal, b.normal);
  return {(a.offset * bc.x + b.offset * ca.x + c.offset * ab.x) / det,
          (a.offset * bc.y + b.offset * ca.y + c.offset * ab.y) / det,
          (a.offset * bc.z + b.offset * ca.z + c.offset * ab.z) / det};
}
}  // namespace

VORGridPointFeature::VORGridPointFeature(std::vector<std::string> references, const VORMathPoint& point)
    : VORPointFeature(point), references_(std::move(references)) {
  SetOnGrid();
}

VORGridPointFeature_var VORGridPointFeature::Make(std::vector<std::string> references, const VORMathPoint& point) {
  if (references.size() < FewestReferences || references.size() > MostReferences || !VORIsFinite(point))
    return VORGridPointFeature_var();
  for (const std::string& reference : references)
    if (reference.empty()) return VORGridPointFeature_var();
  return VORGridPointFeature_var::Adopt(new VORGridPointFeature(std::move(references), point));
}

VORStatus VORGridPointFeature::QueryInterface(const VORIID& iid, void** out) {
  if (!out) return VOR_E_INVALIDARG;
  if (Offer<VORGridPointFeature>(this, iid, out)) return VOR_S_OK;
  return VORPointFeature::QueryInterface(iid, out);
}

VORMetaClass* VORGridPointFeature::GetMetaObject() const { return VORGridPointFeature::MetaObject(); }

VORResult<> VORGridPointFeature::MoveTo(const VORMathPoint&) {
  return VORFailure{Called() + " lies on the grid and follows its references: it cannot be moved by hand"};
}

// Compares addresses. A broken point has no grid sets and so uses nothing.
bool VORGridPointFeature::Uses(const VORFeature& other) const {
  return std::any_of(gridSets_.begin(), gridSets_.end(),
                     [&other](const VORGridSetFeature* gridSet) { return gridSet == &other; });
}

// Looks through the grid sets to what they follow. VORGridSetFeature::SetOrigin asks this to
// refuse a grid point as the origin of a grid set it lies on.
bool VORGridPointFeature::DependsOn(const VORFeature& other) const {
  return std::any_of(gridSets_.begin(), gridSets_.end(), [&other](const VORGridSetFeature* gridSet) {
    return gridSet == &other || gridSet->DependsOn(other);
  });
}

VORResult<VORGridPointPlacement> VORGridPointFeature::Locate(const std::vector<std::string>& references,
                                                             const VORGridPointResolver& resolver) {
  std::vector<VORResult<VORGridPlace>> places;
  places.reserve(references.size());
  for (const std::string& reference : references) places.push_back(resolver.Find(reference));
  return Meet(references, places);
}

// references and places run in parallel; the first reference that fails gives the reason.
VORResult<VORGridPointPlacement> VORGridPointFeature::Meet(const std::vector<std::string>& references,
                                                           const std::vector<VORResult<VORGridPlace>>& places) {
  if (references.size() < FewestReferences || references.size() > MostReferences || places.size() != references.size())
    return VORFailure{"a point on the grid takes two or three references"};
  VORGridPointPlacement placement;
  std::vector<Plane> planes;
  VORMathPoint near;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (!places[i]) return VORFailure{Quoted(references[i]) + ": " + places[i].Reason()};
    VORGridSetFeature* gridSet = places[i]->gridSet;
    VORMathPoint origin;
    VORMathVector unit;
    if (!gridSet || !gridSet->GetAxis(origin, unit))
      return VORFailure{Quoted(references[i]) + ": its grid set has no usable origin or direction"};
    if (i == 0) near = origin;
    // The position counts from the origin along unit. Origin (100, 0, 0), unit x and position 350
    // give the plane x = 450; with unit reversed the offset is -100 + 350 = 250, which is x =
    // -250.
    planes.push_back({unit, Dot(unit, origin) + places[i]->position});
    if (std::find(placement.gridSets.begin(), placement.gridSets.end(), gridSet) == placement.gridSets.end())
      placement.gridSets.push_back(gridSet);
  }
  for (std::size_t i = 0; i < planes.size(); ++i)
    for (std::size_t j = i + 1; j < planes.size(); ++j)
      if (AreParallel(planes[i], planes[j])) return VORFailure{Parallel(references[i], references[j])};
  if (planes.size() == 2) {
    placement.point = TwoPlanes(planes[0], planes[1], near);
  } else {
    // No two planes are parallel here, yet three normals can still lie in one plane, for instance
    // at 0°, 60° and 120° about an axis. Their triple product is then zero and ThreePlanes would
    // divide by it.
    const double det = Dot(planes[0].normal, Cross(planes[1].normal, planes[2].normal));
    if (std::fabs(det) < ParallelSine)
      return VORFailure{"the faces of " + Quoted(references[0]) + ", " + Quoted(references[1]) + " and " +
                        Quoted(references[2]) + " meet in a line, not in one point"};
    placement.point = ThreePlanes(planes[0], planes[1], planes[2], det);
  }
  // Planes that are almost parallel can give a huge or undefined quotient, which must not reach
  // the point.
  if (!VORIsFinite(placement.point)) return VORFailure{"the faces meet too far away to be placed"};
  return placement;
}

bool VORGridPointFeature::Settle(const VORResult<VORGridPointPlacement>& placement) {
  if (!placement) {
    gridSets_.clear();
    // Compared before the old state is overwritten. A broken point that gets another reason counts
    // as changed too, so that the new reason is noticed.
    const bool changed = !broken_ || reason_ != placement.Reason();
    broken_ = true;
    reason_ = placement.Reason();
    return changed;
  }
  gridSets_ = placement->gridSets;
  const bool changed = broken_ || !VORSame(Point(), placement->point);
  broken_ = false;
  reason_.clear();
  // Place and not MoveTo, which refuses on a grid point. It comes after the comparison with the
  // old Point().
  Place(placement->point);
  return changed;
}
