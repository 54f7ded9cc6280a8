/*
 * Places texts greedily on a grid of buckets: once a rectangle is taken it is never moved. Reset
 * sizes the grid and empties everything, then AddObstacle and Add may come in any mix, and Run
 * comes last. Obstacles and placed texts share one list, taken_, and the buckets hold indices into
 * it, so a new rectangle is compared just with those filed near it. Run leaves its placements in
 * taken_, so a new layout starts with Reset.
 */
#include "VORWbLabelLayout.h"

#include "drawing/VORBubbleRows.h"

#include <algorithm>
#include <cmath>
#include <numeric>

const char* VORWbTextKindWord(VORWbTextKind kind) {
  switch (kind) {
    case VORWbTextKind::Face: return "face";
    case VORWbTextKind::Bubble: return "bubble";
    case VORWbTextKind::Feature: return "feature";
    case VORWbTextKind::Tag: return "tag";
    case VORWbTextKind::Dimension: return "dimension";
  }
  return "text";
}

void VORWbLabelLayout::Reset(const QRectF& bounds) {
  bounds_ = bounds;
  // At least one column and row even for an empty view, so the clamp in Buckets has a valid range.
  // A width of 100 gives ceil(100 / 48) = 3 columns.
  columns_ = std::max(1, static_cast<int>(std::ceil(bounds.width() / BucketSize)));
  rows_ = std::max(1, static_cast<int>(std::ceil(bounds.height() / BucketSize)));
  buckets_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), {});
  taken_.clear();
  requests_.clear();
  chosen_.clear();
}

void VORWbLabelLayout::Buckets(const QRectF& r, int& c0, int& r0, int& c1, int& r1) const {
  auto column = [this](double x) {
    return std::clamp(static_cast<int>(std::floor((x - bounds_.left()) / BucketSize)), 0, columns_ - 1);
  };
  auto row = [this](double y) {
    return std::clamp(static_cast<int>(std::floor((y - bounds_.top()) / BucketSize)), 0, rows_ - 1);
  };
  // Widened by the gap so that neighbours across a bucket border still meet: with the bounds
  // starting at 0, a right edge at 47.5 reaches 48.5 and so also covers column 1.
  c0 = column(r.left() - Gap);
  c1 = column(r.right() + Gap);
  r0 = row(r.top() - Gap);
  r1 = row(r.bottom() + Gap);
}

namespace {
VORDrawingBox BoxOf(const QRectF& r) { return {r.left(), r.top(), r.right(), r.bottom()}; }

// Whether something taken comes closer than the gap to a rectangle or, where either is a bubble
// with an outline, to that outline.
bool Clash(const QRectF& rect, const std::optional<VORDrawingOutline>& outline, const QRectF& takenRect,
           const std::optional<VORDrawingOutline>& takenOutline, double gap) {
  // The cheap test comes first and settles most pairs. QRectF::intersects does not count touching
  // edges, so rectangles exactly one gap apart are both kept.
  if (!rect.adjusted(-gap, -gap, gap, gap).intersects(takenRect)) return false;
  if (outline && takenOutline) return outline->Overlaps(*takenOutline, gap);
  if (outline) return outline->Overlaps(BoxOf(takenRect), gap);
  if (takenOutline) return takenOutline->Overlaps(BoxOf(rect), gap);
  return true;
}
}  // namespace

bool VORWbLabelLayout::Fits(const QRectF& rectangle, const std::optional<VORDrawingOutline>& outline) const {
  // Written as a negation so that a NaN size is turned down along with zero and negative ones.
  if (!(rectangle.width() > 0.0) || !(rectangle.height() > 0.0)) return false;
  if (!bounds_.contains(rectangle)) return false;
  int c0, r0, c1, r1;
  Buckets(rectangle, c0, r0, c1, r1);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c)
      for (std::size_t index : Bucket(r, c))
        if (Clash(rectangle, outline, taken_[index].rect, taken_[index].outline, Gap)) return false;
  return true;
}

void VORWbLabelLayout::Insert(const QRectF& rectangle, const std::optional<VORDrawingOutline>& outline) {
  int c0, r0, c1, r1;
  Buckets(rectangle, c0, r0, c1, r1);
  // Read before the push, so it is the new entry's own place. Indices stay good when taken_
  // reallocates, where pointers would not.
  const std::size_t index = taken_.size();
  taken_.push_back({rectangle, outline});
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) Bucket(r, c).push_back(index);
}

void VORWbLabelLayout::AddObstacle(const QRectF& rectangle) {
  // An obstacle may reach outside the view; only what is inside matters.
  const QRectF inside = rectangle.intersected(bounds_);
  if (inside.isEmpty()) return;
  Insert(inside);
}

std::size_t VORWbLabelLayout::Add(VORWbLabelRequest request) {
  requests_.push_back(std::move(request));
  // Kept parallel to requests_; -1 stands until Run finds a place.
  chosen_.push_back(-1);
  return requests_.size() - 1;
}

void VORWbLabelLayout::Run() {
  std::vector<std::size_t> order(requests_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Sorts indices, not the requests, so the numbers Add handed out stay valid.
  std::stable_sort(order.begin(), order.end(),
                   [this](std::size_t a, std::size_t b) { return requests_[a].priority < requests_[b].priority; });
  for (std::size_t index : order) {
    const std::vector<QRectF>& candidates = requests_[index].candidates;
    const std::optional<VORDrawingOutline>& outline = requests_[index].outline;
    for (std::size_t c = 0; c < candidates.size(); ++c) {
      if (!Fits(candidates[c], outline)) continue;
      Insert(candidates[c], outline);
      chosen_[index] = static_cast<int>(c);
      break;
    }
  }
}

unsigned VORWbLabelLayout::SpreadRank(std::size_t distance) { return VORBubbleRows::SpreadRank(distance); }
