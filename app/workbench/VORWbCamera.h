// VORWbCamera: the orthographic camera of the 3D view. Model Z points up; the camera looks along
// a direction given by a yaw about Z and a pitch below the horizon, at a target point, with a
// scale in pixels per millimetre.
#pragma once

#include "VORMath.h"

#include <QPointF>
#include <QSize>

#include <vector>

enum class VORWbStandardView { Front, Back, Left, Right, Top, Bottom, Iso };

class VORWbCamera {
public:
  void SetViewport(QSize size) { viewport_ = size; }
  QSize Viewport() const { return viewport_; }

  // The point on screen (pixels, y down) of a model point.
  QPointF Project(const VORMathPoint& point) const;
  // Distance of the point from the target along the viewing direction (larger: farther away).
  double Depth(const VORMathPoint& point) const;

  // Drags of the mouse, in pixels.
  void Orbit(double dxPixels, double dyPixels);
  void Pan(double dxPixels, double dyPixels);
  // Zooms by factor (> 1 closer) keeping the model point under the screen point in place.
  void Zoom(double factor, QPointF screenPoint);
  // Frames the box so that it fills most of the viewport in the current orientation; with a
  // margin, that many pixels stay free on every side (less in a small viewport).
  void Fit(const VORMathPoint& low, const VORMathPoint& high, double marginPixels = -1.0);
  // The same for what those points span on screen; nothing happens without points.
  void Fit(const std::vector<VORMathPoint>& points, double marginPixels = -1.0);
  // A new size of the viewport: the target stays at its centre; in a viewport smaller than at the
  // last zoom or fit, the scale shrinks so that what was in view then stays in view.
  void Resize(QSize size);
  void SetStandardView(VORWbStandardView view);

  double Scale() const { return scale_; }
  const VORMathVector& Right() const { return right_; }
  const VORMathVector& Up() const { return up_; }
  const VORMathVector& Forward() const { return forward_; }
  const VORMathPoint& Target() const { return target_; }

private:
  void SetAngles(double yaw, double pitch);
  void Remember();

  QSize viewport_{800, 600};
  VORMathPoint target_{0.0, 0.0, 0.0};
  double scale_ = 1.0;
  QSize reference_{800, 600};
  double referenceScale_ = 1.0;
  double yaw_ = 0.0;
  double pitch_ = 0.0;
  VORMathVector right_{1.0, 0.0, 0.0};
  VORMathVector up_{0.0, 0.0, 1.0};
  VORMathVector forward_{0.0, 1.0, 0.0};
};
