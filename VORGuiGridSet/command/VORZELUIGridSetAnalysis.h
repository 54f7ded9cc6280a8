// Analysis of an existing grid set: decides whether the command's panel can show it, and in
// which creation mode. The feature does not store the mode the user chose, so it is derived
// from the faces, their spacings and their subsets. None of these operations changes the
// feature or keeps state between calls.
#pragma once

#include "VORHandle.h"
#include "VORISpecObject.h"
#include "VORIZELGridSet.h"
#include "VORList.h"
#include "VORStatus.h"

// True when the feature is a grid set that CanEditGridSet accepts.
bool IsEditableGridSet(const VORBaseUnknown_var& feature);

// True when the grid set has an origin, a direction and one or two subsets, and, with two
// subsets, every face follows the subsets' period pattern (ComputeSubsetPeriods answers 0).
bool CanEditGridSet(const VORIZELGridSet_var& gridSet);

// True when CanEditGridSet holds, the grid set has a face at exactly 0.0, and every other face
// has the same absolute spacing within the model's distance tolerance.
bool HasRegularSpacing(const VORIZELGridSet_var& gridSet);

// True when the grid set has an origin and a direction and as many faces before the origin as
// after it, the i-th face before mirroring the i-th face after within the model's distance
// tolerance. Two empty sides are symmetric.
bool IsSymmetric(const VORIZELGridSet_var& gridSet);

// For each subset, its period: the smallest distance from the origin (in face positions, on
// either side) at which one of its faces stands. subsets and periods are parallel, 1-based.
// Answers 0 when every face follows the periods (the face at position j belongs to the subset
// of highest order whose period divides j), 1 when no consistent pattern was found (subsets
// then lists every subset with period 0; a lone subset with an origin face gets period 1 and
// status 0), and VOR_E_FAIL when the feature could not be read.
VORStatus ComputeSubsetPeriods(const VORIZELGridSet_var& gridSet, VORListValVORISpecObject_var& subsets,
                               VORRawCollint& periods);
