// VORWbGridDrawing: the grid sets in the 3D view. Where a set's faces are seen edge-on (plan and
// elevation views) it is part of the plan, which the host's drawing layout places (the same
// layout the drawing exports write): grid lines across the field that crossing sets share,
// bubbles outside it, dimension chains between; the view paints it in pixels. In other views each
// face is its bounded square, named at a corner, with the dimension chain beside the set.
#pragma once

#include "VORWbTextMetrics.h"
#include "VORWbViewTexts.h"
#include "drawing/VORDrawing.h"
#include "drawing/VORDrawingOutline.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPainter;
class VORWbCamera;
struct VORDrawingGridSet;
using VORWbSceneGridSet = VORDrawingGridSet;

// How the view shows a grid set.
enum class VORWbGridState { Normal, Selected, Active, Preview, Stale };

struct VORWbGridLook {
  VORWbGridState state = VORWbGridState::Normal;
  bool dimensions = false;
  // The length unit of the dimensions.
  std::string unit = "mm";
};

// A grid line the view drew, in pixels: for the view's dump and the tests.
struct VORWbDrawnLine {
  std::string owner, face;
  QPointF from, to;
};

// The plan as the view lays it out, with how far its bubbles' text was made smaller to keep the
// bubbles of the small sets.
struct VORWbPlan {
  VORDrawing drawing;
  int smaller = 0;          // steps below the view's text size (0: none)
  double textScale = 1.0;   // of the bubbles' text, to the view's small font
  std::size_t missing = 0;  // bubbles of small sets seen edge-on that found no room
};

class VORWbGridDrawing {
public:
  // Sets of up to this many faces keep both bubbles of every face where the view can hold them.
  static constexpr std::size_t SmallSetFaces = 50;
  // The bubbles' text sizes the plan tries, in points, the view's own first: where the bubbles
  // of the small sets find no room at one, the next is tried, down to a size still read easily.
  static constexpr double BubblePoints[] = {7.5, 7.0, 6.5, 6.0};
  // How many bubbles a face has with a bubbles setting.
  static std::size_t BubblesPerFace(unsigned char setting);

  // A face's normal within this angle of the screen's plane counts as seen edge-on (sine).
  static constexpr double EdgeOnSine = 0.09;

  static bool IsEdgeOn(const VORWbCamera& camera, const VORWbSceneGridSet& set);

  // A set not seen edge-on: its squares, names and chain.
  static void Paint(QPainter& painter, const VORWbCamera& camera, const VORWbSceneGridSet& set,
                    const VORWbGridLook& look, VORWbViewTexts& texts);

  // The plan of the sets seen edge-on with this camera, in pixels (y up, see OnScreen); active
  // is the set under a command, which always has its chain. Its bubbles' text is the largest of
  // BubblePoints at which the fewest bubbles of small sets are left out.
  static VORWbPlan Plan(const VORWbCamera& camera, const std::vector<VORWbSceneGridSet>& sets, const std::string& unit,
                         const std::string& active, const VORWbTextMetrics& metrics);
  // Paints the plan: its lines and dimensions at once, its bubbles and texts through texts; the
  // lines drawn go to lines.
  static void PaintPlan(QPainter& painter, const VORWbCamera& camera, const VORWbPlan& plan,
                        const std::function<VORWbGridLook(const std::string&)>& lookOf, VORWbViewTexts& texts,
                        std::vector<VORWbDrawnLine>& lines);
  // A point of the plan on screen, and a box of it.
  static QPointF OnScreen(const VORWbCamera& camera, const VORDrawingPoint& point);
  static QRectF ScreenBox(const VORWbCamera& camera, const VORDrawingBox& box);
  // An oblique slot's outline on screen (none for a circle or a slot across or upright, whose
  // box is the room it takes).
  static std::optional<VORDrawingOutline> OutlineOnScreen(const VORWbCamera& camera, const VORDrawingBubble& bubble);
};
