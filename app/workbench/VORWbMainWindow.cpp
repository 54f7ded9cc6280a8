#include "VORWbMainWindow.h"

#include "VORWbActionCheckpoint.h"
#include "VORWbApplication.h"
#include "VORDlgDialog.h"
#include "VORDlgSelectorList.h"
#include "VORDlgStyles.h"
#include "VORWbDialogWatch.h"
#include "VORWbDocumentWatch.h"
#include "VORWbFeatureTree.h"
#include "VORWbGridText.h"
#include "VORWbIcons.h"
#include "VORWbInsertDialog.h"
#include "VORWbMessagePresenter.h"
#include "VORWbPanelKeys.h"
#include "VORWbPanelMirror.h"
#include "VORWbProgress.h"
#include "VORWbParmEditor.h"
#include "VORWbView3D.h"
#include "VORZELUIFrameDirection.h"
#include "VORZELUISelector.h"
#include "VORStateCommand.h"
#include "commands/VORCommandEngine.h"
#include "macro/VORMacroDriver.h"
#include "features/VORAxisSystemFeature.h"
#include "features/VORDocumentEditor.h"
#include "features/VORDocumentFile.h"
#include "features/VORGridSetFeature.h"
#include "interchange/VORGridSetExport.h"
#include "interchange/VORIfcWriter.h"
#include "features/VORLineFeature.h"
#include "features/VORPlaneFeature.h"
#include "features/VORPointFeature.h"
#include "toolkit/VORCommandPrompts.h"
#include "toolkit/VORFileDialogBox.h"
#include "toolkit/VORMainWindow.h"
#include "toolkit/VORUserActions.h"
#include "services/VORReadWatch.h"
#include "zelui/VORZELUIUserActions.h"
#include "runtime/VORFlagScope.h"
#include "runtime/VORNumberText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QActionGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <chrono>
#include <filesystem>
#include <future>
#include <iostream>
#include <sstream>

namespace {

// The progress of a long export, as the export reports it.
VORExportProgress ExportSteps(VORWbProgress& progress) {
  return [&progress](std::size_t done, std::size_t total) { return progress.Step(done, total == 0 ? 1 : total); };
}
using R = VORWbMacroRecorder;

std::string Coordinates(const VORMathPoint& p) { return R::Number(p.x) + " " + R::Number(p.y) + " " + R::Number(p.z); }
std::string Coordinates(const VORMathVector& v) { return R::Number(v.x) + " " + R::Number(v.y) + " " + R::Number(v.z); }

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A message of the host or a library, as a window shows it: a sentence, capital first, ending
// in a stop.
QString Sentence(const std::string& text) {
  QString sentence = Q(text).trimmed();
  if (sentence.isEmpty()) return sentence;
  sentence[0] = sentence[0].toUpper();
  if (!sentence.endsWith('.') && !sentence.endsWith('!') && !sentence.endsWith('?') && !sentence.endsWith(':'))
    sentence += '.';
  return sentence;
}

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

VORWbMainWindow::VORWbMainWindow()
    : engine_(std::make_unique<VORCommandEngine>()), mirror_(std::make_unique<VORWbPanelMirror>()),
      presenter_(std::make_unique<VORWbMessagePresenter>(this)) {
  setObjectName("GridSetWorkbench");
  if (!VORDocument::Current()) VORDocument::MakeNewCurrent();
  watch_ = std::make_unique<VORWbDocumentWatch>();
  dialogWatch_ = std::make_unique<VORWbDialogWatch>();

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
  panelDock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  addDockWidget(Qt::RightDockWidgetArea, panelDock_);
  panelDock_->hide();
  // What the running command asks for, on the left (a passing message covers it a while); the
  // recording mark on the right.
  promptLabel_ = new QLabel(this);
  promptLabel_->setObjectName("PromptLabel");
  statusBar()->addWidget(promptLabel_, 1);
  stateLabel_ = new QLabel(this);
  stateLabel_->setObjectName("StateLabel");
  statusBar()->addPermanentWidget(stateLabel_);
  // The grid references of the point under the cursor.
  auto* references = new QLabel(this);
  references->setObjectName("GridReferences");
  statusBar()->addWidget(references, 1);
  new VORWbCursorReferences(view_, references);
  // What the mouse is over in the view, while it is there, in a label of its own: a passing
  // message would hide the command's prompt.
  hoverLabel_ = new QLabel(this);
  hoverLabel_->setObjectName("HoverLabel");
  statusBar()->addWidget(hoverLabel_);
  connect(view_, &VORWbView3D::HoverChanged, hoverLabel_, &QLabel::setText);
  BuildMenus();
  BuildToolBar();
  resize(1280, 800);

  VORMessageBoxes::SetPresenter(presenter_.get());
  presenter_->SetAnswerRecorder([this](const std::string& answer) { recorder_.RecordAnswer(answer); });
  mirror_->SetRecorder([this](const std::string& line) {
    Record(line);
    // A change in the panel leaves the faces on screen out of date until Preview or OK.
    const std::string word = line.substr(0, line.find(' '));
    if (word != "ok" && word != "preview" && word != "cancel") MarkFacesStale();
  });
  mirror_->SetContextMenuHandler(
      [this](VORZELUISelector* selector, QPoint position) { ShowSelectorMenu(selector, position); });
  connect(mirror_.get(), &VORWbPanelMirror::SelectionsChanged, this, &VORWbMainWindow::UpdateHighlights);
  connect(mirror_.get(), &VORWbPanelMirror::DialogGone, this, [this] { HidePanel(nullptr); });
  // The prompt says what OK waits for while it is off.
  connect(mirror_.get(), &VORWbPanelMirror::ButtonsChanged, this, [this] { promptLabel_->setText(Q(Prompt())); });
  connect(watch_.get(), &VORWbDocumentWatch::Changed, this, &VORWbMainWindow::DocumentChanged);
  connect(dialogWatch_.get(), &VORWbDialogWatch::PanelShown, this, &VORWbMainWindow::ShowPanel);
  connect(dialogWatch_.get(), &VORWbDialogWatch::PanelHidden, this, &VORWbMainWindow::HidePanel);
  connect(dialogWatch_.get(), &VORWbDialogWatch::FileBoxShown, this, &VORWbMainWindow::ShowFileBox);
  connect(view_, &VORWbView3D::FeatureClicked, this, VORWbApplication::Guarded([this](const QString& name, int) {
    if (engine_->IsRunning()) {
      PickFeature(name.toStdString());
    } else {
      tree_->SelectFeature(name.toStdString());
    }
  }));
  connect(view_, &VORWbView3D::ArrowClicked, this, VORWbApplication::Guarded([this] { ClickArrow(); }));
  connect(tree_, &VORWbFeatureTree::FeatureSelected, this, VORWbApplication::Guarded([this](const QString& name) { TreeSelected(name); }));
  tree_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tree_, &QWidget::customContextMenuRequested, this, VORWbApplication::Guarded([this](QPoint position) { ShowTreeMenu(position); }));
  connect(tree_, &VORWbFeatureTree::FeatureActivated, this, VORWbApplication::Guarded([this](const QString& name) {
    VORDocument* document = watch_->Document();
    VORFeature_var feature = document ? document->Find(name.toStdString()) : VORFeature_var();
    if (feature && feature->Kind() == VORFeatureKind::GridSet) StartEdition(name.toStdString());
  }));
  connect(tree_, &VORWbFeatureTree::RenameRequested, this, VORWbApplication::Guarded([this](const QString& oldName, const QString& newName) {
    VORDocument* document = watch_->Document();
    std::string error = "no document";
    if (document && engine_->MayEditDocument(VORDocumentEdit::Rename, error))
      error = VORDocumentEditor(*document).Rename(oldName.toStdString(), newName.toStdString());
    if (error.empty()) {
      Record("rename " + R::Word(oldName.toStdString()) + " " + R::Word(newName.toStdString()));
    } else {
      QMessageBox::warning(this, tr("Rename"), Sentence(error));
    }
    DocumentChanged();
  }));
  engineObserver_ = engine_->AddObserver([this](const VORCommandEngineEvent& event) {
    if (event.kind == VORCommandEngineEvent::Kind::HostError)
      statusBar()->showMessage(tr("Host error: %1").arg(Q(event.message)), 10000);
    if (event.kind == VORCommandEngineEvent::Kind::Ended) HidePanel(nullptr);
    if (event.kind == VORCommandEngineEvent::Kind::Started || event.kind == VORCommandEngineEvent::Kind::Ended) {
      startGridSet_.clear();
      staleGeneration_.reset();
    }
    UpdateActions();
    UpdateActiveGridSet();
  });
  dialogWatch_->Scan(VORMainWindow::Existing());
  // An action taken back (out of memory) leaves the window with the file and the recording the
  // document had before it.
  checkpointKeeper_ = VORWbActionCheckpoint::AddKeeper([this] {
    return [window = QPointer<VORWbMainWindow>(this), path = filePath_, lines = recorder_.Lines().size()] {
      if (!window) return;
      window->filePath_ = path;
      window->recorder_.KeepFirst(lines);
      window->UpdateActions();
    };
  });
  DocumentChanged();
}

VORWbMainWindow::~VORWbMainWindow() {
  VORWbActionCheckpoint::RemoveKeeper(checkpointKeeper_);
  VORMessageBoxes::SetPresenter(nullptr);
  if (fileDialog_) delete fileDialog_;
  engine_->RemoveObserver(engineObserver_);
  mirror_->Release();
  // The engine cancels a running command as it goes; the panel's widgets go with the window.
  engine_.reset();
}

void VORWbMainWindow::BuildMenus() {
  auto named = [](QAction* action, const char* name) {
    action->setObjectName(name);
    return action;
  };
  QMenu* file = menuBar()->addMenu(tr("&File"));
  named(file->addAction(tr("&New"), QKeySequence::New, this,
                        VORWbApplication::Guarded([this] {
                          if (MaybeSave()) NewDocument();
                        })),
        "FileNew");
  named(file->addAction(tr("&Open..."), QKeySequence::Open, this, VORWbApplication::Guarded([this] { OpenDocument(); })), "FileOpen");
  named(file->addAction(tr("&Save"), QKeySequence::Save, this, VORWbApplication::Guarded([this] { SaveDocument(); })), "FileSave");
  // Not every platform theme gives Save As a key: the usual one is set here.
  named(file->addAction(tr("Save &As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this,
                        VORWbApplication::Guarded([this] { SaveDocumentAs(); })),
        "FileSaveAs");
  file->addSeparator();
  QMenu* exportMenu = file->addMenu(tr("&Export"));
  exportMenu->setObjectName("FileExportMenu");
  exportValueFile_ = named(exportMenu->addAction(tr("&Value File..."), this, VORWbApplication::Guarded([this] { AskExport(VORWbExportFormat::ValueFile); })),
                           "FileExportValueFile");
  exportStep_ = named(exportMenu->addAction(tr("&STEP..."), this, VORWbApplication::Guarded([this] { AskExport(VORWbExportFormat::Step); })),
                      "FileExportStep");
  exportIfc_ = named(exportMenu->addAction(tr("&IFC..."), this, VORWbApplication::Guarded([this] { AskExportIfc(); })), "FileExportIfc");
  // Whether STEP can be written is asked when the user first looks.
  connect(exportMenu, &QMenu::aboutToShow, this, [this] {
    if (!stepAvailable_) stepAvailable_ = VORGridSetExport::IsStepAvailable();
    UpdateActions();
  });
  file->addSeparator();
  named(file->addAction(tr("&Quit"), QKeySequence::Quit, this, VORWbApplication::Guarded([this] { close(); })), "FileQuit");

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  undo_ = named(edit->addAction(tr("&Undo"), QKeySequence::Undo, this, VORWbApplication::Guarded([this] { Undo(); })), "EditUndo");
  redo_ = named(edit->addAction(tr("&Redo"), this, VORWbApplication::Guarded([this] { Redo(); })), "EditRedo");
  redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence::Redo});
  edit->addSeparator();
  // Escape ends the running command as its Cancel does; a menu or a dialog open takes it first.
  cancelCommand_ = named(edit->addAction(tr("&Cancel Command"), QKeySequence(Qt::Key_Escape), this,
                                         VORWbApplication::Guarded([this] { CancelCommand(); })),
                         "EditCancelCommand");

  // Delete acts on the feature selected in the tree, while the tree has the focus (a field of the
  // panel keeps its own Delete key); the menu entry works from anywhere.
  delete_ = named(edit->addAction(tr("&Delete"), this, VORWbApplication::Guarded([this] { AskDelete(tree_->SelectedFeature()); })), "EditDelete");
  delete_->setShortcut(QKeySequence::Delete);
  delete_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  tree_->addAction(delete_);
  // Ctrl+H hides the feature selected in the tree, or shows it again, from anywhere in the window
  // (H alone would be typed into the panel's fields).
  hide_ = named(edit->addAction(tr("&Hide/Show"), QKeySequence(Qt::CTRL | Qt::Key_H), this,
                                VORWbApplication::Guarded([this] { ToggleHidden(tree_->SelectedFeature()); })),
                "EditHide");

  QMenu* insert = menuBar()->addMenu(tr("&Insert"));
  insertActions_[0] = named(insert->addAction(tr("&Point..."), this, VORWbApplication::Guarded([this] { AskInsert(VORWbInsertKind::Point); })), "InsertPoint");
  insertActions_[1] = named(insert->addAction(tr("&Line..."), this, VORWbApplication::Guarded([this] { AskInsert(VORWbInsertKind::Line); })), "InsertLine");
  insertActions_[2] = named(insert->addAction(tr("P&lane..."), this, VORWbApplication::Guarded([this] { AskInsert(VORWbInsertKind::Plane); })), "InsertPlane");
  insertActions_[3] = named(insert->addAction(tr("&Axis System..."), this, VORWbApplication::Guarded([this] { AskInsert(VORWbInsertKind::AxisSystem); })), "InsertAxisSystem");
  insert->addSeparator();
  insertActions_[4] = named(insert->addAction(tr("&Grid Set"), this, VORWbApplication::Guarded([this] { StartCreation(); })), "InsertGridSet");

  QMenu* viewMenu = menuBar()->addMenu(tr("&View"));
  named(viewMenu->addAction(tr("&Fit All"), QKeySequence(Qt::Key_F), this, VORWbApplication::Guarded([this] { view_->FitAll(); })), "ViewFitAll");
  viewMenu->addSeparator();
  const std::pair<const char*, VORWbStandardView> views[] = {
      {QT_TR_NOOP("Iso&metric"), VORWbStandardView::Iso}, {QT_TR_NOOP("&Front"), VORWbStandardView::Front},
      {QT_TR_NOOP("&Back"), VORWbStandardView::Back},     {QT_TR_NOOP("&Left"), VORWbStandardView::Left},
      {QT_TR_NOOP("&Right"), VORWbStandardView::Right},   {QT_TR_NOOP("&Top"), VORWbStandardView::Top},
      {QT_TR_NOOP("B&ottom"), VORWbStandardView::Bottom}};
  for (const auto& [title, standard] : views) {
    const VORWbStandardView chosen = standard;
    QAction* action = viewMenu->addAction(tr(title), this, VORWbApplication::Guarded([this, chosen] { view_->SetStandardView(chosen); }));
    // The plan and the isometric view have keys of their own, as Fit All has.
    if (chosen == VORWbStandardView::Top) named(action, "ViewTop")->setShortcut(QKeySequence(Qt::Key_T));
    if (chosen == VORWbStandardView::Iso) named(action, "ViewIso")->setShortcut(QKeySequence(Qt::Key_I));
    // The others on the number keys, the opposite view with Ctrl: 1 front, 3 right, Ctrl+7 bottom
    // (7 being the top's place on a keypad).
    if (chosen == VORWbStandardView::Front) named(action, "ViewFront")->setShortcut(QKeySequence(Qt::Key_1));
    if (chosen == VORWbStandardView::Back) named(action, "ViewBack")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    if (chosen == VORWbStandardView::Right) named(action, "ViewRight")->setShortcut(QKeySequence(Qt::Key_3));
    if (chosen == VORWbStandardView::Left) named(action, "ViewLeft")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_3));
    if (chosen == VORWbStandardView::Bottom) named(action, "ViewBottom")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_7));
  }
  viewMenu->addSeparator();
  // The grid set these act on: the one selected in the tree, else the document's only one.
  bubblesMenu_ = viewMenu->addMenu(tr("&Bubbles"));
  bubblesMenu_->setObjectName("ViewBubblesMenu");
  FillGridSetMenu(bubblesMenu_, nullptr);
  dimensions_ = named(viewMenu->addAction(tr("&Dimension Chain")), "ViewDimensions");
  dimensions_->setCheckable(true);
  connect(dimensions_, &QAction::triggered, this,
          VORWbApplication::Guarded([this](bool on) { ChangeDimensions(ViewedGridSet(), on); }));
  connect(viewMenu, &QMenu::aboutToShow, this, [this] { UpdateGridSetActions(); });
  viewMenu->addSeparator();
  named(viewMenu->addAction(tr("&Go To Reference..."), QKeySequence(Qt::CTRL | Qt::Key_G), this, VORWbApplication::Guarded([this] {
    bool accepted = false;
    const QString text = QInputDialog::getText(this, tr("Go To Reference"),
                                               tr("Grid reference (FACE, FACE + OFFSET, GRIDSET:FACE):"),
                                               QLineEdit::Normal, QString(), &accepted);
    if (!accepted || !VORDocument::Current()) return;
    QString message;
    if (VORWbGridText::GoTo(*view_, *VORDocument::Current(), text, message)) {
      statusBar()->showMessage(message, 10000);
    } else {
      QMessageBox::warning(this, tr("Go To Reference"), message);
    }
  })), "ViewGoToReference");
  viewMenu->addSeparator();
  viewMenu->addAction(treeDock_->toggleViewAction());

  QMenu* tools = menuBar()->addMenu(tr("&Tools"));
  record_ = named(tools->addAction(tr("&Record Macro"), this, VORWbApplication::Guarded([this] { StartRecording(); })), "ToolsRecord");
  stopRecord_ = named(tools->addAction(tr("&Stop Recording..."), this, VORWbApplication::Guarded([this] { StopRecording(); })), "ToolsStop");
  named(tools->addAction(tr("Run &Macro..."), this, VORWbApplication::Guarded([this] { AskRunMacro(); })), "ToolsRun");
  UpdateActions();
}

void VORWbMainWindow::BuildToolBar() {
  // The common actions of the menus, with the theme's icons where it has them, else the
  // workbench's own.
  QToolBar* bar = addToolBar(tr("Main"));
  bar->setObjectName("MainToolBar");
  bar->setIconSize(QSize(22, 22));
  const struct {
    const char* action;
    const char* theme;
    const char* own;
  } tools[] = {{"FileNew", "document-new", "new"},          {"FileOpen", "document-open", "open"},
               {"FileSave", "document-save", "save"},       {nullptr, nullptr, nullptr},
               {"EditUndo", "edit-undo", "undo"},           {"EditRedo", "edit-redo", "redo"},
               {nullptr, nullptr, nullptr},                 {"InsertGridSet", nullptr, "gridset"},
               {"InsertPoint", nullptr, "point"},           {"InsertLine", nullptr, "line"},
               {"InsertPlane", nullptr, "plane"},           {"InsertAxisSystem", nullptr, "axes"},
               {nullptr, nullptr, nullptr},                 {"ViewFitAll", "zoom-fit-best", "fitall"},
               {"ViewIso", nullptr, "view-iso"},            {"ViewTop", nullptr, "view-top"},
               {nullptr, nullptr, nullptr}};
  for (const auto& tool : tools) {
    if (!tool.action) {
      bar->addSeparator();
      continue;
    }
    auto* action = findChild<QAction*>(tool.action);
    if (!action) continue;
    action->setIcon(VORWbIcon(tool.theme, tool.own));
    bar->addAction(action);
  }
  // Export offers its formats as the File menu does.
  if (auto* exportMenu = findChild<QMenu*>("FileExportMenu")) {
    exportMenu->menuAction()->setIcon(VORWbIcon("document-export", "export"));
    exportMenu->menuAction()->setObjectName("FileExport");
    bar->addAction(exportMenu->menuAction());
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(exportMenu->menuAction())))
      button->setPopupMode(QToolButton::InstantPopup);
  }
}

void VORWbMainWindow::FillGridSetMenu(QMenu* menu, const std::string* gridSet) {
  const std::pair<const char*, VORGridBubbles> choices[] = {{QT_TR_NOOP("&Both Ends"), VORGridBubbles::Both},
                                                             {QT_TR_NOOP("&Start"), VORGridBubbles::Start},
                                                             {QT_TR_NOOP("&End"), VORGridBubbles::End},
                                                             {QT_TR_NOOP("&None"), VORGridBubbles::None}};
  auto* group = new QActionGroup(menu);
  const std::string fixed = gridSet ? *gridSet : std::string();
  for (const auto& [title, bubbles] : choices) {
    QAction* action = menu->addAction(tr(title));
    action->setObjectName(QString("ViewBubbles") + VORGridBubblesWord(bubbles));
    action->setCheckable(true);
    action->setData(static_cast<int>(bubbles));
    group->addAction(action);
    const VORGridBubbles chosen = bubbles;
    connect(action, &QAction::triggered, this, VORWbApplication::Guarded([this, fixed, chosen] {
      std::string error;
      if (!SetBubbles(fixed.empty() ? ViewedGridSet() : fixed, chosen, error))
        QMessageBox::warning(this, tr("Bubbles"), Q(error));
    }));
  }
}

std::string VORWbMainWindow::ViewedGridSet() const { return ExportedGridSet(); }

void VORWbMainWindow::UpdateGridSetActions() {
  if (!bubblesMenu_) return;
  const std::string name = ViewedGridSet();
  VORDocument* document = watch_->Document();
  VORFeature_var feature = document && !name.empty() ? document->Find(name) : VORFeature_var();
  auto* gridSet = dynamic_cast<VORGridSetFeature*>(feature.get());
  const bool running = engine_->IsRunning();
  bubblesMenu_->setEnabled(gridSet && !running);
  for (QAction* action : bubblesMenu_->actions())
    action->setChecked(gridSet && action->data().toInt() == static_cast<int>(gridSet->Bubbles()));
  dimensions_->setEnabled(gridSet && !running);
  dimensions_->setChecked(gridSet && gridSet->Dimensions());
}

bool VORWbMainWindow::SetBubbles(const std::string& gridSetName, VORGridBubbles bubbles, std::string& error) {
  VORDocument* document = watch_->Document();
  if (!document || gridSetName.empty()) {
    error = tr("Select a grid set in the tree first.").toStdString();
    return false;
  }
  // The setting is a change of the document, one step of its undo: not inside a command's work.
  if (!engine_->MayEditDocument(VORDocumentEdit::Bubbles, error)) return false;
  error = VORDocumentEditor(*document).SetBubbles(gridSetName, bubbles);
  if (!error.empty()) return false;
  Record("bubbles " + R::Word(gridSetName) + " " + VORGridBubblesWord(bubbles));
  Refresh();
  return true;
}

bool VORWbMainWindow::SetHidden(const std::string& name, bool hidden, std::string& error) {
  VORDocument* document = watch_->Document();
  if (!document || name.empty()) {
    error = tr("Select a feature in the tree first.").toStdString();
    return false;
  }
  // A change of the document, one step of its undo: not inside a command's work.
  if (!engine_->MayEditDocument(VORDocumentEdit::HideShow, error)) return false;
  VORFeature_var feature = document->Find(name);
  const bool changes = feature && feature->IsHidden() != hidden;
  error = VORDocumentEditor(*document).SetHidden(name, hidden);
  if (!error.empty()) return false;
  if (changes) Record((hidden ? "hide " : "show ") + R::Word(name));
  Refresh();
  return true;
}

void VORWbMainWindow::ToggleHidden(const std::string& name) {
  VORDocument* document = watch_->Document();
  VORFeature_var feature = document && !name.empty() ? document->Find(name) : VORFeature_var();
  if (!feature) return;
  std::string error;
  if (!SetHidden(name, !feature->IsHidden(), error)) QMessageBox::warning(this, tr("Hide/Show"), Sentence(error));
}

bool VORWbMainWindow::SetDimensions(const std::string& gridSetName, bool on, std::string& error) {
  VORDocument* document = watch_->Document();
  if (!document || gridSetName.empty()) {
    error = tr("Select a grid set in the tree first.").toStdString();
    return false;
  }
  if (!engine_->MayEditDocument(VORDocumentEdit::Dimensions, error)) return false;
  error = VORDocumentEditor(*document).SetDimensions(gridSetName, on);
  if (!error.empty()) return false;
  Record("dimensions " + R::Word(gridSetName) + (on ? " on" : " off"));
  Refresh();
  return true;
}

void VORWbMainWindow::ChangeDimensions(const std::string& gridSetName, bool on) {
  std::string error;
  if (!SetDimensions(gridSetName, on, error)) QMessageBox::warning(this, tr("Dimension Chain"), Q(error));
}

void VORWbMainWindow::ShowTreeMenu(QPoint position) {
  QTreeWidgetItem* item = tree_->itemAt(position);
  while (item && item->parent()) item = item->parent();
  if (!item) return;
  const std::string name = item->data(0, VORWbFeatureTree::NameRole).toString().toStdString();
  VORDocument* document = watch_->Document();
  VORFeature_var feature = document ? document->Find(name) : VORFeature_var();
  auto* gridSet = dynamic_cast<VORGridSetFeature*>(feature.get());
  if (!feature) return;
  // What the menu offers acts on the feature clicked: it becomes the tree's selection.
  if (!engine_->IsRunning()) tree_->SelectFeature(name);
  QMenu menu(this);
  menu.setObjectName(gridSet ? "TreeGridSetMenu" : "TreeFeatureMenu");
  const bool idle = !engine_->IsRunning();
  if (gridSet) {
    QAction* edit = menu.addAction(tr("&Edit"), this, VORWbApplication::Guarded([this, name] { StartEdition(name); }));
    edit->setObjectName("TreeEdit");
    edit->setEnabled(idle);
  }
  QAction* rename = menu.addAction(tr("Re&name"), this, VORWbApplication::Guarded([this, item] { tree_->editItem(item); }));
  rename->setObjectName("TreeRename");
  rename->setShortcut(QKeySequence(Qt::Key_F2));
  rename->setEnabled(idle);
  QAction* remove = menu.addAction(tr("&Delete"), this, VORWbApplication::Guarded([this, name] { AskDelete(name); }));
  remove->setObjectName("TreeDelete");
  remove->setShortcut(QKeySequence::Delete);
  remove->setEnabled(idle);
  QAction* hide = menu.addAction(feature->IsHidden() ? tr("&Show") : tr("&Hide"), this,
                                 VORWbApplication::Guarded([this, name] { ToggleHidden(name); }));
  hide->setObjectName("TreeHide");
  hide->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  hide->setEnabled(idle);
  if (!gridSet) {
    menu.exec(tree_->viewport()->mapToGlobal(position));
    return;
  }
  menu.addSeparator();
  QMenu* exports = menu.addMenu(tr("E&xport"));
  exports->setObjectName("TreeExportMenu");
  exports->addAction(exportValueFile_);
  exports->addAction(exportStep_);
  exports->addAction(exportIfc_);
  menu.addSeparator();
  QMenu* bubbles = menu.addMenu(tr("&Bubbles"));
  bubbles->setObjectName("TreeBubblesMenu");
  FillGridSetMenu(bubbles, &name);
  bubbles->setEnabled(!engine_->IsRunning());
  for (QAction* action : bubbles->actions())
    action->setChecked(action->data().toInt() == static_cast<int>(gridSet->Bubbles()));
  QAction* dimensions = menu.addAction(tr("&Dimension Chain"));
  dimensions->setObjectName("TreeDimensions");
  dimensions->setCheckable(true);
  dimensions->setChecked(gridSet->Dimensions());
  dimensions->setEnabled(idle);
  connect(dimensions, &QAction::triggered, this,
          VORWbApplication::Guarded([this, name](bool on) { ChangeDimensions(name, on); }));
  menu.exec(tree_->viewport()->mapToGlobal(position));
}

QString VORWbMainWindow::StatusMessage() const { return statusBar()->currentMessage(); }

// What the running command asks for, and the recording mark: never the state's internal name.
QString VORWbMainWindow::StatusState() const {
  QStringList parts;
  if (!promptLabel_->text().isEmpty()) parts << promptLabel_->text();
  if (!hoverLabel_->text().isEmpty()) parts << hoverLabel_->text();
  if (!stateLabel_->text().isEmpty()) parts << stateLabel_->text();
  return parts.join(" | ");
}

bool VORWbMainWindow::IsModified() const {
  VORDocument* document = watch_ ? watch_->Document() : nullptr;
  return document && !document->UndoLog().IsClean();
}

void VORWbMainWindow::Refresh() {
  watch_->Flush();
  mirror_->FlushStructure();
  DocumentChanged();
}

void VORWbMainWindow::DocumentChanged() {
  VORDocument* document = watch_->Document();
  if (document) {
    scene_.Build(*document);
  } else {
    scene_.Clear();
  }
  tree_->Rebuild(document);
  view_->SetScene(&scene_);
  UpdateHighlights();
  UpdateTitle();
  UpdateActions();
}

void VORWbMainWindow::UpdateTitle() {
  const QString name = filePath_.empty() ? tr("Untitled") : QFileInfo(Q(filePath_)).fileName();
  setWindowTitle(tr("%1[*] - Grid Set Workbench").arg(name));
  setWindowModified(IsModified());
}

void VORWbMainWindow::UpdateActions() {
  if (!undo_) return;
  const bool running = engine_ && engine_->IsRunning();
  undo_->setEnabled(engine_ && engine_->CanUndo());
  redo_->setEnabled(engine_ && engine_->CanRedo());
  for (int i = 0; i < 4; ++i) insertActions_[i]->setEnabled(!running);
  cancelCommand_->setEnabled(running);
  delete_->setEnabled(!running && !tree_->SelectedFeature().empty());
  hide_->setEnabled(!running && !tree_->SelectedFeature().empty());
  const bool exportable = !running && !GridSetNames().empty();
  exportValueFile_->setEnabled(exportable);
  exportIfc_->setEnabled(exportable);
  exportStep_->setEnabled(exportable && stepAvailable_.value_or(true));
  exportStep_->setToolTip(stepAvailable_.value_or(true) ? QString() : tr("This build cannot write STEP files."));
  record_->setEnabled(!recorder_.IsRecording());
  stopRecord_->setEnabled(recorder_.IsRecording());
  promptLabel_->setText(Q(Prompt()));
  stateLabel_->setText(recorder_.IsRecording() ? tr("Recording") : QString());
  UpdateTitle();
}

std::string VORWbMainWindow::CommandName() const {
  VORStateCommand* command = engine_ && engine_->IsRunning() ? engine_->GetCommand() : nullptr;
  return command ? std::string(command->GetName().c_str()) : std::string();
}

std::string VORWbMainWindow::Prompt() const {
  if (!engine_ || !engine_->IsRunning()) return std::string();
  return VORCommandPrompts::Prompt(CommandName(), engine_->GetStateName().str(), MissingForOK());
}

std::string VORWbMainWindow::MissingForOK() const {
  VORDlgDialog* dialog = mirror_->Dialog();
  if (!dialog || dialog->GetOKSensitivity() != VORDlg::Insensitive) return std::string();
  QWidget* panel = panelDock_->widget();
  const auto shown = [panel](QWidget* widget) { return widget && panel && widget->isVisibleTo(panel); };
  // The file mode's faces come from its value file.
  auto* file = qobject_cast<QLineEdit*>(mirror_->WidgetAt("_FrmCartIrreg/EdtFilePath"));
  if (shown(file)) return file->text().trimmed().isEmpty() ? "NoValueFile" : "NoFaces";
  // The secondary subsets take every n-th face: n below 2 leaves no secondary face.
  auto* secondary = qobject_cast<QCheckBox*>(mirror_->WidgetAt("_FrmCartRegSecSub/ChkEnable"));
  auto* stepWidget = mirror_->WidgetAt("_FrmCartRegSecSub/SpnStep");
  if (shown(secondary) && secondary->isChecked() && stepWidget) {
    QString text;
    if (auto* parm = qobject_cast<VORWbParmEditor*>(stepWidget)) text = parm->Editor()->text();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(stepWidget)) text = spin->text();
    double step = 0.0;
    if (VORNumberText::ParseReal(text.trimmed().toStdString(), step) && step < 2.0) return "NoStep";
  }
  return "NoFaces";
}

void VORWbMainWindow::UpdateHighlights() {
  std::set<std::string> picked;
  std::map<std::string, std::string> labels;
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
  if (!inTree.empty() && !engine_->IsRunning()) selected.insert(inTree);
  view_->SetSelected(selected);
  UpdateActiveGridSet();
}

VORGridSetFeature* VORWbMainWindow::WorkedGridSet() const {
  if (!engine_ || !engine_->IsRunning()) return nullptr;
  VORBaseUnknown_var worked = engine_->GetWorkedFeature();
  auto* gridSet = dynamic_cast<VORGridSetFeature*>(worked.get());
  VORDocument* document = watch_->Document();
  return gridSet && document && gridSet->Document() == document ? gridSet : nullptr;
}

void VORWbMainWindow::MarkFacesStale() {
  if (VORGridSetFeature* gridSet = WorkedGridSet()) staleGeneration_ = gridSet->Table().generation;
  UpdateActiveGridSet();
}

void VORWbMainWindow::UpdateActiveGridSet() {
  VORGridSetFeature* gridSet = WorkedGridSet();
  if (!gridSet) {
    view_->SetActiveGridSet(std::string(), VORWbGridState::Active);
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
  view_->SetActiveGridSet(name, state);
}

void VORWbMainWindow::TreeSelected(const QString& name) {
  if (engine_->IsRunning()) {
    PickFeature(name.toStdString());
    return;
  }
  UpdateHighlights();
  UpdateActions();
}

bool VORWbMainWindow::StartCreation() {
  Record("create");
  const bool started = engine_->StartCommand("VORZELUIGridSet");
  if (!started) statusBar()->showMessage(tr("The grid set command could not be started."), 8000);
  UpdateActions();
  return started;
}

bool VORWbMainWindow::StartEdition(const std::string& gridSetName) {
  VORDocument* document = watch_->Document();
  if (!document) return false;
  VORHandle<VORPathElement> path = VORDocumentEditor(*document).PathOf(gridSetName);
  if (!path) return false;
  Record("edit " + R::Word(gridSetName));
  const bool started = engine_->StartEdit(path.get());
  if (!started) {
    VORGridSetFeature_var gridSet(VORDocumentEditor(*document).Find(gridSetName));
    const QString why = gridSet ? Q(gridSet->EditRefusal()) : QString();
    statusBar()->showMessage(why.isEmpty() ? tr("%1 cannot be edited.").arg(Q(gridSetName))
                                           : tr("%1 cannot be edited: %2.").arg(Q(gridSetName), why),
                             8000);
  } else if (VORFeature_var feature = document->Find(gridSetName); feature && feature->IsHidden()) {
    // The view does not draw a hidden grid set, the one being edited included.
    statusBar()->showMessage(tr("%1 is hidden: its faces are not drawn until it is shown again.").arg(Q(gridSetName)),
                             8000);
  }
  UpdateActions();
  return started;
}

bool VORWbMainWindow::PickFeature(const std::string& name) {
  VORDocument* document = watch_->Document();
  if (!document || picking_) return false;
  VORHandle<VORPathElement> path = VORDocumentEditor(*document).PathOf(name);
  if (!path) return false;
  bool taken = false;
  {
    // Cleared also when the pick fails part way (out of memory), so that the next one is taken.
    const VORFlagScope picking(picking_);
    Record("pick " + R::Word(name));
    taken = engine_->Pick(path.get());
  }
  if (!taken && engine_->IsRunning())
    statusBar()->showMessage(Q(VORCommandPrompts::Refused(name, CommandName(), engine_->GetStateName().str())), 8000);
  if (taken) MarkFacesStale();
  UpdateActions();
  UpdateHighlights();
  return taken;
}

std::vector<std::string> VORWbMainWindow::UsersOf(const std::string& name) const {
  VORDocument* document = watch_->Document();
  return document ? document->UsersOf(name) : std::vector<std::string>();
}

bool VORWbMainWindow::DeleteFeature(const std::string& name, std::string& error) {
  VORDocument* document = watch_->Document();
  if (!document) {
    error = tr("There is no document.").toStdString();
    return false;
  }
  if (!engine_->MayEditDocument(VORDocumentEdit::Delete, error)) return false;
  error = VORDocumentEditor(*document).Remove(name);
  if (!error.empty()) return false;
  Record("delete " + R::Word(name));
  Refresh();
  statusBar()->showMessage(tr("%1 deleted. Undo brings it back.").arg(Q(name)), 8000);
  return true;
}

void VORWbMainWindow::AskDelete(const std::string& name) {
  if (name.empty()) return;
  // A feature another one takes its input from goes only once the user has been told.
  const std::vector<std::string> users = UsersOf(name);
  if (!users.empty()) {
    QStringList names;
    for (const std::string& user : users) names << Q(user);
    const auto answer = QMessageBox::question(
        this, tr("Delete"),
        tr("%1 is used by %2, which will lose it. Delete %1 anyway?").arg(Q(name), names.join(", ")),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
  }
  std::string error;
  if (!DeleteFeature(name, error)) QMessageBox::warning(this, tr("Delete"), Sentence(error));
}

void VORWbMainWindow::CancelCommand() {
  if (!engine_->IsRunning()) return;
  // Through the panel's Cancel, so that the recording and the panel see what a click does.
  auto* cancel = panelDock_->widget() ? panelDock_->widget()->findChild<QPushButton*>("CANCEL") : nullptr;
  if (cancel && cancel->isEnabled()) {
    cancel->click();
  } else if (engine_->PressCancel()) {
    Record("cancel");
  }
  UpdateActions();
}

bool VORWbMainWindow::ClickArrow() {
  if (!engine_->IsRunning()) return false;
  const bool clicked = VORZELUIUserActions::ClickArrow(engine_->GetCommand());
  if (clicked) Record("arrow");
  if (clicked) MarkFacesStale();
  view_->update();
  return clicked;
}

bool VORWbMainWindow::Undo() {
  const bool done = engine_->Undo();
  if (done) Record("undo");
  UpdateActions();
  return done;
}

bool VORWbMainWindow::Redo() {
  const bool done = engine_->Redo();
  if (done) Record("redo");
  UpdateActions();
  return done;
}

bool VORWbMainWindow::InsertFeature(VORWbInsertKind kind, const std::string& name, const VORMathPoint& point,
                                    const VORMathVector& vector, bool noOriginPoint, std::string& error) {
  VORDocument* document = watch_->Document();
  if (!document) {
    error = "there is no document";
    return false;
  }
  // Outside a command each creation is one step of the user's undo; inside one (a contextual
  // creation) the feature belongs to the command's work: its OK keeps it, its Cancel takes it
  // away with the rest. Macros make the same features through the same editor.
  VORDocumentEditor editor(*document, engine_->IsRunning() ? VORChangeOwner::RunningCommand : VORChangeOwner::User);
  VORFeatureOutcome outcome;
  switch (kind) {
    case VORWbInsertKind::Point: outcome = editor.CreatePoint(name, point); break;
    case VORWbInsertKind::Line: outcome = editor.CreateLine(name, point, vector); break;
    case VORWbInsertKind::Plane:
      outcome = editor.CreatePlane(name, point, vector, noOriginPoint ? VORPlaneOriginPoint::None : VORPlaneOriginPoint::Own);
      break;
    case VORWbInsertKind::AxisSystem: outcome = editor.CreateAxisSystem(name, point); break;
  }
  if (!outcome) {
    error = outcome.error;
    return false;
  }
  const std::string made = outcome.feature->GetName().str();
  switch (kind) {
    case VORWbInsertKind::Point: Record("point " + R::Word(made) + " " + Coordinates(point)); break;
    case VORWbInsertKind::Line: Record("line " + R::Word(made) + " " + Coordinates(point) + " " + Coordinates(vector)); break;
    case VORWbInsertKind::Plane:
      Record("plane " + R::Word(made) + " " + Coordinates(point) + " " + Coordinates(vector) +
             (noOriginPoint ? " no-origin" : ""));
      break;
    case VORWbInsertKind::AxisSystem: Record("axes " + R::Word(made) + " " + Coordinates(point)); break;
  }
  error = made;  // the name the feature got
  return true;
}

void VORWbMainWindow::AskInsert(VORWbInsertKind kind) {
  VORWbInsertDialog dialog(kind, this);
  if (dialog.exec() != QDialog::Accepted) return;
  std::string error;
  if (!InsertFeature(kind, dialog.Name(), dialog.Point(), dialog.Vector(), dialog.NoOriginPoint(), error))
    QMessageBox::warning(this, dialog.windowTitle(), Sentence(error));
}

void VORWbMainWindow::ShowSelectorMenu(VORZELUISelector* selector, QPoint globalPosition) {
  if (!selector || !engine_->IsRunning()) return;
  QMenu menu(this);
  menu.setObjectName("SelectorMenu");
  struct Offer {
    const char* menuName;
    VORWbInsertKind kind;
    const char* title;
  };
  const Offer offers[] = {{"VORZELPointMenu", VORWbInsertKind::Point, QT_TR_NOOP("Create Point by Coordinates...")},
                          {"VORZELLineMenu", VORWbInsertKind::Line, QT_TR_NOOP("Create Line by Coordinates...")},
                          {"VORZELPlaneMenu", VORWbInsertKind::Plane, QT_TR_NOOP("Create Plane by Coordinates...")}};
  for (const Offer& offer : offers) {
    if (!selector->GetContextualMenus().HoldsMenu(offer.menuName)) continue;
    const VORWbInsertKind kind = offer.kind;
    QAction* action = menu.addAction(tr(offer.title));
    action->setObjectName(offer.menuName);
    connect(action, &QAction::triggered, this, VORWbApplication::Guarded([this, selector, kind] {
      VORWbInsertDialog dialog(kind, this);
      if (dialog.exec() != QDialog::Accepted) return;
      // The selector may have gone while the dialog was open.
      if (!engine_->IsRunning() || !mirror_->WidgetOf(selector)) return;
      std::string result;
      if (!InsertFeature(kind, dialog.Name(), dialog.Point(), dialog.Vector(), dialog.NoOriginPoint(), result)) {
        QMessageBox::warning(this, dialog.windowTitle(), Sentence(result));
        return;
      }
      // Make the field the one the pick goes to, as the user's click in it does, then pick.
      if (!selector->IsSelected() && selector->GetEditor()) {
        const bool direction = VORZELUIUserActions::FindDirectionFrame(mirror_->Dialog()) &&
                               selector == VORZELUIUserActions::FindDirectionFrame(mirror_->Dialog())->GetSelector();
        if (VORUserActions::ClickField(selector->GetEditor()) >= 0) Record(direction ? "direction-field" : "origin-field");
      }
      Refresh();
      PickFeature(result);
    }));
  }
  // The field's other contextual creations are not offered by this window: they are left out
  // rather than shown as greyed entries the user cannot use.
  if (menu.isEmpty()) return;
  menu.exec(globalPosition);
}

void VORWbMainWindow::ShowPanel(VORDlgDialog* dialog) {
  if (!dialog || mirror_->Dialog() == dialog) return;
  QWidget* old = panelDock_->widget();
  QWidget* panel = mirror_->Build(dialog);
  panelDock_->setWidget(panel);
  if (panel) new VORWbPanelKeys(panel, panel->findChild<QPushButton*>("OK"));
  if (old) old->deleteLater();
  const QString title = QString::fromUtf8(dialog->GetTitle().c_str());
  panelDock_->setWindowTitle(title.isEmpty() ? tr("Command") : title);
  panelDock_->show();
  resizeDocks({treeDock_, panelDock_}, {200, kPanelWidth}, Qt::Horizontal);
  UpdateHighlights();
}

void VORWbMainWindow::HidePanel(VORDlgDialog* dialog) {
  if (dialog && dialog == fileBoxDialog_) {
    // The host's box closed without the Qt dialog (its command ended): the dialog goes unanswered.
    fileBoxDialog_ = nullptr;
    if (fileDialog_) {
      fileDialog_->disconnect(this);
      fileDialog_->close();
    }
    return;
  }
  if (dialog && dialog != mirror_->Dialog()) return;
  mirror_->Release();
  panelDock_->hide();
  if (QWidget* old = panelDock_->widget()) {
    panelDock_->setWidget(nullptr);
    old->deleteLater();
  }
  UpdateHighlights();
}

void VORWbMainWindow::ShowFileBox(VORFileDialogBox* box) {
  // A macro chooses its files itself.
  if (fileDialog_ || macroRunning_) return;
  fileBoxDialog_ = dynamic_cast<VORDlgDialog*>(box->GetBoxDialog());
  auto* dialog = new QFileDialog(this, tr("Choose a value file"));
  dialog->setObjectName("ValueFileDialog");
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  QStringList filters;
  for (const VORFileFilter& filter : box->GetFilters())
    filters << VORWbFilterText(QString::fromUtf8(filter.description.c_str()), Patterns(filter.patterns));
  if (!filters.isEmpty()) dialog->setNameFilters(filters);
  // The value files of a document usually sit beside it.
  if (!filePath_.empty()) dialog->setDirectory(DocumentFolder());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  fileDialog_ = dialog;
  // The box is asked for again when the user answers: it may have gone with its command.
  connect(dialog, &QFileDialog::accepted, this, VORWbApplication::Guarded([this, dialog] {
    const QStringList files = dialog->selectedFiles();
    const std::string path = files.isEmpty() ? std::string() : files.front().toStdString();
    // Once the dialog has closed: a long import lets the event loop run, which must not delete the
    // dialog while it is still telling of its answer.
    QTimer::singleShot(0, this, VORWbApplication::Guarded([this, path] { ChooseValueFile(path); }));
  }));
  connect(dialog, &QFileDialog::rejected, this, VORWbApplication::Guarded([this] {
    if (VORUserActions::DismissFileBox() >= 0) Record("dismiss");
  }));
  dialog->open();
}

bool VORWbMainWindow::ChooseValueFile(const std::string& path) {
  // The command reads the file as it is chosen: a large one shows the progress of the reading,
  // and its Cancel makes the reading fail, so that the command keeps no value of it. The boxes the
  // command then shows about the stopped reading are answered quietly as the careful answer
  // (stop), since the user has said so already.
  bool cancelled = false;
  int chosen = -1;
  {
    VORWbProgress progress(this, tr("Import Value File"),
                           tr("Reading %1...").arg(QFileInfo(Q(path)).fileName()), "ImportProgress");
    VORReadWatch::Watcher previous = VORReadWatch::Set([&](const std::string&, std::int64_t done, std::int64_t total) {
      if (!progress.Step(static_cast<std::uint64_t>(done), static_cast<std::uint64_t>(total))) {
        cancelled = true;
        presenter_->SetQuiet(true);
      }
      // Read through: the questions about its records come without the dialog.
      if (total > 0 && done >= total) progress.Finish();
      return !cancelled;
    });
    chosen = VORUserActions::ChooseFile(VORUnicodeString(path));
    VORReadWatch::Set(std::move(previous));
    presenter_->SetQuiet(false);
  }
  if (cancelled) {
    statusBar()->showMessage(tr("Import cancelled: no value of the file was kept."), 10000);
  } else if (chosen >= 0) {
    Record("choose " + R::Word(path));
  }
  Refresh();
  return chosen >= 0 && !cancelled;
}

void VORWbMainWindow::closeEvent(QCloseEvent* event) {
  if (!MaybeSave()) {
    event->ignore();
    return;
  }
  if (engine_->IsRunning()) engine_->PressCancel();
  event->accept();
}

bool VORWbMainWindow::MaybeSave() {
  if (!IsModified()) return true;
  const QMessageBox::StandardButton answer = QMessageBox::question(
      this, tr("Unsaved changes"), tr("The document has changes that are not saved. Save them first?"),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Cancel) return false;
  if (answer == QMessageBox::Discard) return true;
  return SaveDocument();
}

void VORWbMainWindow::NewDocument() {
  if (engine_->IsRunning()) engine_->PressCancel();
  VORDocument::MakeNewCurrent();
  filePath_.clear();
  Record("new");
  Refresh();
  view_->FitAll();
}

QString VORWbMainWindow::DocumentFolder() const {
  return filePath_.empty() ? QString() : QFileInfo(Q(filePath_)).absolutePath();
}

void VORWbMainWindow::OpenDocument() {
  if (!MaybeSave()) return;
  const QString path = QFileDialog::getOpenFileName(this, tr("Open Document"), DocumentFolder(),
                                                    tr("Grid set documents (*.json);;All files (*)"));
  if (path.isEmpty()) return;
  std::string error;
  bool cancelled = false;
  if (OpenFile(path.toStdString(), error, &cancelled)) return;
  if (cancelled) {
    statusBar()->showMessage(tr("Opening cancelled: the document is as it was."), 10000);
  } else {
    QMessageBox::critical(this, tr("Open Document"), Sentence(error));
  }
}

VORDocument_var VORWbMainWindow::ReadDocument(const std::string& path, std::string& error, bool* cancelled) {
  if (cancelled) *cancelled = false;
  // The file is read and parsed on a thread of its own while the window repaints and shows the
  // progress; the features are made here, where the model lives. The open document is not
  // touched until the new one is complete.
  VORDocumentFile::ReadProgress steps;
  std::string readError;
  std::shared_ptr<VORDocumentFile::Parsed> parsed;
  VORWbProgress progress(this, tr("Open Document"), tr("Reading %1...").arg(QFileInfo(Q(path)).fileName()),
                         "OpenProgress");
  {
    std::future<void> reading =
        std::async(std::launch::async, [&] { parsed = VORDocumentFile::Read(path, readError, &steps); });
    // Leaving early (an action that fails in the events run meanwhile) stops the reading before the
    // future waits for its thread.
    struct StopOnExit {
      VORDocumentFile::ReadProgress& steps;
      ~StopOnExit() { steps.stop = true; }
    } stopOnExit{steps};
    // A cancel stops the reading soon after; the loop waits for the thread to end either way.
    while (reading.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
      if (!progress.Step(steps.done.load(), steps.total.load())) steps.stop = true;
    }
    reading.get();
  }
  if (progress.Cancelled()) {
    if (cancelled) *cancelled = true;
    error = path + ": opening was cancelled";
    return VORDocument_var();
  }
  if (!parsed) {
    error = readError;
    return VORDocument_var();
  }
  progress.SetLabel(tr("Building %1...").arg(QFileInfo(Q(path)).fileName()));
  progress.Step(0, 0);
  return VORDocumentFile::Build(*parsed, error);
}

bool VORWbMainWindow::OpenFile(const std::string& path, std::string& error, bool* cancelled) {
  VORDocument_var document = ReadDocument(path, error, cancelled);
  if (!document) return false;
  if (engine_->IsRunning()) engine_->PressCancel();
  VORDocument::SetCurrent(document);
  filePath_ = path;
  Record("open " + R::Word(path));
  Refresh();
  view_->FitAll();
  return true;
}

bool VORWbMainWindow::SaveDocument() {
  if (filePath_.empty()) return SaveDocumentAs();
  std::string error;
  if (SaveFile(filePath_, error)) return true;
  QMessageBox::critical(this, tr("Save Document"), Sentence(error));
  return false;
}

bool VORWbMainWindow::SaveDocumentAs() {
  QString path = QFileDialog::getSaveFileName(this, tr("Save Document As"), Q(filePath_),
                                              tr("Grid set documents (*.json)"));
  if (path.isEmpty()) return false;
  if (QFileInfo(path).suffix().isEmpty()) path += ".json";
  std::string error;
  if (SaveFile(path.toStdString(), error)) return true;
  QMessageBox::critical(this, tr("Save Document"), Sentence(error));
  return false;
}

bool VORWbMainWindow::SaveFile(const std::string& path, std::string& error) {
  VORDocument* document = watch_->Document();
  if (!document) {
    error = "there is no document";
    return false;
  }
  // The host's saving policy decides and gives the reason the box shows.
  if (!engine_->MaySaveDocument(error)) return false;
  if (!VORDocumentFile::Save(*document, path, error)) return false;
  filePath_ = path;
  Record("save " + R::Word(path));
  UpdateTitle();
  return true;
}

void VORWbMainWindow::StartRecording() {
  recorder_.Start();
  UpdateActions();
}

void VORWbMainWindow::StopRecording() {
  recorder_.Stop();
  UpdateActions();
  const QString path = QFileDialog::getSaveFileName(this, tr("Save Macro"), QString(), tr("Macros (*.macro)"));
  if (path.isEmpty()) return;
  std::string error;
  if (!recorder_.Save(path.toStdString(), error)) QMessageBox::critical(this, tr("Save Macro"), Sentence(error));
}

void VORWbMainWindow::AskRunMacro() {
  const QString path =
      QFileDialog::getOpenFileName(this, tr("Run Macro"), DocumentFolder(), tr("Macros (*.macro);;All files (*)"));
  if (path.isEmpty()) return;
  std::string error;
  if (!RunMacro(path.toStdString(), error)) QMessageBox::warning(this, tr("Run Macro"), Sentence(error));
}

bool VORWbMainWindow::RunMacro(const std::string& path, std::string& error) {
  if (macroRunning_) {
    error = tr("A macro is already running.").toStdString();
    return false;
  }
  bool ran = false;
  {
    // A macro answers its message boxes itself ("answer" lines, else the first button), as it
    // does headless; the window shows what the macro did once it is done, also when the run is
    // cut short (out of memory).
    struct Running {
      VORWbMainWindow& window;
      explicit Running(VORWbMainWindow& w) : window(w) {
        window.macroRunning_ = true;
        VORMessageBoxes::SetPresenter(nullptr);
      }
      ~Running() {
        VORMessageBoxes::SetPresenter(window.presenter_.get());
        window.macroRunning_ = false;
      }
    } running(*this);
    if (macroRunner_) {
      ran = macroRunner_(path, error);
    } else {
      // The run is one action of the user: a line that runs out of memory takes the whole run
      // back, as an action of the window would be.
      VORWbActionCheckpoint checkpoint;
      std::ostringstream errors;
      VORMacroOptions options;
      options.engine = engine_.get();
      VORMacroDriver driver(std::cout, errors, options);
      ran = driver.RunFiles({path}) == 0;
      error = driver.GetFailure().empty() ? errors.str() : driver.GetFailure();
      if (!ran && driver.RanOutOfMemory()) {
        checkpoint.RollBack();
        error += "; everything the macro did was undone";
      }
    }
  }
  Refresh();
  view_->FitAll();
  return ran;
}

std::vector<std::string> VORWbMainWindow::GridSetNames() const {
  std::vector<std::string> names;
  const VORDocument* document = watch_ ? watch_->Document() : nullptr;
  if (!document) return names;
  for (const VORFeature_var& feature : document->Features())
    if (feature->Kind() == VORFeatureKind::GridSet) names.push_back(feature->GetName().str());
  return names;
}

std::string VORWbMainWindow::ExportedGridSet() const {
  const std::vector<std::string> names = GridSetNames();
  const std::string selected = tree_->SelectedFeature();
  for (const std::string& name : names)
    if (name == selected) return name;
  return names.size() == 1 ? names.front() : std::string();
}

void VORWbMainWindow::AskExport(VORWbExportFormat format) {
  const bool step = format == VORWbExportFormat::Step;
  const QString title = step ? tr("Export STEP") : tr("Export Value File");
  std::string name = ExportedGridSet();
  if (name.empty()) {
    const std::vector<std::string> names = GridSetNames();
    if (names.empty()) {
      QMessageBox::critical(this, title, tr("The document has no grid set to export."));
      return;
    }
    QStringList items;
    for (const std::string& each : names) items << Q(each);
    QInputDialog chooser(this);
    chooser.setObjectName("ExportGridSetChooser");
    chooser.setWindowTitle(title);
    chooser.setLabelText(tr("Grid set to export:"));
    chooser.setComboBoxItems(items);
    chooser.setComboBoxEditable(false);
    if (chooser.exec() != QDialog::Accepted) return;
    name = chooser.textValue().toStdString();
  }
  VORDocument* document = watch_->Document();
  std::string error;
  VORGridSetFeature_var gridSet = document ? VORGridSetExport::FindGridSet(*document, name, error) : VORGridSetFeature_var();
  if (gridSet) error = VORGridSetExport::Refusal(*gridSet);
  // Said before the file is asked for: the user should not choose a file for nothing.
  if (!gridSet || !error.empty()) {
    QMessageBox::critical(this, title, Sentence(error));
    return;
  }

  const QString path = AskExportFile(title, step ? tr("STEP files (*.step *.stp)") : tr("Value files (*.tsv *.txt)"),
                                     step ? "step" : "tsv", Q(name));
  if (path.isEmpty()) return;

  bool written = false, cancelled = false;
  {
    VORWbProgress progress(this, title, tr("Exporting..."), "ExportProgress");
    written = ExportGridSet(format, name, path.toStdString(), error, ExportSteps(progress));
    cancelled = progress.Cancelled();
  }
  if (!written) {
    if (!cancelled) QMessageBox::critical(this, title, Sentence(error));
    else statusBar()->showMessage(tr("Export cancelled: nothing was written."), 10000);
    return;
  }
  statusBar()->showMessage(tr("%1 exported to %2").arg(Q(name), QDir::toNativeSeparators(path)), 10000);
}

QString VORWbMainWindow::AskExportFile(const QString& title, const QString& filter, const QString& suffix,
                                      const QString& name) {
  const QString folder = filePath_.empty() ? QString() : QFileInfo(Q(filePath_)).absolutePath();
  QFileDialog dialog(this, title, folder);
  dialog.setObjectName("ExportFileDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({filter, tr("All files (*)")});
  dialog.setDefaultSuffix(suffix);
  dialog.selectFile(name + "." + suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().front();
}

void VORWbMainWindow::AskExportIfc() {
  const QString title = tr("Export IFC");
  VORDocument* document = watch_->Document();
  std::string error = document ? std::string() : std::string("there is no document");
  // Said before the file is asked for: the user should not choose a file for nothing.
  VORIfcWriter::Plan plan;
  if (document && !engine_->IsRunning()) error = VORIfcWriter::PlanAll(*document, plan);
  if (engine_->IsRunning()) error = tr("Finish or cancel the running command before exporting.").toStdString();
  if (!error.empty()) {
    QMessageBox::critical(this, title, Sentence(error));
    return;
  }
  const QString name = filePath_.empty() ? tr("Untitled") : QFileInfo(Q(filePath_)).completeBaseName();
  const QString path = AskExportFile(title, tr("IFC files (*.ifc)"), "ifc", name);
  if (path.isEmpty()) return;
  bool written = false, cancelled = false;
  {
    VORWbProgress progress(this, title, tr("Exporting..."), "ExportProgress");
    written = ExportIfc(path.toStdString(), error, ExportSteps(progress));
    cancelled = progress.Cancelled();
  }
  if (!written) {
    if (!cancelled) QMessageBox::critical(this, title, Sentence(error));
    else statusBar()->showMessage(tr("Export cancelled: nothing was written."), 10000);
    return;
  }
  statusBar()->showMessage(tr("Grid sets exported to %1").arg(QDir::toNativeSeparators(path)), 10000);
}

bool VORWbMainWindow::ExportIfc(const std::string& path, std::string& error, const VORExportProgress& progress) {
  VORDocument* document = watch_->Document();
  if (!document) {
    error = "there is no document";
    return false;
  }
  if (engine_->IsRunning()) {
    error = tr("Finish or cancel the running command before exporting.").toStdString();
    return false;
  }
  std::error_code ignored;
  if (!filePath_.empty() && std::filesystem::equivalent(filePath_, path, ignored)) {
    error = path + " is the document itself: nothing was exported";
    return false;
  }
  // The document's file name keeps the file's GlobalIds the same from one export to the next.
  const std::string name = filePath_.empty() ? std::string("Untitled") : std::filesystem::path(filePath_).stem().string();
  const VORExportResult result = VORGridSetExport::ToIfc(*document, name, {}, path, progress);
  error = result.message;
  return result.Succeeded();
}

bool VORWbMainWindow::ExportGridSet(VORWbExportFormat format, const std::string& gridSetName, const std::string& path,
                                    std::string& error, const VORExportProgress& progress) {
  VORDocument* document = watch_->Document();
  if (!document) {
    error = "there is no document";
    return false;
  }
  // A running command may hold the grid set half made (a preview, an edition not yet kept).
  if (engine_->IsRunning()) {
    error = tr("Finish or cancel the running command before exporting.").toStdString();
    return false;
  }
  VORGridSetFeature_var gridSet = VORGridSetExport::FindGridSet(*document, gridSetName, error);
  if (!gridSet) return false;
  // A slip in the file dialog must not put the export in place of the document itself.
  std::error_code ignored;
  if (!filePath_.empty() && std::filesystem::equivalent(filePath_, path, ignored)) {
    error = path + " is the document itself: nothing was exported";
    return false;
  }
  const VORExportResult result = format == VORWbExportFormat::Step ? VORGridSetExport::ToStep(*gridSet, path, progress)
                                                                   : VORGridSetExport::ToValueFile(*gridSet, path);
  if (!result.Succeeded()) {
    error = result.message;
    return false;
  }
  return true;
}
