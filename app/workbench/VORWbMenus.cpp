/*
 * Builds the menu bar and the tool bar, and switches their actions on and off to match the
 * window's state. Each entry is a QAction whose slot calls a room of the window, and the same
 * action serves the menu, its shortcut and the tool bar, so one setEnabled reaches them all.
 * Object names tie the parts together: the tool bar finds its actions by them, so it has to be
 * built after the menus. Update runs whenever the window updates its actions, while the View
 * menu's grid set entries are read again as that menu opens.
 */
#include "VORWbMenus.h"

#include "VORWbApplication.h"
#include "VORWbFeatureTree.h"
#include "VORWbGridText.h"
#include "VORWbIcons.h"
#include "VORWbMainWindow.h"
#include "VORWbView3D.h"
#include "commands/VORCommandEngine.h"
#include "features/VORDocument.h"
#include "features/VORDocumentFile.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QDockWidget>
#include <QInputDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <utility>

// The window's rooms, view, tree and tree dock must exist by now, because the builders take
// references to them at once. BuildToolBar stays last, since it looks up what the others have
// made.
VORWbMenus::VORWbMenus(VORWbMainWindow& window) : window_(window) {
  BuildFileMenu();
  BuildEditMenu();
  BuildInsertMenu();
  BuildViewMenu();
  BuildToolsMenu();
  BuildHelpMenu();
  BuildToolBar();
}

// The menu owns the action, and this object is the context of the connection, so the slot is no
// longer called once the menus are destroyed. An empty key sequence leaves the entry without a
// shortcut.
template <class Slot>
QAction* VORWbMenus::Entry(QMenu& menu, const QString& title, const char* objectName, const QKeySequence& key, Slot slot) {
  QAction* action = menu.addAction(title, key, this, VORWbApplication::Guarded(std::move(slot)));
  action->setObjectName(objectName);
  return action;
}

// The slots capture references to the window and its rooms. That holds because the window declares
// menus_ after the rooms and so destroys it before them.
void VORWbMenus::BuildFileMenu() {
  VORWbMainWindow& w = window_;
  VORWbDocumentActions& documents = w.Documents();
  VORWbInterchangeActions& exchange = w.Interchange();
  QMenu& file = *w.menuBar()->addMenu(tr("&File"));
  Entry(file, tr("&New"), "FileNew", QKeySequence::New, [&documents] { if (documents.MaybeSave()) documents.NewDocument(); });
  Entry(file, tr("&Open..."), "FileOpen", QKeySequence::Open, [&documents] { documents.OpenDocument(); });
  Entry(file, tr("&Save"), "FileSave", QKeySequence::Save, [&documents] { documents.SaveDocument(); });
  // Not every platform theme gives Save As a key: the usual one is set here.
  Entry(file, tr("Save &As..."), "FileSaveAs", Qt::CTRL | Qt::SHIFT | Qt::Key_S, [&documents] { documents.SaveDocumentAs(); });
  file.addSeparator();
  QMenu& imports = *file.addMenu(tr("&Import"));
  imports.setObjectName("FileImportMenu");
  Entry(imports, tr("&IFC..."), "FileImportIfc", {}, [&exchange] { exchange.AskImportIfc(); });
  QMenu& exports = *file.addMenu(tr("&Export"));
  exports.setObjectName("FileExportMenu");
  // The four export actions are kept in members because Update switches them and AddExportEntries
  // puts the same ones in other menus.
  exportValueFile_ = Entry(exports, tr("&Value File..."), "FileExportValueFile", {}, [&exchange] { exchange.AskExport(VORWbExportFormat::ValueFile); });
  exportStep_ = Entry(exports, tr("&STEP..."), "FileExportStep", {}, [&exchange] { exchange.AskExport(VORWbExportFormat::Step); });
  exportIfc_ = Entry(exports, tr("&IFC..."), "FileExportIfc", {}, [&exchange] { exchange.AskExportIfc(); });
  exportDrawing_ = Entry(exports, tr("&Drawing..."), "FileExportDrawing", {}, [&exchange] { exchange.AskExportDrawing(); });
  // Whether STEP can be written is asked when the user first looks.
  connect(&exports, &QMenu::aboutToShow, this, [this, &exchange] {
    // The answer has to be learned first: UpdateActions leads to Update, which reads
    // StepAvailable, so the STEP entry is already right when the menu appears.
    exchange.LearnStepAvailable();
    window_.UpdateActions();
  });
  file.addSeparator();
  Entry(file, tr("&Quit"), "FileQuit", QKeySequence::Quit, [&w] { w.close(); });
}

// Adds the File menu's own actions, not copies, so their enabled state and tool tip are the same
// in both places. BuildFileMenu must have run before, as it sets these pointers.
void VORWbMenus::AddExportEntries(QMenu& menu) {
  menu.addAction(exportValueFile_);
  menu.addAction(exportStep_);
  menu.addAction(exportIfc_);
  menu.addAction(exportDrawing_);
}

void VORWbMenus::BuildEditMenu() {
  VORWbMainWindow& w = window_;
  VORWbCommandActions& commands = w.Commands();
  VORWbTreeActions& tree = w.TreeActions();
  QMenu& edit = *w.menuBar()->addMenu(tr("&Edit"));
  undo_ = Entry(edit, tr("&Undo"), "EditUndo", QKeySequence::Undo, [&commands] { commands.Undo(); });
  redo_ = Entry(edit, tr("&Redo"), "EditRedo", {}, [&commands] { commands.Redo(); });
  // Replaces the empty key given to Entry. The first sequence is the one the menu displays; where
  // the platform's own Redo is also Ctrl+Y, the repeat is left out of the list that Shortcuts
  // makes.
  redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence::Redo});
  edit.addSeparator();
  // Escape ends the running command as its Cancel does; a menu or a dialog open takes it first.
  cancelCommand_ = Entry(edit, tr("&Cancel Command"), "EditCancelCommand", Qt::Key_Escape, [&commands] { commands.CancelCommand(); });
  // Delete acts on the feature selected in the tree, while the tree has the focus (a field of the
  // panel keeps its own Delete key); the menu entry works from anywhere.
  delete_ = Entry(edit, tr("&Delete"), "EditDelete", {}, [&w, &tree] { tree.AskDelete(w.Tree()->SelectedFeature()); });
  delete_->setShortcut(QKeySequence::Delete);
  // With this context the key works only while the focus is in a widget the action was added to,
  // or in a child of it. Adding the action to the tree below is therefore what makes Delete work
  // there.
  delete_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  w.Tree()->addAction(delete_);
  // Ctrl+H hides the feature selected in the tree, or shows it again, from anywhere in the window
  // (H alone would be typed into the panel's fields).
  hide_ = Entry(edit, tr("&Hide/Show"), "EditHide", Qt::CTRL | Qt::Key_H, [&w, &tree] { tree.ToggleHidden(w.Tree()->SelectedFeature()); });
}

void VORWbMenus::BuildInsertMenu() {
  VORWbInsertActions& inserts = window_.Inserts();
  VORWbCommandActions& commands = window_.Commands();
  QMenu& insert = *window_.menuBar()->addMenu(tr("&Insert"));
  insertActions_[0] = Entry(insert, tr("&Point..."), "InsertPoint", {}, [&inserts] { inserts.AskInsert(VORWbInsertKind::Point); });
  insertActions_[1] = Entry(insert, tr("&Line..."), "InsertLine", {}, [&inserts] { inserts.AskInsert(VORWbInsertKind::Line); });
  insertActions_[2] = Entry(insert, tr("P&lane..."), "InsertPlane", {}, [&inserts] { inserts.AskInsert(VORWbInsertKind::Plane); });
  insertActions_[3] = Entry(insert, tr("&Axis System..."), "InsertAxisSystem", {}, [&inserts] { inserts.AskInsert(VORWbInsertKind::AxisSystem); });
  // The index is not the position in the menu: 5 stands before 4 here. Update goes by these
  // numbers, so a changed index has to be changed there too.
  insertActions_[5] = Entry(insert, tr("Point at G&rid..."), "InsertPointAtGrid", {}, [&inserts] { inserts.AskPointAtGrid(); });
  insert.addSeparator();
  // Update leaves index 4 out of its loop, so this entry stays enabled while a command runs.
  insertActions_[4] = Entry(insert, tr("&Grid Set"), "InsertGridSet", Qt::CTRL | Qt::SHIFT | Qt::Key_G,
                            [&commands] { commands.StartCreation(); });
}

void VORWbMenus::BuildViewMenu() {
  VORWbMainWindow& w = window_;
  VORWbTreeActions& tree = w.TreeActions();
  QMenu& view = *w.menuBar()->addMenu(tr("&View"));
  Entry(view, tr("&Fit All"), "ViewFitAll", Qt::Key_F, [&w] { w.View()->FitAll(); });
  view.addSeparator();
  BuildStandardViews(view);
  view.addSeparator();
  // The grid set these act on: the one selected in the tree, else the document's only one.
  bubblesMenu_ = view.addMenu(tr("&Bubbles"));
  bubblesMenu_->setObjectName("ViewBubblesMenu");
  // UpdateViewMenu later compares the integer data of each entry in this menu with the grid set's
  // bubbles to place the check mark.
  tree.FillGridSetMenu(bubblesMenu_, nullptr);
  dimensions_ = view.addAction(tr("&Dimension Chain"));
  dimensions_->setObjectName("ViewDimensions");
  dimensions_->setCheckable(true);
  // The signal is triggered, not toggled: UpdateViewMenu calls setChecked each time the menu
  // opens, and with toggled that alone could change the document.
  connect(dimensions_, &QAction::triggered, this,
          VORWbApplication::Guarded([&tree](bool on) { tree.ChangeDimensions(tree.ViewedGridSet(), on); }));
  // Update does not touch the bubbles and the dimension chain, so this is where their state is
  // refreshed.
  connect(&view, &QMenu::aboutToShow, this, [this] { UpdateViewMenu(); });
  view.addSeparator();
  Entry(view, tr("&Go To Reference..."), "ViewGoToReference", Qt::CTRL | Qt::Key_G, [&w] {
    bool accepted = false;
    const QString text = QInputDialog::getText(&w, tr("Go To Reference"),
                                               tr("Grid reference (FACE, FACE + OFFSET, GRIDSET:FACE):"),
                                               QLineEdit::Normal, QString(), &accepted);
    // Cancel leaves accepted false and ends here. An empty text confirmed with OK still goes to
    // GoTo, whose message is shown either way: in the status bar for ten seconds on success, in a
    // warning box on failure.
    if (!accepted || !VORDocument::Current()) return;
    QString message;
    if (VORWbGridText::GoTo(*w.View(), *VORDocument::Current(), text, message)) {
      w.statusBar()->showMessage(message, 10000);
    } else {
      QMessageBox::warning(&w, tr("Go To Reference"), message);
    }
  });
  view.addSeparator();
  // The dock supplies this checkable action and keeps its mark in step with its own visibility. It
  // also brings the Features dock back after the user has closed it.
  view.addAction(w.TreeDock()->toggleViewAction());
}

// QT_TR_NOOP only marks the titles for translation; the tr call in the loop translates them when
// the menu is built.
void VORWbMenus::BuildStandardViews(QMenu& menu) {
  // One scheme, a keypad's: 1 front, 3 right, 7 top, and with Ctrl the opposite view (back, left,
  // bottom). T for the top and I for the isometric view are kept beside them.
  const struct {
    const char* title;
    VORWbStandardView view;
    const char* name;
    QList<QKeySequence> keys;
  } views[] = {{QT_TR_NOOP("Iso&metric"), VORWbStandardView::Iso, "ViewIso", {Qt::Key_I}},
               {QT_TR_NOOP("&Front"), VORWbStandardView::Front, "ViewFront", {Qt::Key_1}},
               {QT_TR_NOOP("&Back"), VORWbStandardView::Back, "ViewBack", {Qt::CTRL | Qt::Key_1}},
               {QT_TR_NOOP("&Right"), VORWbStandardView::Right, "ViewRight", {Qt::Key_3}},
               {QT_TR_NOOP("&Left"), VORWbStandardView::Left, "ViewLeft", {Qt::CTRL | Qt::Key_3}},
               {QT_TR_NOOP("&Top"), VORWbStandardView::Top, "ViewTop", {Qt::Key_7, Qt::Key_T}},
               {QT_TR_NOOP("B&ottom"), VORWbStandardView::Bottom, "ViewBottom", {Qt::CTRL | Qt::Key_7}}};
  VORWbView3D& view = *window_.View();
  for (const auto& each : views) {
    // Copied so that the slot owns its value: the table and the loop variable are gone by the time
    // the entry is used.
    const VORWbStandardView chosen = each.view;
    QAction* action = Entry(menu, tr(each.title), each.name, {}, [&view, chosen] { view.SetStandardView(chosen); });
    // Sets the whole list at once, since Entry takes a single key. Top gets both 7 and T, and the
    // menu displays the first, 7.
    action->setShortcuts(each.keys);
  }
}

void VORWbMenus::BuildToolsMenu() {
  VORWbMacroActions& macros = window_.Macros();
  QMenu& tools = *window_.menuBar()->addMenu(tr("&Tools"));
  // Update enables exactly one of this pair, depending on whether the recorder is recording.
  record_ = Entry(tools, tr("&Record Macro"), "ToolsRecord", {}, [&macros] { macros.StartRecording(); });
  stopRecord_ = Entry(tools, tr("&Stop Recording..."), "ToolsStop", {}, [&macros] { macros.StopRecording(); });
  Entry(tools, tr("Run &Macro..."), "ToolsRun", {}, [&macros] { macros.AskRunMacro(); });
}

void VORWbMenus::BuildHelpMenu() {
  QMenu& help = *window_.menuBar()->addMenu(tr("&Help"));
  Entry(help, tr("&Keyboard Shortcuts"), "HelpShortcuts", QKeySequence::HelpContents, [this] { ShowShortcuts(); });
  help.addSeparator();
  Entry(help, tr("&About gridset-workbench"), "HelpAbout", {}, [this] {
    QMessageBox::about(&window_, tr("About gridset-workbench"),
                       tr("<p><b>gridset-workbench %1</b></p><p>Grid sets for the shape-design workbench: named "
                          "parallel planes along a direction from an origin point, made and edited by the grid "
                          "set command.</p><p>Documents of format version %2.</p>")
                           .arg(QStringLiteral(VOR_VERSION))
                           .arg(VORDocumentFile::FormatVersion));
  });
}

// Walks each menu of the bar and goes down into submenus, carrying the path of titles. "Save
// &As..." in "&File" becomes "File > Save As", and Top becomes "View > Top" with "7 or T".
QList<QPair<QString, QString>> VORWbMenus::Shortcuts() const {
  // Read from the menus themselves, so that the list says what the keys do now.
  QList<QPair<QString, QString>> rows;
  for (QAction* menuAction : window_.menuBar()->actions()) {
    QMenu* menu = menuAction->menu();
    if (!menu) continue;
    const QString menuTitle = menu->title().remove('&');
    // A std::function is used because the lambda calls itself for submenus. It captures itself by
    // reference, so it must not outlive this turn of the loop.
    std::function<void(QMenu*, const QString&)> walk = [&](QMenu* each, const QString& path) {
      for (QAction* action : each->actions()) {
        if (action->menu()) {
          walk(action->menu(), path + " > " + action->menu()->title().remove('&'));
          continue;
        }
        // Entries without a key give no row, so a submenu such as Export, whose entries have none,
        // adds nothing to the list.
        if (action->shortcuts().isEmpty()) continue;
        QStringList keys;
        // A platform's standard key may repeat one given beside it.
        for (const QKeySequence& key : action->shortcuts())
          if (!keys.contains(key.toString(QKeySequence::NativeText))) keys << key.toString(QKeySequence::NativeText);
        rows.append({path + " > " + action->text().remove('&').remove("..."), keys.join(tr(" or "))});
      }
    };
    walk(menu, menuTitle);
  }
  return rows;
}

// The dialog lives on the stack and exec blocks until it is closed. The table, the buttons and the
// layout are its children and go with it, so the plain new calls need no delete. The rows are read
// again at each opening.
void VORWbMenus::ShowShortcuts() {
  QDialog dialog(&window_);
  dialog.setObjectName("ShortcutsDialog");
  dialog.setWindowTitle(tr("Keyboard Shortcuts"));
  auto* table = new QTableWidget(&dialog);
  table->setObjectName("ShortcutsTable");
  const QList<QPair<QString, QString>> rows = Shortcuts();
  table->setColumnCount(2);
  table->setRowCount(static_cast<int>(rows.size()));
  table->setHorizontalHeaderLabels({tr("Entry"), tr("Key")});
  for (int row = 0; row < rows.size(); ++row) {
    table->setItem(row, 0, new QTableWidgetItem(rows[row].first));
    table->setItem(row, 1, new QTableWidgetItem(rows[row].second));
  }
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  // Comes after the items are set, because the widths are measured from what the cells hold.
  table->resizeColumnsToContents();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  // The Close button has the reject role, so it arrives as rejected and not as accepted.
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(tr("The view's keys act in the 3D view and the tree; a field being typed in keeps "
                                  "its letters and numbers."),
                               &dialog));
  layout->addWidget(table);
  layout->addWidget(buttons);
  dialog.resize(560, 520);
  dialog.exec();
}

void VORWbMenus::BuildToolBar() {
  // The common actions of the menus, with the theme's icons where it has them, else the
  // workbench's own.
  QToolBar* bar = window_.addToolBar(tr("Main"));
  bar->setObjectName("MainToolBar");
  bar->setIconSize(QSize(22, 22));
  // A row with a null action stands for a separator. A null theme name means that only the
  // workbench's own icon is named for that action.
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
    auto* action = window_.findChild<QAction*>(tool.action);
    // A name that finds no action is passed over silently, so renaming an entry's object name in a
    // menu makes its button disappear from the tool bar without any error.
    if (!action) continue;
    // The icon goes on the shared action, so the menu entry gets it as well.
    action->setIcon(VORWbIcon(tool.theme, tool.own));
    bar->addAction(action);
  }
  // Export offers its formats as the File menu does.
  if (auto* exportMenu = window_.findChild<QMenu*>("FileExportMenu")) {
    exportMenu->menuAction()->setIcon(VORWbIcon("document-export", "export"));
    exportMenu->menuAction()->setObjectName("FileExport");
    bar->addAction(exportMenu->menuAction());
    // The submenu's action has no slot of its own, so a plain click would do nothing. InstantPopup
    // makes the click open the list of formats.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(exportMenu->menuAction())))
      button->setPopupMode(QToolButton::InstantPopup);
  }
}

// Reads everything afresh from the engine, the tree, the interchange room and the recorder, and
// keeps no state between calls. Without an engine, undo and redo are off and no command counts as
// running.
void VORWbMenus::Update() {
  VORCommandEngine* engine = window_.Engine();
  const bool running = engine && engine->IsRunning();
  undo_->setEnabled(engine && engine->CanUndo());
  redo_->setEnabled(engine && engine->CanRedo());
  for (int i : {0, 1, 2, 3, 5}) insertActions_[i]->setEnabled(!running);
  cancelCommand_->setEnabled(running);
  const bool selected = !window_.Tree()->SelectedFeature().empty();
  delete_->setEnabled(!running && selected);
  hide_->setEnabled(!running && selected);
  const VORWbInterchangeActions& exchange = window_.Interchange();
  // Exporting needs an idle engine and at least one grid set in the document. STEP also needs
  // StepAvailable, and its tool tip gives the reason only when that is false.
  const bool exportable = !running && !exchange.GridSetNames().empty();
  exportValueFile_->setEnabled(exportable);
  exportIfc_->setEnabled(exportable);
  exportDrawing_->setEnabled(exportable);
  exportStep_->setEnabled(exportable && exchange.StepAvailable());
  exportStep_->setToolTip(exchange.StepAvailable() ? QString() : tr("This build cannot write STEP files."));
  const bool recording = window_.Recorder().IsRecording();
  record_->setEnabled(!recording);
  stopRecord_->setEnabled(recording);
}

void VORWbMenus::UpdateViewMenu() {
  const std::string name = window_.TreeActions().ViewedGridSet();
  VORDocument* document = window_.Document();
  VORFeature_var feature = document && !name.empty() ? document->Find(name) : VORFeature_var();
  // The cast gives null for a null feature as well as for one of another kind. The single test on
  // gridSet below therefore covers no document, no name, a name not found and a feature that is
  // not a grid set.
  auto* gridSet = dynamic_cast<VORGridSetFeature*>(feature.get());
  const bool running = window_.Engine()->IsRunning();
  bubblesMenu_->setEnabled(gridSet && !running);
  // With bubbles of value 2, only the entry whose data is 2 is checked. Without a grid set, false
  // is set on every entry.
  for (QAction* action : bubblesMenu_->actions())
    action->setChecked(gridSet && action->data().toInt() == static_cast<int>(gridSet->Bubbles()));
  dimensions_->setEnabled(gridSet && !running);
  dimensions_->setChecked(gridSet && gridSet->Dimensions());
}
