/*
 * Measures how near bubbles come to each other and to boxes, building on the distance from a point
 * to a segment. The Overlaps tests compare the distance of the centre segments with the radii plus
 * the gap.
 */
#include "drawing/VORDrawingOutline.h"

#include <algorithm>
#include <cmath>

namespace {
// Twice the signed area of the triangle o, p, q; its sign tells on which side of the line op the
// point q lies.
double Cross(const VORDrawingPoint& o, const VORDrawingPoint& p, const VORDrawingPoint& q) {
  return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
}
}  // namespace

double VORDrawingOutline::Distance(const VORDrawingPoint& p, const VORDrawingPoint& a, const VORDrawingPoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
  // The nearest point is clamped to the segment, and a circle's zero length takes a. With a (0,0),
  // b (10,0) and p (13,4), t falls from 1.3 to 1 and the distance is 5.
  const double t = length > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double VORDrawingOutline::Distance(const VORDrawingPoint& a, const VORDrawingPoint& b, const VORDrawingPoint& c,
                                   const VORDrawingPoint& d) {
  const double d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
  // Only a proper crossing passes these strict signs; segments that merely touch get their 0 from
  // the endpoint distances below.
  if (((d1 > 0.0 && d2 < 0.0) || (d1 < 0.0 && d2 > 0.0)) && ((d3 > 0.0 && d4 < 0.0) || (d3 < 0.0 && d4 > 0.0))) return 0.0;
  return std::min({Distance(a, c, d), Distance(b, c, d), Distance(c, a, b), Distance(d, a, b)});
}

double VORDrawingOutline::Distance(const VORDrawingPoint& a, const VORDrawingPoint& b, const VORDrawingBox& box) {
  // A segment that passes right through with both ends outside is caught by the loop, since it
  // crosses an edge.
  if (box.Contains(a) || box.Contains(b)) return 0.0;
  const VORDrawingPoint corners[] = {{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}};
  double nearest = std::numeric_limits<double>::infinity();
  for (int k = 0; k < 4; ++k) nearest = std::min(nearest, Distance(a, b, corners[k], corners[(k + 1) % 4]));
  return nearest;
}

bool VORDrawingOutline::Overlaps(const VORDrawingOutline& other, double gap) const {
  return Distance(a, b, other.a, other.b) < radius + other.radius + gap;
}

bool VORDrawingOutline::Overlaps(const VORDrawingBox& box, double gap) const {
  return !box.Empty() && Distance(a, b, box) < radius + gap;
}
