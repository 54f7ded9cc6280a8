/*
 * Arrow steps go out as a signal and leave the value alone. Typing is parsed as a number or, in
 * text mode, kept as it stands in shown_, which the conversion back to text returns, while the
 * number stays unchanged.
 */
#include "VORWbSpinBox.h"

#include "runtime/VORNumberText.h"

#include <QWheelEvent>

#include <cmath>
#include <string>

VORWbSpinBox::VORWbSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
  setKeyboardTracking(false);
  // Qt rounds the value to this many decimals; its default of 2 would turn 0.126 into 0.13.
  setDecimals(12);
  setAccelerated(false);
}

void VORWbSpinBox::stepBy(int steps) { emit Stepped(steps); }

void VORWbSpinBox::SetShownText(const QString& text) {
  shown_ = text;
  // Setting equal text again would still move the cursor and drop the selection.
  if (lineEdit()->text() != text) lineEdit()->setText(text);
}

QAbstractSpinBox::StepEnabled VORWbSpinBox::stepEnabled() const {
  // The host knows the range: an arrow asks it, and it keeps the value where it must.
  if (textMode_) return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
  return QDoubleSpinBox::stepEnabled();
}

void VORWbSpinBox::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  QDoubleSpinBox::wheelEvent(event);
}

void VORWbSpinBox::fixup(QString& text) const {
  if (!textMode_) QDoubleSpinBox::fixup(text);
}

QString VORWbSpinBox::textFromValue(double value) const {
  if (textMode_) return shown_;
  std::string text;
  // The format was accepted by the toolkit as one conversion of a real.
  VORNumberText::FormatReal(format_.toStdString().c_str(), value, text);
  return QString::fromStdString(text);
}

double VORWbSpinBox::valueFromText(const QString& text) const {
  if (textMode_) {
    // Without this, Qt would put the earlier text back over what was typed.
    shown_ = text;
    return this->value();
  }
  double value = 0.0;
  // Text that does not parse keeps the current value.
  return VORNumberText::ParseReal(text.trimmed().toStdString(), value) ? value : this->value();
}

QValidator::State VORWbSpinBox::validate(QString& text, int&) const {
  if (textMode_) return QValidator::Acceptable;
  const QString trimmed = text.trimmed();
  // Beginnings of a number, such as "-" or "1e", must pass or they could not be typed.
  if (trimmed.isEmpty() || trimmed == "-" || trimmed == "+" || trimmed.endsWith('e') || trimmed.endsWith('E'))
    return QValidator::Intermediate;
  double value = 0.0;
  return VORNumberText::ParseReal(trimmed.toStdString(), value) ? QValidator::Acceptable : QValidator::Invalid;
}
