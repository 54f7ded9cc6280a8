// VORDrawingSpace: the room taken on a drawing by what has been placed so far (bubbles and
// texts), kept in square buckets so that asking whether a box is free costs a look at the few
// boxes near it. A bubble takes its outline, a text its box.
#pragma once

#include "drawing/VORDrawing.h"
#include "drawing/VORDrawingOutline.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class VORDrawingSpace {
public:
  // Boxes closer than gap count as overlapping; bucket is the side of a bucket (about the size
  // of what is placed).
  VORDrawingSpace(double gap, double bucket);

  // Room for about that many boxes, taken at once rather than as they come.
  void Reserve(std::size_t boxes);
  bool Free(const VORDrawingBox& box) const;
  bool Free(const VORDrawingOutline& outline) const;
  void Take(const VORDrawingBox& box);
  void Take(const VORDrawingOutline& outline);

private:
  std::int64_t Cell(double coordinate) const;
  static std::uint64_t Key(std::int64_t column, std::int64_t row);
  // Whether what was taken, index, comes closer than the gap to a box and, when round, to its
  // outline.
  bool Clashes(std::size_t index, const VORDrawingBox& box, const VORDrawingOutline* outline) const;
  bool Free(const VORDrawingBox& box, const VORDrawingOutline* outline) const;
  void Take(const VORDrawingBox& box, const VORDrawingOutline* outline);

  double gap_, bucket_;
  std::vector<VORDrawingBox> boxes_;
  std::vector<VORDrawingOutline> outlines_;  // of the bubbles, beside their boxes
  std::vector<bool> round_;                  // whether boxes_[i] is a bubble's (outlines_[i])
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> buckets_;
};
