/*
 * Lets the user choose how the faces of a grid set are labelled, with the widgets themselves
 * holding the choice. The constructor fills them from the grid set's current style, then connects
 * their change signals to Refresh. Refresh has Style read the widgets into a label style, and
 * shows either an example of it or the reason for refusing it. The combo box carries the kind as a
 * word in its item data, which both Style and Refresh read back.
 */
#include "VORWbLabelsDialog.h"

#include "VORWbSentence.h"
#include "drawing/VORDrawingLength.h"
#include "services/VORSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int LabelColumn = 2;

QCheckBox* Check(QWidget* parent, const QString& title, const char* name) {
  auto* box = new QCheckBox(title, parent);
  box->setObjectName(name);
  return box;
}
}  // namespace

// Copies the command names, positions and labels, so the dialog does not go back to the grid set
// after construction. The same index means the same face in all three, which FillNames relies on.
VORWbLabelsDialog::VORWbLabelsDialog(const VORGridSetFeature& gridSet, QWidget* parent)
    : QDialog(parent),
      commandNames_(gridSet.Table().Names()),
      positions_(gridSet.Table().positions),
      labels_(gridSet.Labels()) {
  setObjectName("LabelsDialog");
  setWindowTitle(tr("Labels of %1").arg(VORWbText(gridSet.GetName().str())));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);

  style_ = new QComboBox(this);
  style_->setObjectName("LabelsStyle");
  // QT_TR_NOOP only marks the titles for translation; tr in the loop below does the translating.
  // The untranslated kind word goes in as item data, so reading the choice back does not depend on
  // the language.
  const std::pair<VORGridLabelKind, const char*> styles[] = {
      {VORGridLabelKind::Spec, QT_TR_NOOP("The names the command gives (Grid.0, Grid.1)")},
      {VORGridLabelKind::Letters, QT_TR_NOOP("Letters (A, B, C)")},
      {VORGridLabelKind::Numbers, QT_TR_NOOP("Numbers (1, 2, 3)")},
      {VORGridLabelKind::Roman, QT_TR_NOOP("Roman numerals (I, II, III)")},
      {VORGridLabelKind::Given, QT_TR_NOOP("Names given one by one")}};
  for (const auto& [kind, title] : styles) style_->addItem(tr(title), QString(VORGridLabelKindWord(kind)));
  form->addRow(tr("&Style:"), style_);
  from_ = new QLineEdit(this);
  from_->setObjectName("LabelsFrom");
  form->addRow(tr("&From:"), from_);
  prefix_ = new QLineEdit(this);
  prefix_->setObjectName("LabelsPrefix");
  form->addRow(tr("&Prefix:"), prefix_);
  width_ = new QSpinBox(this);
  width_->setObjectName("LabelsWidth");
  width_->setRange(0, 18);
  // Qt shows this text in place of the minimum, so a width of 0 reads as words, not as a number.
  width_->setSpecialValueText(tr("as they come"));
  form->addRow(tr("&Digits:"), width_);
  descending_ = Check(this, tr("&Descending: the first face takes the last label"), "LabelsDescending");
  keepIO_ = Check(this, tr("&Keep I and O"), "LabelsKeepIO");
  lower_ = Check(this, tr("&Lower case"), "LabelsLower");
  for (QCheckBox* box : {descending_, keepIO_, lower_}) form->addRow(QString(), box);
  example_ = new QLabel(this);
  example_->setObjectName("LabelsExample");
  example_->setWordWrap(true);
  form->addRow(tr("Example:"), example_);

  names_ = new QTableWidget(this);
  names_->setObjectName("LabelsNames");
  names_->setColumnCount(3);
  names_->setHorizontalHeaderLabels({tr("Position"), tr("Command's name"), tr("Label")});
  names_->horizontalHeader()->setStretchLastSection(true);
  names_->verticalHeader()->hide();
  layout->addWidget(names_, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // Filled before the signals are connected, so that Refresh does not run on half-set widgets; the
  // one call after the connections brings the example and the enabled options up to date.
  ShowStyle(gridSet.LabelStyle());
  for (QLineEdit* edit : {from_, prefix_}) connect(edit, &QLineEdit::textChanged, this, [this] { Refresh(); });
  for (QCheckBox* box : {descending_, keepIO_, lower_}) connect(box, &QCheckBox::toggled, this, [this] { Refresh(); });
  connect(width_, &QSpinBox::valueChanged, this, [this] { Refresh(); });
  connect(style_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  connect(names_, &QTableWidget::itemChanged, this, [this] { Refresh(); });
  Refresh();
  resize(520, 460);
}

void VORWbLabelsDialog::ShowStyle(const VORGridLabelStyle& style) {
  style_->setCurrentIndex(style_->findData(QString(VORGridLabelKindWord(style.kind))));
  from_->setText(style.start != 1 ? VORWbText(style.StartText()) : QString());
  prefix_->setText(VORWbText(style.prefix));
  descending_->setChecked(style.descending);
  keepIO_->setChecked(style.keepIO);
  lower_->setChecked(style.lower);
  width_->setValue(style.width);
  // The table starts from what the faces are called now, so that a given name is typed over it.
  FillNames(labels_);
}

void VORWbLabelsDialog::FillNames(const std::vector<std::string>& names) {
  // Setting an item emits itemChanged, which is tied to Refresh once the constructor has connected
  // it. Style would then read label cells of rows that have no item yet, and item() answers null
  // for those.
  const bool blocked = names_->blockSignals(true);
  // Too many faces give an empty table, not a cut one: 20000 names make 20000 rows, 20001 make
  // none. Style refuses given names in that case.
  const int rows = names.size() <= static_cast<std::size_t>(LargestTable) ? static_cast<int>(names.size()) : 0;
  names_->setRowCount(rows);
  const std::string& unit = VORSettings::Current().unit;
  for (int row = 0; row < rows; ++row) {
    const auto face = static_cast<std::size_t>(row);
    const QString position = VORWbText(VORDrawingLength::Text(positions_[face], unit) + " " + unit);
    const QString cells[3] = {position, VORWbText(commandNames_[face]), VORWbText(names[face])};
    for (int column = 0; column < 3; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      // The position and the command's name are there to identify the face; only the label can be
      // typed.
      if (column != LabelColumn) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      names_->setItem(row, column, item);
    }
  }
  names_->resizeColumnsToContents();
  names_->horizontalHeader()->setStretchLastSection(true);
  names_->blockSignals(blocked);
}

// Builds a fresh style from the widgets without changing them, so it can be called at each change
// and again after the dialog closes. On success refusal is left empty; on nullopt it carries the
// text that Refresh shows.
std::optional<VORGridLabelStyle> VORWbLabelsDialog::Style(std::string& refusal) const {
  VORGridLabelStyle style;
  // Falls back to the command's names when the item data is no known kind word.
  style.kind = VORGridLabelKindFromWord(style_->currentData().toString().toStdString()).value_or(VORGridLabelKind::Spec);
  const bool sequence = style.kind == VORGridLabelKind::Letters || style.kind == VORGridLabelKind::Numbers ||
                        style.kind == VORGridLabelKind::Roman;
  // Only the options of the chosen style count: the others keep their defaults.
  if (style.kind == VORGridLabelKind::Letters) style.keepIO = keepIO_->isChecked();
  if (style.kind == VORGridLabelKind::Letters || style.kind == VORGridLabelKind::Roman) style.lower = lower_->isChecked();
  if (style.kind == VORGridLabelKind::Numbers) style.width = width_->value();
  if (sequence) {
    style.prefix = prefix_->text().toStdString();
    style.descending = descending_->isChecked();
    const std::string from = from_->text().trimmed().toStdString();
    // A blank field skips ReadStart and keeps the style's default start. The kind and its options
    // are already set when ReadStart is called on the style.
    if (!from.empty() && !style.ReadStart(from, style.start, refusal)) return std::nullopt;
  }
  if (style.kind == VORGridLabelKind::Given) {
    // Must come before the loop: the table has no rows for so many faces, so the loop would
    // collect no names at all.
    if (commandNames_.size() > static_cast<std::size_t>(LargestTable)) {
      refusal = tr("%1 faces are more than names can be typed for here; a macro's labels line or a file gives them")
                    .arg(commandNames_.size())
                    .toStdString();
      return std::nullopt;
    }
    // Row order is face order. FillNames has put an item in each label cell, so item() is not null
    // here. A cell left blank is passed on as an empty name for Refusal to judge.
    for (int row = 0; row < names_->rowCount(); ++row)
      style.names.push_back(names_->item(row, LabelColumn)->text().trimmed().toStdString());
  }
  // An empty text means the style is accepted for this number of faces.
  refusal = style.Refusal(commandNames_.size());
  if (!refusal.empty()) return std::nullopt;
  return style;
}

// Runs on each edit, so the example follows the typing. Disabling a widget keeps its value: a
// prefix typed for letters is still there after a visit to given names, and Style leaves it out
// meanwhile.
void VORWbLabelsDialog::Refresh() {
  const std::string kind = style_->currentData().toString().toStdString();
  // These words have to match what VORGridLabelKindWord put into the combo box; a kind spelled
  // differently there would leave its options disabled.
  const bool sequence = kind == "letters" || kind == "numbers" || kind == "roman";
  for (QWidget* widget : std::initializer_list<QWidget*>{from_, prefix_, descending_}) widget->setEnabled(sequence);
  keepIO_->setEnabled(kind == "letters");
  lower_->setEnabled(kind == "letters" || kind == "roman");
  width_->setEnabled(kind == "numbers");
  from_->setPlaceholderText(kind == "letters" ? "A" : kind == "roman" ? "I" : kind == "numbers" ? "1" : QString());
  names_->setVisible(kind == "given");
  std::string refusal;
  std::optional<VORGridLabelStyle> style = Style(refusal);
  if (style) {
    example_->setText(VORWbText(style->Example(commandNames_)));
    example_->setStyleSheet(QString());
  } else {
    example_->setText(VORWbSentence(refusal));
    example_->setStyleSheet("color: #b00020;");
  }
  // The accepted signal goes straight to QDialog::accept, so this switch is what holds back a
  // choice that Style refuses.
  if (ok_) ok_->setEnabled(style.has_value());
}
