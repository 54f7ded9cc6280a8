#include "VORWbCamera.h"

#include "VORWbGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace VORWb;

// The up term is subtracted because screen y grows downwards. At scale 2 in an 800 by 600
// viewport, a point 10 mm along right_ from the target lands at (420, 300).
QPointF VORWbCamera::Project(const VORMathPoint& point) const {
  const VORMathVector d = Sub(point, target_);
  return {viewport_.width() / 2.0 + scale_ * Dot(d, right_), viewport_.height() / 2.0 - scale_ * Dot(d, up_)};
}

double VORWbCamera::Depth(const VORMathPoint& point) const { return Dot(Sub(point, target_), forward_); }

void VORWbCamera::SetAngles(double yaw, double pitch) {
  const double limit = std::numbers::pi / 2.0;
  // The yaw wraps into -pi to pi, so 3/2 pi becomes -pi/2; the pitch stops at straight up or down,
  // so the view never tips over.
  yaw_ = std::remainder(yaw, 2.0 * std::numbers::pi);
  pitch_ = std::clamp(pitch, -limit, limit);
  forward_ = {std::sin(yaw_) * std::cos(pitch_), std::cos(yaw_) * std::cos(pitch_), -std::sin(pitch_)};
  // Has no Z part and does not depend on the pitch, so the cross product below stays well defined
  // even when looking straight down.
  right_ = {std::cos(yaw_), -std::sin(yaw_), 0.0};
  up_ = Cross(right_, forward_);
}

void VORWbCamera::Orbit(double dxPixels, double dyPixels) {
  // Half a turn for a drag across the smaller side of the view.
  const double perPixel = std::numbers::pi / std::max(1, std::min(viewport_.width(), viewport_.height()));
  SetAngles(yaw_ + dxPixels * perPixel, pitch_ + dyPixels * perPixel);
}

// The target moves against the drag so that the model follows the pointer: 10 pixels to the right
// at scale 2 move it 5 mm to the left.
void VORWbCamera::Pan(double dxPixels, double dyPixels) {
  target_ = Add(target_, right_, -dxPixels / scale_);
  target_ = Add(target_, up_, dyPixels / scale_);
}

void VORWbCamera::Zoom(double factor, QPointF screenPoint) {
  // Written as a negation so that NaN is refused too.
  if (!(factor > 0.0) || !std::isfinite(factor)) return;
  const double newScale = std::clamp(scale_ * factor, 1e-9, 1e9);
  const double cx = screenPoint.x() - viewport_.width() / 2.0;
  const double cy = viewport_.height() / 2.0 - screenPoint.y();
  // The model offset under the screen point shrinks by the zoom; move the target to keep it.
  const double shift = 1.0 / scale_ - 1.0 / newScale;
  // From scale 1 to 2 with the pointer 100 pixels right of the centre, the shift is 0.5 and the
  // target moves 50 mm; the point is then 50 mm away, again 100 pixels. Using the clamped scale
  // means no drift at the limits.
  target_ = Add(target_, right_, cx * shift);
  target_ = Add(target_, up_, cy * shift);
  scale_ = newScale;
  Remember();
}

void VORWbCamera::Resize(QSize size) {
  if (size == viewport_) return;
  viewport_ = size;
  // The scale is that of the last zoom or fit, shrunk by as much as the viewport is smaller
  // than it was then: docking a panel and taking it away again gives the same picture.
  if (reference_.width() <= 0 || reference_.height() <= 0 || size.width() <= 0 || size.height() <= 0) return;
  const double ratio = std::min(static_cast<double>(size.width()) / reference_.width(),
                                static_cast<double>(size.height()) / reference_.height());
  // Fitted at 800 by 600 with scale 2, a width of 400 gives scale 1, and going back to 800 gives 2
  // again. A larger viewport never enlarges the picture.
  scale_ = referenceScale_ * std::min(1.0, ratio);
}

void VORWbCamera::Remember() {
  reference_ = viewport_;
  referenceScale_ = scale_;
}

void VORWbCamera::Fit(const VORMathPoint& low, const VORMathPoint& high, double marginPixels) {
  const auto corners = BoxCorners(low, high);
  Fit(std::vector<VORMathPoint>(corners.begin(), corners.end()), marginPixels);
}

void VORWbCamera::Fit(const std::vector<VORMathPoint>& points, double marginPixels) {
  if (points.empty()) return;
  // The target is the point whose projection is the middle of what the points span on screen,
  // at their middle depth.
  double right0 = std::numeric_limits<double>::infinity(), right1 = -right0, up0 = right0, up1 = -right0,
         depth0 = right0, depth1 = -right0;
  for (const VORMathPoint& p : points) {
    const VORMathVector d{p.x, p.y, p.z};
    right0 = std::min(right0, Dot(d, right_));
    right1 = std::max(right1, Dot(d, right_));
    up0 = std::min(up0, Dot(d, up_));
    up1 = std::max(up1, Dot(d, up_));
    depth0 = std::min(depth0, Dot(d, forward_));
    depth1 = std::max(depth1, Dot(d, forward_));
  }
  VORMathPoint target{0.0, 0.0, 0.0};
  target = Add(target, right_, (right0 + right1) / 2.0);
  target = Add(target, up_, (up0 + up1) / 2.0);
  target = Add(target, forward_, (depth0 + depth1) / 2.0);
  target_ = target;
  const double halfWidth = (right1 - right0) / 2.0;
  const double halfHeight = (up1 - up0) / 2.0;
  double usableWidth = 0.85 * viewport_.width(), usableHeight = 0.85 * viewport_.height();
  if (marginPixels >= 0.0) {
    const double margin = std::min(marginPixels, 0.2 * std::min(viewport_.width(), viewport_.height()));
    usableWidth = std::min(usableWidth, viewport_.width() - 2.0 * margin);
    usableHeight = std::min(usableHeight, viewport_.height() - 2.0 * margin);
  }
  const double sx = halfWidth > 0.0 ? usableWidth / (2.0 * halfWidth) : 1e9;
  const double sy = halfHeight > 0.0 ? usableHeight / (2.0 * halfHeight) : 1e9;
  scale_ = std::min(sx, sy);
  if (scale_ >= 1e9) scale_ = 1.0;  // a single point: keep a readable scale
  Remember();
}

void VORWbCamera::SetStandardView(VORWbStandardView view) {
  const double quarter = std::numbers::pi / 2.0;
  switch (view) {
    case VORWbStandardView::Front: SetAngles(0.0, 0.0); break;
    case VORWbStandardView::Back: SetAngles(2.0 * quarter, 0.0); break;
    case VORWbStandardView::Left: SetAngles(quarter, 0.0); break;
    case VORWbStandardView::Right: SetAngles(-quarter, 0.0); break;
    case VORWbStandardView::Top: SetAngles(0.0, quarter); break;
    case VORWbStandardView::Bottom: SetAngles(0.0, -quarter); break;
    // This pitch, about 35.3 degrees, makes the viewing direction equally steep to all three axes.
    case VORWbStandardView::Iso: SetAngles(-quarter / 2.0, std::atan(1.0 / std::sqrt(2.0))); break;
  }
}
