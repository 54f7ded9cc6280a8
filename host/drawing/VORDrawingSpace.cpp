/*
 * Keeps a hash of square buckets: Take files an index in the buckets a box touches, and Free runs
 * Clashes on what the buckets around a candidate hold. Take checks nothing itself, so callers must
 * ask Free first. The three vectors grow together and share one index.
 */
#include "drawing/VORDrawingSpace.h"

#include <cmath>

VORDrawingSpace::VORDrawingSpace(double gap, double bucket) : gap_(gap), bucket_(bucket > 0.0 ? bucket : 1.0) {}

// Floor keeps cells equally wide across zero: with a bucket of 5, -1 falls in cell -1, not in cell
// 0.
std::int64_t VORDrawingSpace::Cell(double coordinate) const {
  return static_cast<std::int64_t>(std::floor(coordinate / bucket_));
}

std::uint64_t VORDrawingSpace::Key(std::int64_t column, std::int64_t row) {
  // The mask keeps a negative row's sign bits out of the column's half. Cells that share a key
  // cost only extra tests, because Clashes compares the real shapes.
  return (static_cast<std::uint64_t>(column) << 32) ^ static_cast<std::uint64_t>(row & 0xffffffff);
}

void VORDrawingSpace::Reserve(std::size_t boxes) {
  boxes_.reserve(boxes);
  outlines_.reserve(boxes);
  round_.reserve(boxes);
  buckets_.reserve(2 * boxes);
}

bool VORDrawingSpace::Clashes(std::size_t index, const VORDrawingBox& box, const VORDrawingOutline* outline) const {
  // An outline lies inside its box, so boxes far enough apart settle it before the dearer outline
  // distances.
  if (!boxes_[index].Overlaps(box, gap_)) return false;
  if (round_[index]) return outline ? outlines_[index].Overlaps(*outline, gap_) : outlines_[index].Overlaps(box, gap_);
  return outline ? outline->Overlaps(boxes_[index], gap_) : true;
}

bool VORDrawingSpace::Free(const VORDrawingBox& box) const { return Free(box, nullptr); }
bool VORDrawingSpace::Free(const VORDrawingOutline& outline) const { return Free(outline.Box(), &outline); }
void VORDrawingSpace::Take(const VORDrawingBox& box) { Take(box, nullptr); }
void VORDrawingSpace::Take(const VORDrawingOutline& outline) { Take(outline.Box(), &outline); }

bool VORDrawingSpace::Free(const VORDrawingBox& box, const VORDrawingOutline* outline) const {
  if (box.Empty()) return true;
  // The search is widened by the gap because Take files bare boxes. With gap 1 and bucket 5, a
  // left edge at 5.5 is searched from cell 0.
  for (std::int64_t column = Cell(box.left - gap_); column <= Cell(box.right + gap_); ++column)
    for (std::int64_t row = Cell(box.bottom - gap_); row <= Cell(box.top + gap_); ++row) {
      const auto bucket = buckets_.find(Key(column, row));
      if (bucket == buckets_.end()) continue;
      for (std::size_t index : bucket->second)
        if (Clashes(index, box, outline)) return false;
    }
  return true;
}

void VORDrawingSpace::Take(const VORDrawingBox& box, const VORDrawingOutline* outline) {
  if (box.Empty()) return;
  const std::size_t index = boxes_.size();
  boxes_.push_back(box);
  // A plain box gets a placeholder outline, so that indices stay aligned.
  outlines_.push_back(outline ? *outline : VORDrawingOutline{});
  round_.push_back(outline != nullptr);
  for (std::int64_t column = Cell(box.left); column <= Cell(box.right); ++column)
    for (std::int64_t row = Cell(box.bottom); row <= Cell(box.top); ++row) buckets_[Key(column, row)].push_back(index);
}
