/*
 * Builds the form for a point at grid references and judges the input as it is typed. A text
 * change in a reference field runs UpdatePreview, which collects the fields through References and
 * tries to locate the point with the document's resolver. That one result sets the preview text,
 * the OK button and the call to the listener, so the three agree. The document is held by
 * reference and must outlive the dialog.
 */
#include "VORWbGridPointDialog.h"

#include "VORWbSentence.h"
#include "features/VORDocument.h"
#include "features/VORGridPointFeature.h"
#include "features/VORGridSetFeature.h"
#include "macro/VORMacroNumbers.h"
#include "runtime/VORLengthUnits.h"
#include "services/VORSettings.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace {
// What the fields complete: every face's label and name, and GRIDSET:FACE for each.
QStringList FaceNames(const VORDocument& document) {
  QStringList names;
  for (const VORFeature_var& feature : document.FeaturesOfKind(VORFeatureKind::GridSet)) {
    auto* gridSet = dynamic_cast<const VORGridSetFeature*>(feature.get());
    if (!gridSet) continue;
    const QString set = QString::fromStdString(gridSet->GetName().str());
    const VORGridFaceTable& table = gridSet->Table();
    for (std::size_t face = 0; face < table.Size(); ++face) {
      // The label a person reads, and the command's name, which references take as well.
      for (const std::string& text : {gridSet->Label(face), table.Name(face)}) {
        const QString name = QString::fromStdString(text);
        // Each text is offered bare and with its set: a face named 3 in a set Rows gives 3 and
        // Rows:3.
        names << name << set + ":" + name;
      }
    }
  }
  // A label equal to its name, or shared by two sets, would otherwise be listed twice.
  names.removeDuplicates();
  return names;
}
}  // namespace

VORWbGridPointDialog::VORWbGridPointDialog(VORDocument& document, QWidget* parent)
    : QDialog(parent), document_(document) {
  setObjectName("GridPointDialog");
  setWindowTitle(tr("Insert Point at Grid"));
  auto* form = new QFormLayout(this);
  name_ = new QLineEdit(this);
  name_->setObjectName("Name");
  name_->setPlaceholderText(tr("automatic"));
  form->addRow(tr("Name:"), name_);
  // The names are collected once here, so faces added while the dialog is open are not offered.
  // The dialog owns the completer because the three fields share it.
  auto* completer = new QCompleter(FaceNames(document), this);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  const QString titles[] = {tr("First reference:"), tr("Second reference:"), tr("Third (optional):")};
  for (int i = 0; i < 3; ++i) {
    references_[i] = new QLineEdit(this);
    references_[i]->setObjectName(QString("Reference%1").arg(i + 1));
    references_[i]->setPlaceholderText(i == 0 ? tr("Col.2+350") : i == 1 ? tr("Row.3") : tr("Level.1"));
    references_[i]->setCompleter(completer);
    // The signal also comes from setText. UpdatePreview uses preview_ and ok_, which are created
    // further down, so the fields must stay untouched until both exist.
    connect(references_[i], &QLineEdit::textChanged, this, [this] { UpdatePreview(); });
    form->addRow(titles[i], references_[i]);
  }
  preview_ = new QLabel(this);
  preview_->setObjectName("Preview");
  preview_->setWordWrap(true);
  form->addRow(tr("Point:"), preview_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
  UpdatePreview();
}

std::string VORWbGridPointDialog::Name() const { return name_->text().trimmed().toStdString(); }

// The result is packed: with the first and third fields filled it holds two entries, the third
// field's text at index 1.
std::vector<std::string> VORWbGridPointDialog::References() const {
  std::vector<std::string> references;
  for (const QLineEdit* field : references_)
    if (!field->text().trimmed().isEmpty()) references.push_back(field->text().trimmed().toStdString());
  return references;
}

void VORWbGridPointDialog::SetValues(const std::string& name, const std::vector<std::string>& references) {
  name_->setText(QString::fromStdString(name));
  // Missing references clear their fields and those past the third are dropped. Each field that
  // changes runs UpdatePreview, so the listener can be told of half-filled states on the way.
  for (std::size_t i = 0; i < 3; ++i)
    references_[i]->setText(i < references.size() ? QString::fromStdString(references[i]) : QString());
}

QString VORWbGridPointDialog::Preview() const { return preview_->text(); }

bool VORWbGridPointDialog::CanAccept() const { return ok_->isEnabled(); }

// The new listener replaces the earlier one and is called at once with the present state.
void VORWbGridPointDialog::OnPreview(std::function<void(const std::optional<VORMathPoint>&)> preview) {
  onPreview_ = std::move(preview);
  UpdatePreview();
}

void VORWbGridPointDialog::UpdatePreview() {
  const std::vector<std::string> references = References();
  const VORGridPointResolver* resolver = document_.GridResolver();
  // Too few references and a document without a resolver end the same way: OK is off and the
  // listener is told there is no point.
  if (references.size() < VORGridPointFeature::FewestReferences || !resolver) {
    preview_->setText(tr("Two or three references place the point."));
    ok_->setEnabled(false);
    if (onPreview_) onPreview_(std::nullopt);
    return;
  }
  const VORResult<VORGridPointPlacement> placement = VORGridPointFeature::Locate(references, *resolver);
  ok_->setEnabled(placement.Ok());
  if (onPreview_) onPreview_(placement ? std::optional<VORMathPoint>(placement->point) : std::nullopt);
  if (!placement) {
    preview_->setText(VORWbSentence(placement.Reason()));
    return;
  }
  const std::string& unit = VORSettings::Current().unit;
  // Coordinates are divided by the unit's length in millimetres: at 1000 mm per unit, 2500 becomes
  // 2.5.
  const double perUnit = VORLengthUnits::MillimetresPer(unit).value_or(1.0);
  const VORMathPoint& p = placement->point;
  preview_->setText(QString::fromStdString(VORMacroNumbers::Format(p.x / perUnit) + ", " +
                                           VORMacroNumbers::Format(p.y / perUnit) + ", " +
                                           VORMacroNumbers::Format(p.z / perUnit) + " " + unit));
}
