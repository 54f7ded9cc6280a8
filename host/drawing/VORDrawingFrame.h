// VORDrawingFrame: one grid set seen edge-on, in paper units: where its faces' lines lie and
// how far each runs across its field. The layout's working record of a set.
#pragma once

#include "drawing/VORDrawing.h"
#include "drawing/VORDrawingGridSet.h"

#include <cstddef>
#include <vector>

struct VORDrawingFrame {
  const VORDrawingGridSet* set = nullptr;
  VORDrawingPoint origin;  // the point at position 0
  VORDrawingPoint step;    // the move of one model millimetre along the axis
  VORDrawingPoint axis;    // unit, along the axis
  VORDrawingPoint along;   // unit, along the lines, from their start end to their finish end
  double low = 0.0, high = 0.0;  // a face's own line, from its centre along `along`
  VORDrawingBox extent;    // of the faces' own lines
  VORDrawingBox span;      // of the faces' centres, from the first to the last
  std::size_t field = 0;
  // The field's reach along the lines, toward their start ends and their finish ends: every
  // line runs at least between them, and what stands beyond its ends stands past them.
  double base = 0.0, top = 0.0;
  // How far past base and top each line runs to reach its bubble (0 without one).
  std::vector<double> startReach, finishReach;

  VORDrawingPoint Centre(std::size_t face) const {
    const double p = set->positions[face];
    return {origin.x + step.x * p, origin.y + step.y * p};
  }
  VORDrawingPoint At(std::size_t face, double t) const {
    const VORDrawingPoint c = Centre(face);
    return {c.x + along.x * t, c.y + along.y * t};
  }
  // The face the others are counted from: the origin face, else the one nearest the origin.
  std::size_t Reference() const;
};
