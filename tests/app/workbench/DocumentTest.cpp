// File, Edit and Insert: features made by the small dialogs, undo and redo of them, the modified
// mark in the title, saving and opening, and the question before unsaved work is lost.
#include "ResultParts.h"
#include "WorkbenchFixture.h"

#include "VORWbInsertDialog.h"
#include "VORWbLabelsDialog.h"
#include "VORWbProgress.h"
#include "features/VORDocumentFile.h"
#include "commands/VORCommandEngine.h"
#include "features/VORPointFeature.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <QContextMenuEvent>
#include <QMenu>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidgetItem>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <iostream>
#include <sys/stat.h>

namespace {

class Documents : public WorkbenchTest {
protected:
  static void Answer(QMessageBox::StandardButton button) {
    WhenModal([button](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr) << "a question was asked";
      box->button(button)->click();
    });
  }
  std::size_t FeatureCount() const { return VORDocument::Current()->Features().size(); }
};

TEST_F(Documents, InsertPointByItsDialogThenUndoAndRedoIt) {
  WhenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<VORWbInsertDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->findChild<QLineEdit*>("Name"), "Mark");
    auto* x = dialog->findChild<QDoubleSpinBox*>("PX");
    x->selectAll();
    QTest::keyClicks(x, "12.5");
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  Action("InsertPoint")->trigger();
  Settle();
  VORFeature_var mark = VORDocument::Current()->Find("Mark");
  ASSERT_TRUE(mark);
  EXPECT_DOUBLE_EQ(dynamic_cast<VORPointFeature*>(mark.get())->Point().x, 12.5);
  EXPECT_NE(window_->Tree()->ItemOf("Mark"), nullptr);
  EXPECT_TRUE(window_->isWindowModified());

  ASSERT_TRUE(Action("EditUndo")->isEnabled());
  Action("EditUndo")->trigger();
  Settle();
  EXPECT_FALSE(VORDocument::Current()->Find("Mark"));
  EXPECT_EQ(window_->Tree()->ItemOf("Mark"), nullptr);
  EXPECT_FALSE(window_->isWindowModified()) << "back where the document started";
  ASSERT_TRUE(Action("EditRedo")->isEnabled());
  Action("EditRedo")->trigger();
  Settle();
  EXPECT_TRUE(VORDocument::Current()->Find("Mark"));
}

TEST_F(Documents, InsertionsThatTheDocumentRefusesCreateNothingAndSayWhy) {
  ASSERT_TRUE(window_->InsertFeature(VORWbInsertKind::Point, "P", {0, 0, 0}, {}, false));
  struct Case {
    VORWbInsertKind kind;
    std::string name;
    VORMathVector vector;
  };
  const Case cases[] = {
      {VORWbInsertKind::Point, "P", {}},                      // name taken
      {VORWbInsertKind::Line, "L", {0, 0, 0}},                // null vector
      {VORWbInsertKind::Plane, "Q", {0, 0, 0}},               // null normal
  };
  for (const Case& c : cases) {
    const VORResult<std::string> made = window_->InsertFeature(c.kind, c.name, {1, 2, 3}, c.vector, false);
    EXPECT_FALSE(made) << c.name;
    EXPECT_FALSE(made.Reason().empty()) << c.name;
  }
  EXPECT_EQ(FeatureCount(), 1u);
}

TEST_F(Documents, SavingClearsTheModifiedMarkAndOpeningBringsTheDocumentBack) {
  MakePart();
  EXPECT_TRUE(window_->isWindowModified());
  EXPECT_TRUE(window_->windowTitle().contains("[*]"));
  const std::string path = (folder_ / "part.json").string();
  std::string error;
  ASSERT_TRUE(window_->SaveFile(path, error)) << error;
  EXPECT_FALSE(window_->isWindowModified());
  EXPECT_TRUE(window_->windowTitle().startsWith("part.json"));

  Action("FileNew")->trigger();  // nothing unsaved: no question
  Settle();
  EXPECT_EQ(FeatureCount(), 0u);
  EXPECT_EQ(window_->Tree()->topLevelItemCount(), 0);

  ASSERT_TRUE(window_->OpenFile(path, error)) << error;
  Settle();
  EXPECT_EQ(FeatureCount(), 5u);
  EXPECT_NE(window_->Tree()->ItemOf("Axes.1"), nullptr);
  EXPECT_FALSE(window_->isWindowModified());

  // A damaged file is refused with a message naming it; the open document stays.
  const std::string damaged = (folder_ / "damaged.json").string();
  std::ofstream(damaged) << "{ \"format\": ";
  EXPECT_FALSE(window_->OpenFile(damaged, error));
  EXPECT_NE(error.find("damaged.json"), std::string::npos) << error;
  EXPECT_EQ(FeatureCount(), 5u);
  EXPECT_EQ(window_->FilePath(), path);
}

// A large document is read while the window shows the progress (at once here, after half a second
// for the user); Cancel leaves the open document as it was, with its file and its undo; a reading
// left to finish opens the document.
TEST_F(Documents, OpeningALargeDocumentShowsItsProgressAndCancelKeepsTheOpenDocument) {
  // The large document: a grid set of 300,000 faces, written as a saved document is.
  const std::string large = (folder_ / "large.json").string();
  {
    MakePart();
    VORGridSetFeature_var gridSet = MakeGridSet(1, 10);
    std::string text, error;
    ASSERT_TRUE(ResultParts::Value(VORDocumentFile::Serialize(*VORDocument::Current()), text, error)) << error;
    nlohmann::json root = nlohmann::json::parse(text);
    for (nlohmann::json& feature : root["features"]) {
      if (!feature.contains("faces")) continue;
      nlohmann::json& faces = feature["faces"];
      faces["positions"] = nlohmann::json::array();
      faces["subsets"] = nlohmann::json::array();
      faces["names"] = nlohmann::json::array();
      for (int k = 0; k < 300000; ++k) {
        faces["positions"].push_back(k * 10.0);
        faces["subsets"].push_back(0);
        faces["names"].push_back("F" + std::to_string(k));
      }
    }
    std::ofstream(large) << root.dump(1);
  }
  VORDocument::MakeNewCurrent();
  Settle();
  MakePart();
  const std::string part = (folder_ / "part.json").string();
  std::string error;
  ASSERT_TRUE(window_->SaveFile(part, error)) << error;
  const VORResult<std::string> made = window_->InsertFeature(VORWbInsertKind::Point, "Unsaved", {1, 2, 3}, {}, false);
  ASSERT_TRUE(made) << made.Reason();
  VORDocument* before = VORDocument::Current();

  VORWbProgress::SetDelay(0);
  struct Reset {
    ~Reset() { VORWbProgress::SetDelay(500); }
  } reset;
  bool cancelled = false;
  {
    ProgressWatch cancel("OpenProgress", true);
    EXPECT_FALSE(window_->OpenFile(large, error, &cancelled));
    EXPECT_TRUE(cancel.Shown()) << "the reading shows its progress";
    EXPECT_TRUE(cancel.WasModalAndBusy());
    EXPECT_TRUE(cancel.Label().contains("large.json")) << cancel.Label().toStdString();
  }
  EXPECT_TRUE(cancelled) << error;
  EXPECT_EQ(VORDocument::Current(), before) << "the open document stays";
  EXPECT_EQ(FeatureCount(), 6u);
  EXPECT_EQ(window_->FilePath(), part);
  EXPECT_TRUE(window_->isWindowModified()) << "its unsaved change with it";
  EXPECT_TRUE(Action("EditUndo")->isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor goes with the work";

  // Left to finish, the reading opens the document; its dialog showed meanwhile.
  ProgressWatch watch("OpenProgress", false);
  ASSERT_TRUE(window_->OpenFile(large, error, &cancelled)) << error;
  EXPECT_TRUE(watch.Shown());
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(window_->FilePath(), large);
  VORGridSetFeature* gridSet = nullptr;
  for (const VORFeature_var& feature : VORDocument::Current()->Features())
    if (auto* each = dynamic_cast<VORGridSetFeature*>(feature.get())) gridSet = each;
  ASSERT_NE(gridSet, nullptr);
  EXPECT_EQ(gridSet->Table().Size(), 300000u);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Special files are neither opened (a named pipe would hang the window) nor replaced by a save;
// a missing folder is not made. The document and its state stay as they were.
TEST_F(Documents, SpecialFilesAndMissingFoldersAreRefusedAndTheDocumentStays) {
  MakePart();
  const std::string pipe = (folder_ / "pipe.json").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::string error;
  EXPECT_FALSE(window_->OpenFile(pipe, error));
  EXPECT_NE(error.find("a named pipe"), std::string::npos) << error;
  EXPECT_EQ(FeatureCount(), 5u);
  for (const std::string& path : {pipe, (folder_ / "typo" / "part.json").string()}) {
    EXPECT_FALSE(window_->SaveFile(path, error)) << path;
    EXPECT_NE(error.find("not saved"), std::string::npos) << error;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "typo"));
  EXPECT_TRUE(window_->isWindowModified());
}

TEST_F(Documents, UnsavedWorkIsNotLostWithoutTheUsersWord) {
  MakePart();
  Answer(QMessageBox::Cancel);
  Action("FileNew")->trigger();
  Settle();
  EXPECT_EQ(FeatureCount(), 5u) << "Cancel keeps the document";

  Answer(QMessageBox::Cancel);
  EXPECT_FALSE(window_->close()) << "Cancel keeps the window";
  EXPECT_TRUE(window_->isVisible());

  Answer(QMessageBox::Discard);
  Action("FileNew")->trigger();
  Settle();
  EXPECT_EQ(FeatureCount(), 0u) << "Discard gives a new document";
}

TEST_F(Documents, F2RenamesAFeatureInTheTreeAndATakenNameIsRefused) {
  MakePart();
  window_->Recorder().Start();
  auto rename = [this](const std::string& from, const QString& to) {
    QTreeWidgetItem* item = window_->Tree()->ItemOf(from);
    ASSERT_NE(item, nullptr) << from;
    window_->Tree()->setCurrentItem(item);
    window_->Tree()->setFocus();
    QTest::keyClick(window_->Tree(), Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "F2 opens the name for editing";
    editor->selectAll();
    QTest::keyClicks(editor, to);
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
  };
  rename("Point.2", "Tower");
  EXPECT_TRUE(VORDocument::Current()->Find("Tower"));
  EXPECT_FALSE(VORDocument::Current()->Find("Point.2"));
  EXPECT_NE(window_->Tree()->ItemOf("Tower"), nullptr);

  QString warning;
  WhenModal([&warning](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    warning = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  rename("Tower", "Line.1");
  EXPECT_FALSE(warning.isEmpty()) << "the user is told why";
  EXPECT_TRUE(VORDocument::Current()->Find("Tower")) << "the name stays";
  EXPECT_NE(window_->Tree()->ItemOf("Tower"), nullptr) << "and so does the tree's line";
  EXPECT_EQ(window_->Recorder().Lines(), std::vector<std::string>{"rename Point.2 Tower"});
}

// A change of the document builds the scene and the tree once: made in the model (as a macro or
// the Python module make it) it is told at the next turn of the event loop, however many features
// it touches; made by a window's action it is shown at once and not again at the next turn.
TEST_F(Documents, EachChangeOfTheDocumentBuildsTheSceneOnce) {
  MakePart();
  int builds = 0;
  QObject::connect(window_.get(), &VORWbMainWindow::SceneBuilt, [&builds] { ++builds; });
  const auto nextTurn = [] {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  };
  {
    VORDocumentEditor editor(*VORDocument::Current());
    ASSERT_TRUE(editor.CreatePoint("Point.3", {1, 2, 3}));
    ASSERT_TRUE(editor.CreatePoint("Point.4", {4, 5, 6}));
  }
  nextTurn();
  EXPECT_EQ(builds, 1) << "two features made in one turn";

  std::string error;
  const std::pair<const char*, std::function<bool()>> actions[] = {
      {"hide", [&] { return window_->SetHidden("Point.3", true, error); }},
      {"delete", [&] { return window_->DeleteFeature("Point.4", error); }},
      {"undo", [&] { return window_->Undo(); }},
      {"rename", [&] {
         emit window_->Tree()->RenameRequested("Point.3", "Tower");
         return VORDocument::Current()->Find("Tower") != nullptr;
       }},
  };
  for (const auto& [name, action] : actions) {
    builds = 0;
    ASSERT_TRUE(action()) << name << ": " << error;
    nextTurn();
    EXPECT_EQ(builds, 1) << name;
  }
}

}  // namespace

namespace {

// Delete in the tree: the key while the tree has the focus, one undo step, and a question before
// a feature another one uses goes.
class TreeDelete : public Documents {
protected:
  void PressDelete() {
    // A message box that just closed may have left no window active: the user's window is.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    window_->Tree()->setFocus();
    QTest::keyClick(window_->Tree()->viewport(), Qt::Key_Delete);
    Settle();
  }
};

TEST_F(TreeDelete, AGridSetGoesWithItsFacesAndItsDirectionAndOriginStayUntilUndo) {
  MakePart();
  ASSERT_TRUE(MakeGridSet(2, 10));
  window_->Recorder().Start();
  ClickInTree("Grid Set.1");
  ASSERT_TRUE(Action("EditDelete")->isEnabled());
  PressDelete();
  EXPECT_FALSE(VORDocument::Current()->Find("Grid Set.1"));
  EXPECT_EQ(window_->Tree()->ItemOf("Grid Set.1"), nullptr);
  EXPECT_EQ(window_->Scene().FaceCount(), 0u);
  EXPECT_TRUE(VORDocument::Current()->Find("Line.1")) << "the direction's line stays";
  EXPECT_TRUE(VORDocument::Current()->Find("Point.1")) << "the origin stays";
  EXPECT_EQ(window_->Recorder().Lines().back(), "delete \"Grid Set.1\"");
  Action("EditUndo")->trigger();
  Settle();
  auto* gridSet = dynamic_cast<VORGridSetFeature*>(VORDocument::Current()->Find("Grid Set.1").get());
  ASSERT_NE(gridSet, nullptr) << "undo brings it back";
  EXPECT_EQ(gridSet->Table().Size(), 5u);
  EXPECT_EQ(window_->Scene().FaceCount(), 5u);
}

TEST_F(TreeDelete, AFeatureAGridSetUsesGoesOnlyWhenTheUserSaysSo) {
  MakePart();
  ASSERT_TRUE(MakeGridSet(1, 10));
  ClickInTree("Point.1");
  QString asked;
  WhenModal([&asked](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << "the user is asked";
    asked = box->text();
    box->button(QMessageBox::No)->click();
  });
  PressDelete();
  EXPECT_NE(asked.indexOf("Grid Set.1"), -1) << asked.toStdString();
  EXPECT_TRUE(VORDocument::Current()->Find("Point.1")) << "No keeps it";
  Answer(QMessageBox::Yes);
  PressDelete();
  EXPECT_FALSE(VORDocument::Current()->Find("Point.1")) << "Yes deletes it";
  Action("EditUndo")->trigger();
  Settle();
  EXPECT_TRUE(VORDocument::Current()->Find("Point.1"));
  EXPECT_EQ(window_->UsersOf("Point.1"), std::vector<std::string>{"Grid Set.1"}) << "and the grid set has its origin again";
  ClickInTree("Point.2");
  PressDelete();  // used by nothing: no question
  EXPECT_FALSE(VORDocument::Current()->Find("Point.2"));
}

}  // namespace

namespace {

class Looks : public Documents {};

TEST_F(Looks, TheToolBarHoldsTheCommonActionsEachWithAnIcon) {
  auto* bar = window_->findChild<QToolBar*>("MainToolBar");
  ASSERT_NE(bar, nullptr);
  QStringList held;
  for (QAction* action : bar->actions()) {
    if (action->isSeparator()) continue;
    held << action->objectName();
    EXPECT_FALSE(action->icon().pixmap(22, 22).toImage().isNull()) << action->objectName().toStdString();
    // A drawn icon, not an empty square.
    const QImage image = action->icon().pixmap(22, 22).toImage();
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) drawn += qAlpha(image.pixel(x, y)) > 0;
    EXPECT_GT(drawn, 10) << action->objectName().toStdString();
  }
  EXPECT_EQ(held, (QStringList{"FileNew", "FileOpen", "FileSave", "EditUndo", "EditRedo", "InsertGridSet", "InsertPoint",
                               "InsertLine", "InsertPlane", "InsertAxisSystem", "ViewFitAll", "ViewIso", "ViewTop",
                               "FileExport"}));
}

TEST_F(Looks, TreeItemsHaveIconsAndFacesTellTheirPositionInTheUsersUnit) {
  MakePart();
  ASSERT_TRUE(MakeGridSet(1, 304.8));
  for (const char* name : {"Point.1", "Line.1", "Plane.1", "Axes.1", "Grid Set.1"}) {
    QTreeWidgetItem* item = window_->Tree()->ItemOf(name);
    ASSERT_NE(item, nullptr) << name;
    EXPECT_FALSE(item->icon(0).isNull()) << name;
  }
  const struct {
    const char* unit;
    const char* tip;
  } units[] = {{"mm", "Grid.1 at 304.8mm"}, {"ft", "Grid.1 at 1ft"}, {"m", "Grid.1 at 0.3048m"}};
  for (const auto& u : units) {
    VORSettings::Current().unit = u.unit;
    window_->Refresh();
    QTreeWidgetItem* gridSet = window_->Tree()->ItemOf("Grid Set.1");
    ASSERT_NE(gridSet, nullptr);
    ASSERT_GT(gridSet->childCount(), 0);
    gridSet->setExpanded(true);
    QTreeWidgetItem* subset = gridSet->child(0);
    subset->setExpanded(true);  // the faces are listed when their subset opens
    QStringList tips;
    for (int i = 0; i < subset->childCount(); ++i) tips << subset->child(i)->toolTip(0);
    EXPECT_TRUE(tips.contains(u.tip)) << u.unit << ": " << tips.join(" | ").toStdString();
  }
}

}  // namespace

namespace {

TEST_F(Documents, TheInsertDialogLabelsItsCoordinatesAndItsRefusalIsASentence) {
  MakePart();
  QString refusal;
  WhenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<VORWbInsertDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    for (const char* axis : {"X", "Y", "Z"}) {
      auto* label = dialog->findChild<QLabel*>(QString("P%1Label").arg(axis));
      ASSERT_NE(label, nullptr) << axis;
      EXPECT_EQ(label->text(), QString("%1:").arg(axis));
      EXPECT_EQ(label->buddy(), dialog->findChild<QDoubleSpinBox*>(QString("P") + axis));
    }
    QTest::keyClicks(dialog->findChild<QLineEdit*>("Name"), "Point.1");  // taken
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  WhenModal([&refusal](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    refusal = box->text();
    box->accept();
  });
  Action("InsertPoint")->trigger();
  Settle();
  WaitForAnswers();
  ASSERT_FALSE(refusal.isEmpty());
  EXPECT_TRUE(refusal[0].isUpper()) << refusal.toStdString();
  EXPECT_TRUE(refusal.endsWith('.')) << refusal.toStdString();
  EXPECT_NE(refusal.indexOf("Point.1"), -1) << refusal.toStdString();
}

}  // namespace

namespace {

// The tree's menu, opened by a right click on an item: what it lists, and its Delete.
class TreeMenu : public Documents {
protected:
  void SetUp() override {
    UsePlugin();
    Documents::SetUp();
    VORSettings::Current().pluginDirectory = VOR_TEST_PLUGIN_DIR;
  }
  // Opens the menu on the named item and answers the names of its entries (submenus by their
  // own name); choose, when given, is triggered.
  QStringList Open(const std::string& name, const char* choose = nullptr) {
    QTreeWidgetItem* item = window_->Tree()->ItemOf(name);
    EXPECT_NE(item, nullptr) << name;
    if (!item) return {};
    QStringList entries;
    auto* popup = new QTimer;
    QObject::connect(popup, &QTimer::timeout, popup, [popup, &entries, choose] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      popup->stop();
      popup->deleteLater();
      for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        entries << (action->menu() ? action->menu()->objectName() : action->objectName());
      }
      QAction* chosen = choose ? menu->findChild<QAction*>(choose) : nullptr;
      menu->close();
      if (chosen) chosen->trigger();
    });
    popup->start(10);
    const QPoint at = window_->Tree()->visualItemRect(item).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, window_->Tree()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(window_->Tree()->viewport(), &event);
    Settle();
    return entries;
  }
};

TEST_F(TreeMenu, ListsWhatEachFeatureOffersAndDeletesWithUndo) {
  MakePart();
  ASSERT_TRUE(MakeGridSet(1, 10));
  EXPECT_EQ(Open("Point.2"), (QStringList{"TreeEdit", "TreeRename", "TreeDelete", "TreeHide"}));
  EXPECT_EQ(Open("Grid Set.1"), (QStringList{"TreeEdit", "TreeRename", "TreeDelete", "TreeHide", "TreeExportMenu",
                                             "TreeBubblesMenu", "TreeDimensions", "TreeLabels"}));
  Open("Point.2", "TreeDelete");
  EXPECT_FALSE(VORDocument::Current()->Find("Point.2"));
  Action("EditUndo")->trigger();
  Settle();
  EXPECT_TRUE(VORDocument::Current()->Find("Point.2"));
  Open("Grid Set.1", "TreeEdit");
  EXPECT_TRUE(window_->Engine()->IsRunning()) << "Edit starts the grid set's edition";
  window_->CancelCommand();
}

// Labels… in the tree's menu: the dialog shows an example of the style or why it cannot be, and
// keeps OK off then; its choice is one step of the undo, a macro line, and what the tree, the
// bubbles and the hover show. Given names are typed over the faces' current labels.
TEST_F(TreeMenu, LabelsAreChosenInTheirDialogWithAnExampleAndUndone) {
  MakePart();
  VORGridSetFeature_var gridSet = MakeGridSet(2, 10);
  ASSERT_TRUE(gridSet);
  window_->Recorder().Start();
  WhenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<VORWbLabelsDialog*>(modal);
    ASSERT_TRUE(dialog);
    auto* style = dialog->findChild<QComboBox*>("LabelsStyle");
    auto* from = dialog->findChild<QLineEdit*>("LabelsFrom");
    auto* example = dialog->findChild<QLabel*>("LabelsExample");
    QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_EQ(example->text(), "Grid.-2, Grid.-1, Grid.0, Grid.1, Grid.2");
    style->setCurrentIndex(style->findData("numbers"));
    from->setText("B");
    EXPECT_TRUE(example->text().startsWith("Numbers start from a whole number")) << example->text().toStdString();
    EXPECT_FALSE(ok->isEnabled());
    style->setCurrentIndex(style->findData("letters"));
    from->clear();
    dialog->findChild<QCheckBox*>("LabelsDescending")->setChecked(true);
    EXPECT_EQ(example->text(), "E, D, C, B, A (I and O left out)");
    EXPECT_FALSE(dialog->findChild<QTableWidget*>("LabelsNames")->isVisible());
    ok->click();
  });
  Open("Grid Set.1", "TreeLabels");
  EXPECT_EQ(gridSet->Labels(), (std::vector<std::string>{"E", "D", "C", "B", "A"}));
  EXPECT_EQ(window_->Recorder().Lines().back(), "labels \"Grid Set.1\" letters descending");
  bool drawn = false;
  for (const VORWbSceneGridSet& set : window_->Scene().GridSets())
    if (set.name == "Grid Set.1") drawn = set.names == gridSet->Labels();
  EXPECT_TRUE(drawn) << "the bubbles show the labels";

  WhenModal([](QWidget* modal) {
    auto* style = modal->findChild<QComboBox*>("LabelsStyle");
    style->setCurrentIndex(style->findData("given"));
    auto* table = modal->findChild<QTableWidget*>("LabelsNames");
    ASSERT_EQ(table->rowCount(), 5);
    EXPECT_EQ(table->item(0, 2)->text(), "E");
    table->item(0, 2)->setText("South");
    table->item(4, 2)->setText("D");
    EXPECT_EQ(modal->findChild<QLabel*>("LabelsExample")->text(), "The label \"D\" is given twice.");
    table->item(4, 2)->setText("North");
    modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  Open("Grid Set.1", "TreeLabels");
  EXPECT_EQ(gridSet->Labels(), (std::vector<std::string>{"South", "D", "C", "B", "North"}));
  Screenshot("labels");
  Action("EditUndo")->trigger();
  Settle();
  EXPECT_EQ(gridSet->Labels(), (std::vector<std::string>{"E", "D", "C", "B", "A"}));
  Action("EditUndo")->trigger();
  Settle();
  EXPECT_EQ(gridSet->Labels(), gridSet->Table().Names());
}

// Hide in the tree's menu: the feature is neither drawn nor picked, its line greyed and in
// italics; Ctrl+H shows it again; each is a step of the undo, recorded as a macro line, and the
// saved document keeps it hidden.
TEST_F(TreeMenu, HideAndShowAFeatureWithUndoKeptInTheSavedDocument) {
  MakePart();
  ASSERT_TRUE(MakeGridSet(1, 10));
  window_->Recorder().Start();
  QPointF at;
  ASSERT_TRUE(window_->View()->ScreenPointOf("Point.2", at));
  EXPECT_EQ(window_->View()->PickAt(at).name, "Point.2");
  const auto hidden = [this](const char* name) {
    QTreeWidgetItem* item = window_->Tree()->ItemOf(name);
    return item && item->data(0, VORWbFeatureTree::HiddenRole).toBool() && item->font(0).italic();
  };

  Open("Point.2", "TreeHide");
  EXPECT_TRUE(VORDocument::Current()->Find("Point.2")->IsHidden());
  EXPECT_FALSE(window_->View()->ScreenPointOf("Point.2", at)) << "a hidden feature is not drawn";
  EXPECT_NE(window_->View()->PickAt(at).name, "Point.2") << "nor picked";
  EXPECT_TRUE(hidden("Point.2"));
  EXPECT_FALSE(hidden("Point.1"));
  EXPECT_TRUE(window_->Tree()->ItemOf("Point.2")->toolTip(0).contains("hidden"));
  EXPECT_EQ(Open("Point.2").value(3), "TreeHide");
  // A hidden grid set draws none of its faces.
  const auto drawn = [this](const std::string& name) {
    for (const VORWbSceneGridSet& set : window_->Scene().GridSets())
      if (set.name == name) return true;
    return false;
  };
  ASSERT_TRUE(drawn("Grid Set.1"));
  Open("Grid Set.1", "TreeHide");
  EXPECT_FALSE(drawn("Grid Set.1"));

  // Ctrl+H on the tree's selection shows it again; undo hides it again, redo shows it.
  window_->Tree()->SelectFeature("Point.2");
  Settle();
  // A window's shortcuts reach only the active window, which a window just shown may not be yet
  // on a loaded machine.
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  window_->Tree()->setFocus();
  QTest::keyClick(window_->Tree(), Qt::Key_H, Qt::ControlModifier);
  Settle();
  EXPECT_FALSE(VORDocument::Current()->Find("Point.2")->IsHidden());
  EXPECT_TRUE(window_->View()->ScreenPointOf("Point.2", at));
  EXPECT_FALSE(hidden("Point.2"));
  Action("EditUndo")->trigger();
  Settle();
  EXPECT_TRUE(VORDocument::Current()->Find("Point.2")->IsHidden());
  Action("EditRedo")->trigger();
  Settle();
  EXPECT_FALSE(VORDocument::Current()->Find("Point.2")->IsHidden());
  const std::vector<std::string>& lines = window_->Recorder().Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "hide Point.2"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "show Point.2"), lines.end());

  // Saved and opened again, the grid set is still hidden; nothing is hidden while a command runs.
  const std::string path = (folder_ / "hidden.json").string();
  std::string error;
  ASSERT_TRUE(window_->SaveFile(path, error)) << error;
  ASSERT_TRUE(window_->OpenFile(path, error)) << error;
  Settle();
  EXPECT_TRUE(VORDocument::Current()->Find("Grid Set.1")->IsHidden());
  EXPECT_TRUE(hidden("Grid Set.1"));
  // Its edition says why nothing of it is drawn.
  ASSERT_TRUE(window_->StartEdition("Grid Set.1"));
  EXPECT_TRUE(window_->StatusMessage().contains("hidden")) << window_->StatusMessage().toStdString();
  window_->CancelCommand();
  ASSERT_TRUE(window_->StartCreation());
  EXPECT_FALSE(window_->SetHidden("Point.1", true, error));
  EXPECT_FALSE(VORDocument::Current()->Find("Point.1")->IsHidden());
  window_->CancelCommand();
}

}  // namespace
