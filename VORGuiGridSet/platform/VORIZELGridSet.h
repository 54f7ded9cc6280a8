// VORIZELGridSet: a family of parallel faces laid out along a direction from an origin point,
// grouped into subsets by naming prefix.
//
// Faces are kept ordered by position. Seen from the origin they lie on two sides; each side is
// numbered outward from the origin (entry 1 is the nearest face). A face at position 0.0 is the
// origin face. Subsets come in the order of the index distance from the origin at which their
// prefix first occurs, so the subset of the origin face (the primary one) comes first.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"
#include "VORISpecObject.h"
#include "VORIZELDirection.h"
#include "VORList.h"
#include "VORUnicodeString.h"

#include <cstddef>

// The most faces a grid set holds: 5,000,000 on each side of the origin and the origin face.
inline constexpr std::size_t VORZELGridSetMaximumFaces = 10'000'001;

// A byte-wide boolean: 0 false, anything else true.
using VORBoolean = unsigned char;
using VORListValVORUnicodeString = VORList<VORUnicodeString>;

class VORHostAPI VORIZELGridSet : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIZELGridSet)

  // The origin point; empty while none is set.
  virtual VORStatus GetOrigin(VORISpecObject_var& origin) const = 0;
  // Sets the origin (a point feature, or empty). Refused (VOR_E_INVALIDARG) for a feature that
  // is no point.
  virtual VORStatus SetOrigin(const VORISpecObject_var& origin) = 0;
  // The direction object, shared with whoever made it.
  virtual VORStatus GetDirection(VORIZELDirection_var& direction) const = 0;

  // True: the faces are laid out along the direction itself; false: against it.
  virtual VORStatus GetOrientation(VORBoolean& orientation) const = 0;
  virtual VORStatus SetOrientation(VORBoolean orientation) = 0;

  virtual VORStatus GetSubsetCount(int& count) const = 0;
  // The subsets, primary first.
  virtual VORStatus GetSubsets(VORListValVORISpecObject_var& subsets) const = 0;
  // The number of faces before the origin, whether there is an origin face (1 or 0), the
  // number of faces after the origin.
  virtual VORStatus GetFaceCounts(int& before, int& originFace, int& after) const = 0;
  // Every face ordered by position, and the positions (mm, the origin face at exactly 0.0).
  virtual VORStatus GetFaces(VORListValVORISpecObject_var& faces, VORRawColldouble& positions) const = 0;
  // The faces before the origin and after it, each side numbered outward, and the origin face
  // (empty when there is none).
  virtual VORStatus GetSideFaces(VORListValVORISpecObject_var& before, VORISpecObject_var& originFace,
                                 VORListValVORISpecObject_var& after) const = 0;
  // The same, with the positions of each side in the same order (negative before the origin).
  virtual VORStatus GetSideValues(VORListValVORISpecObject_var& before, VORISpecObject_var& originFace,
                                  VORListValVORISpecObject_var& after, VORRawColldouble& valuesBefore,
                                  VORRawColldouble& valuesAfter) const = 0;

  // Replaces every face: one face per position, in the subset of its prefix, named after the
  // prefix and its place (prefix.-i before the origin, prefix.0 at it, prefix.j after it).
  // Refused (VOR_E_INVALIDARG, nothing changed) when the lists differ in length, hold more than
  // VORZELGridSetMaximumFaces positions, a position is not finite, two positions coincide, or a
  // prefix is empty.
  virtual VORStatus SetValuesAndNames(const VORRawColldouble& positions, const VORListValVORUnicodeString& prefixes) = 0;
};

using VORIZELGridSet_var = VORHandle<VORIZELGridSet>;
