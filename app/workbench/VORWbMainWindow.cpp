/*
 * Builds the window around one command engine and the current document, and connects them by
 * signals. A gesture goes from a widget's signal to a room, which drives the engine or edits the
 * document; the watch then reports the change, and DocumentChanged reads scene, tree, status bar
 * and highlights again. The rooms reach the engine, the mirror, the view and the recorder through
 * this window, so the constructor makes those before them and the menus last. The destructor first
 * unhooks what is registered outside the window, then lets the engine go.
 */
#include "VORWbMainWindow.h"

#include "VORDlgDialog.h"
#include "VORWbActionCheckpoint.h"
#include "VORWbApplication.h"
#include "VORWbDialogWatch.h"
#include "VORWbDocumentWatch.h"
#include "VORWbFeatureTree.h"
#include "VORWbMessagePresenter.h"
#include "VORWbPanelMirror.h"
#include "VORWbSentence.h"
#include "VORWbView3D.h"
#include "VORZELUISelector.h"
#include "commands/VORCommandEngine.h"
#include "features/VORDocument.h"
#include "toolkit/VORFileDialogBox.h"
#include "toolkit/VORMainWindow.h"
#include "services/VORDefaultsStore.h"
#include "toolkit/VORMessageBoxes.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QPointer>
#include <QStatusBar>

// The steps depend on each other: a document is current before the watch is made, BuildDocks gives
// status_ the view it takes by reference, and the menus fetch references to rooms that must
// already exist.
VORWbMainWindow::VORWbMainWindow()
    : engine_(std::make_unique<VORCommandEngine>()), mirror_(std::make_unique<VORWbPanelMirror>()),
      presenter_(std::make_unique<VORWbMessagePresenter>(this)) {
  setObjectName("GridSetWorkbench");
  if (!VORDocument::Current()) VORDocument::MakeNewCurrent();
  watch_ = std::make_unique<VORWbDocumentWatch>();
  dialogWatch_ = std::make_unique<VORWbDialogWatch>();
  BuildDocks();
  status_ = std::make_unique<VORWbStatus>(*this, *view_);
  // What the defaults store could not do (an OK whose defaults were not saved) is said where the
  // user looks, not only on standard error.
  VORDefaultsStore::SetListener(
      [status = status_.get()](const std::string& text) { status->Show(VORWbSentence(text), 10000); });
  documents_ = std::make_unique<VORWbDocumentActions>(*this);
  interchange_ = std::make_unique<VORWbInterchangeActions>(*this);
  treeActions_ = std::make_unique<VORWbTreeActions>(*this);
  inserts_ = std::make_unique<VORWbInsertActions>(*this);
  commands_ = std::make_unique<VORWbCommandActions>(*this);
  macros_ = std::make_unique<VORWbMacroActions>(*this);
  menus_ = std::make_unique<VORWbMenus>(*this);
  // The first call that can get past the test on menus_; one made earlier, while the rooms were
  // being built, would have returned at once.
  UpdateActions();
  resize(1280, 800);

  VORMessageBoxes::SetPresenter(presenter_.get());
  presenter_->SetAnswerRecorder([this](const std::string& answer) { recorder_.RecordAnswer(answer); });
  ConnectPanel();
  ConnectViewAndTree();
  ConnectEngine();
  // Comes after ConnectPanel, so that a panel or file box found by this scan has its slot
  // connected.
  dialogWatch_->Scan(VORMainWindow::Existing());
  // An action taken back (out of memory) leaves the window with the file and the recording the
  // document had before it.
  checkpointKeeper_ = VORWbActionCheckpoint::AddKeeper([this] {
    // The path and the number of recorded lines are copied when the checkpoint is taken. With 12
    // lines then and 15 when the action is taken back, KeepFirst(12) drops the last three. The
    // QPointer turns null if the window has gone in between.
    return [window = QPointer<VORWbMainWindow>(this), path = FilePath(), lines = recorder_.Lines().size()] {
      if (!window) return;
      window->documents_->SetFilePath(path);
      window->recorder_.KeepFirst(lines);
      window->UpdateActions();
    };
  });
  DocumentChanged();
}

// The listener, the presenter and the keeper hold pointers into this window, so they are withdrawn
// while its members still exist. The file dialog is found through commands_, which is also still
// there.
VORWbMainWindow::~VORWbMainWindow() {
  VORWbActionCheckpoint::RemoveKeeper(checkpointKeeper_);
  VORMessageBoxes::SetPresenter(nullptr);
  VORDefaultsStore::SetListener(VORDefaultsStore::Listener());
  if (QFileDialog* dialog = commands_->FileDialog()) delete dialog;
  // Must come before engine_.reset(): the cancel that the reset causes would otherwise call back
  // into HidePanel and UpdateActions while the window is being taken down.
  engine_->RemoveObserver(engineObserver_);
  mirror_->Release();
  // The engine cancels a running command as it goes; the panel's widgets go with the window.
  engine_.reset();
}

void VORWbMainWindow::BuildDocks() {
  view_ = new VORWbView3D(this);
  setCentralWidget(view_);
  tree_ = new VORWbFeatureTree(this);
  treeDock_ = new QDockWidget(tr("Features"), this);
  treeDock_->setObjectName("TreeDock");
  treeDock_->setWidget(tree_);
  addDockWidget(Qt::LeftDockWidgetArea, treeDock_);
  resizeDocks({treeDock_}, {200}, Qt::Horizontal);
  panelDock_ = new QDockWidget(tr("Command"), this);
  panelDock_->setObjectName("PanelDock");
  // Closable is left out, so the user can move or float the panel but cannot close it under a
  // running command.
  panelDock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  addDockWidget(Qt::RightDockWidgetArea, panelDock_);
  panelDock_->hide();
}

void VORWbMainWindow::ConnectPanel() {
  VORWbCommandActions* commands = commands_.get();
  mirror_->SetRecorder([this, commands](const std::string& line) {
    Record(line);
    // A change in the panel leaves the faces on screen out of date until Preview or OK.
    const std::string word = line.substr(0, line.find(' '));
    // A line without a space, such as "preview", makes find return npos, and substr then gives the
    // whole line. The three words excepted here either bring the faces up to date or end the
    // command.
    if (word != "ok" && word != "preview" && word != "cancel") commands->MarkFacesStale();
  });
  VORWbInsertActions* inserts = inserts_.get();
  mirror_->SetContextMenuHandler(
      [inserts](VORZELUISelector* selector, QPoint position) { inserts->ShowSelectorMenu(selector, position); });
  connect(mirror_.get(), &VORWbPanelMirror::SelectionsChanged, this, &VORWbMainWindow::UpdateHighlights);
  connect(mirror_.get(), &VORWbPanelMirror::DialogGone, commands, [commands] { commands->HidePanel(nullptr); });
  // The prompt says what OK waits for while it is off.
  connect(mirror_.get(), &VORWbPanelMirror::ButtonsChanged, this, [this] { status_->SetPrompt(VORWbText(Prompt())); });
  connect(watch_.get(), &VORWbDocumentWatch::Changed, this, &VORWbMainWindow::DocumentChanged);
  connect(dialogWatch_.get(), &VORWbDialogWatch::PanelShown, commands, &VORWbCommandActions::ShowPanel);
  connect(dialogWatch_.get(), &VORWbDialogWatch::PanelHidden, commands, &VORWbCommandActions::HidePanel);
  connect(dialogWatch_.get(), &VORWbDialogWatch::FileBoxShown, commands, &VORWbCommandActions::ShowFileBox);
}

// The rooms are captured as plain pointers. Each is also the connection's context object, so Qt
// drops the connection when the room is destroyed. Select gets false for a click in the view and
// true for one in the tree.
void VORWbMainWindow::ConnectViewAndTree() {
  VORWbCommandActions* commands = commands_.get();
  VORWbTreeActions* treeActions = treeActions_.get();
  connect(view_, &VORWbView3D::FeatureClicked, commands,
          VORWbApplication::Guarded([commands](const QString& name, int) { commands->Select(name.toStdString(), false); }));
  connect(view_, &VORWbView3D::ArrowClicked, commands, VORWbApplication::Guarded([commands] { commands->ClickArrow(); }));
  connect(tree_, &VORWbFeatureTree::FeatureSelected, commands,
          VORWbApplication::Guarded([commands](const QString& name) { commands->Select(name.toStdString(), true); }));
  tree_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tree_, &QWidget::customContextMenuRequested, treeActions,
          VORWbApplication::Guarded([treeActions](QPoint position) { treeActions->ShowTreeMenu(position); }));
  // The signal carries only a name, so the feature is looked up afresh and nothing happens when it
  // is not found. A grid set goes to StartEdition even while a command runs, whereas another
  // feature's input is asked for only when the engine is idle.
  connect(tree_, &VORWbFeatureTree::FeatureActivated, commands, VORWbApplication::Guarded([this, commands](const QString& name) {
    VORDocument* document = Document();
    VORFeature_var feature = document ? document->Find(name.toStdString()) : VORFeature_var();
    if (feature && feature->Kind() == VORFeatureKind::GridSet) commands->StartEdition(name.toStdString());
    else if (feature && !engine_->IsRunning()) treeActions_->AskEditInput(name.toStdString());
  }));
  connect(tree_, &VORWbFeatureTree::RenameRequested, treeActions,
          VORWbApplication::Guarded([treeActions](const QString& oldName, const QString& newName) {
            treeActions->Rename(oldName, newName);
          }));
}

// The id is kept because the destructor needs it to remove the observer. On Ended the panel is
// hidden before the commands room is told, and the actions are updated last, after every kind of
// event.
void VORWbMainWindow::ConnectEngine() {
  engineObserver_ = engine_->AddObserver([this](const VORCommandEngineEvent& event) {
    if (event.kind == VORCommandEngineEvent::Kind::HostError)
      status_->Show(tr("Host error: %1").arg(VORWbText(event.message)), 10000);
    if (event.kind == VORCommandEngineEvent::Kind::Ended) commands_->HidePanel(nullptr);
    if (event.kind == VORCommandEngineEvent::Kind::Started || event.kind == VORCommandEngineEvent::Kind::Ended)
      commands_->CommandStartedOrEnded();
    UpdateActions();
    commands_->UpdateActiveGridSet();
  });
}

VORDocument* VORWbMainWindow::Document() const { return watch_ ? watch_->Document() : nullptr; }

// The undo log alone decides this; the window keeps no flag of its own that could disagree with
// it.
bool VORWbMainWindow::IsModified() const {
  VORDocument* document = Document();
  return document && !document->UndoLog().IsClean();
}

void VORWbMainWindow::Refresh() {
  // The change waiting in the watch is the one brought up to date here: telling it as well would
  // build the scene and the tree a second time.
  watch_->Forget();
  // The highlights are read from the mirror's selectors, so the mirror is brought up to date
  // before DocumentChanged reaches them.
  mirror_->FlushStructure();
  DocumentChanged();
}

// Listeners to SceneBuilt see the new scene while the tree and the view still show the old state.
// The highlights come after the tree is rebuilt because they read its selection. The view is given
// the address of scene_, a member that is filled again in place.
void VORWbMainWindow::DocumentChanged() {
  VORDocument* document = watch_->Document();
  if (document) {
    scene_.Build(*document);
  } else {
    scene_.Clear();
  }
  emit SceneBuilt();
  tree_->Rebuild(document);
  status_->ShowBrokenPoints(document);
  view_->SetScene(&scene_);
  UpdateHighlights();
  UpdateTitle();
  UpdateActions();
}

void VORWbMainWindow::UpdateTitle() {
  const std::string& path = FilePath();
  const QString name = path.empty() ? tr("Untitled") : QFileInfo(VORWbText(path)).fileName();
  // Qt shows its modified mark where [*] stands: for /work/hall.grid the title reads "hall.grid -
  // Grid Set Workbench", with the mark after the name once IsModified is true.
  setWindowTitle(tr("%1[*] - Grid Set Workbench").arg(name));
  setWindowModified(IsModified());
}

void VORWbMainWindow::UpdateActions() {
  // menus_ is made last, so this one test also covers status_, which is used below.
  if (!menus_) return;
  menus_->Update();
  status_->SetPrompt(VORWbText(Prompt()));
  status_->SetRecording(recorder_.IsRecording());
  UpdateTitle();
}

void VORWbMainWindow::UpdateHighlights() {
  std::set<std::string> picked;
  std::map<std::string, std::string> labels;
  // Only the first feature of each selector counts, and an empty selector is skipped. If two
  // selectors hold the same feature, it is picked once and the later shown label replaces the
  // earlier.
  for (VORZELUISelector* selector : mirror_->Selectors()) {
    VORHandle<VORISpecObject> feature = selector->GetFeature(1);
    if (!feature) continue;
    picked.insert(feature->GetName().str());
    if (selector->Is3DLabelShown()) labels[feature->GetName().str()] = selector->Get3DLabelText().str();
  }
  view_->SetPicked(picked);
  view_->SetLabels(labels);
  std::set<std::string> selected;
  const std::string inTree = tree_->SelectedFeature();
  // While a command runs, the tree's selection is not drawn as selected, which leaves the view to
  // the command's picks.
  if (!inTree.empty() && !engine_->IsRunning()) selected.insert(inTree);
  view_->SetSelected(selected);
  if (commands_) commands_->UpdateActiveGridSet();
}

// The question about saving comes before the cancel: when MaybeSave answers false, the window
// stays open and the running command goes on untouched.
void VORWbMainWindow::closeEvent(QCloseEvent* event) {
  if (!documents_->MaybeSave()) {
    event->ignore();
    return;
  }
  if (engine_->IsRunning()) engine_->PressCancel();
  event->accept();
}
