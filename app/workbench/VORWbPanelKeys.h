// VORWbPanelKeys: the keys of a command's panel. Enter (Return or the keypad's Enter) that no
// widget of the panel used presses the panel's OK, when OK can be pressed; in a field that
// takes typing (a text field, a spinner, a table, an open list) Enter only confirms the typing,
// so that a value is never taken and the command ended by one key; on a push button Enter presses
// that button.
#pragma once

#include <QObject>
#include <QPointer>

class QPushButton;
class QWidget;

class VORWbPanelKeys : public QObject {
  Q_OBJECT

public:
  // Watches the panel's root widget; ok is its OK button. Both belong to the panel.
  VORWbPanelKeys(QWidget* root, QPushButton* ok);

  // Whether Enter with the keyboard focus on widget would press OK.
  static bool EnterPressesOk(const QWidget* focus);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QPointer<QPushButton> ok_;
};
