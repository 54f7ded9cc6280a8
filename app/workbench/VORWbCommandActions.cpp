#include "VORWbCommandActions.h"

#include "VORDlgDialog.h"
#include "VORDlgStyles.h"
#include "VORStateCommand.h"
#include "VORWbApplication.h"
#include "VORWbFeatureTree.h"
#include "VORWbMainWindow.h"
#include "VORWbMessagePresenter.h"
#include "VORWbPanelKeys.h"
#include "VORWbPanelMirror.h"
#include "VORWbParmEditor.h"
#include "VORWbProgress.h"
#include "VORWbSentence.h"
#include "VORWbView3D.h"
#include "commands/VORCommandEngine.h"
#include "features/VORDocumentEditor.h"
#include "features/VORGridSetFeature.h"
#include "macro/VORMacroLineWriter.h"
#include "runtime/VORFlagScope.h"
#include "runtime/VORNumberText.h"
#include "services/VORReadWatch.h"
#include "toolkit/VORCommandPrompts.h"
#include "toolkit/VORFileDialogBox.h"
#include "toolkit/VORUserActions.h"
#include "zelui/VORZELUIUserActions.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using W = VORMacroLineWriter;

// The command panel's width when it opens: room for its widest mode with the direction's
// coordinates open, in every unit.
constexpr int kPanelWidth = 470;

// The file box's patterns as Qt writes them: blank separated.
QString Patterns(const VORUnicodeString& patterns) {
  QString text = QString::fromUtf8(patterns.c_str());
  text.replace(';', ' ').replace(',', ' ');
  return text.simplified();
}

}  // namespace

QString VORWbFilterText(const QString& description, const QString& patterns) {
  // A description that already ends in its patterns, "Value files (*.tsv, *.txt)", keeps its own
  // wording once; Qt reads the patterns from the last parentheses.
  QString text = description.trimmed();
  if (text.endsWith(')')) {
    const qsizetype open = text.lastIndexOf('(');
    if (open >= 0) {
      QString inside = text.mid(open + 1, text.size() - open - 2);
      inside.replace(',', ' ').replace(';', ' ');
      if (inside.simplified() == patterns) return text.left(open).trimmed() + " (" + patterns + ")";
    }
  }
  return text.isEmpty() ? patterns : text + " (" + patterns + ")";
}

VORWbCommandActions::~VORWbCommandActions() {
  if (fileDialog_) delete fileDialog_;
}

bool VORWbCommandActions::StartCreation() {
  window_.Record(W("create"));
  const bool started = window_.Engine()->StartCommand("VORZELUIGridSet");
  if (!started) window_.Status().Show(tr("The grid set command could not be started."), 8000);
  window_.UpdateActions();
  return started;
}

bool VORWbCommandActions::StartEdition(const std::string& gridSetName) {
  VORDocument* document = window_.Document();
  if (!document) return false;
  VORHandle<VORPathElement> path = VORDocumentEditor(*document).PathOf(gridSetName);
  if (!path) return false;
  window_.Record(W("edit").Word(gridSetName));
  const bool started = window_.Engine()->StartEdit(path.get());
  const QString name = VORWbText(gridSetName);
  if (!started) {
    VORGridSetFeature_var gridSet(VORDocumentEditor(*document).Find(gridSetName));
    const QString why = gridSet ? VORWbText(gridSet->EditRefusal()) : QString();
    window_.Status().Show(why.isEmpty() ? tr("%1 cannot be edited.").arg(name) : tr("%1 cannot be edited: %2.").arg(name, why),
                          8000);
  } else if (VORFeature_var feature = document->Find(gridSetName); feature && feature->IsHidden()) {
    // The view does not draw a hidden grid set, the one being edited included.
    window_.Status().Show(tr("%1 is hidden: its faces are not drawn until it is shown again.").arg(name), 8000);
  }
  window_.UpdateActions();
  return started;
}

bool VORWbCommandActions::PickFeature(const std::string& name) {
  VORDocument* document = window_.Document();
  if (!document || picking_) return false;
  VORHandle<VORPathElement> path = VORDocumentEditor(*document).PathOf(name);
  if (!path) return false;
  VORCommandEngine& engine = *window_.Engine();
  bool taken = false;
  {
    // Cleared also when the pick fails part way (out of memory), so that the next one is taken.
    const VORFlagScope picking(picking_);
    window_.Record(W("pick").Word(name));
    taken = engine.Pick(path.get());
  }
  if (!taken && engine.IsRunning())
    window_.Status().Show(VORWbText(VORCommandPrompts::Refused(name, CommandName(), engine.GetStateName().str())), 8000);
  if (taken) MarkFacesStale();
  window_.UpdateActions();
  window_.UpdateHighlights();
  return taken;
}

void VORWbCommandActions::Select(const std::string& name, bool fromTree) {
  if (window_.Engine()->IsRunning()) {
    PickFeature(name);
  } else if (fromTree) {
    window_.UpdateHighlights();
    window_.UpdateActions();
  } else {
    window_.Tree()->SelectFeature(name);
  }
}

void VORWbCommandActions::CancelCommand() {
  VORCommandEngine& engine = *window_.Engine();
  if (!engine.IsRunning()) return;
  // Through the panel's Cancel, so that the recording and the panel see what a click does.
  QWidget* panel = window_.PanelDock()->widget();
  auto* cancel = panel ? panel->findChild<QPushButton*>("CANCEL") : nullptr;
  if (cancel && cancel->isEnabled()) {
    cancel->click();
  } else if (engine.PressCancel()) {
    window_.Record(W("cancel"));
  }
  window_.UpdateActions();
}

bool VORWbCommandActions::ClickArrow() {
  VORCommandEngine& engine = *window_.Engine();
  if (!engine.IsRunning()) return false;
  const bool clicked = VORZELUIUserActions::ClickArrow(engine.GetCommand());
  if (clicked) window_.Record(W("arrow"));
  if (clicked) MarkFacesStale();
  window_.View()->update();
  return clicked;
}

bool VORWbCommandActions::Undo() {
  const bool done = window_.Engine()->Undo();
  if (done) window_.Record(W("undo"));
  window_.UpdateActions();
  return done;
}

bool VORWbCommandActions::Redo() {
  const bool done = window_.Engine()->Redo();
  if (done) window_.Record(W("redo"));
  window_.UpdateActions();
  return done;
}

std::string VORWbCommandActions::CommandName() const {
  VORCommandEngine* engine = window_.Engine();
  VORStateCommand* command = engine && engine->IsRunning() ? engine->GetCommand() : nullptr;
  return command ? std::string(command->GetName().c_str()) : std::string();
}

std::string VORWbCommandActions::Prompt() const {
  VORCommandEngine* engine = window_.Engine();
  if (!engine || !engine->IsRunning()) return std::string();
  return VORCommandPrompts::Prompt(CommandName(), engine->GetStateName().str(), MissingForOK());
}

std::string VORWbCommandActions::MissingForOK() const {
  VORWbPanelMirror& mirror = *window_.Mirror();
  VORDlgDialog* dialog = mirror.Dialog();
  if (!dialog || dialog->GetOKSensitivity() != VORDlg::Insensitive) return std::string();
  QWidget* panel = window_.PanelDock()->widget();
  const auto shown = [panel](QWidget* widget) { return widget && panel && widget->isVisibleTo(panel); };
  // The file mode's faces come from its value file.
  auto* file = qobject_cast<QLineEdit*>(mirror.WidgetAt("_FrmCartIrreg/EdtFilePath"));
  if (shown(file)) return file->text().trimmed().isEmpty() ? "NoValueFile" : "NoFaces";
  // The secondary subsets take every n-th face: n below 2 leaves no secondary face.
  auto* secondary = qobject_cast<QCheckBox*>(mirror.WidgetAt("_FrmCartRegSecSub/ChkEnable"));
  auto* stepWidget = mirror.WidgetAt("_FrmCartRegSecSub/SpnStep");
  if (shown(secondary) && secondary->isChecked() && stepWidget) {
    QString text;
    if (auto* parm = qobject_cast<VORWbParmEditor*>(stepWidget)) text = parm->Editor()->text();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(stepWidget)) text = spin->text();
    double step = 0.0;
    if (VORNumberText::ParseReal(text.trimmed().toStdString(), step) && step < 2.0) return "NoStep";
  }
  return "NoFaces";
}

VORGridSetFeature* VORWbCommandActions::WorkedGridSet() const {
  VORCommandEngine* engine = window_.Engine();
  if (!engine || !engine->IsRunning()) return nullptr;
  VORBaseUnknown_var worked = engine->GetWorkedFeature();
  auto* gridSet = dynamic_cast<VORGridSetFeature*>(worked.get());
  VORDocument* document = window_.Document();
  return gridSet && document && gridSet->Document() == document ? gridSet : nullptr;
}

void VORWbCommandActions::CommandStartedOrEnded() {
  startGridSet_.clear();
  staleGeneration_.reset();
  // An edition that moved faces of a set of given labels says what became of the names.
  VORDocument* document = window_.Document();
  if (!document) return;
  for (const VORFeature_var& feature : document->FeaturesOfKind(VORFeatureKind::GridSet))
    if (auto* gridSet = dynamic_cast<VORGridSetFeature*>(feature.get())) {
      const std::string note = gridSet->TakeLabelNote();
      if (!note.empty()) window_.Status().Show(VORWbText(gridSet->NameText() + ": " + note), 10000);
    }
}

void VORWbCommandActions::MarkFacesStale() {
  if (VORGridSetFeature* gridSet = WorkedGridSet()) staleGeneration_ = gridSet->Table().generation;
  UpdateActiveGridSet();
}

void VORWbCommandActions::UpdateActiveGridSet() {
  VORWbView3D& view = *window_.View();
  VORGridSetFeature* gridSet = WorkedGridSet();
  if (!gridSet) {
    view.SetActiveGridSet(std::string(), VORWbGridState::Active);
    return;
  }
  const std::string name = gridSet->GetName().str();
  const std::uint64_t generation = gridSet->Table().generation;
  if (name != startGridSet_) {
    startGridSet_ = name;
    startGeneration_ = generation;
  }
  if (staleGeneration_ && *staleGeneration_ != generation) staleGeneration_.reset();
  // The faces the command started with are the active grid set's; those of a Preview are shown
  // as such; after a change in the panel the faces on screen are faded until the next Preview.
  VORWbGridState state = VORWbGridState::Active;
  if (staleGeneration_) {
    state = VORWbGridState::Stale;
  } else if (generation != startGeneration_) {
    state = VORWbGridState::Preview;
  }
  view.SetActiveGridSet(name, state);
}

void VORWbCommandActions::ShowPanel(VORDlgDialog* dialog) {
  VORWbPanelMirror& mirror = *window_.Mirror();
  if (!dialog || mirror.Dialog() == dialog) return;
  QDockWidget* dock = window_.PanelDock();
  QWidget* old = dock->widget();
  QWidget* panel = mirror.Build(dialog);
  dock->setWidget(panel);
  if (panel) new VORWbPanelKeys(panel, panel->findChild<QPushButton*>("OK"));
  if (old) old->deleteLater();
  const QString title = QString::fromUtf8(dialog->GetTitle().c_str());
  dock->setWindowTitle(title.isEmpty() ? tr("Command") : title);
  dock->show();
  window_.resizeDocks({window_.TreeDock(), dock}, {200, kPanelWidth}, Qt::Horizontal);
  window_.UpdateHighlights();
}

void VORWbCommandActions::HidePanel(VORDlgDialog* dialog) {
  if (dialog && dialog == fileBoxDialog_) {
    // The host's box closed without the Qt dialog (its command ended): the dialog goes unanswered.
    fileBoxDialog_ = nullptr;
    if (fileDialog_) {
      fileDialog_->disconnect(this);
      fileDialog_->close();
    }
    return;
  }
  VORWbPanelMirror& mirror = *window_.Mirror();
  if (dialog && dialog != mirror.Dialog()) return;
  mirror.Release();
  QDockWidget* dock = window_.PanelDock();
  dock->hide();
  if (QWidget* old = dock->widget()) {
    dock->setWidget(nullptr);
    old->deleteLater();
  }
  window_.UpdateHighlights();
}

void VORWbCommandActions::ShowFileBox(VORFileDialogBox* box) {
  // A macro chooses its files itself.
  if (fileDialog_ || window_.Macros().IsRunning()) return;
  fileBoxDialog_ = dynamic_cast<VORDlgDialog*>(box->GetBoxDialog());
  auto* dialog = new QFileDialog(&window_, tr("Choose a value file"));
  dialog->setObjectName("ValueFileDialog");
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  QStringList filters;
  for (const VORFileFilter& filter : box->GetFilters())
    filters << VORWbFilterText(QString::fromUtf8(filter.description.c_str()), Patterns(filter.patterns));
  if (!filters.isEmpty()) dialog->setNameFilters(filters);
  // The value files of a document usually sit beside it; an unsaved document's in the folder
  // the user last took one from.
  if (!window_.FilePath().empty())
    dialog->setDirectory(window_.Documents().DocumentFolder());
  else if (!valueFileFolder_.isEmpty())
    dialog->setDirectory(valueFileFolder_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  fileDialog_ = dialog;
  // The box is asked for again when the user answers: it may have gone with its command.
  connect(dialog, &QFileDialog::accepted, this, VORWbApplication::Guarded([this, dialog] {
    const QStringList files = dialog->selectedFiles();
    const std::string path = files.isEmpty() ? std::string() : files.front().toStdString();
    if (!files.isEmpty()) valueFileFolder_ = QFileInfo(files.front()).absolutePath();
    // Once the dialog has closed: a long import lets the event loop run, which must not delete the
    // dialog while it is still telling of its answer.
    QTimer::singleShot(0, this, VORWbApplication::Guarded([this, path] { ChooseValueFile(path); }));
  }));
  connect(dialog, &QFileDialog::rejected, this, VORWbApplication::Guarded([this] {
    if (VORUserActions::DismissFileBox() >= 0) window_.Record(W("dismiss"));
  }));
  dialog->open();
}

bool VORWbCommandActions::ChooseValueFile(const std::string& path) {
  // The command reads the file as it is chosen: a large one shows the progress of the reading,
  // and its Cancel makes the reading fail, so that the command keeps no value of it. The boxes the
  // command then shows about the stopped reading are answered quietly as the careful answer
  // (stop), since the user has said so already.
  VORWbMessagePresenter& presenter = window_.Presenter();
  bool cancelled = false;
  int chosen = -1;
  {
    VORWbProgress progress(&window_, tr("Import Value File"),
                           tr("Reading %1...").arg(QFileInfo(VORWbText(path)).fileName()), "ImportProgress");
    VORReadWatch::Watcher previous = VORReadWatch::Set([&](const std::string&, std::int64_t done, std::int64_t total) {
      if (!progress.Step(static_cast<std::uint64_t>(done), static_cast<std::uint64_t>(total))) {
        cancelled = true;
        presenter.SetQuiet(true);
      }
      // Read through: the questions about its records come without the dialog.
      if (total > 0 && done >= total) progress.Finish();
      return !cancelled;
    });
    chosen = VORUserActions::ChooseFile(VORUnicodeString(path));
    VORReadWatch::Set(std::move(previous));
    presenter.SetQuiet(false);
  }
  if (cancelled) {
    window_.Status().Show(tr("Import cancelled: no value of the file was kept."), 10000);
  } else if (chosen >= 0) {
    window_.Record(W("choose").Word(path));
  }
  window_.Refresh();
  return chosen >= 0 && !cancelled;
}
