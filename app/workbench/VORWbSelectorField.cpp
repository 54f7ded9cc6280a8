/*
 * A read-only line edit that serves as a button: a left press and a context menu request leave as
 * signals, and text too wide for the field is painted with its middle elided. DisplayedText and
 * paintEvent both use TextArea, so the text is measured and drawn in the same rectangle; text()
 * keeps the full string.
 */
#include "VORWbSelectorField.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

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

QRect VORWbSelectorField::TextArea() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QMargins margins = textMargins();
  // The 2 pixels off each side come on top of the text margins: contents 100 wide without margins
  // leave 96 for text.
  return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(margins).adjusted(2, 0, -2, 0);
}

QString VORWbSelectorField::DisplayedText() const {
  const QString full = text();
  const int width = TextArea().width();
  if (full.isEmpty() || fontMetrics().horizontalAdvance(full) <= width) return full;
  return fontMetrics().elidedText(full, Qt::ElideMiddle, width);
}

void VORWbSelectorField::paintEvent(QPaintEvent* event) {
  const QString shown = DisplayedText();
  // Text that fits goes through QLineEdit's own painting; only elided text is drawn by hand.
  if (shown == text()) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QStyleOptionFrame option;
  initStyleOption(&option);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  painter.drawText(TextArea(), Qt::AlignVCenter | Qt::AlignLeft, shown);
}
