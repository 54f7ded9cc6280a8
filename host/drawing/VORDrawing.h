// VORDrawing: a grid drawing as laid out, in the units of its paper (millimetres on a sheet,
// pixels on screen), x to the right and y up. Model millimetres are paper units divided by
// PaperPerMillimetre; the drawing's origin is the model's, seen along the view.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

struct VORDrawingPoint {
  double x = 0.0, y = 0.0;
};

struct VORDrawingBox {
  double left = std::numeric_limits<double>::infinity(), bottom = left;
  double right = -left, top = -left;

  bool Empty() const { return !(left <= right && bottom <= top); }
  double Width() const { return right - left; }
  double Height() const { return top - bottom; }
  void Add(const VORDrawingPoint& p) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
  void Add(const VORDrawingBox& box) {
    if (box.Empty()) return;
    Add(VORDrawingPoint{box.left, box.bottom});
    Add(VORDrawingPoint{box.right, box.top});
  }
  bool Overlaps(const VORDrawingBox& other, double gap = 0.0) const {
    return left < other.right + gap && other.left < right + gap && bottom < other.top + gap && other.bottom < top + gap;
  }
  bool Contains(const VORDrawingPoint& p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
  static VORDrawingBox Around(const VORDrawingPoint& centre, double halfWidth, double halfHeight) {
    return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
  }
};

enum class VORDrawingTextKind { Bubble, Spacing, Overall };

// One grid line, along its face, from its start end (left, or lower) to its finish end.
struct VORDrawingLine {
  std::string owner;  // the grid set
  std::string face;
  std::size_t faceIndex = 0;
  unsigned subset = 0;
  bool originFace = false;
  VORDrawingPoint from, to;
};

// A bubble: a circle of the radius round its centre, or a slot (two half circles of that
// radius joined by straight sides) whose straight sides reach straight to either side of it
// along direction, the way its line runs (its name reads along it).
struct VORDrawingBubble {
  std::string owner;
  std::size_t faceIndex = 0;
  unsigned subset = 0;
  VORDrawingPoint centre;
  double radius = 0.0;
  double straight = 0.0;  // half the length of a straight side; 0 for a circle
  VORDrawingPoint direction{1.0, 0.0};  // unit
  std::size_t text = 0;   // its name in Texts
  bool atStart = false;   // at the line's start end

  VORDrawingBox Box() const {
    return VORDrawingBox::Around(centre, straight * std::fabs(direction.x) + radius, straight * std::fabs(direction.y) + radius);
  }
  // A slot turned along a line that is neither across nor upright: its outline, not its box,
  // is the room it takes.
  bool Oblique() const { return straight > 0.0 && std::fabs(direction.x) > 1e-9 && std::fabs(direction.y) > 1e-9; }
  // The segment between the centres of its half circles.
  VORDrawingPoint End(double sign) const {
    return {centre.x + sign * straight * direction.x, centre.y + sign * straight * direction.y};
  }
};

// A dimension line, tick or extension line.
struct VORDrawingSegment {
  std::string owner;
  VORDrawingPoint from, to;
};

// A text written middle-centred on its centre, size its font's size (em).
struct VORDrawingText {
  VORDrawingTextKind kind = VORDrawingTextKind::Bubble;
  std::string text;
  std::string owner;
  VORDrawingPoint centre;
  double size = 0.0;
  double angle = 0.0;  // degrees, counter-clockwise from the x axis
  VORDrawingBox box;   // the room it takes
};

// Crossing grid sets share one field: the box their lines run across.
struct VORDrawingField {
  VORDrawingBox box;
  std::vector<std::string> sets;
};

struct VORDrawing {
  double paperPerMillimetre = 1.0;
  std::vector<VORDrawingLine> lines;
  std::vector<VORDrawingBubble> bubbles;
  std::vector<VORDrawingSegment> dimensions;
  std::vector<VORDrawingText> texts;
  std::vector<VORDrawingField> fields;
  VORDrawingBox bounds;  // of everything drawn
  // Some bubbles were kept to one row because the room the style allows holds no second.
  bool oneRow = false;
  // How much more room past the lines' ends those bubbles would have needed for two rows.
  double rowShortfall = 0.0;

  bool Empty() const { return lines.empty(); }
};
