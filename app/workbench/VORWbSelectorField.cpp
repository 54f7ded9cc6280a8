#include "VORWbSelectorField.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

VORWbSelectorField::VORWbSelectorField(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setCursor(Qt::PointingHandCursor);
  setContextMenuPolicy(Qt::DefaultContextMenu);
}

void VORWbSelectorField::SetHighlighted(bool highlighted) {
  highlighted_ = highlighted;
  setStyleSheet(highlighted ? "QLineEdit { background: #3a86ff; color: white; font-weight: bold; }" : QString());
}

void VORWbSelectorField::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && isEnabled()) emit Clicked();
  QLineEdit::mousePressEvent(event);
}

void VORWbSelectorField::contextMenuEvent(QContextMenuEvent* event) { emit ContextMenuAsked(event->globalPos()); }
