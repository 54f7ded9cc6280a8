// VORZELUIGridSetPlaneList: the computation of the planes of a grid set from the panel's values.
//
// A grid set is built from two parallel lists: the signed positions of its planes along the
// direction, in millimetres from the origin and ascending, and for each plane the text its name
// is made from. The panel reads its frames and hands their values to these operations; each runs
// in time linear in the number of planes.
#pragma once

#include "VORList.h"
#include "VORUnicodeString.h"

class VORZELUIGridSetPlaneList {
public:
  using Values = VORRawColldouble;
  using Names = VORList<VORUnicodeString>;

  // Which name a plane takes, by its distance from the origin counted in planes.
  class NamingRule {
  public:
    // secondaryStep is used only when enabled is true and the step is 1 or more: a step below 1
    // cannot divide the planes, so the subdivision then counts as switched off.
    NamingRule(VORUnicodeString primaryName, VORUnicodeString secondaryPrefix, bool enabled, int secondaryStep);

    // The name of the plane k places away from the origin on either side (k = 0: the origin
    // plane, which always takes the primary name).
    const VORUnicodeString& NameAt(long long k) const;
    bool HasSecondary() const { return step_ >= 1; }

  private:
    VORUnicodeString primary_;
    VORUnicodeString secondary_;
    long long step_;
  };

  // Regular modes: the origin plane, `after` planes after it at multiples of spacing and, unless
  // beforeOrigin is Omit, `before` planes before it. A negative count gives no plane.
  enum class BeforeOrigin { Include, Omit };
  static void Regular(double spacing, int before, int after, BeforeOrigin beforeOrigin, const NamingRule& naming,
                      Values& values, Names& names);

  // Semi-regular mode: names the given ascending positions by their distance, in planes, from the
  // first position equal to 0.0. Positions without 0.0 are all taken as lying after the origin.
  static void NameAroundOrigin(const Values& values, const NamingRule& naming, Names& names);

  // Symmetric modes: drops the positions below 0.0 (with their names) and mirrors the rest about
  // the origin. The origin plane, when present, is kept once; every mirrored plane takes a copy of
  // the name of the plane it mirrors.
  static void MakeSymmetric(Values& values, Names& names);
};
