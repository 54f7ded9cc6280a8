/*
 * Builds the plane positions of a grid set and a parallel list of names, matched index by index.
 * Positions are signed distances from an origin plane at 0.0. Regular fills both lists from a
 * spacing and two counts, while NameAroundOrigin names positions that already exist. Both take
 * each name from a NamingRule, which counts planes outward from the origin. MakeSymmetric then
 * rewrites a finished pair of lists together.
 */
#include "panel/VORZELUIGridSetPlaneList.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

VORZELUIGridSetPlaneList::NamingRule::NamingRule(VORUnicodeString primaryName, VORUnicodeString secondaryPrefix,
                                                  bool enabled, int secondaryStep)
    : primary_(std::move(primaryName)), secondary_(std::move(secondaryPrefix)), step_(enabled ? secondaryStep : 0) {
  // Step 0 stands for no secondary naming and keeps NameAt from dividing by zero.
  if (step_ < 1) step_ = 0;
}

const VORUnicodeString& VORZELUIGridSetPlaneList::NamingRule::NameAt(long long k) const {
  // Both sides of the origin count alike: with step 3, planes -3 and 3 get the secondary name.
  if (k < 0) k = -k;
  if (k == 0 || step_ < 1) return primary_;
  return k % step_ == 0 ? secondary_ : primary_;
}

void VORZELUIGridSetPlaneList::Regular(double spacing, int before, int after, BeforeOrigin beforeOrigin,
                                       const NamingRule& naming, Values& values, Names& names) {
  values.RemoveAll();
  names.RemoveAll();
  const int nbBefore = beforeOrigin == BeforeOrigin::Include ? std::max(before, 0) : 0;
  const int nbAfter = std::max(after, 0);
  // Summed in 64 bits, since two large int counts plus the origin could overflow int.
  const long long total = static_cast<long long>(nbBefore) + nbAfter + 1;
  values.Reserve(static_cast<int>(std::min<long long>(total, 1LL << 30)));
  names.Reserve(static_cast<int>(std::min<long long>(total, 1LL << 30)));

  // The lists run from the farthest plane before the origin to the farthest after it, so the
  // planes before the origin are appended from the outside in.
  for (long long k = nbBefore; k >= 1; --k) {
    values.Append(static_cast<double>(k) * -spacing);
    names.Append(naming.NameAt(k));
  }
  values.Append(0.0);
  names.Append(naming.NameAt(0));
  for (long long k = 1; k <= nbAfter; ++k) {
    values.Append(static_cast<double>(k) * spacing);
    names.Append(naming.NameAt(k));
  }
}

void VORZELUIGridSetPlaneList::NameAroundOrigin(const Values& values, const NamingRule& naming, Names& names) {
  names.RemoveAll();
  const int count = values.Size();
  names.Reserve(count);
  const int origin = values.Locate(0.0);  // 1-based; 0 when no plane lies at the origin
  if (origin == 0) {
    // Without an origin plane, counting starts at 1 on the first value, so step 2 marks the
    // second, fourth and so on.
    for (int k = 1; k <= count; ++k) names.Append(naming.NameAt(k));
    return;
  }
  for (int k = origin - 1; k >= 1; --k) names.Append(naming.NameAt(k));
  names.Append(naming.NameAt(0));
  for (int k = 1; k <= count - origin; ++k) names.Append(naming.NameAt(k));
}

// Drops negative positions and mirrors the rest, so ascending -5, 0, 10, 20 becomes -20, -10, 0,
// 10, 20.
void VORZELUIGridSetPlaneList::MakeSymmetric(Values& values, Names& names) {
  std::vector<double>& in = values.Items();
  std::vector<VORUnicodeString>& inNames = names.Items();
  const std::size_t count = std::min(in.size(), inNames.size());

  std::size_t first = 0;
  while (first < count && in[first] < 0.0) ++first;
  if (first == count) {
    values.RemoveAll();
    names.RemoveAll();
    return;
  }
  // The origin plane is not mirrored onto itself.
  const std::size_t mirroredFrom = in[first] == 0.0 ? first + 1 : first;

  std::vector<double> outValues;
  std::vector<VORUnicodeString> outNames;
  const std::size_t kept = count - first;
  outValues.reserve(kept + (count - mirroredFrom));
  outNames.reserve(kept + (count - mirroredFrom));
  for (std::size_t i = count; i > mirroredFrom; --i) {
    outValues.push_back(-in[i - 1]);
    // Copied, not moved, because the next loop still needs these names.
    outNames.push_back(inNames[i - 1]);
  }
  for (std::size_t i = first; i < count; ++i) {
    outValues.push_back(in[i]);
    outNames.push_back(std::move(inNames[i]));
  }
  in = std::move(outValues);
  inNames = std::move(outNames);
}
