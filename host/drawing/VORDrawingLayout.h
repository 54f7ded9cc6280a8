// VORDrawingLayout: a grid drawing laid out in one view, at one scale, with one font: every grid
// line, bubble, dimension chain and text placed in paper units. The workbench's view paints it
// (pixels) and the drawing exports write it (millimetres on a sheet, or model millimetres), so
// that screen and paper agree.
//
// The conventions of a grid plan: the grid sets seen edge-on that cross share one field (the
// union of their extents and a margin) and every line of theirs runs across all of it, and on
// until it has left the band of every set it crosses where one crosses obliquely; the
// bubbles stand outside it at the lines' ends the set asks for, circles for short names and
// slots for longer ones, staggered in at most two rows and left out evenly beyond that; each
// set's dimension chain lies between the field and its bubbles at the lines' start ends, the
// overall dimension beyond it, summarised where its spacings are too close to read. No two texts
// or bubbles overlap (a slot on an oblique line by its own outline, not its upright box): what
// finds no room is left out, the least important first. A set that crosses none runs its lines
// over its own faces' squares.
#pragma once

#include "VORExport.h"
#include "drawing/VORDrawing.h"
#include "drawing/VORDrawingGridSet.h"
#include "drawing/VORDrawingView.h"
#include "drawing/VORTextMetrics.h"

#include <string>
#include <vector>

struct VORDrawingStyle {
  double textSize = 2.5;       // the bubbles' names, in paper units
  double dimensionSize = 2.0;  // the dimensions' texts
  double radiusPerText = 1.3;  // a bubble's radius in text sizes: a circle holds about four characters
  double gap = 1.0;            // the least room between things
  std::string unit = "mm";     // of the dimensions
  // Every set's chain (a drawing to hand on), or those the sets ask for (the workbench's view).
  enum class Chains { Every, AsSetsSay };
  Chains chains = Chains::Every;
  std::string active;          // a set that always has its chain (the one under a command)
  // Where the bubbles must stand (empty: anywhere), such as a view's rectangle: where the room
  // past the lines' ends holds one row of bubbles only, the faces kept are chosen for one row.
  VORDrawingBox within;
};

class VORDrawingLayout {
public:
  // A face's normal within this angle of the paper's plane counts as seen edge-on (sine).
  static constexpr double EdgeOnSine = 0.09;
  // Sets whose directions are further apart than this (sine) cross, and share a field where
  // their faces overlap.
  static constexpr double CrossingSine = 0.17;

  VORHostAPI static bool IsEdgeOn(const VORDrawingGridSet& set, const VORDrawingAxes& axes);
  // The drawing of those of sets seen edge-on; model millimetres become paper units times
  // paperPerMillimetre.
  VORHostAPI static VORDrawing Make(const std::vector<VORDrawingGridSet>& sets, const VORDrawingAxes& axes,
                                    double paperPerMillimetre, const VORDrawingStyle& style,
                                    const VORTextMetrics& metrics);
  // The height of the room a text of that size takes, centred on its middle.
  static double TextHalfHeight(double size) { return 0.6 * size; }
};
