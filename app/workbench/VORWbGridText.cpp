/*
 * Translates between places in the 3D view and grid references, both ways. From the cursor,
 * VORWbCursorReferences filters the view's mouse moves, PointUnder turns the pixel into a model
 * point and ReferencesAt words the nearest faces for the label. From typed text, GoTo resolves the
 * reference, pans the camera to it and hands the point to VORWbReferenceMark, an overlay child of
 * the view that projects its stored point anew at each paint.
 */
#include "VORWbGridText.h"

#include "VORPlane.h"
#include "VORIZELPoint.h"
#include "VORWbView3D.h"
#include "features/VORDocument.h"
#include "features/VORGridFaceObject.h"
#include "features/VORGridSetFeature.h"
#include "gridtext/VORGridReferences.h"
#include "gridtext/VORGridTextLength.h"
#include "services/VORSettings.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

double Dot(const VORMathVector& a, const VORMathVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
VORMathVector Between(const VORMathPoint& from, const VORMathPoint& to) {
  return {to.x - from.x, to.y - from.y, to.z - from.z};
}
VORMathPoint Along(const VORMathPoint& p, const VORMathVector& v, double t) {
  return {p.x + t * v.x, p.y + t * v.y, p.z + t * v.z};
}

// Where the line of sight through seen meets the plane (origin, normal); false when it runs
// along the plane.
bool MeetPlane(const VORMathPoint& seen, const VORMathVector& sight, const VORMathPoint& origin,
               const VORMathVector& normal, VORMathPoint& point) {
  // The distance along the sight is (origin - seen).normal / sight.normal. From (0,0,10) looking
  // along (0,0,-1) at the plane z = 0 that is -10 / -1 = 10, which gives (0,0,0). The negated
  // comparison also turns away NaN. A negative distance is accepted, as the sight counts as a
  // whole line.
  const double across = Dot(sight, normal);
  if (!(std::fabs(across) > 1e-9) || !std::isfinite(across)) return false;
  point = Along(seen, sight, Dot(Between(seen, origin), normal) / across);
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

// Millimetres shown in the unit in force, with its symbol.
struct ShownUnit {
  // symbol must stay declared before millimetres, whose initialiser reads it.
  std::string symbol = VORSettings::Current().unit;
  double millimetres = VORGridTextLength::MillimetresPerUnit(symbol).value_or(1.0);
  std::string Signed(double value) const { return VORGridTextLength::Signed(value / millimetres) + " " + symbol; }
  std::string Number(double value) const { return VORGridTextLength::Rounded(value / millimetres); }
};

}  // namespace

namespace VORWbGridText {

// The pixel is first taken to a point in the view's plane through the camera's target, then moved
// along the sight onto what was picked. When nothing usable is picked, or the picked plane is seen
// edge-on, it moves to the plane through the model's origin instead; that last step needs Forward
// to have length 1.
VORMathPoint PointUnder(VORWbView3D& view, QPointF position) {
  const VORWbCamera& c = view.Camera();
  const double scale = c.Scale() > 0.0 ? c.Scale() : 1.0;
  // Pixels from the viewport's centre divided by the scale: in a view 800 wide at scale 2, x = 500
  // lies 50 along Right. Screen y grows downwards, so the vertical difference is taken the other
  // way round.
  const VORMathPoint seen = Along(Along(c.Target(), c.Right(), (position.x() - c.Viewport().width() / 2.0) / scale),
                                  c.Up(), (c.Viewport().height() / 2.0 - position.y()) / scale);
  const VORMathVector& sight = c.Forward();
  const VORWbPick pick = view.PickAt(position);
  if (pick.kind == VORWbPick::Kind::Feature && VORDocument::Current()) {
    VORFeature_var feature = VORDocument::Current()->Find(pick.name);
    VORMathPoint point;
    if (VORGridSetFeature_var gridSet = feature; gridSet && pick.face >= 0 &&
                                                 static_cast<std::size_t>(pick.face) < gridSet->Table().Size()) {
      VORMathPoint centre;
      VORMathVector normal;
      double half = 0.0;
      if (gridSet->FaceObject(static_cast<std::size_t>(pick.face))->GetPlacement(centre, normal, half) >= 0 &&
          MeetPlane(seen, sight, centre, normal, point))
        return point;
    } else if (VORIZELPoint_var place = feature) {
      // A picked point gives its own coordinates, so the cursor snaps to it.
      if (place->GetCoordinates(point.x, point.y, point.z) >= 0) return point;
    } else if (VORPlane_var plane = feature) {
      VORMathPoint origin;
      VORMathVector normal;
      if (plane->GetOriginAndVector(origin, normal) >= 0 && MeetPlane(seen, sight, origin, normal, point)) return point;
    }
  }
  // The plane of the view through the origin: the line of sight is perpendicular to it.
  return Along(seen, sight, -Dot(Between(VORMathPoint(), seen), sight));
}

QString ReferencesAt(const VORDocument& document, const VORMathPoint& point) {
  const ShownUnit unit;
  const auto references = VORGridReferences::Of(document);
  QStringList parts;
  for (const VORGridNearest& nearest : references->Where(point)) {
    // Sets without faces or a placement have no offset to show. If none remain the text is empty.
    if (!nearest.hasFaces || !nearest.placed) continue;
    parts << QString::fromStdString(nearest.gridSet + ": " + nearest.face + " " + unit.Signed(nearest.offset));
  }
  return parts.join("    ");
}

bool GoTo(VORWbView3D& view, const VORDocument& document, const QString& reference, QString& message) {
  // A blank reference counts as success: it removes the mark and leaves the camera where it is.
  if (reference.trimmed().isEmpty()) {
    VORWbReferenceMark::Of(view).Clear();
    message.clear();
    return true;
  }
  const auto references = VORGridReferences::Of(document);
  VORGridLocation location;
  VORGridTextError error;
  // On failure the camera and any earlier mark stay as they were; only message changes.
  if (!references->Resolve(reference.toStdString(), location, error)) {
    message = QString::fromStdString(error.Describe());
    return false;
  }
  if (!location.placed) {
    message = QString::fromStdString("grid set " + location.gridSet + " has no usable origin or direction");
    return false;
  }
  VORWbCamera& camera = view.Camera();
  const QPointF shown = camera.Project(location.point);
  // The pan is the centre minus the point's present pixel: shown at (500, 200) in an 800 by 600
  // view, it is (-100, 100).
  camera.Pan(camera.Viewport().width() / 2.0 - shown.x(), camera.Viewport().height() / 2.0 - shown.y());
  VORWbReferenceMark::Of(view).Set(location.point, reference.trimmed());
  view.update();
  const ShownUnit unit;
  const VORMathPoint& p = location.point;
  message = reference + QString::fromStdString(": " + location.gridSet + ", position " + unit.Number(location.position) +
                                               " " + unit.symbol + ", point (" + unit.Number(p.x) + ", " +
                                               unit.Number(p.y) + ", " + unit.Number(p.z) + ") " + unit.symbol);
  return true;
}

}  // namespace VORWbGridText

// Finds the view's mark or creates it on first use, so callers share one. The view owns it as its
// parent.
VORWbReferenceMark& VORWbReferenceMark::Of(VORWbView3D& view) {
  if (auto* mark = view.findChild<VORWbReferenceMark*>(QString(), Qt::FindDirectChildrenOnly)) return *mark;
  return *new VORWbReferenceMark(view);
}

VORWbReferenceMark::VORWbReferenceMark(VORWbView3D& view) : QWidget(&view), view_(view) {
  setObjectName("ReferenceMark");
  // The mark covers the whole view, so mouse events must pass through it for the view to stay
  // usable.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(view.rect());
  view.installEventFilter(this);
  hide();
}

void VORWbReferenceMark::Set(const VORMathPoint& point, const QString& text) {
  point_ = point;
  text_ = text;
  set_ = true;
  show();
  raise();
  update();
}

void VORWbReferenceMark::Clear() {
  set_ = false;
  hide();
}

bool VORWbReferenceMark::eventFilter(QObject* watched, QEvent* event) {
  // Qt does not resize a child with its parent. Keeping both rectangles equal lets paintEvent use
  // the camera's pixels as its own.
  if (watched == &view_ && event->type() == QEvent::Resize) setGeometry(view_.rect());
  return QWidget::eventFilter(watched, event);
}

void VORWbReferenceMark::paintEvent(QPaintEvent*) {
  if (!set_) return;
  // The view's camera as it is now: the mark follows orbits, pans and zooms.
  const QPointF at = view_.Camera().Project(point_);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor colour(255, 96, 64);
  painter.setPen(QPen(colour, 2.0));
  painter.drawEllipse(at, 7.0, 7.0);
  // The four strokes run from 4 to 13 pixels out, crossing the circle at 7 and leaving the centre
  // open.
  painter.drawLine(at - QPointF(13, 0), at - QPointF(4, 0));
  painter.drawLine(at + QPointF(4, 0), at + QPointF(13, 0));
  painter.drawLine(at - QPointF(0, 13), at - QPointF(0, 4));
  painter.drawLine(at + QPointF(0, 4), at + QPointF(0, 13));
  painter.drawText(at + QPointF(12, -10), text_);
}

VORWbCursorReferences::VORWbCursorReferences(VORWbView3D* view, QLabel* label)
    : QObject(view), view_(view), label_(label) {
  // Without tracking, Qt sends moves only while a button is held, and those are the ones the
  // filter ignores.
  view_->setMouseTracking(true);
  view_->installEventFilter(this);
}

bool VORWbCursorReferences::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::MouseMove && VORDocument::Current()) {
    const auto* move = static_cast<QMouseEvent*>(event);
    // During a drag the label keeps its last text, and no pick is made for each move.
    if (move->buttons() == Qt::NoButton)
      label_->setText(VORWbGridText::ReferencesAt(*VORDocument::Current(),
                                                  VORWbGridText::PointUnder(*view_, move->position())));
  } else if (watched == view_ && event->type() == QEvent::Leave) {
    label_->clear();
  }
  return QObject::eventFilter(watched, event);
}
