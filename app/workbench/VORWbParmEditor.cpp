/*
 * Shows a parameter's value in shortened form and reports edits and arrow clicks as signals,
 * changing no parameter itself. SetText clears the edited mark that the editingFinished handler
 * checks, so only text the user changed goes out through Typed.
 */
#include "VORWbParmEditor.h"

#include "knowledge/VORKvxLengthDisplay.h"
#include "services/VORSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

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
    // Leaving an untouched field emits nothing, which keeps the shortened display from going back
    // as a new value.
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
  // A length shows with the decimals the model tolerance needs; the full text is the tooltip.
  const QString shown = QString::fromStdString(
      VORKvxShortestLengthText(text.toStdString(), VORSettings::Current().distanceTolerance));
  if (editor_->text() != shown) editor_->setText(shown);
  // The field's tooltip: its full value, then what the widget is for.
  const QString tip = property("vorTip").toString();
  // When the text was shortened, the tooltip gives the full value, then vorTip on the next line;
  // otherwise it is emptied. vorTip is read at this moment, so a later change to it shows only
  // after the next SetText.
  editor_->setToolTip(shown != text ? (tip.isEmpty() ? text : text + "\n" + tip) : QString());
  editor_->setModified(false);
}

void VORWbParmEditor::SetArrows(bool shown) {
  up_->setVisible(shown);
  down_->setVisible(shown);
}
