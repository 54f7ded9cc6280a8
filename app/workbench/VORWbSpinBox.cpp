/*
 * A spin box that emits arrow steps as Stepped instead of applying them, and converts text and
 * numbers through VORNumberText; validate and valueFromText share ParseReal, so text accepted as
 * complete can also be read.
 */
#include "VORWbSpinBox.h"

#include "runtime/VORNumberText.h"

#include <cmath>
#include <string>

VORWbSpinBox::VORWbSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
  setKeyboardTracking(false);
  setDecimals(12);
  setAccelerated(false);
}

void VORWbSpinBox::stepBy(int steps) { emit Stepped(steps); }

QString VORWbSpinBox::textFromValue(double value) const {
  std::string text;
  // The format was accepted by the toolkit as one conversion of a real.
  VORNumberText::FormatReal(format_.toStdString().c_str(), value, text);
  return QString::fromStdString(text);
}

double VORWbSpinBox::valueFromText(const QString& text) const {
  double value = 0.0;
  // Text that does not parse gives back the current value, not 0.
  return VORNumberText::ParseReal(text.trimmed().toStdString(), value) ? value : this->value();
}

QValidator::State VORWbSpinBox::validate(QString& text, int&) const {
  const QString trimmed = text.trimmed();
  // Beginnings such as "-" or "1e" must stay typeable.
  if (trimmed.isEmpty() || trimmed == "-" || trimmed == "+" || trimmed.endsWith('e') || trimmed.endsWith('E'))
    return QValidator::Intermediate;
  double value = 0.0;
  return VORNumberText::ParseReal(trimmed.toStdString(), value) ? QValidator::Acceptable : QValidator::Invalid;
}
