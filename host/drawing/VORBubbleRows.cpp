#include "drawing/VORBubbleRows.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

unsigned VORBubbleRows::SpreadRank(std::size_t distance) {
  if (distance == 0) return 0;
  // 64 levels: distance 2^63 ranks 1, odd distances rank 64.
  return 64u - static_cast<unsigned>(std::countr_zero(static_cast<std::uint64_t>(distance)));
}

std::uint64_t VORBubbleRows::Priority(int group, std::size_t setOrder, std::size_t spreadDistance, std::size_t index) {
  return (static_cast<std::uint64_t>(group) << 60) | (static_cast<std::uint64_t>(std::min<std::size_t>(setOrder, 15)) << 56) |
         (static_cast<std::uint64_t>(SpreadRank(spreadDistance)) << 48) |
         (static_cast<std::uint64_t>(index) & ((std::uint64_t(1) << 48) - 1));
}

std::vector<signed char> VORBubbleRows::Choose(const std::vector<VORBubbleCandidate>& candidates, double gap,
                                               std::vector<std::size_t>& order, int rowCount) {
  const std::size_t n = candidates.size();
  rowCount = std::clamp(rowCount, 1, Rows);
  std::vector<signed char> rows(n, -1);
  order.resize(n);
  if (n == 0) return rows;
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return candidates[a].priority < candidates[b].priority; });
  double widest = 0.0;
  for (const VORBubbleCandidate& c : candidates) widest = std::max(widest, c.half);

  // Kept bubbles by where they stand. Two rows hold a set of bubbles exactly when no three of
  // them overlap one another (intervals on a line); a candidate is kept when it keeps that so
  // and stands clear of the lines of the bubbles it overlaps.
  std::multimap<double, std::size_t> kept;
  std::vector<std::size_t> overlapping;
  auto overlap = [&](std::size_t a, std::size_t b) {
    return std::fabs(candidates[a].lateral - candidates[b].lateral) < candidates[a].half + candidates[b].half + gap;
  };
  for (std::size_t index : order) {
    const VORBubbleCandidate& c = candidates[index];
    if (!std::isfinite(c.lateral)) continue;
    overlapping.clear();
    bool fits = true;
    for (auto it = kept.lower_bound(c.lateral - c.half - widest - gap);
         fits && it != kept.end() && it->first < c.lateral + c.half + widest + gap; ++it) {
      const std::size_t other = it->second;
      if (!overlap(index, other)) continue;
      // One row holds bubbles that overlap none of the others.
      fits = rowCount > 1;
      const double apart = std::fabs(c.lateral - candidates[other].lateral);
      // A line passing a bubble of the other row keeps half the gap from it.
      fits = fits && apart >= std::max(c.half, candidates[other].half) + gap / 2;
      for (std::size_t earlier : overlapping) fits = fits && !overlap(earlier, other);
      overlapping.push_back(other);
    }
    if (fits) kept.emplace(c.lateral, index);
  }

  // First fit by left edge takes no more rows than the most bubbles that overlap at one place.
  std::vector<std::size_t> byEdge;
  byEdge.reserve(kept.size());
  for (const auto& [lateral, index] : kept) byEdge.push_back(index);
  const auto byLeftEdge = [&](std::size_t a, std::size_t b) {
    return candidates[a].lateral - candidates[a].half < candidates[b].lateral - candidates[b].half;
  };
  // In the order of their centres already, unless their widths differ.
  if (!std::is_sorted(byEdge.begin(), byEdge.end(), byLeftEdge)) std::stable_sort(byEdge.begin(), byEdge.end(), byLeftEdge);
  double edge[Rows];
  std::fill(std::begin(edge), std::end(edge), -std::numeric_limits<double>::infinity());
  for (std::size_t index : byEdge) {
    const double left = candidates[index].lateral - candidates[index].half;
    for (int row = 0; row < rowCount; ++row)
      if (left >= edge[row] + gap) {
        rows[index] = static_cast<signed char>(row);
        edge[row] = candidates[index].lateral + candidates[index].half;
        break;
      }
  }
  return rows;
}
