// Grid text in the window: the grid references of the point under the cursor, shown in the status
// bar, and View > Go To Reference, which centres the 3D view on a reference.
#pragma once

#include "VORMath.h"

#include <QLabel>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QWidget>

class VORDocument;
class VORWbView3D;

namespace VORWbGridText {

// The model point under a point of the view: on the feature a click there would pick (a point's
// place; a plane or a grid face where the line of sight meets it), else where the line of sight
// meets the plane of the view through the model's origin.
VORMathPoint PointUnder(VORWbView3D& view, QPointF position);

// The nearest face and offset of every grid set of the document at point, in the current unit:
// "Grid Set.1: Grid.1 +250 mm    Levels: Deck.0 -3 mm"; empty without grid sets.
QString ReferencesAt(const VORDocument& document, const VORMathPoint& point);

// Resolves reference in the document, centres view on it and marks it there; false with the
// error in message (the view unchanged), else the place it leads to in message. An empty
// reference takes the mark away.
bool GoTo(VORWbView3D& view, const VORDocument& document, const QString& reference, QString& message);

}  // namespace VORWbGridText

// The mark of the last reference gone to: a cross-hair drawn over the view at its point, with the
// reference beside it, following the camera. It takes no mouse event.
class VORWbReferenceMark : public QWidget {
  Q_OBJECT

public:
  // The view's mark, made on first use.
  static VORWbReferenceMark& Of(VORWbView3D& view);
  void Set(const VORMathPoint& point, const QString& text);
  void Clear();
  bool IsSet() const { return set_; }
  const VORMathPoint& Point() const { return point_; }

protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  explicit VORWbReferenceMark(VORWbView3D& view);
  VORWbView3D& view_;
  bool set_ = false;
  VORMathPoint point_;
  QString text_;
};

// Shows in label the grid references of the point under the cursor while it moves over the view.
class VORWbCursorReferences : public QObject {
  Q_OBJECT

public:
  VORWbCursorReferences(VORWbView3D* view, QLabel* label);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  VORWbView3D* view_;
  QLabel* label_;
};
