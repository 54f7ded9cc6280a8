/*
 * Turns a document's visible features into plain drawing data in two phases. The first walk stores
 * points and grid sets, grows a box from positions and sets lines, planes and axis systems aside;
 * the second gives those a size taken from the finished box, so it cannot run earlier. Last, the
 * outline gathers the extremes of what was stored. Each build starts from an empty scene, and
 * items end up with points first, then lines, planes and axis systems.
 */
#include "VORWbScene.h"

#include "VORWbGeometry.h"
#include "features/VORAxisSystemFeature.h"
#include "features/VORDocument.h"
#include "features/VORGridSetFeature.h"
#include "features/VORLineFeature.h"
#include "features/VORPlaneFeature.h"
#include "features/VORPointFeature.h"

#include <algorithm>
#include <limits>

using namespace VORWb;

namespace {
// While has is false the old low and high are ignored and both become p, so a box needs no
// starting value that could stretch it.
void Grow(VORMathPoint& low, VORMathPoint& high, bool& has, const VORMathPoint& p) {
  if (!has) {
    low = high = p;
    has = true;
    return;
  }
  low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
  high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
}
}  // namespace

// low_ and high_ keep their old numbers: with hasBounds_ false, Grow overwrites them and Bounds
// does not hand them out.
void VORWbScene::Clear() {
  items_.clear();
  gridSets_.clear();
  outline_.clear();
  hasBounds_ = false;
}

std::size_t VORWbScene::FaceCount() const {
  std::size_t count = 0;
  for (const VORWbSceneGridSet& set : gridSets_) count += set.positions.size();
  return count;
}

void VORWbScene::Build(const VORDocument& document) {
  Clear();
  // Points, origins and faces first give the extent; lines, planes and axes are then drawn at a
  // size that suits it.
  std::vector<const VORLineFeature*> lines;
  std::vector<const VORPlaneFeature*> planes;
  std::vector<const VORAxisSystemFeature*> axes;
  for (const VORFeature_var& feature : document.Features()) {
    // A hidden feature is neither drawn nor picked.
    if (feature->IsHidden()) continue;
    const std::string name = feature->GetName().c_str();
    switch (feature->Kind()) {
      case VORFeatureKind::Point: {
        // A feature whose class does not match its kind is skipped, here and in the cases below.
        auto* point = dynamic_cast<const VORPointFeature*>(feature.get());
        if (!point) break;
        VORWbSceneItem item;
        item.kind = VORWbItemKind::Point;
        item.name = name;
        item.origin = point->Point();
        items_.push_back(item);
        Grow(low_, high_, hasBounds_, item.origin);
        break;
      }
      case VORFeatureKind::Line:
        if (auto* line = dynamic_cast<const VORLineFeature*>(feature.get())) {
          lines.push_back(line);
          Grow(low_, high_, hasBounds_, line->Point());
        }
        break;
      case VORFeatureKind::Plane:
        if (auto* plane = dynamic_cast<const VORPlaneFeature*>(feature.get())) {
          planes.push_back(plane);
          Grow(low_, high_, hasBounds_, plane->Origin());
        }
        break;
      case VORFeatureKind::AxisSystem:
        if (auto* system = dynamic_cast<const VORAxisSystemFeature*>(feature.get())) {
          axes.push_back(system);
          Grow(low_, high_, hasBounds_, system->Origin());
        }
        break;
      case VORFeatureKind::GridSet: {
        auto* gridSet = dynamic_cast<const VORGridSetFeature*>(feature.get());
        VORWbSceneGridSet set;
        if (!gridSet || !VORDrawingGridSet::From(*gridSet, set)) break;
        if (!set.positions.empty()) {
          // The positions are in order, so the faces between the first and the last add nothing to
          // the extent. A set with one face visits it twice, which only repeats its corners in the
          // outline.
          for (double position : {set.positions.front(), set.positions.back()}) {
            const auto corners = set.square.Corners(position);
            // Two opposite corners grow the box, while all the corners go to the outline.
            Grow(low_, high_, hasBounds_, corners[0]);
            Grow(low_, high_, hasBounds_, corners[2]);
            outline_.insert(outline_.end(), corners.begin(), corners.end());
          }
        }
        // The origin counts even when the set has no faces, so such a set still gives the scene
        // bounds.
        Grow(low_, high_, hasBounds_, set.origin);
        gridSets_.push_back(std::move(set));
        break;
      }
      case VORFeatureKind::Direction:
      case VORFeatureKind::GridSubset:
      case VORFeatureKind::GridFace:
        break;
    }
  }
  // Half the box's diagonal, but at least 100, so that a tiny or empty box still gives visible
  // sizes. A flat box of 300 by 400 has the diagonal 500 and the extent 250; its axes are then
  // drawn with the factor 62.5.
  double extent = 100.0;
  if (hasBounds_) extent = std::max(extent, Sub(high_, low_).Norm() / 2.0);
  // One point, or several at the same place, gives bounds without size; lines cannot be fitted
  // across such a box.
  const bool boxed = hasBounds_ && Sub(high_, low_).Norm() > 0.0;
  for (const VORLineFeature* line : lines) {
    VORWbSceneItem item;
    item.kind = VORWbItemKind::Line;
    item.name = line->GetName().c_str();
    item.origin = line->Point();
    const VORMathVector direction = Unit(line->Vector());
    item.u = Scaled(direction, extent);
    if (boxed) {
      // Across the box and a little past it, as a reference line is drawn over a model.
      double from = std::numeric_limits<double>::infinity(), to = -from;
      // Each corner is projected on the line, t being its distance along it from the line's point.
      // With t from -100 to 300 and an extent of 200, the middle moves to t = 100 and the half
      // length is 200 + 20, so the line runs from -120 to 320.
      for (const VORMathPoint& p : BoxCorners(low_, high_)) {
        const double t = Dot(Sub(p, line->Point()), direction);
        from = std::min(from, t);
        to = std::max(to, t);
      }
      // From here the origin is the middle of the drawn segment, no longer the feature's own
      // point.
      item.origin = Add(line->Point(), direction, (from + to) / 2.0);
      item.u = Scaled(direction, (to - from) / 2.0 + 0.1 * extent);
    }
    items_.push_back(item);
  }
  for (const VORPlaneFeature* plane : planes) {
    VORWbSceneItem item;
    item.kind = VORWbItemKind::Plane;
    item.name = plane->GetName().c_str();
    item.origin = plane->Origin();
    PlaneBasis(Unit(plane->Normal()), item.u, item.v);
    item.u = Scaled(item.u, extent * 0.5);
    item.v = Scaled(item.v, extent * 0.5);
    item.w = Unit(plane->Normal());
    items_.push_back(item);
  }
  for (const VORAxisSystemFeature* system : axes) {
    VORWbSceneItem item;
    item.kind = VORWbItemKind::AxisSystem;
    item.name = system->GetName().c_str();
    item.origin = system->Origin();
    item.u = Scaled(system->AxisX(), extent * 0.25);
    item.v = Scaled(system->AxisY(), extent * 0.25);
    item.w = Scaled(system->AxisZ(), extent * 0.25);
    items_.push_back(item);
  }
  // Lines and planes are drawn at a size made from the box, so the box stays that of the points,
  // origins and faces. A document of lines and planes only is given the box of their drawn size.
  if (!boxed) {
    // A lone line has only its own point as box, so it was drawn 100 to each side; its two ends
    // now make the box.
    for (const VORWbSceneItem& item : items_) {
      if (item.kind == VORWbItemKind::Line) {
        Grow(low_, high_, hasBounds_, Add(item.origin, item.u));
        Grow(low_, high_, hasBounds_, Add(item.origin, item.u, -1.0));
      } else if (item.kind == VORWbItemKind::Plane) {
        Grow(low_, high_, hasBounds_, Add(Add(item.origin, item.u), item.v));
        Grow(low_, high_, hasBounds_, Add(Add(item.origin, item.u, -1.0), item.v, -1.0));
      }
    }
  }
  // Without bounds no item or grid set was stored, and the outline stays empty.
  if (!hasBounds_) return;
  // What is framed is all that is drawn: the box's corners, then each drawn item's extremes.
  const auto box = BoxCorners(low_, high_);
  outline_.insert(outline_.end(), box.begin(), box.end());
  for (const VORWbSceneItem& item : items_) {
    switch (item.kind) {
      case VORWbItemKind::Point: break;
      case VORWbItemKind::Line:
        outline_.push_back(Add(item.origin, item.u));
        outline_.push_back(Add(item.origin, item.u, -1.0));
        break;
      case VORWbItemKind::Plane:
        for (double a : {-1.0, 1.0})
          for (double b : {-1.0, 1.0}) outline_.push_back(Add(Add(item.origin, item.u, a), item.v, b));
        break;
      case VORWbItemKind::AxisSystem:
        outline_.push_back(item.origin);
        for (const VORMathVector* axis : {&item.u, &item.v, &item.w}) outline_.push_back(Add(item.origin, *axis));
        break;
    }
  }
}

// On false, low and high are left as the caller had them.
bool VORWbScene::Bounds(VORMathPoint& low, VORMathPoint& high) const {
  if (!hasBounds_) return false;
  low = low_;
  high = high_;
  return true;
}
