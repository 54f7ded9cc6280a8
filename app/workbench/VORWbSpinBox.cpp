#include "VORWbSpinBox.h"

#include <cmath>
#include <cstdio>

VORWbSpinBox::VORWbSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
  setKeyboardTracking(false);
  setDecimals(12);
  setAccelerated(false);
}

void VORWbSpinBox::stepBy(int steps) { emit Stepped(steps); }

QString VORWbSpinBox::textFromValue(double value) const {
  char text[64];
  const QByteArray format = format_.toLatin1();
  // The format was accepted by the toolkit as one conversion of a real.
  std::snprintf(text, sizeof text, format.constData(), value);
  return QString::fromLatin1(text);
}

double VORWbSpinBox::valueFromText(const QString& text) const {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  return ok ? value : this->value();
}

QValidator::State VORWbSpinBox::validate(QString& text, int&) const {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty() || trimmed == "-" || trimmed == "+" || trimmed.endsWith('e') || trimmed.endsWith('E'))
    return QValidator::Intermediate;
  bool ok = false;
  const double value = trimmed.toDouble(&ok);
  return ok && std::isfinite(value) ? QValidator::Acceptable : QValidator::Invalid;
}
