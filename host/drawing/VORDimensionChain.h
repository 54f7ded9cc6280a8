// VORDimensionChain: a grid set's dimension chain on a drawing, beyond its lines' start ends:
// a chain line with a tick at each face and the spacing written between neighbours, and beyond
// it the overall dimension. Where spacings are too close to write, each run of equal spacings is
// written once as "count × spacing = length"; the unit's symbol is written once, with the
// overall length, when the unit is not millimetres.
#pragma once

#include "drawing/VORDrawing.h"
#include "drawing/VORDrawingFrame.h"
#include "drawing/VORDrawingLayout.h"
#include "drawing/VORDrawingSpace.h"

class VORDimensionChain {
public:
  // Adds the chain of frame's set starting offset beyond its lines' start ends; answers how far
  // beyond those ends the chain reaches (offset when the set has fewer than two faces).
  static double Add(const VORDrawingFrame& frame, double offset, const VORDrawingStyle& style,
                    const VORTextMetrics& metrics, VORDrawingSpace& space, VORDrawing& drawing);
};
