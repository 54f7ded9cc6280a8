// VORWbScene: what the 3D view draws of a document, rebuilt when the document changes: reference
// geometry as points, segments and squares, and each grid set's faces as squares across its axis,
// kept by position so that a repaint needs no sort.
#pragma once

#include "VORMath.h"
#include "drawing/VORDrawingGridSet.h"
#include "features/VORFaceSquare.h"

#include <string>
#include <vector>

class VORDocument;

enum class VORWbItemKind { Point, Line, Plane, AxisSystem };

struct VORWbSceneItem {
  VORWbItemKind kind = VORWbItemKind::Point;
  std::string name;
  VORMathPoint origin;        // point, line's point, plane's origin, axes' origin
  VORMathVector u, v, w;      // line: direction; plane: the two half sides; axes: X, Y, Z
};

// A grid set as the view draws it: what the drawing layout takes.
using VORWbSceneGridSet = VORDrawingGridSet;

class VORWbScene {
public:
  void Build(const VORDocument& document);
  void Clear();

  const std::vector<VORWbSceneItem>& Items() const { return items_; }
  const std::vector<VORWbSceneGridSet>& GridSets() const { return gridSets_; }
  std::size_t FaceCount() const;

  // The box of the points, origins and grid faces (of the lines and planes when there is nothing
  // else); false when the scene is empty.
  bool Bounds(VORMathPoint& low, VORMathPoint& high) const;
  // Points whose projections span everything the view draws of the scene in any orientation:
  // the corners of that box, the ends of the lines as drawn, the corners of the planes' squares,
  // the tips of the axes and the corners of the grid sets' outer faces. Fitting these frames all
  // of the picture; the drawn sizes come from the box alone, so fitting never changes them.
  const std::vector<VORMathPoint>& Outline() const { return outline_; }

private:
  std::vector<VORWbSceneItem> items_;
  std::vector<VORWbSceneGridSet> gridSets_;
  VORMathPoint low_, high_;
  std::vector<VORMathPoint> outline_;
  bool hasBounds_ = false;
};
