#include "VORWbView3D.h"

#include "drawing/VORDrawingLayout.h"
#include "drawing/VORDrawingLength.h"
#include "runtime/VORLengthUnits.h"
#include "runtime/VORNumberText.h"

#include "VORWbFitZoom.h"
#include "VORWbGeometry.h"
#include "VORWbPicker.h"
#include "VORWbScene.h"
#include "features/VORGridSetFeature.h"
#include "services/VORSettings.h"
#include "zelui/VORManipulatorRegistry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string_view>

using namespace VORWb;

namespace {
constexpr double ArrowPixels = 70.0;
constexpr double TriadPixels = 26.0;
// Beyond this many points the view names only the picked and selected ones: thousands of names
// would bury each other (the hover, the tree and the status bar still name every point).
constexpr std::size_t MostNamedPoints = 1000;

const QColor Background(38, 44, 56);
const QColor Normal(200, 205, 215);
const QColor SelectedColour(255, 170, 40);
const QColor PickedColour(90, 220, 255);
const QColor HoverColour(255, 250, 120);

// The zooms are scanned for the one that keeps the small sets' bubbles below this many faces in
// all.
constexpr std::size_t ScanFaceLimit = 10000;

QColor ArrowColour(int index) {
  static const QColor palette[] = {QColor(255, 80, 50), QColor(60, 220, 90), QColor(255, 200, 40),
                                   QColor(240, 120, 255), QColor(235, 235, 235)};
  // The remainder of a negative index is negative or zero in C++, so negatives are caught before
  // the wrap; 7 wraps to entry 2.
  if (index < 0) return palette[0];
  return palette[index % 5];
}

// Where a text of that size may go around a point, best first: above right, below right, above
// left, below left, above, below, then farther out to the right and the left.
std::vector<QRectF> AroundPoint(QPointF p, QSizeF box, double gap) {
  using T = VORWbViewTexts;
  return {T::At(p + QPointF(gap, -gap), box, Qt::AlignLeft | Qt::AlignBottom),
          T::At(p + QPointF(gap, gap), box, Qt::AlignLeft | Qt::AlignTop),
          T::At(p + QPointF(-gap, -gap), box, Qt::AlignRight | Qt::AlignBottom),
          T::At(p + QPointF(-gap, gap), box, Qt::AlignRight | Qt::AlignTop),
          T::At(p + QPointF(0, -gap - 2), box, Qt::AlignHCenter | Qt::AlignBottom),
          T::At(p + QPointF(0, gap + 2), box, Qt::AlignHCenter | Qt::AlignTop),
          T::At(p + QPointF(3 * gap, -box.height() / 2), box, Qt::AlignLeft | Qt::AlignTop),
          T::At(p + QPointF(-3 * gap, -box.height() / 2), box, Qt::AlignRight | Qt::AlignTop),
          T::At(p + QPointF(gap, -gap - box.height() - 2), box, Qt::AlignLeft | Qt::AlignBottom),
          T::At(p + QPointF(gap, gap + box.height() + 2), box, Qt::AlignLeft | Qt::AlignTop)};
}
// Where a feature's name is drawn: beside a point or the axes' origin, past a line's end, at a
// plane's corner.
VORMathPoint LabelAnchor(const VORWbSceneItem& item) {
  switch (item.kind) {
    case VORWbItemKind::Line: return Add(item.origin, item.u);
    case VORWbItemKind::Plane: return Add(Add(item.origin, item.u), item.v);
    case VORWbItemKind::Point:
    case VORWbItemKind::AxisSystem: break;
  }
  return item.origin;
}

QSizeF NameBox(const QFontMetricsF& metrics, const std::string& name) {
  const QString text = QString::fromStdString(name);
  return QSizeF(std::ceil(metrics.horizontalAdvance(text)) + 4.0, std::ceil(metrics.height()));
}
// The drawn square of a plane, on the screen.
QPolygonF PlaneOutline(const VORWbCamera& camera, const VORWbSceneItem& item) {
  QPolygonF polygon;
  polygon << camera.Project(Add(Add(item.origin, item.u), item.v))
          << camera.Project(Add(Add(item.origin, item.u), item.v, -1.0))
          << camera.Project(Add(Add(item.origin, item.u, -1.0), item.v, -1.0))
          << camera.Project(Add(Add(item.origin, item.u, -1.0), item.v));
  return polygon;
}

}  // namespace

VORWbView3D::VORWbView3D(QWidget* parent) : QWidget(parent) {
  setObjectName("View3D");
  setMinimumSize(320, 240);
  // Moves without a button highlight what the mouse is over.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  camera_.SetStandardView(VORWbStandardView::Iso);
}

void VORWbView3D::SetScene(const VORWbScene* scene) {
  scene_ = scene;
  // What was under the mouse may be gone: then nothing is (the next move finds what is).
  bool still = hovered_.kind != VORWbPick::Kind::Feature;
  if (!still && scene_) {
    for (const VORWbSceneGridSet& set : scene_->GridSets())
      still |= set.name == hovered_.name && hovered_.face >= 0 && static_cast<std::size_t>(hovered_.face) < set.positions.size();
    for (const VORWbSceneItem& item : scene_->Items()) still |= item.name == hovered_.name && hovered_.face < 0;
  }
  if (!still) SetHovered(VORWbPick());
  // The first scene with content is framed; after that the user's camera stays.
  VORMathPoint low, high;
  if (!fitted_ && scene_ && scene_->Bounds(low, high)) {
    FitAll();
    fitted_ = true;
  }
  update();
}

void VORWbView3D::SetSelected(const std::set<std::string>& names) {
  // An unchanged value returns before update(), so a host may send the same state repeatedly
  // without causing repaints. The four setters below do the same.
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

void VORWbView3D::SetActiveGridSet(const std::string& name, VORWbGridState state) {
  if (name == activeGridSet_ && state == activeState_) return;
  activeGridSet_ = name;
  activeState_ = state;
  update();
}

void VORWbView3D::FitAll() {
  camera_.SetViewport(size());
  followFit_ = true;
  update();
  fittedCamera_ = camera_;
  if (!scene_ || scene_->Outline().empty()) return;
  const std::vector<VORMathPoint> outline = FitOutline();
  camera_.Fit(outline, FitMarginPixels);
  fittedCamera_ = camera_;
  // The plan's bubbles and chains past the grid lines and the features' names are part of what
  // is shown: the view zooms out until the model, its plan as laid out at that scale and the
  // names fit.
  struct Name {
    QPointF at;
    QSizeF box;
  };
  std::vector<Name> names;
  for (const VORWbSceneItem& item : scene_->Items())
    names.push_back({camera_.Project(LabelAnchor(item)), NameBox(texts_.Normal(), item.name)});
  const QPointF centre(width() / 2.0, height() / 2.0);
  const QRectF view(rect());
  double halfWidth = 0.0, halfHeight = 0.0;
  for (const VORMathPoint& point : outline) {
    const QPointF p = camera_.Project(point);
    halfWidth = std::max(halfWidth, std::fabs(p.x() - centre.x()));
    halfHeight = std::max(halfHeight, std::fabs(p.y() - centre.y()));
  }
  // Whether small sets want bubbles at all, and how many faces the plan has.
  bool wanted = false;
  std::size_t faces = 0;
  for (const VORWbSceneGridSet& set : scene_->GridSets()) {
    faces += set.positions.size();
    wanted = wanted || (set.positions.size() <= VORWbGridDrawing::SmallSetFaces &&
                        VORWbGridDrawing::BubblesPerFace(set.bubbles) > 0);
  }
  // How many pixels the picture reaches past the view's sides (at most) zoomed by zoom, and how
  // many bubbles of the small sets its plan leaves out.
  const bool scan = wanted && faces <= ScanFaceLimit;
  auto trial = [&](double zoom) {
    VORWbFitZoom::Try at;
    at.overflow = std::max(2.0 * halfWidth * zoom - (width() - 8.0), 2.0 * halfHeight * zoom - (height() - 8.0));
    VORWbCamera zoomed = camera_;
    zoomed.Zoom(zoom, centre);
    const VORWbPlan laidOut = Plan(zoomed);
    const VORDrawing& plan = laidOut.drawing;
    if (!plan.Empty()) {
      const QRectF box = VORWbGridDrawing::ScreenBox(zoomed, plan.bounds);
      at.overflow = std::max({at.overflow, 4.0 - box.left(), 4.0 - box.top(), box.right() - (width() - 4.0),
                              box.bottom() - (height() - 4.0)});
      // Bubbles squeezed into one row count as over, unless the small sets' bubbles are counted:
      // zooming out may give room for both rows.
      if (plan.oneRow && !scan) at.overflow = std::max(at.overflow, 1.0);
      at.aim = zoom * ScaleToFit(zoomed, plan, centre);
    } else {
      at.aim = zoom;
    }
    // The model alone scales with the zoom.
    const double room = std::min((width() - 9.0) / std::max(2.0 * halfWidth * zoom, 1e-9),
                                 (height() - 9.0) / std::max(2.0 * halfHeight * zoom, 1e-9));
    at.aim = std::min(at.aim, zoom * room);
    // A name without one of its places inside the view counts as a pixel over.
    for (const Name& name : names) {
      bool inside = false;
      for (const QRectF& candidate : AroundPoint(centre + (name.at - centre) * zoom, name.box, 7.0))
        inside = inside || view.contains(candidate);
      if (!inside) at.overflow = std::max(at.overflow, 1.0);
    }
    at.missing = laidOut.missing;
    at.smaller = laidOut.smaller;
    return at;
  };
  // The texts keep their size, so that a picture too small for them is not shrunk past a tenth of
  // the fitted one (a plan's lines may run far past the faces it frames, where a set crosses the
  // others at a slant). Zooms are scanned for the one that keeps the small sets' bubbles unless the
  // sets are so large that laying them out some thirty times would be felt.
  const double fits = VORWbFitZoom::Find(MinimumFitZoom, scan, trial);
  if (fits < 1.0) camera_.Zoom(fits, centre);
  fittedCamera_ = camera_;
}

std::vector<VORMathPoint> VORWbView3D::FitOutline() const {
  const std::vector<VORWbSceneGridSet>& sets = scene_->GridSets();
  std::vector<bool> edgeOn(sets.size(), false);
  bool plan = false;
  for (std::size_t i = 0; i < sets.size(); ++i) {
    edgeOn[i] = !sets[i].positions.empty() && VORWbGridDrawing::IsEdgeOn(camera_, sets[i]);
    plan = plan || edgeOn[i];
  }
  if (!plan) return scene_->Outline();
  // A grid set seen edge-on is drawn as a plan: where it crosses another, its lines run across
  // the field the sets' faces span, not over its faces' squares, which reach far past the field
  // where the other set is longer. The plan frames that span (its bubbles and chains are fitted
  // with the layout); a set crossing none runs its lines over its squares, which it frames.
  // Lines and planes, drawn at a size of the whole scene's, are framed by their points: they
  // may run on past the view's sides, as the endless things they stand for.
  std::vector<VORMathPoint> points;
  for (const VORWbSceneItem& item : scene_->Items()) {
    points.push_back(item.origin);
    if (item.kind == VORWbItemKind::AxisSystem)
      for (const VORMathVector* axis : {&item.u, &item.v, &item.w}) points.push_back(Add(item.origin, *axis));
  }
  const auto crosses = [&](std::size_t i) {
    for (std::size_t j = 0; j < sets.size(); ++j)
      if (j != i && edgeOn[j] && Cross(sets[i].unit, sets[j].unit).Norm() > VORDrawingLayout::CrossingSine) return true;
    return false;
  };
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const VORWbSceneGridSet& set = sets[i];
    if (set.positions.empty()) continue;
    points.push_back(set.origin);
    const bool acrossAField = edgeOn[i] && crosses(i);
    for (double position : {set.positions.front(), set.positions.back()}) {
      if (acrossAField) {
        points.push_back(Add(set.origin, set.unit, position));
      } else {
        const auto corners = set.square.Corners(position);
        points.insert(points.end(), corners.begin(), corners.end());
      }
    }
  }
  return points;
}

double VORWbView3D::ScaleToFit(const VORWbCamera& camera, const VORDrawing& plan, QPointF centre) const {
  // The fields scale about the centre; what the plan draws past them (bubbles, chains) keeps its
  // size in pixels. A pixel more than the fit asks for is kept from each side.
  VORDrawingBox fields;
  for (const VORDrawingField& field : plan.fields) fields.Add(field.box);
  const QRectF field = VORWbGridDrawing::ScreenBox(camera, fields), drawn = VORWbGridDrawing::ScreenBox(camera, plan.bounds);
  const double inset = 5.0;
  double scale = std::numeric_limits<double>::infinity(), nearest = scale;
  const auto side = [&](double reach, double room) {
    if (reach <= 1e-9) return;
    scale = std::min(scale, std::max(room, 0.0) / reach);
    nearest = std::min(nearest, reach);
  };
  side(centre.x() - field.left(), centre.x() - inset - (field.left() - drawn.left()));
  side(field.right() - centre.x(), width() - inset - centre.x() - (drawn.right() - field.right()));
  side(centre.y() - field.top(), centre.y() - inset - (field.top() - drawn.top()));
  side(field.bottom() - centre.y(), height() - inset - centre.y() - (drawn.bottom() - field.bottom()));
  // Bubbles kept to one row want room for a second, which a fit gives them where it can: the
  // room past the field grows as the field shrinks.
  if (plan.oneRow && std::isfinite(nearest)) scale = std::min(scale, 1.0 - plan.rowShortfall / nearest);
  return std::isfinite(scale) ? scale : 1.0;
}

bool VORWbView3D::CameraAsFitted() const {
  // Anything that moved the camera since the fit (a drag, the wheel, a reference gone to) makes
  // the camera the user's.
  const VORWbCamera& f = fittedCamera_;
  // Exact comparison of doubles works because fittedCamera_ is a plain copy of camera_: without a
  // move the values are identical. followFit_ alone would not do, since Camera() hands out a
  // reference through which callers can move the camera unnoticed.
  return followFit_ && f.Scale() == camera_.Scale() && f.Target().x == camera_.Target().x &&
         f.Target().y == camera_.Target().y && f.Target().z == camera_.Target().z &&
         f.Forward().x == camera_.Forward().x && f.Forward().y == camera_.Forward().y &&
         f.Forward().z == camera_.Forward().z;
}

void VORWbView3D::SetStandardView(VORWbStandardView view) {
  camera_.SetStandardView(view);
  standardView_ = view;
  FitAll();
}

void VORWbView3D::resizeEvent(QResizeEvent* event) {
  // Until the user moves the camera the picture stays fitted (a document opened before the
  // window has its size, a panel docked in); after that the centre and what was in view stay.
  const bool fitted = CameraAsFitted();
  camera_.Resize(size());
  if (fitted) FitAll();
  QWidget::resizeEvent(event);
}

void VORWbView3D::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintScene(painter);
}

void VORWbView3D::PaintScene(QPainter& painter) {
  camera_.Resize(size());
  painter.fillRect(rect(), Background);
  texts_.Reset(QRectF(rect()));
  AddObstacles();
  if (scene_) {
    PaintGridSets(painter);
    PaintItems(painter);
    PaintHovered(painter);
  }
  if (preview_) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(PickedColour, 2.0, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(camera_.Project(*preview_), 8.0, 8.0);
  }
  PaintArrows(painter);
  // The triad is drawn under the texts: a bubble may sit over it, and the view need not give up
  // a corner for it.
  PaintTriad(painter);
  texts_.PlaceAndPaint(painter);
}

void VORWbView3D::SetPreviewPoint(const std::optional<VORMathPoint>& point) {
  preview_ = point;
  update();
}

void VORWbView3D::AddObstacles() {
  VORWbLabelLayout& layout = texts_.Layout();
  // The arrows: a chain of small squares along the shaft and the head, so that texts may come
  // close to a slanted arrow.
  for (const VORManipulatorRegistry::Entry& entry : VORManipulatorRegistry::Live()) {
    const VORManipulatorRep& rep = entry.Rep();
    if (!rep.IsShown() || !rep.hasDirection) continue;
    const QPointF base = camera_.Project(rep.position);
    // One model length of 1 / Scale covers one pixel when seen side on, so for a unit direction
    // the length of tip tells how much the view foreshortens the arrow: 1 across the picture, 0
    // along the line of sight. A length of 0.5 draws 35 pixels; 0.2 is raised to 0.35 and draws
    // 24.5. PaintArrows, ArrowScreenPoint and PickAt repeat this calculation, and all four must
    // change together.
    const QPointF tip = camera_.Project(Add(rep.position, rep.direction, 1.0 / camera_.Scale())) - base;
    const double length = std::hypot(tip.x(), tip.y());
    if (length < 0.05) {
      // An end-on arrow is drawn as a circle of radius 10 with a 3 pixel pen, reaching 11.5
      // pixels, so a half side of 12 covers it. Leaving here also avoids dividing by a length near
      // zero below.
      layout.AddObstacle(QRectF(base - QPointF(12, 12), QSizeF(24, 24)));
      continue;
    }
    const QPointF end = base + tip / length * ArrowPixels * std::max(0.35, length);
    // Thirteen squares, 14 pixels wide, sit at most about 6 pixels apart on a 70 pixel arrow, so
    // they overlap and leave no gap for a text.
    const int pieces = 12;
    for (int k = 0; k <= pieces; ++k) {
      const QPointF at = base + (end - base) * (static_cast<double>(k) / pieces);
      layout.AddObstacle(QRectF(at - QPointF(7, 7), QSizeF(14, 14)));
    }
  }
  if (!scene_) return;
  for (const VORWbSceneItem& item : scene_->Items()) {
    if (item.kind != VORWbItemKind::Point) continue;
    const QPointF o = camera_.Project(item.origin);
    // The half sides follow the dots in PaintItems: radius 4.5 or 3.5 plus half of a 1.5 pixel pen
    // gives 5.25 or 4.25. Enlarging the dots there means enlarging these too.
    const double half = picked_.count(item.name) || selected_.count(item.name) ? 6.0 : 4.5;
    layout.AddObstacle(QRectF(o - QPointF(half, half), QSizeF(2 * half, 2 * half)));
  }
}

QRectF VORWbView3D::TriadRect() const { return QRectF(6, height() - 76, 70, 70); }

void VORWbView3D::PaintTriad(QPainter& painter) {
  // The model's axes as the camera turns them, in the lower left corner.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QRectF box = TriadRect();
  const QPointF centre = box.center() + QPointF(-4, 6);
  const QColor colours[] = {QColor(230, 80, 80), QColor(80, 200, 80), QColor(90, 130, 255)};
  const char* names[] = {"X", "Y", "Z"};
  const VORMathVector axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  QFont font = painter.font();
  font.setPointSizeF(7.5);
  font.setBold(true);
  painter.setFont(font);
  for (int a = 0; a < 3; ++a) {
    // Only the camera's Right and Up enter, so panning and zooming leave the triad alone. Up is
    // negated because the widget's y grows downwards.
    const QPointF tip = centre + QPointF(Dot(axes[a], camera_.Right()), -Dot(axes[a], camera_.Up())) * TriadPixels;
    painter.setPen(QPen(colours[a], 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, tip);
    const QPointF away = tip - centre;
    const double length = std::hypot(away.x(), away.y());
    // The letter goes 7 pixels beyond the tip. An axis along the line of sight has no usable
    // direction on screen, so its letter takes a fixed place beside the centre, shifted by 6
    // pixels per axis.
    const QPointF at = length > 3.0 ? tip + away / length * 7.0 : centre + QPointF(7 + 6 * a, -7);
    painter.drawText(QRectF(at - QPointF(6, 6), QSizeF(12, 12)), Qt::AlignCenter, names[a]);
  }
  painter.restore();
}

VORWbGridLook VORWbView3D::LookOf(const std::string& gridSet) const {
  VORWbGridLook look;
  look.unit = VORSettings::Current().unit;
  const bool active = !activeGridSet_.empty() && gridSet == activeGridSet_;
  look.state = active ? activeState_ : selected_.count(gridSet) ? VORWbGridState::Selected : VORWbGridState::Normal;
  return look;
}

VORWbPlan VORWbView3D::Plan(const VORWbCamera& camera) const {
  if (!scene_) return VORWbPlan();
  return VORWbGridDrawing::Plan(camera, scene_->GridSets(), VORSettings::Current().unit, activeGridSet_, planMetrics_);
}

void VORWbView3D::PaintGridSets(QPainter& painter) {
  for (const VORWbSceneGridSet& set : scene_->GridSets()) {
    VORWbGridLook look = LookOf(set.name);
    // The grid set under the command always shows its chain; the others as the document says.
    look.dimensions = set.name == activeGridSet_ || set.dimensions;
    VORWbGridDrawing::Paint(painter, camera_, set, look, texts_);
  }
  VORWbGridDrawing::PaintPlan(painter, camera_, Plan(camera_), [this](const std::string& set) { return LookOf(set); },
                              texts_, drawnLines_);
}

void VORWbView3D::PaintItems(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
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
  const bool namesEveryPoint =
      std::count_if(order.begin(), order.end(), [](const VORWbSceneItem* item) { return item->kind == VORWbItemKind::Point; }) <=
      static_cast<std::ptrdiff_t>(MostNamedPoints);
  for (const VORWbSceneItem* drawn : order) {
    const VORWbSceneItem& item = *drawn;
    const QColor colour = colourOf(item.name);
    const bool strong = colour != Normal;
    const QPointF o = camera_.Project(item.origin);
    const QPointF labelAt = camera_.Project(LabelAnchor(item));
    switch (item.kind) {
      case VORWbItemKind::Point: {
        const QImage& dot = PointDot(colour, strong ? 4.5 : 3.5, painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
        const QSizeF size = dot.deviceIndependentSize();
        painter.drawImage(o - QPointF(size.width() / 2.0, size.height() / 2.0), dot);
        break;
      }
      case VORWbItemKind::Line: {
        const QPointF a = camera_.Project(Add(item.origin, item.u, -1.0));
        const QPointF b = camera_.Project(Add(item.origin, item.u));
        painter.setPen(QPen(colour, strong ? 2.5 : 1.5, Qt::DashDotLine));
        painter.drawLine(a, b);
        break;
      }
      case VORWbItemKind::Plane: {
        const QPolygonF polygon = PlaneOutline(camera_, item);
        QColor fill = colour;
        fill.setAlpha(strong ? 70 : 30);
        painter.setPen(QPen(colour, strong ? 2.0 : 1.0));
        painter.setBrush(fill);
        painter.drawPolygon(polygon);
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
    if (item.kind != VORWbItemKind::Point || namesEveryPoint || strong) {
      const QString name = QString::fromStdString(item.name);
      const QSizeF nameBox = NameBox(texts_.Normal(), item.name);
      texts_.Add({VORWbTextKind::Feature, name, item.name, colour, labelAt},
                 VORWbTextBand::Priority(VORWbTextBand::Feature, strong ? 0 : 1), AroundPoint(labelAt, nameBox, 7.0));
    }
    if (auto label = labels_.find(item.name); label != labels_.end()) {
      // The selector's label sits in a box beside the feature: left of a point (the arrow leaves
      // it to the right), along a line within the model, short of the bubbles past its ends.
      const QString text = QString::fromStdString(label->second);
      const QSizeF box(std::ceil(texts_.Tag().horizontalAdvance(text)) + 8.0, std::ceil(texts_.Tag().height()) + 2.0);
      const QPointF at = item.kind == VORWbItemKind::Line ? camera_.Project(Add(item.origin, item.u, 0.3)) : o;
      std::vector<QRectF> candidates = {VORWbViewTexts::At(at + QPointF(-8, 4), box, Qt::AlignRight | Qt::AlignTop),
                                        VORWbViewTexts::At(at + QPointF(-8, -4), box, Qt::AlignRight | Qt::AlignBottom)};
      for (const QRectF& around : AroundPoint(at, box, 8.0)) candidates.push_back(around);
      candidates.push_back(VORWbViewTexts::At(at + QPointF(-8, 8 + box.height()), box, Qt::AlignRight | Qt::AlignTop));
      candidates.push_back(VORWbViewTexts::At(at + QPointF(-8, -8 - box.height()), box, Qt::AlignRight | Qt::AlignBottom));
      texts_.Add({VORWbTextKind::Tag, text, item.name, PickedColour, at}, VORWbTextBand::Priority(VORWbTextBand::Tag),
                 std::move(candidates));
    }
  }
}

const QImage& VORWbView3D::PointDot(const QColor& colour, double radius, qreal pixelRatio) {
  const auto key = std::make_tuple(colour.rgba(), static_cast<int>(radius * 10.0), static_cast<int>(pixelRatio * 100.0));
  auto found = dots_.find(key);
  if (found != dots_.end()) return found->second;
  // The pen of width 1.5 reaches 0.75 past the radius; a pixel more keeps the rim's smoothing.
  const double side = 2.0 * (radius + 0.75) + 2.0;
  QImage dot(QSize(static_cast<int>(std::ceil(side * pixelRatio)), static_cast<int>(std::ceil(side * pixelRatio))),
             QImage::Format_ARGB32_Premultiplied);
  dot.setDevicePixelRatio(pixelRatio);
  dot.fill(Qt::transparent);
  QPainter painter(&dot);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(colour, 1.5));
  painter.setBrush(colour);
  painter.drawEllipse(QPointF(side / 2.0, side / 2.0), radius, radius);
  painter.end();
  return dots_.emplace(key, std::move(dot)).first->second;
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
    // Set anew for each arrow, because the end-on and surfacic branches leave the painter without
    // a brush.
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
    // The shaft ends 12 pixels short of the tip, overlapping the 14 pixel head by 2. Run to the
    // tip, its thick round end would blunt the point.
    painter.drawLine(base, tip - unit * 12.0);
    painter.setPen(QPen(QColor(10, 10, 10), 2.5));
    painter.drawPolygon(head);
    // This second pass must follow the dark one: a 3 pixel line over a 6 pixel line leaves 1.5
    // pixels of rim on each side.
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
    // Reports the first shown arrow only. Six tenths along falls on the part PickAt accepts, which
    // starts 10 pixels from the base: even the shortest arrow, 24.5 pixels, gives 14.7.
    point = length < 0.05 ? base : base + tip / length * ArrowPixels * std::max(0.35, length) * 0.6;
    return true;
  }
  return false;
}

VORWbPick VORWbView3D::PickAt(QPointF p) const {
  return VORWbPicker::At(camera_, scene_, texts_.Drawn(), p, PickTolerancePixels, ArrowPixels);
}

bool VORWbView3D::ScreenPointOf(const std::string& name, QPointF& point) const {
  if (!scene_) return false;
  for (const VORWbSceneItem& item : scene_->Items()) {
    if (item.name != name) continue;
    switch (item.kind) {
      case VORWbItemKind::Point: point = camera_.Project(item.origin); return true;
      // The factors below 1 keep the spot on the drawn figure but away from its origin, where a
      // point feature would win the pick.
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
  if (dragButton_ == Qt::NoButton) {
    SetHovered(PickAt(event->position()));
    return;
  }
  const QPointF delta = event->position() - lastPoint_;
  lastPoint_ = event->position();
  if (!dragged_ && std::hypot(event->position().x() - pressPoint_.x(), event->position().y() - pressPoint_.y()) < 4.0)
    return;
  if (!dragged_) SetHovered(VORWbPick());  // the picture moves away under the mouse
  dragged_ = true;
  const bool pan = dragButton_ == Qt::MiddleButton ||
                   (dragButton_ == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier));
  if (pan) {
    camera_.Pan(delta.x(), delta.y());
    followFit_ = false;
  } else if (dragButton_ == Qt::LeftButton) {
    camera_.Orbit(delta.x(), delta.y());
    followFit_ = false;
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
  followFit_ = false;
  update();
  SetHovered(PickAt(event->position()));
}

void VORWbView3D::leaveEvent(QEvent* event) {
  SetHovered(VORWbPick());
  QWidget::leaveEvent(event);
}

void VORWbView3D::SetHovered(const VORWbPick& pick) {
  if (pick.kind == hovered_.kind && pick.name == hovered_.name && pick.face == hovered_.face) return;
  hovered_ = pick;
  update();
  emit HoverChanged(HoverText());
}

QString VORWbView3D::HoverText(bool full) const {
  switch (hovered_.kind) {
    case VORWbPick::Kind::Nothing: return QString();
    case VORWbPick::Kind::Arrow: return tr("Direction arrow: click to reverse the direction");
    case VORWbPick::Kind::Feature: break;
  }
  const QString name = QString::fromStdString(hovered_.name);
  if (hovered_.face < 0 || !scene_) return name;
  for (const VORWbSceneGridSet& set : scene_->GridSets()) {
    if (set.name != hovered_.name) continue;
    const auto face = static_cast<std::size_t>(hovered_.face);
    if (face >= set.positions.size()) break;
    const std::string& unit = VORSettings::Current().unit;
    return tr("Face %1 of %2 at %3 %4")
        .arg(QString::fromStdString(set.names[face]), name,
             QString::fromStdString(full ? VORNumberText::Shortest(set.positions[face] / VORLengthUnits::MillimetresPer(unit).value_or(1.0))
                                         : VORDrawingLength::Text(set.positions[face], unit)),
             QString::fromStdString(unit));
  }
  return name;
}

void VORWbView3D::PaintHovered(QPainter& painter) {
  if (hovered_.kind != VORWbPick::Kind::Feature) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  QPen pen(HoverColour, 3.0);
  pen.setCosmetic(true);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  if (hovered_.face >= 0) {
    for (const VORWbSceneGridSet& set : scene_->GridSets()) {
      const auto face = static_cast<std::size_t>(hovered_.face);
      if (set.name != hovered_.name || face >= set.positions.size()) continue;
      QPointF corners[4];
      VORWbPicker::FaceCorners(camera_, set, corners);
      const QPointF centre = camera_.Project(Add(set.origin, set.unit, set.positions[face]));
      QPolygonF polygon;
      for (const QPointF& corner : corners) polygon << centre + corner;
      QColor fill = HoverColour;
      fill.setAlpha(60);
      painter.setBrush(fill);
      painter.drawPolygon(polygon);
    }
    painter.restore();
    return;
  }
  for (const VORWbSceneItem& item : scene_->Items()) {
    if (item.name != hovered_.name) continue;
    const QPointF o = camera_.Project(item.origin);
    switch (item.kind) {
      case VORWbItemKind::Point: painter.drawEllipse(o, 6.0, 6.0); break;
      case VORWbItemKind::Line:
        painter.drawLine(camera_.Project(Add(item.origin, item.u, -1.0)), camera_.Project(Add(item.origin, item.u)));
        break;
      case VORWbItemKind::Plane: {
        const QPolygonF polygon = PlaneOutline(camera_, item);
        painter.drawPolygon(polygon);
        break;
      }
      case VORWbItemKind::AxisSystem:
        for (const VORMathVector* axis : {&item.u, &item.v, &item.w}) painter.drawLine(o, camera_.Project(Add(item.origin, *axis)));
        break;
    }
  }
  painter.restore();
}
