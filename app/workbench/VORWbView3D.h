// VORWbView3D: the 3D view, drawn with QPainter. Left drag orbits, middle drag (or Shift + left)
// pans, the wheel zooms about the cursor; a click picks what lies within a few pixels of it: the
// direction arrow first, then the bubbles drawn last, points, lines and axis systems, then planes
// and grid faces. What the mouse rests over, without a button, is drawn highlighted and
// described (HoverText) for the status bar.
#pragma once

#include "VORWbCamera.h"
#include "VORWbGridDrawing.h"
#include "VORWbViewTexts.h"

#include <QImage>
#include <QWidget>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

class VORWbScene;

struct VORWbPick {
  enum class Kind { Nothing, Feature, Arrow };
  Kind kind = Kind::Nothing;
  std::string name;  // the feature (for a grid face: its grid set)
  int face = -1;     // the face's index in its grid set
};

class VORWbView3D : public QWidget {
  Q_OBJECT

public:
  static constexpr double PickTolerancePixels = 6.0;

  explicit VORWbView3D(QWidget* parent = nullptr);

  void SetScene(const VORWbScene* scene);
  // Features drawn highlighted: the one selected in the tree, those the command holds.
  void SetSelected(const std::set<std::string>& names);
  void SetPicked(const std::set<std::string>& names);
  // Texts the running command's selectors show at their features ("Origin" at the origin point).
  void SetLabels(const std::map<std::string, std::string>& labels);
  const std::map<std::string, std::string>& Labels() const { return labels_; }

  // The grid set the running command works on, and how it is shown (Active, Preview, Stale);
  // an empty name when no command runs.
  void SetActiveGridSet(const std::string& name, VORWbGridState state);
  const std::string& ActiveGridSet() const { return activeGridSet_; }
  VORWbGridState ActiveState() const { return activeState_; }

  // Where a point about to be made will stand (Insert > Point at Grid...), drawn as a ring; none
  // while there is nothing to show.
  void SetPreviewPoint(const std::optional<VORMathPoint>& point);
  const std::optional<VORMathPoint>& PreviewPoint() const { return preview_; }

  VORWbCamera& Camera() { return camera_; }
  // Frames everything the scene holds, leaving room at the sides for names and bubbles. Until the user
  // moves the camera, a change of the view's size frames it again; after that, a change of size
  // keeps the model's centre where it was and what was in view in view.
  void FitAll();
  void SetStandardView(VORWbStandardView view);
  VORWbStandardView StandardView() const { return standardView_; }

  // The texts the last repaint drew, with their kind and rectangle in the view's pixels.
  const std::vector<VORWbDrawnText>& DrawnTexts() const { return texts_.Drawn(); }
  // The grid lines of the plan the last repaint drew, in the view's pixels.
  const std::vector<VORWbDrawnLine>& DrawnLines() const { return drawnLines_; }
  // Pixels kept free around the fitted model, for names and dimension chains (bubbles get what
  // they need on top).
  static constexpr double FitMarginPixels = 48.0;
  // The smallest zoom from the fitted model that fitting takes to make room for the texts.
  static constexpr double MinimumFitZoom = 0.1;

  // What a click at that point of the widget would pick. A grid set's faces are found by their
  // order along its axis, not one by one: the cost grows with the log of the number of faces.
  VORWbPick PickAt(QPointF point) const;

  // What the mouse is over (Nothing when it is over nothing or outside the view), and its
  // description: the grid set, the face's name and its position in the current unit, or the
  // feature's name; empty for nothing.
  const VORWbPick& Hovered() const { return hovered_; }
  // Lengths with the unit's drawing decimals, as the dimensions write them; with full, the
  // position as it is (for the status bar's tooltip).
  QString HoverText(bool full = false) const;

  // Where a feature or the arrow is drawn on screen (for tests and for the recorder's callers);
  // false when it is not drawn.
  bool ScreenPointOf(const std::string& name, QPointF& point) const;
  bool ArrowScreenPoint(QPointF& point) const;

  // Paints the whole view into painter (what paintEvent does), for benchmarks.
  void PaintScene(class QPainter& painter);

signals:
  void FeatureClicked(const QString& name, int face);
  void ArrowClicked();
  // What the mouse is over changed: the new HoverText (empty when it left everything).
  void HoverChanged(const QString& text);

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;

private:
  void PaintItems(QPainter& painter);
  void PaintGridSets(QPainter& painter);
  void PaintArrows(QPainter& painter);
  void PaintTriad(QPainter& painter);
  // What no text may cover: the arrows and the points.
  void AddObstacles();
  QRectF TriadRect() const;
  void SetHovered(const VORWbPick& pick);
  void PaintHovered(QPainter& painter);
  // A point's dot of that colour and radius, drawn once and then copied: a view of thousands of
  // points draws each as an image, not as a shape of its own.
  const QImage& PointDot(const QColor& colour, double radius, qreal pixelRatio);

  const VORWbScene* scene_ = nullptr;
  VORWbCamera camera_;
  std::set<std::string> selected_;
  std::set<std::string> picked_;
  std::map<std::string, std::string> labels_;
  std::string activeGridSet_;
  VORWbGridState activeState_ = VORWbGridState::Active;
  VORWbViewTexts texts_;
  std::map<std::tuple<QRgb, int, int>, QImage> dots_;
  std::optional<VORMathPoint> preview_;
  VORWbTextMetrics planMetrics_{texts_.SmallFont()};
  std::vector<VORWbDrawnLine> drawnLines_;
  // The plan of the grid sets seen edge-on with camera.
  VORWbPlan Plan(const VORWbCamera& camera) const;
  // How much further the camera may zoom (below 1: out) for the plan as laid out with it to stand
  // inside the view, if what it draws past its fields kept its size.
  // The model's points the fit frames: the scene's outline, but where grid sets are drawn as a
  // plan, the span of their faces rather than their faces' squares.
  std::vector<VORMathPoint> FitOutline() const;
  double ScaleToFit(const VORWbCamera& camera, const VORDrawing& plan, QPointF centre) const;
  VORWbGridLook LookOf(const std::string& gridSet) const;
  VORWbStandardView standardView_ = VORWbStandardView::Iso;
  bool followFit_ = false;  // no drag or wheel since FitAll
  VORWbCamera fittedCamera_;  // the camera as FitAll left it
  // The camera is as FitAll left it: a resize fits again.
  bool CameraAsFitted() const;
  QPointF pressPoint_;
  QPointF lastPoint_;
  Qt::MouseButton dragButton_ = Qt::NoButton;
  bool dragged_ = false;
  bool fitted_ = false;
  VORWbPick hovered_;
};
