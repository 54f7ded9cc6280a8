#include "VORWbView3D.h"

#include "VORWbGeometry.h"
#include "VORWbScene.h"
#include "zelui/VORManipulatorRegistry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace VORWb;

namespace {
constexpr double ArrowPixels = 70.0;
constexpr int LabelCellWidth = 70;
constexpr int LabelCellHeight = 14;
// Above this many drawn faces the faces are drawn without antialiasing, which keeps a repaint fast.
constexpr std::size_t SmoothFaceLimit = 400;
constexpr std::size_t FilledFaceLimit = 64;
constexpr double MergePixels = 2.0;
constexpr std::size_t MaxDrawnFaces = 1200;

const QColor Background(38, 44, 56);
const QColor Normal(200, 205, 215);
const QColor SelectedColour(255, 170, 40);
const QColor PickedColour(90, 220, 255);
const QColor SubsetColours[] = {QColor(90, 150, 255), QColor(120, 220, 120), QColor(230, 120, 200)};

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

// Greedy decluttering of labels: a label is drawn only in a cell no other label took.
class LabelCells {
public:
  explicit LabelCells(QSize size)
      : columns_(size.width() / LabelCellWidth + 1), rows_(size.height() / LabelCellHeight + 1),
        taken_(static_cast<std::size_t>(columns_ * rows_), false) {}
  bool Take(QPointF p) {
    const int column = static_cast<int>(p.x()) / LabelCellWidth;
    const int row = static_cast<int>(p.y()) / LabelCellHeight;
    if (p.x() < 0 || p.y() < 0 || column >= columns_ || row >= rows_) return false;
    auto cell = taken_.begin() + row * columns_ + column;
    if (*cell) return false;
    *cell = true;
    return true;
  }

private:
  int columns_, rows_;
  std::vector<bool> taken_;
};

QColor ArrowColour(int index) {
  static const QColor palette[] = {QColor(255, 80, 50), QColor(60, 220, 90), QColor(255, 200, 40),
                                   QColor(240, 120, 255), QColor(235, 235, 235)};
  if (index < 0) return palette[0];
  return palette[index % 5];
}
}  // namespace

VORWbView3D::VORWbView3D(QWidget* parent) : QWidget(parent) {
  setObjectName("View3D");
  setMinimumSize(320, 240);
  setMouseTracking(false);
  setFocusPolicy(Qt::StrongFocus);
  camera_.SetStandardView(VORWbStandardView::Iso);
}

void VORWbView3D::SetScene(const VORWbScene* scene) {
  scene_ = scene;
  // The first scene with content is framed; after that the user's camera stays.
  VORMathPoint low, high;
  if (!fitted_ && scene_ && scene_->Bounds(low, high)) {
    FitAll();
    fitted_ = true;
  }
  update();
}

void VORWbView3D::SetSelected(const std::set<std::string>& names) {
  if (names == selected_) return;
  selected_ = names;
  update();
}

void VORWbView3D::SetPicked(const std::set<std::string>& names) {
  if (names == picked_) return;
  picked_ = names;
  update();
}

void VORWbView3D::SetLabels(const std::map<std::string, std::string>& labels) {
  if (labels == labels_) return;
  labels_ = labels;
  update();
}

void VORWbView3D::FitAll() {
  camera_.SetViewport(size());
  VORMathPoint low, high;
  if (scene_ && scene_->Bounds(low, high)) camera_.Fit(low, high);
  update();
}

void VORWbView3D::SetStandardView(VORWbStandardView view) {
  camera_.SetStandardView(view);
  FitAll();
}

void VORWbView3D::resizeEvent(QResizeEvent* event) {
  camera_.SetViewport(size());
  QWidget::resizeEvent(event);
}

void VORWbView3D::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintScene(painter);
}

void VORWbView3D::PaintScene(QPainter& painter) {
  camera_.SetViewport(size());
  painter.fillRect(rect(), Background);
  if (scene_) {
    PaintGridSets(painter);
    PaintItems(painter);
  }
  PaintArrows(painter);
}

void VORWbView3D::PaintGridSets(QPainter& painter) {
  LabelCells cells(size());
  QFont font = painter.font();
  font.setPointSizeF(7.5);
  painter.setFont(font);
  std::vector<std::size_t> drawn;
  for (const VORWbSceneGridSet& set : scene_->GridSets()) {
    const bool selected = selected_.count(set.name) > 0;
    const std::size_t n = set.positions.size();
    if (n == 0) continue;
    // Every face is the same square moved along the axis, and the projection is linear: the
    // corners are projected once, and a face's centre is the origin plus its position times the
    // screen step of one millimetre.
    const QPointF origin = camera_.Project(set.origin);
    const QPointF step = camera_.Project(Add(set.origin, set.unit)) - origin;
    const QPointF corners[4] = {
        camera_.Project(Add(Add(set.origin, set.sideA), set.sideB)) - origin,
        camera_.Project(Add(Add(set.origin, set.sideA), set.sideB, -1.0)) - origin,
        camera_.Project(Add(Add(set.origin, set.sideA, -1.0), set.sideB, -1.0)) - origin,
        camera_.Project(Add(Add(set.origin, set.sideA, -1.0), set.sideB)) - origin,
    };
    // Faces that fall within a pixel or two of the face drawn before them would draw the same
    // lines again: only the first of such a run is drawn, and the origin face always is.
    drawn.clear();
    const double stepLength = std::hypot(step.x(), step.y());
    double lastDrawn = -std::numeric_limits<double>::infinity();
    // Faces whose square lies wholly outside the view are not drawn at all.
    double left = 0.0, right = 0.0, top = 0.0, bottom = 0.0;
    for (const QPointF& corner : corners) {
      left = std::min(left, corner.x());
      right = std::max(right, corner.x());
      top = std::min(top, corner.y());
      bottom = std::max(bottom, corner.y());
    }
    const double width = this->width(), height = this->height();
    for (std::size_t i = 0; i < n; ++i) {
      const QPointF centre = origin + set.positions[i] * step;
      if (centre.x() + right < 0.0 || centre.x() + left > width || centre.y() + bottom < 0.0 ||
          centre.y() + top > height)
        continue;
      const double along = set.positions[i] * stepLength;
      if (along - lastDrawn >= MergePixels || set.positions[i] == 0.0) {
        drawn.push_back(i);
        lastDrawn = along;
      }
    }
    // More faces than the eye can follow are thinned evenly (the origin face stays), so that a
    // repaint costs the same however many faces cross the view.
    if (drawn.size() > MaxDrawnFaces) {
      const std::size_t every = (drawn.size() + MaxDrawnFaces - 1) / MaxDrawnFaces;
      std::size_t kept = 0;
      for (std::size_t k = 0; k < drawn.size(); ++k)
        if (k % every == 0 || set.positions[drawn[k]] == 0.0) drawn[kept++] = drawn[k];
      drawn.resize(kept);
    }
    // Translucent fills are kept for grid sets whose faces the eye can tell apart; a dense grid
    // set is drawn as outlines, which also keeps a repaint of thousands of faces fast.
    const bool fill = drawn.size() <= FilledFaceLimit;
    painter.setRenderHint(QPainter::Antialiasing, drawn.size() <= SmoothFaceLimit);
    // Faces are parallel and ordered along the axis: drawing from the far end needs no sort.
    const bool farFirst = Dot(set.unit, camera_.Forward()) > 0.0;
    QPolygonF polygon(4);
    for (std::size_t k = 0; k < drawn.size(); ++k) {
      const std::size_t i = drawn[farFirst ? drawn.size() - 1 - k : k];
      const QPointF centre = origin + set.positions[i] * step;
      for (int c = 0; c < 4; ++c) polygon[c] = centre + corners[c];
      QColor colour = selected ? SelectedColour : SubsetColours[std::min<unsigned>(set.subsetOf[i], 2)];
      // A cosmetic pen of one pixel takes the rasteriser's fast path, which matters for squares
      // that reach far outside the view when zoomed in.
      QPen pen(colour, selected ? 2.0 : 1.0);
      pen.setCosmetic(true);
      painter.setPen(pen);
      if (fill || set.positions[i] == 0.0) {
        colour.setAlpha(set.positions[i] == 0.0 ? 90 : 45);
        painter.setBrush(colour);
      } else {
        painter.setBrush(Qt::NoBrush);
      }
      painter.drawPolygon(polygon);
    }
    painter.setPen(Normal);
    for (std::size_t i : drawn) {
      const QPointF anchor = origin + set.positions[i] * step + corners[0];
      if (cells.Take(anchor)) painter.drawText(anchor + QPointF(3, -3), QString::fromStdString(set.names[i]));
    }
  }
}

void VORWbView3D::PaintItems(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  QFont font = painter.font();
  font.setPointSizeF(8.5);
  painter.setFont(font);
  auto colourOf = [this](const std::string& name) {
    if (selected_.count(name)) return SelectedColour;
    if (picked_.count(name)) return PickedColour;
    return Normal;
  };
  // Planes first, points last: what is small stays visible on what is large.
  std::vector<const VORWbSceneItem*> order;
  for (VORWbItemKind kind : {VORWbItemKind::Plane, VORWbItemKind::Line, VORWbItemKind::AxisSystem, VORWbItemKind::Point})
    for (const VORWbSceneItem& item : scene_->Items())
      if (item.kind == kind) order.push_back(&item);
  for (const VORWbSceneItem* drawn : order) {
    const VORWbSceneItem& item = *drawn;
    const QColor colour = colourOf(item.name);
    const bool strong = colour != Normal;
    const QPointF o = camera_.Project(item.origin);
    QPointF labelAt = o;
    switch (item.kind) {
      case VORWbItemKind::Point:
        painter.setPen(QPen(colour, 1.5));
        painter.setBrush(colour);
        painter.drawEllipse(o, strong ? 4.5 : 3.5, strong ? 4.5 : 3.5);
        break;
      case VORWbItemKind::Line: {
        const QPointF a = camera_.Project(Add(item.origin, item.u, -1.0));
        const QPointF b = camera_.Project(Add(item.origin, item.u));
        painter.setPen(QPen(colour, strong ? 2.5 : 1.5, Qt::DashDotLine));
        painter.drawLine(a, b);
        labelAt = b;
        break;
      }
      case VORWbItemKind::Plane: {
        QPolygonF polygon;
        polygon << camera_.Project(Add(Add(item.origin, item.u), item.v))
                << camera_.Project(Add(Add(item.origin, item.u), item.v, -1.0))
                << camera_.Project(Add(Add(item.origin, item.u, -1.0), item.v, -1.0))
                << camera_.Project(Add(Add(item.origin, item.u, -1.0), item.v));
        QColor fill = colour;
        fill.setAlpha(strong ? 70 : 30);
        painter.setPen(QPen(colour, strong ? 2.0 : 1.0));
        painter.setBrush(fill);
        painter.drawPolygon(polygon);
        labelAt = polygon[0];
        break;
      }
      case VORWbItemKind::AxisSystem: {
        const QColor axes[] = {QColor(230, 80, 80), QColor(80, 200, 80), QColor(90, 130, 255)};
        const VORMathVector* vectors[] = {&item.u, &item.v, &item.w};
        for (int a = 0; a < 3; ++a) {
          painter.setPen(QPen(strong ? colour : axes[a], strong ? 2.5 : 1.8));
          painter.drawLine(o, camera_.Project(Add(item.origin, *vectors[a])));
        }
        break;
      }
    }
    painter.setPen(colour);
    painter.drawText(labelAt + QPointF(5, -5), QString::fromStdString(item.name));
    if (auto label = labels_.find(item.name); label != labels_.end()) {
      // The selector's label sits in a box below the feature's name.
      QFont bold = painter.font();
      bold.setBold(true);
      painter.save();
      painter.setFont(bold);
      const QString text = QString::fromStdString(label->second);
      QRectF box = painter.fontMetrics().boundingRect(text);
      // Left of a point (the arrow leaves it to the right), along a line where it is in view.
      const QPointF at = item.kind == VORWbItemKind::Line ? camera_.Project(Add(item.origin, item.u, 0.6)) : o;
      box.moveTopRight(at + QPointF(-8, 4));
      box.adjust(-3, -1, 3, 1);
      painter.setPen(PickedColour);
      painter.setBrush(QColor(20, 40, 60, 200));
      painter.drawRect(box);
      painter.drawText(box, Qt::AlignCenter, text);
      painter.restore();
    }
  }
}

void VORWbView3D::PaintArrows(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const VORManipulatorRegistry::Entry& entry : VORManipulatorRegistry::Live()) {
    const VORManipulatorRep& rep = entry.Rep();
    if (!rep.IsShown() || !rep.hasDirection) continue;
    const QColor colour = ArrowColour(rep.color);
    const QPointF base = camera_.Project(rep.position);
    QPointF tip = camera_.Project(Add(rep.position, rep.direction, 1.0 / camera_.Scale())) - base;
    const double length = std::hypot(tip.x(), tip.y());
    painter.setPen(QPen(colour, 3.0));
    painter.setBrush(colour);
    if (length < 0.05) {
      // The arrow points at the viewer or away from it: a circled dot or cross.
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(base, 10.0, 10.0);
      continue;
    }
    const QPointF unit = tip / length;
    tip = base + unit * ArrowPixels * std::max(0.35, length);
    const QPointF normal(-unit.y(), unit.x());
    QPolygonF head;
    head << tip << tip - unit * 14.0 + normal * 6.0 << tip - unit * 14.0 - normal * 6.0;
    // A dark rim keeps the arrow visible over faces of any colour.
    painter.setPen(QPen(QColor(10, 10, 10), 6.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(base, tip - unit * 12.0);
    painter.setPen(QPen(QColor(10, 10, 10), 2.5));
    painter.drawPolygon(head);
    painter.setPen(QPen(colour, 3.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(base, tip - unit * 12.0);
    painter.setPen(QPen(colour, 1.0));
    painter.drawPolygon(head);
    if (entry.surfacic) {
      // The translator style carries a square handle at its base.
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(QRectF(base - QPointF(5, 5), QSizeF(10, 10)));
    } else {
      painter.drawEllipse(base, 3.0, 3.0);
    }
  }
}

bool VORWbView3D::ArrowScreenPoint(QPointF& point) const {
  for (const VORManipulatorRegistry::Entry& entry : VORManipulatorRegistry::Live()) {
    const VORManipulatorRep& rep = entry.Rep();
    if (!rep.IsShown() || !rep.hasDirection) continue;
    const QPointF base = camera_.Project(rep.position);
    const QPointF tip = camera_.Project(Add(rep.position, rep.direction, 1.0 / camera_.Scale())) - base;
    const double length = std::hypot(tip.x(), tip.y());
    point = length < 0.05 ? base : base + tip / length * ArrowPixels * std::max(0.35, length) * 0.6;
    return true;
  }
  return false;
}

VORWbPick VORWbView3D::PickAt(QPointF p) const {
  VORWbPick pick;
  const double tolerance = PickTolerancePixels;
  for (const VORManipulatorRegistry::Entry& entry : VORManipulatorRegistry::Live()) {
    const VORManipulatorRep& rep = entry.Rep();
    if (!rep.IsShown() || !rep.hasDirection) continue;
    const QPointF base = camera_.Project(rep.position);
    QPointF tip = camera_.Project(Add(rep.position, rep.direction, 1.0 / camera_.Scale())) - base;
    const double length = std::hypot(tip.x(), tip.y());
    const double distance = length < 0.05 ? std::hypot(p.x() - base.x(), p.y() - base.y()) - 10.0
                                          : DistanceToSegment(p, base + tip / length * 10.0,
                                                              base + tip / length * ArrowPixels * std::max(0.35, length));
    if (distance <= tolerance) {
      pick.kind = VORWbPick::Kind::Arrow;
      return pick;
    }
  }
  if (!scene_) return pick;
  // Small things first: a point on a line or a plane is what the user aims at. Pass 0 looks for
  // points, pass 1 for lines and axis systems, pass 2 for planes and grid faces.
  double best = std::numeric_limits<double>::infinity();
  for (int pass = 0; pass < 3 && pick.kind == VORWbPick::Kind::Nothing; ++pass) {
    for (const VORWbSceneItem& item : scene_->Items()) {
      const QPointF o = camera_.Project(item.origin);
      double distance = std::numeric_limits<double>::infinity();
      if (pass == 0 && item.kind == VORWbItemKind::Point) {
        distance = std::hypot(p.x() - o.x(), p.y() - o.y());
      } else if (pass == 1 && item.kind == VORWbItemKind::Line) {
        distance = DistanceToSegment(p, camera_.Project(Add(item.origin, item.u, -1.0)),
                                     camera_.Project(Add(item.origin, item.u)));
      } else if (pass == 1 && item.kind == VORWbItemKind::AxisSystem) {
        for (const VORMathVector* axis : {&item.u, &item.v, &item.w})
          distance = std::min(distance, DistanceToSegment(p, o, camera_.Project(Add(item.origin, *axis))));
      } else if (pass == 2 && item.kind == VORWbItemKind::Plane) {
        const QPointF corners[4] = {camera_.Project(Add(Add(item.origin, item.u), item.v)),
                                    camera_.Project(Add(Add(item.origin, item.u), item.v, -1.0)),
                                    camera_.Project(Add(Add(item.origin, item.u, -1.0), item.v, -1.0)),
                                    camera_.Project(Add(Add(item.origin, item.u, -1.0), item.v))};
        // Among planes under the cursor the nearest to the viewer wins.
        if (InsideOrNear(p, corners, tolerance)) distance = camera_.Depth(item.origin) - 1e12;
      }
      if (distance < best && (distance <= tolerance || distance < -1e11)) {
        best = distance;
        pick.kind = VORWbPick::Kind::Feature;
        pick.name = item.name;
      }
    }
    if (pass == 2) {
      for (const VORWbSceneGridSet& set : scene_->GridSets()) {
        for (std::size_t i = 0; i < set.positions.size(); ++i) {
          const VORMathPoint centre = Add(set.origin, set.unit, set.positions[i]);
          const QPointF corners[4] = {camera_.Project(Add(Add(centre, set.sideA), set.sideB)),
                                      camera_.Project(Add(Add(centre, set.sideA), set.sideB, -1.0)),
                                      camera_.Project(Add(Add(centre, set.sideA, -1.0), set.sideB, -1.0)),
                                      camera_.Project(Add(Add(centre, set.sideA, -1.0), set.sideB))};
          if (!InsideOrNear(p, corners, tolerance)) continue;
          const double distance = camera_.Depth(centre) - 1e12;
          if (distance < best) {
            best = distance;
            pick.kind = VORWbPick::Kind::Feature;
            pick.name = set.name;
            pick.face = static_cast<int>(i);
          }
        }
      }
    }
  }
  return pick;
}

bool VORWbView3D::ScreenPointOf(const std::string& name, QPointF& point) const {
  if (!scene_) return false;
  for (const VORWbSceneItem& item : scene_->Items()) {
    if (item.name != name) continue;
    switch (item.kind) {
      case VORWbItemKind::Point: point = camera_.Project(item.origin); return true;
      case VORWbItemKind::Line: point = camera_.Project(Add(item.origin, item.u, 0.6)); return true;
      case VORWbItemKind::AxisSystem: point = camera_.Project(Add(item.origin, item.u, 0.6)); return true;
      case VORWbItemKind::Plane: point = camera_.Project(Add(Add(item.origin, item.u, 0.8), item.v, 0.8)); return true;
    }
  }
  return false;
}

void VORWbView3D::mousePressEvent(QMouseEvent* event) {
  pressPoint_ = lastPoint_ = event->position();
  dragButton_ = event->button();
  dragged_ = false;
}

void VORWbView3D::mouseMoveEvent(QMouseEvent* event) {
  if (dragButton_ == Qt::NoButton) return;
  const QPointF delta = event->position() - lastPoint_;
  lastPoint_ = event->position();
  if (!dragged_ && std::hypot(event->position().x() - pressPoint_.x(), event->position().y() - pressPoint_.y()) < 4.0)
    return;
  dragged_ = true;
  const bool pan = dragButton_ == Qt::MiddleButton ||
                   (dragButton_ == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier));
  if (pan) {
    camera_.Pan(delta.x(), delta.y());
  } else if (dragButton_ == Qt::LeftButton) {
    camera_.Orbit(delta.x(), delta.y());
  }
  update();
}

void VORWbView3D::mouseReleaseEvent(QMouseEvent* event) {
  const Qt::MouseButton button = dragButton_;
  dragButton_ = Qt::NoButton;
  if (dragged_ || button != Qt::LeftButton) return;
  const VORWbPick pick = PickAt(event->position());
  if (pick.kind == VORWbPick::Kind::Arrow) {
    emit ArrowClicked();
  } else if (pick.kind == VORWbPick::Kind::Feature) {
    emit FeatureClicked(QString::fromStdString(pick.name), pick.face);
  }
}

void VORWbView3D::wheelEvent(QWheelEvent* event) {
  const double steps = event->angleDelta().y() / 120.0;
  if (steps == 0.0) return;
  camera_.Zoom(std::pow(1.2, steps), event->position());
  update();
}
