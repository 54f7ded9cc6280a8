// VORWbSpinBox: the Qt face of a toolkit spinner.
#pragma once

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QString>

// A spinner whose arrows and typing are reported instead of applied: the host steps or sets the
// value, and the mirror writes back what the host kept. Every spinner of the panel is one, those
// of the toolkit and the editors of knowledge parameters alike, so that they look and behave
// the same. In text mode (a parameter's editor) the field shows the text it is given, "25mm",
// and takes whatever is typed: the host reads it.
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
  void fixup(QString& text) const override;

  // Text mode: the field shows text, typing is kept as typed, the arrows step from any value.
  void SetTextMode(bool on) { textMode_ = on; }
  void SetShownText(const QString& text);
  QString ShownText() const { return shown_; }

protected:
  StepEnabled stepEnabled() const override;
  // The wheel steps only the spinner being typed in; over any other it scrolls the panel.
  void wheelEvent(QWheelEvent* event) override;

signals:
  void Stepped(int steps);

private:
  QString format_ = "%g";
  bool textMode_ = false;
  // In text mode: the text shown, and what was typed last (the spin box asks for the value of
  // the typing before it shows the text of that value again).
  mutable QString shown_;
};
