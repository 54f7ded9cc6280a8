/*
 * Builds the labels of the window's status bar and fills them from three sides. The 3D view's
 * HoverChanged signal drives the hover text, callers push the prompt, the recording mark and
 * passing messages, and ShowBrokenPoints searches the document each time it is called. The label
 * texts are the state kept here: State reads them back instead of holding copies, while Message
 * asks the status bar itself. The constructor must have run in full before any other method, since
 * they use the labels without a check.
 */
#include "VORWbStatus.h"

#include "VORWbGridText.h"
#include "VORWbView3D.h"
#include "features/VORDocument.h"
#include "features/VORGridPointFeature.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QStringList>

VORWbStatus::VORWbStatus(QMainWindow& window, VORWbView3D& view) : window_(window) {
  QStatusBar* bar = window.statusBar();
  promptLabel_ = new QLabel(&window);
  promptLabel_->setObjectName("PromptLabel");
  // The prompt and the grid references are both added with stretch 1, so they share the bar's
  // spare width equally.
  bar->addWidget(promptLabel_, 1);
  stateLabel_ = new QLabel(&window);
  stateLabel_->setObjectName("StateLabel");
  // QStatusBar hides widgets added with addWidget while a message passes, but not permanent ones,
  // so the recording and broken marks stay in sight.
  bar->addPermanentWidget(stateLabel_);
  auto* references = new QLabel(&window);
  references->setObjectName("GridReferences");
  bar->addWidget(references, 1);
  new VORWbCursorReferences(&view, references);
  // In a label of its own, while the mouse is there: a passing message would hide the prompt.
  hoverLabel_ = new QLabel(&window);
  hoverLabel_->setObjectName("HoverLabel");
  bar->addWidget(hoverLabel_);
  // The position with the dimensions' decimals; as it is in the tooltip.
  connect(&view, &VORWbView3D::HoverChanged, hoverLabel_, [this, &view](const QString& text) {
    // The text comes with the signal; the tooltip is asked from the view, which stores the new
    // hover before it emits, so both describe the same thing.
    hoverLabel_->setText(text);
    hoverLabel_->setToolTip(view.HoverText(true));
  });
  brokenLabel_ = new QLabel(&window);
  brokenLabel_->setObjectName("BrokenLabel");
  bar->addPermanentWidget(brokenLabel_);
}

// Collects the names of the broken points, keeping the reason of the first. A null document gives
// an empty list, which clears the label. With A, B and C broken the label counts 3 and gives A
// with its reason, and the tooltip reads "A, B, C".
void VORWbStatus::ShowBrokenPoints(const VORDocument* document) {
  QStringList broken;
  QString first;
  if (document)
    for (const VORFeature_var& feature : document->FeaturesOfKind(VORFeatureKind::Point))
      if (auto* point = dynamic_cast<const VORGridPointFeature*>(feature.get()); point && point->IsBroken()) {
        if (broken.isEmpty()) first = QString::fromStdString(point->BrokenReason());
        broken << QString::fromStdString(point->GetName().str());
      }
  if (broken.isEmpty()) {
    brokenLabel_->clear();
    brokenLabel_->setToolTip(QString());
  } else if (broken.size() == 1) {
    // Both values go into one arg call, so a "%2" inside a point's name is not taken for a
    // placeholder.
    brokenLabel_->setText(tr("%1 is broken: %2").arg(broken.front(), first));
  } else {
    // tr puts the count in for %n and picks the plural form; arg then fills %1 and %2.
    brokenLabel_->setText(tr("%n points on the grid are broken (%1: %2)", nullptr, static_cast<int>(broken.size()))
                              .arg(broken.front(), first));
  }
  brokenLabel_->setToolTip(broken.join(", "));
}

void VORWbStatus::SetPrompt(const QString& prompt) { promptLabel_->setText(prompt); }

void VORWbStatus::SetRecording(bool recording) { stateLabel_->setText(recording ? tr("Recording") : QString()); }

void VORWbStatus::Show(const QString& message, int milliseconds) { window_.statusBar()->showMessage(message, milliseconds); }

QString VORWbStatus::Message() const { return window_.statusBar()->currentMessage(); }

// Joins the texts that are not empty in a fixed order: prompt, hover, broken points, recording. A
// prompt "Pick" while recording, with nothing else set, gives "Pick | Recording". A prompt covered
// by a passing message still counts, because the label's text is read, not its visibility.
QString VORWbStatus::State() const {
  QStringList parts;
  if (!promptLabel_->text().isEmpty()) parts << promptLabel_->text();
  if (!hoverLabel_->text().isEmpty()) parts << hoverLabel_->text();
  if (!brokenLabel_->text().isEmpty()) parts << brokenLabel_->text();
  if (!stateLabel_->text().isEmpty()) parts << stateLabel_->text();
  return parts.join(" | ");
}
