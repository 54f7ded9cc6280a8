// VORWbPicker: what a point of the 3D view picks, within a tolerance in pixels: the direction
// arrow first, then the bubbles drawn last, points, lines and axis systems, then planes and grid
// faces (the one nearest the viewer).
#pragma once

#include "VORWbCamera.h"
#include "VORWbScene.h"
#include "VORWbView3D.h"

#include <QPointF>

#include <vector>

class VORWbPicker {
public:
  static VORWbPick At(const VORWbCamera& camera, const VORWbScene* scene, const std::vector<VORWbDrawnText>& drawn,
                      QPointF point, double tolerance, double arrowPixels);
  // The corners of a grid set's face square on screen, relative to the projected centre.
  static void FaceCorners(const VORWbCamera& camera, const VORWbSceneGridSet& set, QPointF (&corners)[4]);
};
