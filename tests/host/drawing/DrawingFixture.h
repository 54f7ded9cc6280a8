// What the drawing tests share: grid sets made by hand, a font whose every character is 0.6 em
// wide, and the checks every sound grid drawing passes.
#pragma once

#include "drawing/VORDrawing.h"
#include "drawing/VORDrawingGridSet.h"
#include "drawing/VORTextMetrics.h"
#include "features/VORGridSetFeature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

struct EvenFont : VORTextMetrics {
  double Width(std::string_view text, double size) const override {
    std::size_t characters = 0;
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80 ? 1 : 0;
    return 0.6 * size * static_cast<double>(characters);
  }
};

// count faces spacing apart along unit from origin, the origin face at index originIndex,
// named prefix.index.
inline VORDrawingGridSet MakeSet(const std::string& name, const std::string& prefix, VORMathPoint origin,
                                 VORMathVector unit, int count, double spacing, int originIndex = 0,
                                 double half = 0.0) {
  VORDrawingGridSet set;
  set.name = name;
  set.origin = origin;
  set.unit = unit;
  for (int k = 0; k < count; ++k) {
    set.positions.push_back((k - originIndex) * spacing);
    set.names.push_back(prefix + "." + std::to_string(k - originIndex));
    set.subsetOf.push_back(0);
  }
  set.originFace = static_cast<std::size_t>(originIndex);
  set.square = VORFaceSquare(origin, unit, half > 0.0 ? half : count * spacing * 0.55 + 1.0);
  set.bubbles = static_cast<unsigned char>(VORGridBubbles::Both);
  return set;
}

inline double Distance(const VORDrawingPoint& a, const VORDrawingPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The line of a bubble's face.
inline const VORDrawingLine* LineOf(const VORDrawing& drawing, const VORDrawingBubble& bubble) {
  for (const VORDrawingLine& line : drawing.lines)
    if (line.owner == bubble.owner && line.faceIndex == bubble.faceIndex) return &line;
  return nullptr;
}

// The room a bubble takes as drawn: the points within its radius of the segment between its
// half circles' centres, measured here by sampling that segment.
inline double Apart(const VORDrawingBubble& a, const VORDrawingBubble& b) {
  double nearest = std::numeric_limits<double>::infinity();
  for (int i = 0; i <= 64; ++i)
    for (int j = 0; j <= 64; ++j)
      nearest = std::min(nearest, Distance(a.End(i / 32.0 - 1.0), b.End(j / 32.0 - 1.0)));
  return nearest - a.radius - b.radius;
}

// No two texts overlap, nor two bubbles (an oblique slot by its outline, not its upright box:
// its name, which reads along it, stays inside it); each bubble stands on the end of its own
// line, past it, and outside its field.
inline void ExpectSound(const VORDrawing& drawing) {
  std::vector<bool> inOblique(drawing.texts.size(), false);
  for (const VORDrawingBubble& bubble : drawing.bubbles) inOblique[bubble.text] = bubble.Oblique();
  for (std::size_t a = 0; a < drawing.texts.size(); ++a)
    for (std::size_t b = a + 1; b < drawing.texts.size(); ++b)
      if (!inOblique[a] && !inOblique[b]) {
        EXPECT_FALSE(drawing.texts[a].box.Overlaps(drawing.texts[b].box))
            << drawing.texts[a].text << " overlaps " << drawing.texts[b].text;
      }
  // A bubble on an oblique line is drawn round: its outline, not its box, must stay clear.
  const auto round = [&](const VORDrawingBubble& bubble) {
    const VORDrawingLine* line = LineOf(drawing, bubble);
    return bubble.Oblique() || (line && std::fabs(line->to.x - line->from.x) > 1e-9 && std::fabs(line->to.y - line->from.y) > 1e-9);
  };
  for (std::size_t a = 0; a < drawing.bubbles.size(); ++a)
    for (std::size_t b = a + 1; b < drawing.bubbles.size(); ++b) {
      const VORDrawingBubble &one = drawing.bubbles[a], &other = drawing.bubbles[b];
      const bool overlap = one.Box().Overlaps(other.Box()) && ((!round(one) && !round(other)) || Apart(one, other) < 0.0);
      EXPECT_FALSE(overlap) << drawing.texts[one.text].text << " and " << drawing.texts[other.text].text;
    }
  for (const VORDrawingBubble& bubble : drawing.bubbles) {
    const std::string& name = drawing.texts[bubble.text].text;
    const VORDrawingLine* line = LineOf(drawing, bubble);
    ASSERT_NE(line, nullptr) << name;
    EXPECT_EQ(line->face, name);
    const VORDrawingPoint& end = bubble.atStart ? line->from : line->to;
    const VORDrawingPoint& other = bubble.atStart ? line->to : line->from;
    const double length = Distance(end, other);
    const VORDrawingPoint unit{(end.x - other.x) / length, (end.y - other.y) / length};
    const VORDrawingPoint d{bubble.centre.x - end.x, bubble.centre.y - end.y};
    EXPECT_NEAR(d.x * unit.y - d.y * unit.x, 0.0, 1e-6) << name << " is not on its line";
    const double past = d.x * unit.x + d.y * unit.y;
    EXPECT_GT(past, 0.0) << name << " is not past its line's end";
    EXPECT_LT(past, bubble.radius + bubble.straight + 1e-6) << name << " is not at its line's end";
    for (const VORDrawingField& field : drawing.fields)
      for (const std::string& set : field.sets)
        // A lone oblique set's field is no upright box: its lines' ends, checked above, bound it.
        if (set == bubble.owner && !(field.sets.size() == 1 && std::fabs(unit.x) > 1e-9 && std::fabs(unit.y) > 1e-9)) {
          EXPECT_FALSE(field.box.Overlaps(bubble.Box())) << name << " inside its field";
        }
  }
}
