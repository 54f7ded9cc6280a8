// VORWbSpinBox: the Qt face of a toolkit spinner.
#pragma once

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QString>

// A spinner whose arrows and typing are reported instead of applied: the host steps or sets the
// value, and the mirror writes back what the host kept.
class VORWbSpinBox : public QDoubleSpinBox {
  Q_OBJECT

public:
  explicit VORWbSpinBox(QWidget* parent = nullptr);
  void stepBy(int steps) override;
  void SetFormat(const QString& printfFormat) { format_ = printfFormat; }
  QLineEdit* Line() const { return lineEdit(); }
  QString textFromValue(double value) const override;
  double valueFromText(const QString& text) const override;
  QValidator::State validate(QString& text, int& position) const override;

signals:
  void Stepped(int steps);

private:
  QString format_ = "%g";
};
