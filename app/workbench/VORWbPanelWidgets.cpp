/*
 * Turns gestures on spinners, selector fields and parameter editors into signals and leaves the
 * shown value to whoever listens. Arrow clicks emit Stepped without changing a value, and a
 * finished edit of a parameter emits Typed; the listener then writes the kept value back. For a
 * parameter, that write clears the edited mark, so text set by code is not reported as typed.
 */
#include "VORWbPanelWidgets.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include <cmath>
#include <cstdio>

VORWbSpinBox::VORWbSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
  setKeyboardTracking(false);
  // QDoubleSpinBox rounds its stored value to this many decimals; its default of 2 would turn
  // 0.126 into 0.13. The text shown follows format_ instead.
  setDecimals(12);
  setAccelerated(false);
}

// The base method is not called, so value() stays as it was until the listener sets it.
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
  // The beginning of a number must stay typeable: "-" or "2e" does not parse yet, and Invalid
  // would make the spinner refuse the keystroke.
  if (trimmed.isEmpty() || trimmed == "-" || trimmed == "+" || trimmed.endsWith('e') || trimmed.endsWith('E'))
    return QValidator::Intermediate;
  bool ok = false;
  const double value = trimmed.toDouble(&ok);
  return ok && std::isfinite(value) ? QValidator::Acceptable : QValidator::Invalid;
}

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

// Takes the place of QLineEdit's standard edit menu.
void VORWbSelectorField::contextMenuEvent(QContextMenuEvent* event) { emit ContextMenuAsked(event->globalPos()); }

VORWbParmEditor::VORWbParmEditor(QWidget* parent)
    : QWidget(parent), label_(new QLabel(this)), editor_(new QLineEdit(this)), up_(new QToolButton(this)),
      down_(new QToolButton(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(label_);
  layout->addWidget(editor_, 1);
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  up_->setObjectName("Up");
  down_->setObjectName("Down");
  layout->addWidget(up_);
  layout->addWidget(down_);
  connect(editor_, &QLineEdit::editingFinished, this, [this] {
    // editingFinished also fires on loss of focus. Clearing the mark before emitting keeps Return
    // followed by a focus change from reporting the same text twice.
    if (editor_->isModified()) {
      editor_->setModified(false);
      emit Typed(editor_->text());
    }
  });
  connect(up_, &QToolButton::clicked, this, [this] { emit Stepped(1); });
  connect(down_, &QToolButton::clicked, this, [this] { emit Stepped(-1); });
}

void VORWbParmEditor::SetLabel(const QString& text) {
  label_->setText(text);
  label_->setVisible(!text.isEmpty());
}

void VORWbParmEditor::SetText(const QString& text) {
  if (editor_->text() != text) editor_->setText(text);
  editor_->setModified(false);
}

void VORWbParmEditor::SetArrows(bool shown) {
  up_->setVisible(shown);
  down_->setVisible(shown);
}
