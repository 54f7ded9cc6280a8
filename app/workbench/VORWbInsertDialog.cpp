/*
 * Builds one form for four kinds of insertion and hands back what was entered. The constructor
 * creates just the fields its kind needs, and those it leaves out stay null, so the later reads
 * and writes test for them. The dialog changes no document: the caller reads the values once it is
 * accepted.
 */
#include "VORWbInsertDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
// Range and decimals must be set before the value, because setValue clamps and rounds to those in
// force; Qt's defaults would turn 1234.56789 into 99.99 instead of 1234.5679.
QDoubleSpinBox* Coordinate(QWidget* parent, const QString& name, double value) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(name);
  box->setRange(-1e9, 1e9);
  box->setDecimals(4);
  box->setValue(value);
  box->setMinimumWidth(90);
  return box;
}

// Fills the caller's array with the three boxes. Object names are built from prefix and axis, such
// as "PX" and "PXLabel", so the prefixes within one dialog must differ.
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
  // Indexed by the value of the kind, so the titles must keep the order of VORWbInsertKind.
  // QT_TR_NOOP only marks them for translation; tr() below looks them up.
  const char* titles[] = {QT_TR_NOOP("Insert Point"), QT_TR_NOOP("Insert Line"), QT_TR_NOOP("Insert Plane"),
                          QT_TR_NOOP("Insert Axis System")};
  setWindowTitle(tr(titles[static_cast<int>(kind)]));
  form->addRow(kind == VORWbInsertKind::Point ? tr("Coordinates (mm):") : tr("Origin (mm):"),
               Row(this, point_, "P", VORMathVector()));
  // The starting vectors are not zero, so an untouched dialog already gives a usable direction or
  // normal.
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

VORMathPoint VORWbInsertDialog::Point() const { return {point_[0]->value(), point_[1]->value(), point_[2]->value()}; }

// Answers a default vector for a point or an axis system, which have no vector boxes.
VORMathVector VORWbInsertDialog::Vector() const {
  if (!vector_[0]) return {};
  return {vector_[0]->value(), vector_[1]->value(), vector_[2]->value()};
}

bool VORWbInsertDialog::NoOriginPoint() const { return noOrigin_ && noOrigin_->isChecked(); }

// The vector is ignored where the kind has none, and the origin check box is left as it is. Values
// pass through the boxes, so they read back rounded to four decimals.
void VORWbInsertDialog::SetValues(const std::string& name, const VORMathPoint& point, const VORMathVector& vector) {
  name_->setText(QString::fromStdString(name));
  point_[0]->setValue(point.x);
  point_[1]->setValue(point.y);
  point_[2]->setValue(point.z);
  if (vector_[0]) {
    vector_[0]->setValue(vector.x);
    vector_[1]->setValue(vector.y);
    vector_[2]->setValue(vector.z);
  }
}
