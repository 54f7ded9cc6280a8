// VORDrawingOutline: the room a bubble takes, as drawn: the points within radius of the segment
// between a and b (a circle where they meet, a slot otherwise), whichever way the slot is turned.
// A slot along an oblique line takes far less room than its upright bounding box, so that the
// bubbles of close oblique lines are kept apart by their outlines, not by their boxes.
#pragma once

#include "VORExport.h"
#include "drawing/VORDrawing.h"

struct VORDrawingOutline {
  VORDrawingPoint a, b;
  double radius = 0.0;

  VORDrawingBox Box() const {
    VORDrawingBox box;
    box.Add(VORDrawingPoint{std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius});
    box.Add(VORDrawingPoint{std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius});
    return box;
  }
  // Whether the two come closer than gap to each other.
  VORHostAPI bool Overlaps(const VORDrawingOutline& other, double gap = 0.0) const;
  VORHostAPI bool Overlaps(const VORDrawingBox& box, double gap = 0.0) const;

  // Between a point and a segment, two segments (0 where they cross), a segment and a box (0
  // where it enters the box).
  VORHostAPI static double Distance(const VORDrawingPoint& p, const VORDrawingPoint& a, const VORDrawingPoint& b);
  VORHostAPI static double Distance(const VORDrawingPoint& a, const VORDrawingPoint& b, const VORDrawingPoint& c,
                                    const VORDrawingPoint& d);
  VORHostAPI static double Distance(const VORDrawingPoint& a, const VORDrawingPoint& b, const VORDrawingBox& box);
};
