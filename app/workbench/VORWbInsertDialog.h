// VORWbInsertDialog: Insert > Point, Line, Plane, Axis System: a small dialog by coordinates. The
// name may stay empty (the document then gives one); lengths are millimetres. The same dialog
// edits an existing feature's coordinates (the tree's Edit...), in the user's length unit.
#pragma once

#include "VORMath.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;

enum class VORWbInsertKind { Point, Line, Plane, AxisSystem };

class VORWbInsertDialog : public QDialog {
  Q_OBJECT

public:
  VORWbInsertDialog(VORWbInsertKind kind, QWidget* parent = nullptr);

  VORWbInsertKind Kind() const { return kind_; }
  std::string Name() const;
  VORMathPoint Point() const;
  // The line's vector or the plane's normal.
  VORMathVector Vector() const;
  bool NoOriginPoint() const;

  // For tests and callers that fill the dialog themselves; the point in millimetres.
  void SetValues(const std::string& name, const VORMathPoint& point, const VORMathVector& vector);
  // Makes it the edition of the feature of that name: its name stays, its coordinates are shown
  // in unit (millimetres per unit, its symbol), what only a creation chooses is not offered.
  void SetEditing(const std::string& name, double millimetresPerUnit, const QString& unit);

private:
  VORWbInsertKind kind_;
  QLineEdit* name_;
  QDoubleSpinBox* point_[3];
  QDoubleSpinBox* vector_[3] = {nullptr, nullptr, nullptr};
  QCheckBox* noOrigin_ = nullptr;
  QWidget* pointRow_ = nullptr;
  double millimetresPerUnit_ = 1.0;
};
