#include "VORWbParmEditor.h"

#include "VORWbSpinBox.h"
#include "knowledge/VORKvxLengthDisplay.h"
#include "services/VORSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

VORWbParmEditor::VORWbParmEditor(QWidget* parent)
    : QWidget(parent), label_(new QLabel(this)), spinner_(new VORWbSpinBox(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(label_);
  layout->addWidget(spinner_, 1);
  spinner_->SetTextMode(true);
  spinner_->setObjectName("Spinner");
  connect(spinner_, &QAbstractSpinBox::editingFinished, this, [this] {
    // What the host shows is written back by SetText: anything else was typed.
    const QString typed = spinner_->Line()->text();
    if (typed != shown_) {
      shown_ = typed;
      emit Typed(typed);
    }
  });
  connect(spinner_, &VORWbSpinBox::Stepped, this, [this](int steps) { emit Stepped(steps); });
}

QLineEdit* VORWbParmEditor::Editor() const { return spinner_->Line(); }

void VORWbParmEditor::SetLabel(const QString& text) {
  label_->setText(text);
  label_->setVisible(!text.isEmpty());
}

void VORWbParmEditor::SetText(const QString& text) {
  // A length shows with the decimals the model tolerance needs; the full text is the tooltip.
  const QString shown = QString::fromStdString(
      VORKvxShortestLengthText(text.toStdString(), VORSettings::Current().distanceTolerance));
  shown_ = shown;
  spinner_->SetShownText(shown);
  // The field's tooltip: its full value, then what the widget is for.
  const QString tip = property("vorTip").toString();
  Editor()->setToolTip(shown != text ? (tip.isEmpty() ? text : text + "\n" + tip) : QString());
  // The arrows say what the editor is for, as the editor does.
  spinner_->setToolTip(tip);
}

void VORWbParmEditor::SetArrows(bool shown) {
  spinner_->setButtonSymbols(shown ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
}
