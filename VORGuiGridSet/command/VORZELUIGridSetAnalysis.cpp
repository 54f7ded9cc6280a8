#include "VORZELUIGridSetAnalysis.h"

#include "VORGeometricFactory.h"
#include "VORGmoUtilitiesBody.h"
#include "VORIZELDirection.h"
#include "VORIZELGridFace.h"
#include "VORIZELGridSubset.h"
#include "VORToleranceServices.h"

#include <cmath>

namespace {

// The geometry factory of the grid set's document; empty when it belongs to none.
VORGeometricFactory_var GeoFactoryOf(const VORIZELGridSet_var& gridSet) {
  VORISpecObject_var spec(gridSet);
  return VORGmoUtilitiesBody::GetGeoFactory(spec);
}

bool HasOriginAndDirection(const VORIZELGridSet_var& gridSet) {
  VORISpecObject_var origin;
  VORIZELDirection_var direction;
  if (VORFailed(gridSet->GetOrigin(origin)) || !origin) return false;
  if (VORFailed(gridSet->GetDirection(direction)) || !direction) return false;
  return true;
}

// The subset of a face, or empty when the entry is no grid face or gives no subset.
VORIZELGridSubset_var SubsetOf(const VORISpecObject_var& face) {
  VORIZELGridFace_var gridFace(face);
  if (!gridFace) return VORIZELGridSubset_var();
  VORIZELGridSubset_var subset;
  if (VORFailed(gridFace->GetSubset(subset))) return VORIZELGridSubset_var();
  return subset;
}

// Whether two handles designate the same feature. Most comparisons are between a face's subset
// and the very object listed for it, which the plain pointers already show; only when they
// differ are both objects asked for their identity, as handle equality does.
template <class A, class B>
bool SameFeature(const VORHandle<A>& a, const VORHandle<B>& b) {
  if (static_cast<const VORBaseUnknown*>(a.get()) == static_cast<const VORBaseUnknown*>(b.get())) return true;
  return a == b;
}

enum class WalkResult { Found, NotFound, ReadFailed };

// Looks for the first face of subset on one side, among the positions below limit (1-based,
// counted outward from the origin). Every face walked must give its subset.
WalkResult FindFirstOnSide(const VORListValVORISpecObject_var& side, const VORISpecObject_var& subset, int limit,
                           int& position) {
  const int end = std::min(side.Size() + 1, limit);
  for (int j = 1; j < end; ++j) {
    VORIZELGridSubset_var faceSubset = SubsetOf(side[j]);
    if (!faceSubset) return WalkResult::ReadFailed;
    if (SameFeature(faceSubset, subset)) {
      position = j;
      return WalkResult::Found;
    }
  }
  return WalkResult::NotFound;
}

enum class Verdict { Passes, Differs, ReadFailed };

// Checks that every face of one side stands in the subset that its position expects: the
// listed subset of highest order whose period divides the position.
Verdict VerifySide(const VORListValVORISpecObject_var& side, const VORListValVORISpecObject_var& subsets,
                   const VORRawCollint& periods) {
  for (int j = 1; j <= side.Size(); ++j) {
    int expected = 0;
    for (int k = periods.Size(); k >= 1; --k) {
      if (periods[k] > 0 && j % periods[k] == 0) {
        expected = k;
        break;
      }
    }
    if (expected == 0) return Verdict::ReadFailed;
    VORIZELGridSubset_var actual = SubsetOf(side[j]);
    if (!actual) return Verdict::ReadFailed;
    if (!SameFeature(actual, subsets[expected])) return Verdict::Differs;
  }
  return Verdict::Passes;
}

}  // namespace

bool IsEditableGridSet(const VORBaseUnknown_var& feature) {
  VORIZELGridSet_var gridSet(feature);
  if (!gridSet) return false;
  return CanEditGridSet(gridSet);
}

bool CanEditGridSet(const VORIZELGridSet_var& gridSet) {
  if (!gridSet) return false;
  if (!HasOriginAndDirection(gridSet)) return false;
  int count = 0;
  if (VORFailed(gridSet->GetSubsetCount(count))) return false;
  if (count == 1) return true;
  if (count != 2) return false;
  VORListValVORISpecObject_var subsets;
  VORRawCollint periods;
  return ComputeSubsetPeriods(gridSet, subsets, periods) == VOR_S_OK;
}

bool HasRegularSpacing(const VORIZELGridSet_var& gridSet) {
  if (!CanEditGridSet(gridSet)) return false;

  VORListValVORISpecObject_var faces;
  VORRawColldouble positions;
  if (VORFailed(gridSet->GetFaces(faces, positions))) return false;
  if (faces.Size() != positions.Size()) return false;

  // The origin face takes no part in the test: it is skipped rather than removed, which
  // would shift the whole list.
  const int originIndex = positions.Locate(0.0, 1);
  if (originIndex == 0) return false;
  if (faces.Size() == 1) return true;

  const VORToleranceServices tolerance(GeoFactoryOf(gridSet));
  bool haveReference = false;
  double reference = 0.0;
  for (int i = 1; i <= faces.Size(); ++i) {
    if (i == originIndex) continue;
    VORIZELGridFace_var face(faces[i]);
    double spacing = 0.0;
    if (!face || VORFailed(face->GetSpacing(spacing))) return false;
    spacing = std::fabs(spacing);
    if (!haveReference) {
      reference = spacing;
      haveReference = true;
      continue;
    }
    if (!tolerance.CompareDistances(spacing, reference, 0)) return false;
  }
  return true;
}

bool IsSymmetric(const VORIZELGridSet_var& gridSet) {
  if (!gridSet) return false;
  if (!HasOriginAndDirection(gridSet)) return false;

  VORListValVORISpecObject_var before;
  VORListValVORISpecObject_var after;
  VORISpecObject_var originFace;
  VORRawColldouble valuesBefore;
  VORRawColldouble valuesAfter;
  if (VORFailed(gridSet->GetSideValues(before, originFace, after, valuesBefore, valuesAfter))) return false;

  const int n = before.Size();
  if (after.Size() != n) return false;
  if (valuesBefore.Size() < n || valuesAfter.Size() < n) return false;

  VORGeometricFactory_var factory = GeoFactoryOf(gridSet);
  const double symmetryTolerance = factory ? factory->GetTolerance().GetTolerance() : 0.0;

  // Mirrored positions are equal in size and opposite in sign, so their sum is near zero. The
  // sum's size is what counts: a face at -20 before the origin does not mirror one at +10.
  // Written so that a sum that is not a number fails too.
  for (int i = 1; i <= n; ++i) {
    const double sum = valuesBefore[i] + valuesAfter[i];
    if (!(std::fabs(sum) <= symmetryTolerance)) return false;
  }
  return true;
}

VORStatus ComputeSubsetPeriods(const VORIZELGridSet_var& gridSet, VORListValVORISpecObject_var& subsets,
                               VORRawCollint& periods) {
  subsets.RemoveAll();
  periods.RemoveAll();
  if (!gridSet) return VOR_E_FAIL;

  VORListValVORISpecObject_var before;
  VORListValVORISpecObject_var after;
  VORISpecObject_var originFace;
  VORListValVORISpecObject_var all;
  if (VORFailed(gridSet->GetSideFaces(before, originFace, after))) return VOR_E_FAIL;
  if (VORFailed(gridSet->GetSubsets(all))) return VOR_E_FAIL;

  // Periods: the nearest position, on either side, at which each subset occurs.
  for (const VORISpecObject_var& subset : all) {
    if (!subset) break;
    int position = 0;
    WalkResult onBefore = FindFirstOnSide(before, subset, before.Size() + 1, position);
    if (onBefore == WalkResult::ReadFailed) break;
    const int limit = onBefore == WalkResult::Found ? position : after.Size() + 1;
    WalkResult onAfter = FindFirstOnSide(after, subset, limit, position);
    if (onAfter == WalkResult::ReadFailed) break;
    if (onBefore == WalkResult::Found || onAfter == WalkResult::Found) {
      subsets.Append(subset);
      periods.Append(position);
    }
  }

  if (subsets.Size() == all.Size()) {
    Verdict verdict = VerifySide(before, subsets, periods);
    if (verdict == Verdict::Passes) verdict = VerifySide(after, subsets, periods);
    if (verdict == Verdict::Passes) return VOR_S_OK;
    if (verdict == Verdict::ReadFailed) return VOR_E_FAIL;
  }

  // No consistent pattern: every subset with period 0, except that a lone subset of a grid set
  // with an origin face is a regular primary subset.
  subsets.RemoveAll();
  periods.RemoveAll();
  if (all.Size() == 1 && originFace) {
    subsets.Append(all[1]);
    periods.Append(1);
    return VOR_S_OK;
  }
  for (const VORISpecObject_var& subset : all) {
    subsets.Append(subset);
    periods.Append(0);
  }
  return VOR_S_FALSE;
}
