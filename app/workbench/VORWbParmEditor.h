// VORWbParmEditor: the Qt face of a knowledge parameter's editor.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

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
