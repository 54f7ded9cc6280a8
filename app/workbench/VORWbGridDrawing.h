// VORWbGridDrawing: one grid set in the 3D view. Each face is its bounded square; where the
// faces are seen edge-on (plan and elevation views) each is a grid line with a bubble carrying
// its name at the ends the grid set asks for, staggered outwards where neighbours are close.
// A dimension chain beside the set gives the spacing between adjacent drawn faces and, further
// out, the overall length. The texts go to the view's layout; the geometry is painted at once.
#pragma once

#include "VORWbViewTexts.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>

#include <string>

class QPainter;
class VORWbCamera;
struct VORWbSceneGridSet;

// How the view shows a grid set.
enum class VORWbGridState { Normal, Selected, Active, Preview, Stale };

struct VORWbGridLook {
  VORWbGridState state = VORWbGridState::Normal;
  bool dimensions = false;
  // The length unit of the dimensions: its symbol and how many millimetres it is.
  std::string unit = "mm";
};

// What the bubbles of a grid set need on screen: their largest box across and along the grid
// lines, the screen direction of the lines (start to finish) and the average spacing of the faces.
struct VORWbBubbleMeasure {
  QPointF out;
  double lateral = 0.0, along = 0.0, spacing = 0.0;
  double lineLength = 0.0;  // of a grid line on screen
  QRectF extent;            // of the set's faces on screen
  int ends = 0;
  // Whether the rows kept outside and those over the lines hold every bubble at that zoom.
  bool Holds(double zoom) const;
  // The rows the bubbles take with the view zoomed by that factor, all of them and those past
  // the lines' ends.
  double Rows(double zoom) const;
  double RowsOutside(double zoom) const;
  // The pixels the view keeps for them past a line's end (at most FitRows rows).
  double Reach(double zoom) const;
  // The pixels past a line's end for its first row alone.
  double FirstRow() const;
};

class VORWbGridDrawing {
public:
  // A face's normal within this angle of the screen's plane counts as seen edge-on (sine).
  static constexpr double EdgeOnSine = 0.09;
  // Bubbles may step outwards up to this many rows where neighbours are close.
  static constexpr int BubbleRows = 16;
  // And, where those outside the set are not enough, up to this many rows inwards over the
  // lines' ends.
  static constexpr int InwardRows = 24;
  // The rows outside the set that fitting the view makes room for.
  static constexpr int FitRows = 3;

  static bool IsEdgeOn(const VORWbCamera& camera, const VORWbSceneGridSet& set);
  // False when the set shows no bubbles in this view.
  static bool MeasureBubbles(const VORWbCamera& camera, const VORWbSceneGridSet& set, const QFontMetricsF& metrics,
                             VORWbBubbleMeasure& measure);

  static void Paint(QPainter& painter, const VORWbCamera& camera, const VORWbSceneGridSet& set,
                    const VORWbGridLook& look, VORWbViewTexts& texts);

  // A length in millimetres written in a unit with the unit's decimals, trailing zeros dropped,
  // the same in every locale.
  static std::string FormatLength(double millimetres, const std::string& unit);
  static double MillimetresPer(const std::string& unit);
};
