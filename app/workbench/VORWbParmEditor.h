// VORWbParmEditor: the Qt face of a knowledge parameter's editor.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class VORWbSpinBox;

// The editor of a knowledge parameter: its name, and its value with the unit in a spinner of
// the panel's one kind, with or without arrows.
class VORWbParmEditor : public QWidget {
  Q_OBJECT

public:
  explicit VORWbParmEditor(QWidget* parent = nullptr);
  void SetLabel(const QString& text);
  void SetText(const QString& text);
  void SetArrows(bool shown);
  // The field the value is typed in.
  QLineEdit* Editor() const;
  VORWbSpinBox* Spinner() const { return spinner_; }

signals:
  void Typed(const QString& text);
  void Stepped(int clicks);

private:
  QLabel* label_;
  VORWbSpinBox* spinner_;
  QString shown_;  // the text last shown for the host
};
