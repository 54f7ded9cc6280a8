#include "VORWbPicker.h"

#include "VORWbGeometry.h"
#include "VORWbGridDrawing.h"
#include "VORWbScene.h"
#include "zelui/VORManipulatorRegistry.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace VORWb;

void VORWbPicker::FaceCorners(const VORWbCamera& camera, const VORWbSceneGridSet& set, QPointF (&corners)[4]) {
  const QPointF origin = camera.Project(set.square.Centre(0.0));
  const auto square = set.square.Corners(0.0);
  for (int k = 0; k < 4; ++k) corners[k] = camera.Project(square[k]) - origin;
}

namespace {
// The face of a grid set whose square, widened by the tolerance, holds the point, or -1. The
// squares are one square moved along the axis, so relative to it the point moves along a line:
// the faces that hold it have their positions in one interval of the axis, found by clipping
// that line against the square's sides, and then looked up among the ordered positions. Of
// those, the face nearest to the viewer; when the faces are seen edge-on, the one nearest to the
// point.
long FaceAt(const VORWbCamera& camera, const VORWbSceneGridSet& set, QPointF point, double tolerance) {
  const std::vector<double>& positions = set.positions;
  if (positions.empty()) return -1;
  const QPointF origin = camera.Project(set.origin);
  const QPointF step = camera.Project(Add(set.origin, set.unit)) - origin;
  QPointF c[4];
  VORWbPicker::FaceCorners(camera, set, c);
  const QPointF q = point - origin;
  // The widened square as half-planes: normal . x <= limit.
  struct Side {
    QPointF normal;
    double limit;
  };
  Side sides[4];
  int count = 0;
  double area = 0.0;
  for (int i = 0; i < 4; ++i) area += c[i].x() * c[(i + 1) % 4].y() - c[(i + 1) % 4].x() * c[i].y();
  area /= 2.0;
  if (std::fabs(area) > 0.5) {
    const double sign = area > 0.0 ? 1.0 : -1.0;
    for (int i = 0; i < 4; ++i) {
      const QPointF e = c[(i + 1) % 4] - c[i];
      const double length = std::hypot(e.x(), e.y());
      if (length < 1e-9) continue;
      const QPointF normal = QPointF(e.y(), -e.x()) * (sign / length);
      sides[count++] = {normal, QPointF::dotProduct(normal, c[i]) + tolerance};
    }
  } else {
    // Seen edge-on the square is a segment (or a point): a band around it.
    QPointF a = c[0], b = c[0];
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j < 4; ++j)
        if (std::hypot((c[j] - c[i]).x(), (c[j] - c[i]).y()) > std::hypot((b - a).x(), (b - a).y())) {
          a = c[i];
          b = c[j];
        }
    const double length = std::hypot((b - a).x(), (b - a).y());
    const QPointF u = length > 1e-9 ? (b - a) / length : QPointF(1.0, 0.0);
    const QPointF v(-u.y(), u.x());
    sides[count++] = {u, QPointF::dotProduct(u, b) + tolerance};
    sides[count++] = {-u, -QPointF::dotProduct(u, a) + tolerance};
    sides[count++] = {v, QPointF::dotProduct(v, a) + tolerance};
    sides[count++] = {-v, -QPointF::dotProduct(v, a) + tolerance};
  }
  // The point relative to the face at t is q - t * step: inside where n.q - t n.step <= limit.
  double low = -std::numeric_limits<double>::infinity(), high = std::numeric_limits<double>::infinity();
  for (int s = 0; s < count; ++s) {
    const double along = QPointF::dotProduct(sides[s].normal, step);
    const double excess = QPointF::dotProduct(sides[s].normal, q) - sides[s].limit;
    if (std::fabs(along) < 1e-12) {
      if (excess > 0.0) return -1;
      continue;
    }
    if (along > 0.0) {
      low = std::max(low, excess / along);
    } else {
      high = std::min(high, excess / along);
    }
  }
  if (!(low <= high)) return -1;
  const auto first = std::lower_bound(positions.begin(), positions.end(), low);
  const auto last = std::upper_bound(first, positions.end(), high);
  if (first == last) return -1;
  const double facing = Dot(set.unit, camera.Forward());
  if (std::fabs(facing) < VORWbGridDrawing::EdgeOnSine && std::isfinite(low) && std::isfinite(high)) {
    const double middle = (low + high) / 2.0;
    auto nearest = std::lower_bound(first, last, middle);
    if (nearest == last || (nearest != first && middle - *(nearest - 1) < *nearest - middle)) --nearest;
    return static_cast<long>(nearest - positions.begin());
  }
  // Faces farther along the axis lie deeper when the axis points away from the viewer.
  return static_cast<long>((facing > 0.0 ? first : last - 1) - positions.begin());
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double length2 = QPointF::dotProduct(ab, ab);
  double t = length2 > 0.0 ? QPointF::dotProduct(p - a, ab) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const QPointF q = a + t * ab;
  return std::hypot(p.x() - q.x(), p.y() - q.y());
}

bool InsideOrNear(QPointF p, const QPointF (&corners)[4], double tolerance) {
  QPolygonF polygon;
  for (const QPointF& corner : corners) polygon << corner;
  if (polygon.containsPoint(p, Qt::OddEvenFill)) return true;
  for (int i = 0; i < 4; ++i)
    if (DistanceToSegment(p, corners[i], corners[(i + 1) % 4]) <= tolerance) return true;
  return false;
}
}  // namespace

VORWbPick VORWbPicker::At(const VORWbCamera& camera, const VORWbScene* scene, const std::vector<VORWbDrawnText>& drawn,
                          QPointF p, double tolerance, double arrowPixels) {
  VORWbPick pick;
  for (const VORManipulatorRegistry::Entry& entry : VORManipulatorRegistry::Live()) {
    const VORManipulatorRep& rep = entry.Rep();
    if (!rep.IsShown() || !rep.hasDirection) continue;
    const QPointF base = camera.Project(rep.position);
    QPointF tip = camera.Project(Add(rep.position, rep.direction, 1.0 / camera.Scale())) - base;
    const double length = std::hypot(tip.x(), tip.y());
    const double distance = length < 0.05 ? std::hypot(p.x() - base.x(), p.y() - base.y()) - 10.0
                                          : DistanceToSegment(p, base + tip / length * 10.0,
                                                              base + tip / length * arrowPixels * std::max(0.35, length));
    if (distance <= tolerance) {
      pick.kind = VORWbPick::Kind::Arrow;
      return pick;
    }
  }
  if (!scene) return pick;
  // A bubble stands for its face: a click on it picks the face's grid set.
  for (const VORWbDrawnText& text : drawn) {
    if (text.kind != VORWbTextKind::Bubble || !text.rect.contains(p)) continue;
    for (const VORWbSceneGridSet& set : scene->GridSets()) {
      if (set.name != text.owner) continue;
      const auto face = std::find(set.names.begin(), set.names.end(), text.text);
      if (face == set.names.end()) continue;
      pick.kind = VORWbPick::Kind::Feature;
      pick.name = set.name;
      pick.face = static_cast<int>(face - set.names.begin());
      return pick;
    }
  }
  // Small things first: a point on a line or a plane is what the user aims at. Pass 0 looks for
  // points, pass 1 for lines and axis systems, pass 2 for planes and grid faces.
  double best = std::numeric_limits<double>::infinity();
  for (int pass = 0; pass < 3 && pick.kind == VORWbPick::Kind::Nothing; ++pass) {
    for (const VORWbSceneItem& item : scene->Items()) {
      const QPointF o = camera.Project(item.origin);
      double distance = std::numeric_limits<double>::infinity();
      if (pass == 0 && item.kind == VORWbItemKind::Point) {
        distance = std::hypot(p.x() - o.x(), p.y() - o.y());
      } else if (pass == 1 && item.kind == VORWbItemKind::Line) {
        distance = DistanceToSegment(p, camera.Project(Add(item.origin, item.u, -1.0)),
                                     camera.Project(Add(item.origin, item.u)));
      } else if (pass == 1 && item.kind == VORWbItemKind::AxisSystem) {
        for (const VORMathVector* axis : {&item.u, &item.v, &item.w})
          distance = std::min(distance, DistanceToSegment(p, o, camera.Project(Add(item.origin, *axis))));
      } else if (pass == 2 && item.kind == VORWbItemKind::Plane) {
        const QPointF corners[4] = {camera.Project(Add(Add(item.origin, item.u), item.v)),
                                    camera.Project(Add(Add(item.origin, item.u), item.v, -1.0)),
                                    camera.Project(Add(Add(item.origin, item.u, -1.0), item.v, -1.0)),
                                    camera.Project(Add(Add(item.origin, item.u, -1.0), item.v))};
        // Among planes under the cursor the nearest to the viewer wins.
        if (InsideOrNear(p, corners, tolerance)) distance = camera.Depth(item.origin) - 1e12;
      }
      if (distance < best && (distance <= tolerance || distance < -1e11)) {
        best = distance;
        pick.kind = VORWbPick::Kind::Feature;
        pick.name = item.name;
      }
    }
    if (pass == 2) {
      for (const VORWbSceneGridSet& set : scene->GridSets()) {
        const long i = FaceAt(camera, set, p, tolerance);
        if (i < 0) continue;
        const double distance = camera.Depth(Add(set.origin, set.unit, set.positions[static_cast<std::size_t>(i)])) - 1e12;
        if (distance < best) {
          best = distance;
          pick.kind = VORWbPick::Kind::Feature;
          pick.name = set.name;
          pick.face = static_cast<int>(i);
        }
      }
    }
  }
  return pick;
}
