#include "VORWbPanelKeys.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

VORWbPanelKeys::VORWbPanelKeys(QWidget* root, QPushButton* ok) : QObject(root), ok_(ok) {
  root->installEventFilter(this);
}

bool VORWbPanelKeys::EnterPressesOk(const QWidget* focus) {
  for (const QWidget* widget = focus; widget; widget = widget->parentWidget()) {
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
        qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
        qobject_cast<const QPlainTextEdit*>(widget))
      return false;
    // An editable combo takes typing; a closed list of choices does not.
    if (auto* combo = qobject_cast<const QComboBox*>(widget); combo && combo->isEditable()) return false;
    // A push button with the focus is the one Enter presses.
    if (qobject_cast<const QPushButton*>(widget)) return false;
  }
  return true;
}

bool VORWbPanelKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  // The widget the key went to: the focus of the panel's window (also while that window is not
  // the active one, as when a test or a script sends the key).
  QWidget* focus = static_cast<QWidget*>(watched)->window()->focusWidget();
  if (!focus) focus = QApplication::focusWidget();
  // A key whose widget is not known to be in the panel presses nothing.
  auto* root = static_cast<QWidget*>(watched);
  if (!focus || (focus != root && !root->isAncestorOf(focus))) return false;
  if (auto* button = qobject_cast<QPushButton*>(focus); button && button->isEnabled()) {
    button->click();
    return true;
  }
  if (!EnterPressesOk(focus) || !ok_ || !ok_->isEnabled() || !ok_->isVisible()) return false;
  ok_->click();
  return true;
}
