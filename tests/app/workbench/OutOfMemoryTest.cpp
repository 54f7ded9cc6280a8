// Actions that run out of memory part way, in the window: the command's OK, a deletion from the
// tree, opening a document, a value-file import, a macro run. Each is taken back whole (the document as it was, its
// undo history intact, a command it cut short cancelled), a message box says so, and the
// workbench goes on. The memory runs out where an observer of the document is told of a change,
// as the view's or the tree's would when they build what they show.
#include "WorkbenchFixture.h"

#include "VORWbApplication.h"
#include "VORWbParmEditor.h"
#include "commands/VORCommandEngine.h"
#include "features/VORDocumentFile.h"
#include "services/VORFileFaults.h"

#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <fstream>
#include <iostream>
#include <new>

namespace {

class OutOfMemory : public WorkbenchTest {
protected:
  void SetUp() override {
    UsePlugin();
    WorkbenchTest::SetUp();
  }
  void TearDown() override {
    Disarm();
    WorkbenchTest::TearDown();
  }

  // The next change of the kind in the current document runs out of memory, once.
  void ArmOn(VORDocumentEvent kind) {
    Disarm();
    observed_ = VORDocument::Current();
    observer_ = observed_->Observe([this, kind](VORDocumentEvent event, VORFeature&) {
      if (event != kind || spent_) return;
      spent_ = true;
      throw std::bad_alloc();
    });
    spent_ = false;
  }
  void Disarm() {
    if (observed_ && observer_) observed_->Unobserve(observer_);
    observed_ = VORDocument_var();
    observer_ = 0;
  }

  // Catches the message box of the failed action and closes it; its text lands in told_.
  void ExpectTheBox() {
    WhenModal([this](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr) << "a message box says what happened";
      told_ = box->text();
      // The box as the user sees it, where the test outputs go.
      box->grab().save(QString::fromStdString(std::string(VOR_TEST_BINARY_DIR) + "/tests/app/workbench/" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png"),
                       "PNG");
      // The host's boxes (the import's) have buttons of their own: the only one closes it.
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      if (!ok && box->buttons().size() == 1) ok = box->buttons().front();
      ASSERT_NE(ok, nullptr);
      ok->click();
    });
  }
  static QString Told(bool undone, bool cancelled) {
    VORWbActionCheckpoint::Outcome outcome;
    outcome.undone = undone;
    outcome.commandCancelled = cancelled;
    return VORWbApplication::FailureText(true, QString(), outcome);
  }

  // A creation along Line.1 from Point.1 with 2 faces each side of the origin, every 10 mm.
  void StartAndFill() {
    window_->findChild<QAction*>("InsertGridSet")->trigger();
    Settle();
    ASSERT_TRUE(window_->Engine()->IsRunning());
    ClickInTree("Line.1");
    ClickInView("Point.1");
    ASSERT_EQ(window_->Engine()->GetStateName().str(), "State02");
    TypeInto("_FrmCartRegPriSub/SpnSpacing", "10");
    TypeInto("_FrmCartRegNbFaces/SpnNbFacesAftOrg", "2");
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const VORFeature_var& feature : VORDocument::Current()->Features()) names.push_back(feature->GetName().str());
    return names;
  }
  std::vector<double> Positions(const std::string& name) const {
    auto* gridSet = dynamic_cast<VORGridSetFeature*>(VORDocument::Current()->Find(name).get());
    return gridSet ? gridSet->Table().positions : std::vector<double>();
  }
  std::string UndoLabel() const { return VORDocument::Current()->UndoLog().UndoLabel(); }

  QString told_;

private:
  VORDocument_var observed_;
  int observer_ = 0;
  bool spent_ = false;
};

// The OK of a creation and of an edition: the faces were being written when the memory ran out.
TEST_F(OutOfMemory, AnOkCutShortIsTakenBackAndTheCommandCancelled) {
  MakePart();
  const std::vector<std::string> part = Names();
  const std::string lastStep = UndoLabel();
  ASSERT_FALSE(lastStep.empty());

  // A creation: nothing of it stays, the part's history is as it was.
  StartAndFill();
  ArmOn(VORDocumentEvent::Changed);
  ExpectTheBox();
  Click("OK");
  WaitForAnswers();
  EXPECT_EQ(told_, Told(true, true));
  EXPECT_EQ(told_.left(1), told_.left(1).toUpper()) << "a sentence";
  EXPECT_FALSE(window_->Engine()->IsRunning());
  EXPECT_FALSE(window_->PanelDock()->isVisible());
  EXPECT_EQ(Names(), part) << "no grid set, no origin point left";
  EXPECT_EQ(UndoLabel(), lastStep) << "the history before the action is intact";
  EXPECT_EQ(window_->Tree()->ItemOf("Grid Set.1"), nullptr);

  // The workbench goes on: the same creation now succeeds.
  StartAndFill();
  Click("OK");
  const std::vector<double> made = {-20, -10, 0, 10, 20};
  ASSERT_EQ(Positions("Grid Set.1"), made);
  const std::string created = UndoLabel();

  // An edition: the grid set keeps its faces, the creation can still be undone.
  ASSERT_TRUE(window_->StartEdition("Grid Set.1"));
  Settle();
  TypeInto("_FrmCartRegNbFaces/SpnNbFacesAftOrg", "4");
  ArmOn(VORDocumentEvent::Changed);
  ExpectTheBox();
  Click("OK");
  WaitForAnswers();
  EXPECT_EQ(told_, Told(true, true));
  EXPECT_FALSE(window_->Engine()->IsRunning());
  EXPECT_EQ(Positions("Grid Set.1"), made);
  EXPECT_EQ(UndoLabel(), created);
  EXPECT_EQ(window_->Scene().FaceCount(), made.size()) << "the view shows what the document holds";
  Action("EditUndo")->trigger();
  Settle();
  EXPECT_FALSE(VORDocument::Current()->Find("Grid Set.1"));
}

// A deletion from the tree (the Delete key): the feature stays, with its place in the history.
TEST_F(OutOfMemory, ADeletionCutShortLeavesTheFeature) {
  MakePart();
  const std::vector<std::string> part = Names();
  const std::string lastStep = UndoLabel();
  ClickInTree("Point.2");
  ArmOn(VORDocumentEvent::Removed);
  ExpectTheBox();
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  window_->Tree()->setFocus();
  QTest::keyClick(window_->Tree()->viewport(), Qt::Key_Delete);
  Settle();
  WaitForAnswers();
  EXPECT_EQ(told_, Told(true, false));
  EXPECT_EQ(Names(), part);
  EXPECT_NE(window_->Tree()->ItemOf("Point.2"), nullptr);
  EXPECT_EQ(UndoLabel(), lastStep);

  // The same deletion again goes through.
  Disarm();
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  window_->Tree()->setFocus();
  QTest::keyClick(window_->Tree()->viewport(), Qt::Key_Delete);
  Settle();
  EXPECT_FALSE(VORDocument::Current()->Find("Point.2"));
}

// Opening a document that ran out of memory once it was read: the document of before is current
// again, with its file, its changes and its history.
TEST_F(OutOfMemory, AnOpeningCutShortKeepsTheDocumentOfBefore) {
  MakePart();
  std::string error;
  const std::string other = (folder_ / "other.json").string();
  VORDocumentEditor editor(*VORDocument::Current());
  ASSERT_TRUE(editor.CreatePoint("Elsewhere", {0, 0, 0}));
  ASSERT_TRUE(VORDocumentFile::Save(*VORDocument::Current(), other, error)) << error;
  ASSERT_TRUE(editor.Remove("Elsewhere").Reason().empty());
  const std::string saved = (folder_ / "before.json").string();
  ASSERT_TRUE(window_->SaveFile(saved, error)) << error;
  ASSERT_TRUE(editor.CreatePoint("Unsaved", {1, 2, 3}));
  Settle();
  const VORDocument_var before(VORDocument::Current());
  const std::vector<std::string> names = Names();
  const std::string lastStep = UndoLabel();
  ASSERT_TRUE(window_->IsModified());

  // The change of document runs out of memory where the window is told of it.
  bool spent = false;
  const int observer = VORDocument::ObserveCurrent([&spent] {
    if (spent) return;
    spent = true;
    throw std::bad_alloc();
  });
  ExpectTheBox();
  QTimer::singleShot(0, window_.get(), [this, other] {
    std::string ignored;
    window_->OpenFile(other, ignored);
  });
  WaitForAnswers();
  VORDocument::UnobserveCurrent(observer);
  Settle();
  EXPECT_EQ(told_, Told(true, false));
  EXPECT_EQ(VORDocument::Current(), before.get());
  EXPECT_EQ(window_->FilePath(), saved) << "a Save writes the document to its own file";
  EXPECT_EQ(Names(), names);
  EXPECT_TRUE(window_->IsModified());
  EXPECT_EQ(UndoLabel(), lastStep);
  EXPECT_NE(window_->Tree()->ItemOf("Unsaved"), nullptr);
  EXPECT_EQ(window_->Tree()->ItemOf("Elsewhere"), nullptr);
}

// A value file whose records the memory cannot hold: the import says so in its own box, the
// panel shows no file and offers no OK, the command goes on, and a file that fits imports.
TEST_F(OutOfMemory, AValueFileTooLargeForTheMemoryImportsNothing) {
  MakePart();
  const std::filesystem::path file = folder_ / "values.tsv";
  std::ofstream(file) << "-15\tWest\n0\tAxis\n20\tEast\n";
  window_->findChild<QAction*>("InsertGridSet")->trigger();
  Settle();
  ClickInTree("Line.1");
  ClickInView("Point.1");
  auto* combo = qobject_cast<QComboBox*>(window_->Mirror()->WidgetAt("FrmCommon/CmbCreationMode"));
  ASSERT_NE(combo, nullptr);
  combo->setFocus();
  while (combo->currentIndex() < 4) QTest::keyClick(combo, Qt::Key_Down);
  Settle();
  auto choose = [&](bool exhausted) {
    if (exhausted) VORFileFaults::ExhaustMemoryAt(file.string(), 5);
    Click("_FrmCartIrreg/PshFileBrowse");
    WhenModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      if (exhausted) ExpectTheBox();
      TypeFileName(dialog, file.string());
      QTest::keyClick(dialog->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
    });
    WaitForAnswers();
    Settle();
    VORFileFaults::Clear();
  };
  auto* path = qobject_cast<QLineEdit*>(window_->Mirror()->WidgetAt("_FrmCartIrreg/EdtFilePath"));
  ASSERT_NE(path, nullptr);
  choose(false);
  ASSERT_EQ(std::filesystem::path(path->text().toStdString()), file);
  ASSERT_TRUE(window_->Mirror()->WidgetAt("OK")->isEnabled());

  choose(true);
  EXPECT_EQ(told_.toStdString(), "There is not enough memory to import the value file. No value was imported.");
  EXPECT_TRUE(path->text().isEmpty());
  EXPECT_FALSE(window_->Mirror()->WidgetAt("OK")->isEnabled()) << "no file, nothing to build";
  EXPECT_TRUE(window_->Engine()->IsRunning());

  choose(false);
  EXPECT_EQ(std::filesystem::path(path->text().toStdString()), file);
  Click("OK");
  EXPECT_EQ(Positions("Grid Set.1"), (std::vector<double>{-15, 0, 20}));
}

// A run without a user (--quit) shows no box that nobody would answer: the failure is told on the
// error stream and the action is taken back all the same.
TEST_F(OutOfMemory, AnUnattendedRunShowsNoBox) {
  MakePart();
  const std::vector<std::string> part = Names();
  VORWbApplication::SetUnattended(true);
  const bool ran = VORWbApplication::RunAction([] {
    ASSERT_TRUE(VORDocumentEditor(*VORDocument::Current()).CreatePoint("Lost", {0, 0, 0}));
    throw std::bad_alloc();
  });
  VORWbApplication::SetUnattended(false);
  EXPECT_FALSE(ran);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(Names(), part);
}

// A macro run is one action: a line that runs out of memory takes back every line before it.
TEST_F(OutOfMemory, AMacroCutShortIsTakenBackWhole) {
  MakePart();
  const std::vector<std::string> part = Names();
  const std::string lastStep = UndoLabel();
  const std::string macro = (folder_ / "points.macro").string();
  {
    std::ofstream out(macro);
    out << "point A 1 0 0\npoint B 2 0 0\npoint C 3 0 0\n";
  }
  // The second point's insertion runs out of memory.
  int added = 0;
  VORDocument_var document(VORDocument::Current());
  const int observer = document->Observe([&added](VORDocumentEvent event, VORFeature&) {
    if (event == VORDocumentEvent::Added && ++added == 2) throw std::bad_alloc();
  });
  std::string error;
  EXPECT_FALSE(window_->RunMacro(macro, error));
  document->Unobserve(observer);
  EXPECT_NE(error.find("not enough memory"), std::string::npos) << error;
  EXPECT_NE(error.find("undone"), std::string::npos) << error;
  EXPECT_EQ(Names(), part) << "the first point went too";
  EXPECT_EQ(UndoLabel(), lastStep);

  // The same macro then runs.
  ASSERT_TRUE(window_->RunMacro(macro, error)) << error;
  EXPECT_TRUE(VORDocument::Current()->Find("C"));
}

}  // namespace
