// The few Qt widgets the panel mirror needs beyond Qt's own: each turns the user's gesture into
// one signal, so that the mirror can hand it to the host's user-action entry and let the model
// decide what the widget then shows.
#pragma once

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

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

// The field of a feature selector: shows the feature, reports clicks and the context menu.
class VORWbSelectorField : public QLineEdit {
  Q_OBJECT

public:
  explicit VORWbSelectorField(QWidget* parent = nullptr);
  void SetHighlighted(bool highlighted);
  bool IsHighlighted() const { return highlighted_; }

signals:
  void Clicked();
  void ContextMenuAsked(QPoint globalPosition);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  bool highlighted_ = false;
};

// The editor of a knowledge parameter: its name, its value with the unit, and arrows.
class VORWbParmEditor : public QWidget {
  Q_OBJECT

public:
  explicit VORWbParmEditor(QWidget* parent = nullptr);
  void SetLabel(const QString& text);
  void SetText(const QString& text);
  void SetArrows(bool shown);
  QLineEdit* Editor() const { return editor_; }
  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

signals:
  void Typed(const QString& text);
  void Stepped(int clicks);

private:
  QLabel* label_;
  QLineEdit* editor_;
  QToolButton* up_;
  QToolButton* down_;
};
