/*
 * Builds a form of spin boxes for the chosen kind and turns its entries into a name, a point and a
 * vector. Callers always deal in millimetres: the boxes show the point in the current unit, and
 * millimetresPerUnit_ converts it in Point and SetValues, while vectors pass through unscaled. To
 * edit a feature, call SetEditing before SetValues, since the factor is applied when the values
 * are set and again when they are read.
 */
#include "VORWbInsertDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace {
// Range and decimals are set before the value, because a spin box clamps and rounds what it is
// given to the limits in force at that moment.
QDoubleSpinBox* Coordinate(QWidget* parent, const QString& name, double value) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(name);
  box->setRange(-1e9, 1e9);
  box->setDecimals(4);
  box->setValue(value);
  box->setMinimumWidth(90);
  return box;
}

// Fills all three entries of boxes, so callers may test the first for the whole row. The prefix
// keeps object names apart: "P" gives PX and PXLabel, "V" gives VX and VXLabel.
QWidget* Row(QWidget* parent, QDoubleSpinBox* (&boxes)[3], const QString& prefix, const VORMathVector& start) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  const double values[3] = {start.x, start.y, start.z};
  const char* axes[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    boxes[i] = Coordinate(row, prefix + axes[i], values[i]);
    auto* label = new QLabel(QString("%1:").arg(axes[i]), row);
    label->setObjectName(prefix + axes[i] + "Label");
    label->setBuddy(boxes[i]);
    layout->addWidget(label);
    layout->addWidget(boxes[i], 1);
  }
  return row;
}
}  // namespace

VORWbInsertDialog::VORWbInsertDialog(VORWbInsertKind kind, QWidget* parent) : QDialog(parent), kind_(kind) {
  setObjectName("InsertDialog");
  auto* form = new QFormLayout(this);
  name_ = new QLineEdit(this);
  name_->setObjectName("Name");
  name_->setPlaceholderText(tr("automatic"));
  form->addRow(tr("Name:"), name_);
  // Indexed by the kind's value, so the order must stay that of VORWbInsertKind: Plane is 2 and
  // takes the third title.
  const char* titles[] = {QT_TR_NOOP("Insert Point"), QT_TR_NOOP("Insert Line"), QT_TR_NOOP("Insert Plane"),
                          QT_TR_NOOP("Insert Axis System")};
  setWindowTitle(tr(titles[static_cast<int>(kind)]));
  // The row is kept so that SetEditing can find its label in the form and put another unit there.
  pointRow_ = Row(this, point_, "P", VORMathVector());
  form->addRow(kind == VORWbInsertKind::Point ? tr("Coordinates (mm):") : tr("Origin (mm):"), pointRow_);
  if (kind == VORWbInsertKind::Line)
    form->addRow(tr("Direction:"), Row(this, vector_, "V", VORMathVector(1.0, 0.0, 0.0)));
  if (kind == VORWbInsertKind::Plane) {
    form->addRow(tr("Normal:"), Row(this, vector_, "V", VORMathVector(0.0, 0.0, 1.0)));
    noOrigin_ = new QCheckBox(tr("Without an origin point of its own"), this);
    noOrigin_->setObjectName("NoOrigin");
    form->addRow(QString(), noOrigin_);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

std::string VORWbInsertDialog::Name() const { return name_->text().trimmed().toStdString(); }

VORMathPoint VORWbInsertDialog::Point() const {
  const double k = millimetresPerUnit_;
  return {point_[0]->value() * k, point_[1]->value() * k, point_[2]->value() * k};
}

VORMathVector VORWbInsertDialog::Vector() const {
  // Points and axis systems have no vector row, so their boxes stay null.
  if (!vector_[0]) return {};
  return {vector_[0]->value(), vector_[1]->value(), vector_[2]->value()};
}

bool VORWbInsertDialog::NoOriginPoint() const { return noOrigin_ && noOrigin_->isChecked(); }

// The point is divided by the factor in force: with 25.4 millimetres per unit, an x of 50.8 shows
// as 2, and Point gives 50.8 back.
void VORWbInsertDialog::SetValues(const std::string& name, const VORMathPoint& point, const VORMathVector& vector) {
  name_->setText(QString::fromStdString(name));
  point_[0]->setValue(point.x / millimetresPerUnit_);
  point_[1]->setValue(point.y / millimetresPerUnit_);
  point_[2]->setValue(point.z / millimetresPerUnit_);
  if (vector_[0]) {
    vector_[0]->setValue(vector.x);
    vector_[1]->setValue(vector.y);
    vector_[2]->setValue(vector.z);
  }
}

void VORWbInsertDialog::SetEditing(const std::string& name, double millimetresPerUnit, const QString& unit) {
  setObjectName("EditDialog");
  setWindowTitle(tr("Edit %1").arg(QString::fromStdString(name)));
  name_->setText(QString::fromStdString(name));
  name_->setReadOnly(true);
  // A zero or negative factor falls back to millimetres; SetValues divides by it and the logarithm
  // below needs it positive.
  millimetresPerUnit_ = millimetresPerUnit > 0.0 ? millimetresPerUnit : 1.0;
  // Finer units keep the decimals a millimetre's thousandth needs.
  const int decimals = 4 + static_cast<int>(std::ceil(std::log10(millimetresPerUnit_)));
  // With 1000 millimetres per unit the logarithm is 3 and the boxes get 7 decimals; 25.4 rounds up
  // to 2 and gives 6. Units smaller than a millimetre stay at 4.
  for (QDoubleSpinBox* box : point_) box->setDecimals(std::max(4, decimals));
  if (auto* form = qobject_cast<QFormLayout*>(layout()))
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(pointRow_)))
      label->setText(kind_ == VORWbInsertKind::Point ? tr("Coordinates (%1):").arg(unit) : tr("Origin (%1):").arg(unit));
  if (noOrigin_) noOrigin_->hide();
}
