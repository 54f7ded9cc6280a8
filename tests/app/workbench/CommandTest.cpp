// The grid set command in the window, driven by clicks and typing only: the plug-in loaded as
// the program loads it, the command's panel as the dock, picks from the tree and the 3D view,
// Preview and OK, undo after OK, the edition by double-click and a value file chosen in the file
// dialog; screenshots of each mode.
#include "WorkbenchFixture.h"

#include "VORDlgCombo.h"
#include "VORDlgDialog.h"
#include "VORStateCommand.h"
#include "commands/VORCommandEngine.h"
#include "VORWbInsertDialog.h"
#include "VORWbMenus.h"
#include "features/VORDocumentFile.h"

#include <QAction>
#include <QStatusBar>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QDockWidget>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QTreeView>

#include "VORWbParmEditor.h"
#include "VORWbProgress.h"
#include <QProgressDialog>
#include <QTableWidget>
#include "VORWbSelectorField.h"
#include "VORWbSpinBox.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <unistd.h>
#include <fstream>
#include <iostream>

namespace {

// Sends mouse and key events to a real workbench window and reads the outcome back from the
// document, the panel's widgets, the 3D view and the macro recorder. The usual path is MakePart
// for the features, StartAndPick to bring the command to State02, ChooseMode and TypeInto for the
// panel, then PREVIEW and OK or CANCEL. The current document and the current settings are shared
// with the window, so a test sets the unit, language or style before it starts the command. Where
// opening a modal dialog holds up the caller, its answer is arranged with WhenModal beforehand.
class Command : public WorkbenchTest {
protected:
  void SetUp() override {
    UsePlugin();
    WorkbenchTest::SetUp();
    VORSettings::Current().pluginDirectory = VOR_TEST_PLUGIN_DIR;
  }
  void ChooseMode(int line) {
    auto* combo = qobject_cast<QComboBox*>(window_->Mirror()->WidgetAt("FrmCommon/CmbCreationMode"));
    ASSERT_NE(combo, nullptr);
    // The keyboard walks the combo's lines as the user does.
    combo->setFocus();
    while (combo->currentIndex() < line) QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > line) QTest::keyClick(combo, Qt::Key_Up);
    Settle();
  }
  std::string State() const { return window_->Engine()->GetStateName().str(); }
  // The pointer is borrowed from the document and holds no reference of its own, so it must not be
  // used after an undo or a Cancel has removed the feature. It is null when no feature has the
  // name, and also when the feature is of another type.
  VORGridSetFeature* GridSet(const std::string& name = "Grid Set.1") const {
    return dynamic_cast<VORGridSetFeature*>(VORDocument::Current()->Find(name).get());
  }
  // Pairs each name with its position in the order of the table. A missing grid set gives an empty
  // list, just as an empty table does, so a test that must tell them apart asks GridSet as well.
  std::vector<std::pair<std::string, double>> Faces(const std::string& name = "Grid Set.1") const {
    std::vector<std::pair<std::string, double>> faces;
    VORGridSetFeature* gridSet = GridSet(name);
    if (!gridSet) return faces;
    for (std::size_t i = 0; i < gridSet->Table().Size(); ++i)
      faces.emplace_back(gridSet->Table().Name(i), gridSet->Table().positions[i]);
    return faces;
  }
  // Starts a creation and picks Line.1 in the tree and Point.1 in the 3D view.
  void StartAndPick() {
    // The states follow the picks: State00 waits for the direction, State01 for the origin, and
    // State02 has both. One pick goes through the tree and the other through the view, so both
    // ways are used. A failed ASSERT here leaves only this helper, and the calling test goes on.
    window_->findChild<QAction*>("InsertGridSet")->trigger();
    Settle();
    ASSERT_TRUE(window_->Engine()->IsRunning());
    ASSERT_TRUE(window_->PanelDock()->isVisible());
    ASSERT_EQ(State(), "State00");
    ClickInTree("Line.1");
    ASSERT_EQ(State(), "State01");
    auto* direction = qobject_cast<QLineEdit*>(window_->Mirror()->WidgetAt("FrmCommon/FrmDirection/SelDir/Field"));
    ASSERT_NE(direction, nullptr);
    EXPECT_EQ(direction->text(), "Line.1");
    ClickInView("Point.1");
    ASSERT_EQ(State(), "State02");
  }
};

using FaceList = std::vector<std::pair<std::string, double>>;

TEST_F(Command, RegularSymmetricCreationByClicksAndTypingThenUndoAndRedo) {
  MakePart();
  // Recording starts once the part exists, so the lines compared at the end hold the command's
  // steps and none for the part's own features.
  window_->Recorder().Start();
  StartAndPick();
  auto* origin = qobject_cast<QLineEdit*>(window_->Mirror()->WidgetAt("FrmCommon/SelOrg/Field"));
  ASSERT_NE(origin, nullptr);
  EXPECT_EQ(origin->text(), "Point.1");
  // The selectors' labels are drawn at their features.
  ASSERT_EQ(window_->View()->Labels().count("Point.1"), 1u);
  EXPECT_EQ(window_->View()->Labels().at("Point.1"), "Origin");
  ASSERT_EQ(window_->View()->Labels().count("Line.1"), 1u);
  ASSERT_TRUE(window_->Mirror()->WidgetAt("PREVIEW")->isEnabled());
  TypeInto("_FrmCartRegPriSub/SpnSpacing", "10");
  TypeInto("_FrmCartRegNbFaces/SpnNbFacesAftOrg", "3");
  Click("PREVIEW");
  // Only the count after the origin is typed. The symmetric mode mirrors it, so 3 gives 2 * 3 + 1
  // = 7 faces, from -30 to 30 in steps of 10, and each name carries the signed index of its face.
  const FaceList expected = {{"Grid.-3", -30}, {"Grid.-2", -20}, {"Grid.-1", -10}, {"Grid.0", 0},
                          {"Grid.1", 10},   {"Grid.2", 20},   {"Grid.3", 30}};
  EXPECT_EQ(Faces(), expected);
  EXPECT_EQ(window_->Scene().FaceCount(), 7u) << "Preview draws the faces at once";
  window_->View()->FitAll();
  const QImage preview = Screenshot("creation-preview");
  EXPECT_GT(DrawnShare(window_->View()->grab().toImage()), 0.03);
  Click("OK");
  EXPECT_FALSE(window_->Engine()->IsRunning());
  EXPECT_FALSE(window_->PanelDock()->isVisible());
  EXPECT_EQ(Faces(), expected) << "OK keeps them";
  EXPECT_NE(window_->Tree()->ItemOf("Grid Set.1"), nullptr);

  // Picks, typed values, Preview and OK must all count as a single step: had any of them left its
  // own undo step, the grid set would still be found after one undo.
  window_->findChild<QAction*>("EditUndo")->trigger();
  Settle();
  EXPECT_EQ(GridSet(), nullptr) << "one undo takes the whole creation away";
  EXPECT_EQ(window_->Scene().FaceCount(), 0u);
  window_->findChild<QAction*>("EditRedo")->trigger();
  Settle();
  EXPECT_EQ(Faces(), expected);

  // A pick is recorded by the feature's name and not by where it was clicked: the click in the
  // tree and the one in the 3D view give the same kind of line. Undo and redo are recorded as
  // well.
  const std::vector<std::string> lines = {"create",
                                          "pick Line.1",
                                          "pick Point.1",
                                          "set _FrmCartRegPriSub/SpnSpacing 10",
                                          "set _FrmCartRegNbFaces/SpnNbFacesAftOrg 3",
                                          "preview",
                                          "ok",
                                          "undo",
                                          "redo"};
  EXPECT_EQ(window_->Recorder().Lines(), lines);
}

// Preview already builds the grid set and draws its faces while the command is still running, so
// Cancel has to take back both the feature in the document and its faces in the scene. The 5
// features left are those of MakePart.
TEST_F(Command, CancelTakesThePreviewedFacesAway) {
  MakePart();
  StartAndPick();
  Click("PREVIEW");
  EXPECT_GT(window_->Scene().FaceCount(), 0u);
  Click("CANCEL");
  EXPECT_FALSE(window_->Engine()->IsRunning());
  EXPECT_EQ(GridSet(), nullptr);
  EXPECT_EQ(window_->Scene().FaceCount(), 0u);
  EXPECT_EQ(VORDocument::Current()->Features().size(), 5u) << "the part as it was";
}

TEST_F(Command, EditionByDoubleClickInTheTree) {
  MakePart();
  StartAndPick();
  TypeInto("_FrmCartRegPriSub/SpnSpacing", "25");
  TypeInto("_FrmCartRegNbFaces/SpnNbFacesAftOrg", "2");
  Click("OK");
  ASSERT_EQ(Faces().size(), 5u);

  QTreeWidgetItem* item = window_->Tree()->ItemOf("Grid Set.1");
  ASSERT_NE(item, nullptr);
  // The rectangle of a tree item is given in the coordinates of the tree's viewport, and the
  // viewport is the widget that receives the mouse, so the clicks go there and not to the tree
  // itself.
  const QPoint at = window_->Tree()->visualItemRect(item).center();
  QTest::mouseClick(window_->Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(window_->Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  Settle();
  ASSERT_TRUE(window_->Engine()->IsRunning()) << "a double-click starts the edition";
  ASSERT_TRUE(window_->PanelDock()->isVisible());
  auto* combo = qobject_cast<QComboBox*>(window_->Mirror()->WidgetAt("FrmCommon/CmbCreationMode"));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 3) << "an edition offers the first three modes";
  EXPECT_EQ(combo->currentIndex(), 0);
  auto* spacing = qobject_cast<VORWbParmEditor*>(window_->Mirror()->WidgetAt("_FrmCartRegPriSub/SpnSpacing"));
  ASSERT_NE(spacing, nullptr);
  // The spacing comes back from the finished grid set with its unit, which shows that the edition
  // starts from the values the creation stored.
  EXPECT_EQ(spacing->Editor()->text(), "25mm");
  TypeInto("_FrmCartRegNbFaces/SpnNbFacesAftOrg", "1");
  Click("OK");
  // The count after the origin goes from 2 to 1 and the spacing is left alone, so 5 faces become 2
  // * 1 + 1 = 3, still 25 mm apart.
  const FaceList expected = {{"Grid.-1", -25}, {"Grid.0", 0}, {"Grid.1", 25}};
  EXPECT_EQ(Faces(), expected);
}

TEST_F(Command, SemiRegularIntervalsAddedWithTheButtonShowInTheList) {
  MakePart();
  StartAndPick();
  ChooseMode(2);
  auto* end = qobject_cast<VORWbSpinBox*>(window_->Mirror()->WidgetAt("_FrmCartSemiReg/EdtEnd"));
  ASSERT_NE(end, nullptr);
  end->setFocus();
  // Selecting the whole text first makes the typed digit replace the old number instead of joining
  // it, and Return hands the value over before the Add button reads it.
  end->Line()->selectAll();
  QTest::keyClicks(end, "3");
  QTest::keyClick(end, Qt::Key_Return);
  Settle();
  TypeInto("_FrmCartSemiReg/SpnSpacing", "10");
  Click("_FrmCartSemiReg/FrmBtn/BtnAdd");
  auto* list = qobject_cast<QTreeView*>(window_->Mirror()->WidgetAt("_FrmCartSemiReg/MultiList"));
  ASSERT_NE(list, nullptr);
  ASSERT_GE(list->model()->rowCount(), 1) << "the interval shows as a line of the list";
  Click("PREVIEW");
  const FaceList faces = Faces();
  ASSERT_FALSE(faces.empty());
  // The interval runs from the origin to index 3 with a spacing of 10 mm, so its last face stands
  // at 3 * 10 = 30.
  EXPECT_EQ(faces.back().second, 30.0) << "three intervals of 10 mm after the origin";
  Screenshot("semi-regular-intervals");
  Click("CANCEL");
}

// The workbench's own "Intervals from text..." button beside the list: the text goes in through
// the frame's Add button, outward from the chain's ends, and is recorded as one macro line; a
// refused text shows an error box and leaves the list as it was.
TEST_F(Command, SemiRegularIntervalsFromTextGoInThroughTheAddButton) {
  MakePart();
  StartAndPick();
  ChooseMode(2);
  window_->Recorder().Start();
  QWidget* frame = window_->Mirror()->WidgetAt("_FrmCartSemiReg");
  ASSERT_NE(frame, nullptr);
  auto* button = frame->findChild<QPushButton*>("BtnIntervalsFromText");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible());
  auto* list = qobject_cast<QTreeView*>(window_->Mirror()->WidgetAt("_FrmCartSemiReg/MultiList"));
  ASSERT_NE(list, nullptr);
  // Joins the first three columns of each line with bars: start index, end index and spacing. The
  // model is read afresh at each call, so the same lambda serves before and after the refused
  // text.
  auto rows = [list] {
    std::vector<std::string> lines;
    const QAbstractItemModel* model = list->model();
    for (int r = 0; r < model->rowCount(); ++r) {
      std::string line;
      for (int c = 0; c < 3; ++c) line += (c ? "|" : "") + model->data(model->index(r, c)).toString().toStdString();
      lines.push_back(line);
    }
    return lines;
  };
  // Has to be called before the button is clicked, since the click may not return until the input
  // dialog is closed. The optional second function runs just before the dialog is accepted, which
  // is the last moment to arrange an answer for a box that accepting brings up.
  auto type = [](const QString& text, std::function<void()> then = nullptr) {
    WhenModal([text, then](QWidget* modal) {
      auto* input = qobject_cast<QInputDialog*>(modal);
      ASSERT_NE(input, nullptr) << "the text is asked for";
      input->setTextValue(text);
      if (then) then();
      input->accept();
    });
  };

  type("2*10 | 3*20 5");
  QTest::mouseClick(button, Qt::LeftButton);
  Settle();
  // The bar in the text stands for the origin. Left of it, 2*10 runs outward from 0 to -2; right
  // of it, 3*20 runs from 0 to 3, and the single 5 goes on from there, from 3 to 4.
  const std::vector<std::string> laid = {"0|-2|10mm", "0|3|20mm", "3|4|5mm"};
  EXPECT_EQ(rows(), laid);
  Screenshot("semi-regular-intervals-from-text");

  // A unit the host does not know: the error box names the column, the list stays.
  QString shown;
  type("| 4*7 2*3 km", [&shown] {
    WhenModal([&shown](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      ASSERT_NE(message, nullptr) << "the refusal is shown";
      shown = message->text();
      message->accept();
    });
  });
  QTest::mouseClick(button, Qt::LeftButton);
  Settle();
  // Columns count from 1 and include the blanks: in "| 4*7 2*3 km" the k is the eleventh
  // character. The intervals before it are well formed, yet none of them is laid, so a text goes
  // in whole or not at all.
  EXPECT_TRUE(shown.contains("column 11: unknown unit \"km\"")) << shown.toStdString();
  EXPECT_EQ(rows(), laid);

  const std::vector<std::string>& lines = window_->Recorder().Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "intervals \"2*10 | 3*20 5\""), lines.end());
  // The refused text is recorded too, as the last line, although it changed nothing in the list.
  EXPECT_EQ(lines.back(), "intervals \"| 4*7 2*3 km\"");
  Click("CANCEL");
}

TEST_F(Command, AValueFileChosenInTheFileDialog) {
  MakePart();
  // The document lives in a folder of its own, with its value file beside it.
  std::filesystem::create_directory(folder_ / "project");
  const std::filesystem::path file = folder_ / "project" / "values.tsv";
  // The stream is a temporary, so the file is written and closed at the end of this statement,
  // before anything reads it. The name East stands on two positions on purpose: a repeated name is
  // no reason to drop a record, and all four lines become faces.
  std::ofstream(file) << "-15\tWest\n0\tAxis\n20\tEast\n45\tEast\n";
  std::string error;
  // Saving gives the document its file path, and the file dialog takes its starting folder from
  // that path.
  ASSERT_TRUE(window_->SaveFile((folder_ / "project" / "part.json").string(), error)) << error;
  StartAndPick();
  ChooseMode(4);
  EXPECT_TRUE(window_->Mirror()->WidgetAt("_FrmCartIrreg")->isVisible());
  EXPECT_FALSE(window_->Mirror()->WidgetAt("_FrmCartRegPriSub")->isVisible());
  Click("_FrmCartIrreg/PshFileBrowse");
  ASSERT_NE(window_->FileDialog(), nullptr);
  // The click on Browse has already returned with the dialog open, so here the answer can be
  // arranged after it. WaitForAnswers below then gives it the time to run.
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_EQ(dialog, window_->FileDialog());
    EXPECT_EQ(dialog->nameFilters(), QStringList{"Value files (*.tsv *.txt)"}) << "the patterns are written once";
    EXPECT_EQ(std::filesystem::path(dialog->directory().absolutePath().toStdString()), folder_ / "project")
        << "the dialog starts in the document's folder";
    TypeFileName(dialog, file.string());
    QTest::keyClick(dialog->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
  });
  WaitForAnswers();
  Settle();
  auto* path = qobject_cast<QLineEdit*>(window_->Mirror()->WidgetAt("_FrmCartIrreg/EdtFilePath"));
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(std::filesystem::path(path->text().toStdString()), file);
  // The field shows the path; typing into it changes nothing of what OK builds.
  EXPECT_TRUE(path->isReadOnly());
  // Even with the focus in the field, typing and Return must not reach the text, which has to go
  // on naming the file that was really imported.
  path->setFocus();
  QTest::keyClicks(path, "other.tsv");
  QTest::keyClick(path, Qt::Key_Return);
  Settle();
  EXPECT_EQ(std::filesystem::path(path->text().toStdString()), file);
  Click("PREVIEW");
  const FaceList faces = Faces();
  ASSERT_EQ(faces.size(), 4u);
  EXPECT_EQ(faces.front().second, -15);
  EXPECT_EQ(faces.back().second, 45);
  Screenshot("mode-irregular-asymmetric");
  Click("OK");
  EXPECT_EQ(Faces().size(), 4u);
}

// A large value file: its reading shows a progress dialog (at once here, after half a second for
// the user); Cancel stops the reading and the command keeps nothing of the file, and a reading
// left to finish gives the faces. The status bar says what OK waits for.
TEST_F(Command, ALargeValueFileShowsItsProgressAndCancelKeepsNothingOfIt) {
  // Imports one large file twice in the same command, first cancelled and then left to finish. The
  // second run also proves that the cancelled one left nothing behind that would get in its way.
  MakePart();
  const std::filesystem::path file = folder_ / "large.tsv";
  {
    std::ofstream out(file);
    // The positions go from 0 to 1999990 in steps of 10. No two are equal, so no record is skipped
    // as a repeat, and the finished import must give exactly 200000 faces.
    for (int k = 0; k < 200000; ++k) out << k * 10 << "\tF\n";
  }
  // The delay belongs to the class and not to one dialog, so it would stay changed for the tests
  // that follow. The Reset object puts it back when the test ends, also when a failed ASSERT
  // returns early.
  VORWbProgress::SetDelay(0);
  struct Reset {
    ~Reset() { VORWbProgress::SetDelay(500); }
  } reset;
  StartAndPick();
  ChooseMode(4);
  auto* path = qobject_cast<QLineEdit*>(window_->Mirror()->WidgetAt("_FrmCartIrreg/EdtFilePath"));
  ASSERT_NE(path, nullptr);
  // Both picks are made, but this mode has no positions until a file is read, so OK stays off and
  // the status bar names the step still to be taken.
  EXPECT_FALSE(window_->Mirror()->WidgetAt("OK")->isEnabled());
  EXPECT_EQ(window_->StatusState().toStdString(), "Choose a value file with Browse: its positions give the faces");

  // Chosen in the file dialog; the progress dialog that comes after it is cancelled, or not.
  auto choose = [&](bool cancel) {
    // The watch is set up before Browse is clicked, so that it is already there when the reading
    // starts and its dialog appears.
    ProgressWatch watch("ImportProgress", cancel);
    Click("_FrmCartIrreg/PshFileBrowse");
    EXPECT_NE(window_->FileDialog(), nullptr);
    WhenModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_EQ(dialog, window_->FileDialog());
      TypeFileName(dialog, file.string());
      QTest::keyClick(dialog->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
    });
    WaitForAnswers();
    Settle();
    EXPECT_TRUE(watch.Shown()) << "the reading shows its progress";
    EXPECT_TRUE(watch.WasModalAndBusy());
  };
  choose(true);
  // A cancelled import must put everything back together: the path stays empty, OK stays off, the
  // status bar asks for a file again and the busy cursor is gone.
  EXPECT_EQ(path->text(), "") << "nothing of a cancelled import is kept";
  EXPECT_FALSE(window_->Mirror()->WidgetAt("OK")->isEnabled());
  EXPECT_TRUE(window_->StatusMessage().startsWith("Import cancelled")) << window_->StatusMessage().toStdString();
  EXPECT_TRUE(window_->StatusState().startsWith("Choose a value file")) << window_->StatusState().toStdString();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor goes with the work";

  choose(false);
  EXPECT_EQ(std::filesystem::path(path->text().toStdString()), file);
  ASSERT_TRUE(window_->Mirror()->WidgetAt("OK")->isEnabled());
  EXPECT_NE(window_->StatusState().indexOf("press OK"), -1) << window_->StatusState().toStdString();
  Click("PREVIEW");
  EXPECT_EQ(Faces().size(), 200000u);
  Click("CANCEL");
  EXPECT_EQ(VORDocument::Current()->Features().size(), 5u);
}

// Browse opens next to the document once it has a file, else in the folder the user last took a
// value file from.
TEST_F(Command, BrowseOpensNextToTheDocumentElseWhereTheLastValueFileWas) {
  MakePart();
  std::filesystem::create_directories(folder_ / "values");
  std::filesystem::create_directories(folder_ / "drawings");
  const std::filesystem::path file = folder_ / "values" / "levels.tsv";
  std::ofstream(file) << "0\tL\n3000\tL\n";
  StartAndPick();
  ChooseMode(4);
  // Opens the dialog, lets the given function look at its folder and answer it, and returns only
  // when the answer has run, so that the three visits below follow one another.
  const auto browse = [&](const std::function<void(QFileDialog*)>& answer) {
    Click("_FrmCartIrreg/PshFileBrowse");
    WhenModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      answer(dialog);
    });
    WaitForAnswers();
    Settle();
  };
  const auto folderOf = [](QFileDialog* dialog) { return std::filesystem::path(dialog->directory().absolutePath().toStdString()); };
  browse([&](QFileDialog* dialog) {
    // Nothing has been chosen yet, so the folder of the values cannot be the starting one. Without
    // this check, the next visit could find that folder by chance and prove nothing.
    EXPECT_NE(folderOf(dialog), folder_ / "values");
    TypeFileName(dialog, file.string());
    QTest::keyClick(dialog->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
  });
  browse([&](QFileDialog* dialog) {
    EXPECT_EQ(folderOf(dialog), folder_ / "values") << "the last folder used";
    dialog->reject();
  });
  // Only the path is set and no file is written there; the folder itself was created above. The
  // last folder used is still known at this point, so the visit below shows that the document's
  // folder goes before it.
  window_->Documents().SetFilePath((folder_ / "drawings" / "site.json").string());
  browse([&](QFileDialog* dialog) {
    EXPECT_EQ(folderOf(dialog), folder_ / "drawings") << "next to the document";
    dialog->reject();
  });
  Click("CANCEL");
}

// The questions about a file's records come once its reading is done: no progress dialog stands
// over them (nor comes back over them), and every answer reaches the import.
TEST_F(Command, TheImportsQuestionsStandAloneWithoutTheProgressDialog) {
  MakePart();
  // A reading done before the dialog's delay: the dialog was never shown while it ran.
  VORWbProgress::SetDelay(100);
  struct Reset {
    ~Reset() { VORWbProgress::SetDelay(500); }
  } reset;
  StartAndPick();
  ChooseMode(4);
  // Four records of this example file are refused: 2 and 3 do not have two fields, 5 has no
  // number, and 6 repeats a position. That makes four questions, with record 2 asked about first.
  const std::string file = std::string(VOR_TEST_SOURCE_DIR) + "/examples/values/with-warnings.tsv";
  ProgressWatch watch("ImportProgress", false);
  std::vector<std::string> asked;
  // Each answer arranges the next: the questions come one after the other.
  std::function<void(QWidget*)> question = [&](QWidget*) {
    // Past the dialog's delay, while the box is up.
    QTest::qWait(250);
    // The box is looked up again after the wait and the argument is not used. If a progress dialog
    // had come up over the question in the meantime, it would be the active modal widget now, and
    // the cast below would give null.
    QWidget* modal = QApplication::activeModalWidget();
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << (modal ? modal->objectName().toStdString() : std::string("no modal widget"));
    for (auto* progress : window_->findChildren<QProgressDialog*>())
      EXPECT_FALSE(progress->isVisible()) << "a progress dialog over " << box->text().toStdString();
    asked.push_back(box->text().toStdString());
    // The next answer is arranged before the button is pressed, because pressing it lets the
    // import go on to its next question. The count stops the chain at the fourth, so no answer is
    // left waiting for a box that never comes.
    if (asked.size() < 4) WhenModal(question);
    QTest::mouseClick(box->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  };
  Click("_FrmCartIrreg/PshFileBrowse");
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_EQ(dialog, window_->FileDialog());
    TypeFileName(dialog, file);
    // The first question is prepared while the file dialog is still open, since the Return below
    // confirms the file and so starts the import.
    WhenModal(question);
    QTest::keyClick(dialog->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
  });
  WaitForAnswers();
  Settle();
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked.front().rfind("Record 2 ", 0), 0u) << asked.front();
  auto* path = qobject_cast<QLineEdit*>(window_->Mirror()->WidgetAt("_FrmCartIrreg/EdtFilePath"));
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->text().toStdString(), file) << "the import went on with the answers";
  Click("CANCEL");
}

// The direction and origin fields take the panel's width in every mode, with the coordinates
// open and in feet: names of forty characters show whole; a longer one keeps its start and its
// end, with the whole name in the tooltip.
// The wheel over a spinner the user is not typing in scrolls the panel and leaves the value; in
// the spinner being typed in it steps the value, through the host, as the arrows do.
TEST_F(Command, TheWheelStepsOnlyTheSpinnerThatHasTheFocus) {
  MakePart();
  StartAndPick();
  auto* spacing = qobject_cast<VORWbParmEditor*>(window_->Mirror()->WidgetAt("_FrmCartRegPriSub/SpnSpacing"));
  ASSERT_NE(spacing, nullptr);
  const QString before = spacing->Editor()->text();
  // Sends one notch of the wheel, an angle delta of 120, straight to the spinner. The pointer
  // position is its centre, so the event is the same in both calls and only the focus differs.
  auto wheel = [&] {
    const QPointF at(spacing->Spinner()->rect().center());
    QWheelEvent event(at, spacing->Spinner()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(spacing->Spinner(), &event);
    Settle();
  };
  // The focus is moved to another widget first, so that the spinner certainly does not have it
  // when the first notch arrives.
  window_->Tree()->setFocus();
  wheel();
  EXPECT_EQ(spacing->Editor()->text(), before) << "a value is not changed by scrolling past it";
  spacing->Editor()->setFocus();
  // The focus is given to the text field, but it is the spinner that must report having it, as
  // that is the widget the wheel event is sent to.
  ASSERT_TRUE(spacing->Spinner()->hasFocus());
  wheel();
  EXPECT_NE(spacing->Editor()->text(), before) << "the focused spinner steps";
  Click("CANCEL");
}

TEST_F(Command, TheFeatureFieldsTakeThePanelsWidthAndShowWholeNames) {
  VORSettings::Current().unit = "ft";
  // The features are made directly in the document instead of by MakePart, because the test needs
  // these long names. It picks both in the tree by name, as StartAndPick knows only Line.1 and
  // Point.1.
  VORDocumentEditor editor(*VORDocument::Current());
  const std::string line = "Gridline direction along the north facade";
  const std::string point = "Origin at the south-west corner column 1";
  ASSERT_TRUE(editor.CreateLine(line, {0, 0, 0}, {1, 0, 0}));
  ASSERT_TRUE(editor.CreatePoint(point, {0, 0, 0}));
  Settle();
  window_->View()->FitAll();
  window_->findChild<QAction*>("InsertGridSet")->trigger();
  Settle();
  ClickInTree(line);
  ClickInTree(point);
  ASSERT_EQ(State(), "State02");
  Click("FrmCommon/FrmDirection/PshCoords");
  auto* scroll = window_->PanelDock()->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  for (int mode = 0; mode < 5; ++mode) {
    ChooseMode(mode);
    Settle();
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << "mode " << mode;
    for (const char* path : {"FrmCommon/FrmDirection/SelDir/Field", "FrmCommon/SelOrg/Field"}) {
      auto* field = qobject_cast<VORWbSelectorField*>(window_->Mirror()->WidgetAt(path));
      ASSERT_NE(field, nullptr) << path;
      // Each field must take more than six tenths of the visible width. The product is formed
      // before the integer division: a viewport of 300 gives 180, whereas 6 / 10 on its own would
      // be 0.
      EXPECT_GT(field->width(), scroll->viewport()->width() * 6 / 10) << "mode " << mode << ": " << path;
      // The displayed text differs from the full one once it is shortened, so equality means that
      // the whole name can be read.
      EXPECT_EQ(field->DisplayedText(), field->text()) << "mode " << mode << ": " << path << " is cut";
      EXPECT_LE(field->mapTo(scroll->widget(), QPoint(field->width(), 0)).x(), scroll->viewport()->width())
          << "mode " << mode << ": " << path;
    }
  }
  // The direction's label stands on its field's line, not in the middle of the frame that also
  // holds the buttons and the coordinates.
  auto* direction = qobject_cast<VORWbSelectorField*>(window_->Mirror()->WidgetAt("FrmCommon/FrmDirection/SelDir/Field"));
  ASSERT_NE(direction, nullptr);
  QLabel* label = nullptr;
  for (QLabel* candidate : window_->PanelDock()->findChildren<QLabel*>())
    if (candidate->text() == "Direction:" && candidate->isVisible()) label = candidate;
  ASSERT_NE(label, nullptr);
  const QRect text = label->contentsRect();
  // Measures the middle of the label's first text line and not of the label's rectangle, which may
  // be taller than its text. With a top of 4 and a font height of 20, that is 14. Both heights are
  // mapped to the scrolled panel, so they can be compared.
  const int labelMiddle = label->mapTo(scroll->widget(), QPoint(0, text.top() + label->fontMetrics().height() / 2)).y();
  const int fieldMiddle = direction->mapTo(scroll->widget(), QPoint(0, direction->height() / 2)).y();
  EXPECT_LE(std::abs(labelMiddle - fieldMiddle), 4) << "label at " << labelMiddle << ", field at " << fieldMiddle;
  Screenshot("fields-ft-coordinates-long-names");
  Click("CANCEL");

  // A name longer than the panel: elided in the middle, whole in the tooltip.
  const std::string longer = "Gridline " + std::string(80, 'x') + " along the north facade";
  ASSERT_TRUE(editor.CreateLine(longer, {0, 0, 0}, {0, 1, 0}));
  Settle();
  window_->findChild<QAction*>("InsertGridSet")->trigger();
  Settle();
  ClickInTree(longer);
  auto* field = qobject_cast<VORWbSelectorField*>(window_->Mirror()->WidgetAt("FrmCommon/FrmDirection/SelDir/Field"));
  ASSERT_NE(field, nullptr);
  const QString shown = field->DisplayedText();
  // The character 0x2026 is the ellipsis. Together with the checks of both ends it shows that the
  // cut lies inside the name and not at its end.
  EXPECT_TRUE(shown.startsWith("Gridline") && shown.endsWith("facade") && shown.contains(QChar(0x2026)))
      << shown.toStdString();
  EXPECT_TRUE(field->toolTip().startsWith(QString::fromStdString(longer))) << field->toolTip().toStdString();
  Click("CANCEL");
}

// Works in feet with the coordinates open, which makes the values longer and adds a row of fields,
// and goes through all five modes. In each one, every visible widget is checked for its place, its
// tooltip and its kind of spinner.
TEST_F(Command, ThePanelFitsItsDockInEveryModeInFeetWithTheCoordinatesOpen) {
  VORSettings::Current().unit = "ft";
  MakePart();
  StartAndPick();
  Click("FrmCommon/FrmDirection/PshCoords");
  Click("PREVIEW");
  const char* names[] = {"regular-symmetric", "regular-asymmetric", "semi-regular", "irregular-symmetric",
                         "irregular-asymmetric"};
  auto* scroll = window_->PanelDock()->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  for (int mode = 0; mode < 5; ++mode) {
    ChooseMode(mode);
    Settle();
    Screenshot(std::string("fit-ft-coordinates-") + names[mode]);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << names[mode] << ": the panel is wider than its dock";
    // Every widget of the panel lies inside the dock's width.
    const int width = scroll->viewport()->width();
    for (QWidget* widget : scroll->widget()->findChildren<QWidget*>()) {
      // Hidden widgets, such as the frames of the other modes, are passed over, and so are the
      // scroll bars, which are not part of the panel's content.
      if (!widget->isVisible() || qobject_cast<QScrollBar*>(widget)) continue;
      // A widget's own position is relative to its parent, and the frames are nested, so the
      // corner is mapped to the panel before it is compared with the width.
      const QRect inPanel(widget->mapTo(scroll->widget(), QPoint(0, 0)), widget->size());
      EXPECT_LE(inPanel.right(), width) << names[mode] << ": " << widget->objectName().toStdString() << " is cut";
      // Every widget the user works with says what it is for.
      const bool input = qobject_cast<QComboBox*>(widget) || qobject_cast<QPushButton*>(widget) ||
                         qobject_cast<QCheckBox*>(widget) || qobject_cast<VORWbParmEditor*>(widget) ||
                         qobject_cast<VORWbSelectorField*>(widget) || qobject_cast<VORWbSpinBox*>(widget) ||
                         (qobject_cast<QLineEdit*>(widget) && !qobject_cast<VORWbParmEditor*>(widget->parentWidget()) &&
                          !qobject_cast<QAbstractSpinBox*>(widget->parentWidget()));
      // A plain text field counts as an input of its own only when it is not the inner field of a
      // parameter editor or a spin box; for those, the outer widget has to carry the tooltip.
      if (input) {
        EXPECT_FALSE(widget->toolTip().isEmpty()) << names[mode] << ": " << widget->objectName().toStdString() << " has no tooltip";
      }
      // One spinner style: the arrows of every number, a parameter's or the toolkit's, are those
      // of the same spinner.
      EXPECT_EQ(qobject_cast<QToolButton*>(widget), nullptr) << names[mode] << ": " << widget->objectName().toStdString();
      if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
        EXPECT_NE(qobject_cast<VORWbSpinBox*>(spin), nullptr) << names[mode] << ": " << widget->objectName().toStdString();
      }
    }
    if (mode == 0) {
      // One metre in feet, with the decimals the model tolerance needs; the full text in the tooltip.
      auto* spacing = qobject_cast<VORWbParmEditor*>(window_->Mirror()->WidgetAt("_FrmCartRegPriSub/SpnSpacing"));
      // One foot is 304.8 mm, so 1000 mm are 3.2808399 ft when rounded to seven decimals. The
      // field shows the shorter 3.28084ft, while the tooltip begins with the digits 3.2808398,
      // which are not rounded there.
      ASSERT_NE(spacing, nullptr);
      EXPECT_EQ(spacing->Editor()->text(), "3.28084ft");
      EXPECT_TRUE(spacing->Editor()->toolTip().startsWith("3.2808398")) << spacing->Editor()->toolTip().toStdString();
      EXPECT_NE(spacing->toolTip().indexOf("distance"), -1) << "and what it is for";
    }
  }
  Click("CANCEL");
}

TEST_F(Command, EveryModeShowsItsFramesAndThePictureHasContent) {
  MakePart();
  StartAndPick();
  Click("PREVIEW");
  const char* names[] = {"regular-symmetric", "regular-asymmetric", "semi-regular", "irregular-symmetric",
                         "irregular-asymmetric"};
  // Indexed by mode, like the names above. The two regular modes share one frame and the two
  // irregular modes another, so only the middle mode has a frame to itself.
  const char* frames[] = {"_FrmCartRegPriSub", "_FrmCartRegPriSub", "_FrmCartSemiReg", "_FrmCartIrreg", "_FrmCartIrreg"};
  for (int mode = 0; mode < 5; ++mode) {
    ChooseMode(mode);
    EXPECT_TRUE(window_->Mirror()->WidgetAt(frames[mode])->isVisible()) << names[mode];
    window_->View()->FitAll();
    const QImage picture = Screenshot(std::string("mode-") + names[mode]);
    ASSERT_FALSE(picture.isNull());
    // A frame can be visible and still paint nothing, so the pictures of the view and of the dock
    // are measured as well as the visibility.
    EXPECT_GT(DrawnShare(window_->View()->grab().toImage()), 0.02) << names[mode];
    EXPECT_GT(DrawnShare(window_->PanelDock()->grab().toImage()), 0.02) << names[mode];
  }
  Click("CANCEL");
}

// Follows the state of the drawn grid set through a creation and an edition: Preview once the
// faces match the panel, Active when an edition opens, Stale as soon as a value changes, and
// Preview again after the next one. Outside a command no grid set is active.
TEST_F(Command, TheGridSetUnderTheCommandStandsOutAndItsOldFacesFadeUntilPreview) {
  MakePart();
  StartAndPick();
  TypeInto("_FrmCartRegPriSub/SpnSpacing", "40");
  TypeInto("_FrmCartRegNbFaces/SpnNbFacesAftOrg", "2");
  Click("PREVIEW");
  VORWbView3D* view = window_->View();
  EXPECT_EQ(view->ActiveGridSet(), "Grid Set.1");
  EXPECT_EQ(view->ActiveState(), VORWbGridState::Preview);
  Click("OK");
  EXPECT_EQ(view->ActiveGridSet(), "") << "no command, no grid set under it";

  ASSERT_TRUE(window_->StartEdition("Grid Set.1"));
  Settle();
  EXPECT_EQ(view->ActiveGridSet(), "Grid Set.1");
  EXPECT_EQ(view->ActiveState(), VORWbGridState::Active);
  TypeInto("_FrmCartRegNbFaces/SpnNbFacesAftOrg", "4");
  // Typing 4 does not touch the built faces: the 2 * 2 + 1 = 5 of the creation remain, and the 2 *
  // 4 + 1 = 9 come only with Preview.
  EXPECT_EQ(Faces().size(), 5u) << "the faces stay as they were until Preview";
  EXPECT_EQ(view->ActiveState(), VORWbGridState::Stale);
  Screenshot("edition-stale");
  Click("PREVIEW");
  EXPECT_EQ(Faces().size(), 9u);
  EXPECT_EQ(view->ActiveState(), VORWbGridState::Preview);

  // The grid set under the command has its dimension chain; the selectors' tags, the names and
  // the dimensions keep off each other and off the direction arrow.
  for (VORWbStandardView standard : {VORWbStandardView::Iso, VORWbStandardView::Top}) {
    view->SetStandardView(standard);
    // The grab makes the view paint at once, so the texts and the arrow read below belong to the
    // standard view just set and not to the one before it.
    view->grab();
    const std::vector<VORWbDrawnText>& texts = view->DrawnTexts();
    QPointF arrow;
    ASSERT_TRUE(view->ArrowScreenPoint(arrow));
    bool dimensions = false, origin = false;
    for (std::size_t a = 0; a < texts.size(); ++a) {
      // The flags gather over all texts: one dimension reading 40, the spacing typed above, and
      // one tag reading Origin are enough. Without them, the overlap checks would also pass on a
      // view that draws no text at all.
      dimensions |= texts[a].kind == VORWbTextKind::Dimension && texts[a].text == "40";
      origin |= texts[a].kind == VORWbTextKind::Tag && texts[a].text == "Origin";
      // The rectangle is widened by 2 pixels on every side, so a text that nearly touches the
      // arrow point counts as covering it.
      EXPECT_FALSE(texts[a].rect.adjusted(-2, -2, 2, 2).contains(arrow)) << texts[a].text << " covers the arrow";
      // Starting at a + 1 compares each pair once and no text with itself.
      for (std::size_t b = a + 1; b < texts.size(); ++b)
        EXPECT_FALSE(texts[a].rect.intersects(texts[b].rect)) << texts[a].text << " over " << texts[b].text;
    }
    EXPECT_TRUE(dimensions);
    EXPECT_TRUE(origin);
  }
  Screenshot("edition-preview");
  Click("OK");
}

TEST_F(Command, TheDirectionArrowOfEitherStyleIsDrawnAtTheOriginAndAClickReversesIt) {
  MakePart();
  for (bool newStyle : {false, true}) {
    // The style is set before the command starts, and each round ends with Cancel, so the second
    // style begins with a fresh creation and not with the reversed direction of the first.
    VORSettings::Current().newManipulatorStyle = newStyle;
    StartAndPick();
    Click("PREVIEW");
    VORGridSetFeature* gridSet = GridSet();
    ASSERT_NE(gridSet, nullptr);
    const bool before = gridSet->Orientation();
    QPointF arrow;
    ASSERT_TRUE(window_->View()->ArrowScreenPoint(arrow)) << "the arrow is drawn once both picks are made";
    // Asks what the view would pick at that point before clicking on it. If another element lay
    // over the arrow, the test would fail here with a clear cause and not only at the orientation.
    EXPECT_EQ(window_->View()->PickAt(arrow).kind, VORWbPick::Kind::Arrow);
    QTest::mouseClick(window_->View(), Qt::LeftButton, Qt::NoModifier, arrow.toPoint());
    Settle();
    EXPECT_NE(gridSet->Orientation(), before) << "a click on the arrow reverses the direction, new style " << newStyle;
    Click("CANCEL");
  }
}

TEST_F(Command, TheStatusBarSaysWhatToPickAndWhyAPickWasRefusedNeverAStateName) {
  MakePart();
  auto* prompt = window_->findChild<QLabel*>("PromptLabel");
  ASSERT_NE(prompt, nullptr);
  // Joins the lasting prompt and the passing message into one string, so that a single search
  // covers both and a failure prints both.
  auto shown = [&] { return prompt->text().toStdString() + " | " + window_->statusBar()->currentMessage().toStdString(); };
  window_->findChild<QAction*>("InsertGridSet")->trigger();
  Settle();
  ASSERT_EQ(State(), "State00");
  EXPECT_EQ(prompt->text(), "Select a line or a plane for the direction, or define it by coordinates");
  ClickInTree("Point.2");
  // A refused pick must leave the command where it was. The next click, on a line, is therefore
  // still taken as the direction.
  ASSERT_EQ(State(), "State00") << "a point is no direction";
  EXPECT_EQ(window_->statusBar()->currentMessage(), "Point.2 cannot give the direction: select a line or a plane.");
  ClickInTree("Line.1");
  ASSERT_EQ(State(), "State01");
  EXPECT_EQ(prompt->text(), "Select a point for the origin");
  ClickInView("Point.1");
  ASSERT_EQ(State(), "State02");
  EXPECT_NE(prompt->text().indexOf("press OK"), -1) << shown();
  // The command's states are called State00, State01 and so on, so the common beginning State0
  // finds any of them that slipped into the text.
  EXPECT_EQ(shown().find("State0"), std::string::npos) << shown();
  Click("CANCEL");
  EXPECT_EQ(prompt->text(), "") << "no command, nothing asked";
}

TEST_F(Command, TheKeysLanguageShowsThePromptsKeys) {
  MakePart();
  // With this language the prompt shows its own key, made of the command's name and the current
  // state, instead of a sentence. It is set before the command starts, so that the first prompt
  // already follows it.
  VORSettings::Current().language = "keys";
  window_->findChild<QAction*>("InsertGridSet")->trigger();
  Settle();
  EXPECT_EQ(window_->findChild<QLabel*>("PromptLabel")->text(), "VORZELUIGridSet.State00");
  Click("CANCEL");
}

TEST_F(Command, EscapeCancelsTheCommandAndEnterInAFieldOnlyConfirmsTheTyping) {
  MakePart();
  window_->Recorder().Start();
  StartAndPick();
  // Enter in a spinner takes the value and leaves the command running.
  TypeInto("_FrmCartRegPriSub/SpnSpacing", "10");
  EXPECT_TRUE(window_->Engine()->IsRunning()) << "Enter in a field does not press OK";
  // The key goes to whichever widget has the focus, as it would from a real keyboard, and to the
  // window when no widget has it. Escape must work from wherever the typing left off.
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window_.get(), Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(window_->Engine()->IsRunning()) << "Escape cancels";
  EXPECT_EQ(GridSet(), nullptr) << "the cancelled creation leaves nothing";
  EXPECT_EQ(window_->Recorder().Lines().back(), "cancel");
  EXPECT_FALSE(window_->findChild<QAction*>("EditCancelCommand")->isEnabled());
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window_.get(), Qt::Key_Escape);  // nothing runs: nothing happens
  Settle();
  // The second Escape finds no command running. The last line is still the cancel of the first, so
  // nothing else was recorded after it.
  EXPECT_EQ(window_->Recorder().Lines().back(), "cancel");
}

// The same key has two meanings, chosen by the widget that has the focus: on a button it presses
// that button and the command goes on, while on the mode list it ends the command with OK.
TEST_F(Command, EnterOnTheModeListPressesOkAndOnAButtonPressesThatButton) {
  MakePart();
  StartAndPick();
  TypeInto("_FrmCartRegPriSub/SpnSpacing", "10");
  TypeInto("_FrmCartRegNbFaces/SpnNbFacesAftOrg", "2");
  VORGridSetFeature* gridSet = GridSet();
  ASSERT_NE(gridSet, nullptr);
  const auto before = gridSet->Orientation();
  auto* reverse = qobject_cast<QPushButton*>(window_->Mirror()->WidgetAt("FrmCommon/PshRevDir"));
  ASSERT_NE(reverse, nullptr);
  reverse->setFocus();
  QTest::keyClick(reverse, Qt::Key_Return);
  Settle();
  EXPECT_NE(gridSet->Orientation(), before) << "Enter on Reverse Direction reverses";
  // The command still running shows that Return went to the button alone and did not press OK as
  // well.
  ASSERT_TRUE(window_->Engine()->IsRunning());
  auto* combo = qobject_cast<QComboBox*>(window_->Mirror()->WidgetAt("FrmCommon/CmbCreationMode"));
  ASSERT_NE(combo, nullptr);
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Return);
  Settle();
  EXPECT_FALSE(window_->Engine()->IsRunning()) << "Enter outside a field presses OK";
  // The typed values are taken over by this OK: 2 faces after the origin, mirrored, make 2 * 2 + 1
  // = 5.
  EXPECT_EQ(Faces().size(), 5u);
}

TEST_F(Command, SaveAsCancelAndTheViewsHaveKeysShownInTheirMenus) {
  for (const char* name : {"FileSaveAs", "EditCancelCommand", "FileSave", "EditUndo", "EditDelete", "ViewFitAll", "ViewIso",
                           "ViewFront", "ViewBack", "ViewLeft", "ViewRight", "ViewTop", "ViewBottom"}) {
    auto* action = window_->findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name;
    EXPECT_FALSE(action->shortcut().isEmpty()) << name;
  }
  EXPECT_EQ(window_->findChild<QAction*>("FileSaveAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  // The views follow a keypad: 1 front, 3 right, 7 top, Ctrl for the opposite; T and I as well.
  const std::pair<const char*, QList<QKeySequence>> scheme[] = {
      {"ViewFront", {Qt::Key_1}},
      {"ViewBack", {Qt::CTRL | Qt::Key_1}},
      {"ViewRight", {Qt::Key_3}},
      {"ViewLeft", {Qt::CTRL | Qt::Key_3}},
      {"ViewTop", {Qt::Key_7, Qt::Key_T}},
      {"ViewBottom", {Qt::CTRL | Qt::Key_7}},
      {"ViewIso", {Qt::Key_I}},
      {"InsertGridSet", {Qt::CTRL | Qt::SHIFT | Qt::Key_G}},
      {"HelpShortcuts", {QKeySequence(QKeySequence::HelpContents)}},
  };
  for (const auto& [name, keys] : scheme)
    EXPECT_EQ(window_->findChild<QAction*>(name)->shortcuts(), keys) << name;
  // No two actions share a key.
  std::map<QString, QString> keys;
  for (QAction* action : window_->findChildren<QAction*>()) {
    for (const QKeySequence& key : action->shortcuts()) {
      // The insertion keeps the first owner of a key and returns that entry for a later one. The
      // check then accepts a key already present only when it belongs to an action of the same
      // name, and otherwise prints both names.
      const auto [at, fresh] = keys.emplace(key.toString(), action->objectName());
      EXPECT_TRUE(fresh || at->second == action->objectName())
          << key.toString().toStdString() << ": " << at->second.toStdString() << " and " << action->objectName().toStdString();
    }
  }
  // A view key works from the view.
  window_->activateWindow();
  // A shortcut fires only in the active window, and a window system may grant activation late, so
  // the test waits for it before it sends a key.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  window_->View()->setFocus();
  QTest::keyClick(window_->View(), Qt::Key_1);
  Settle();
  EXPECT_EQ(window_->View()->StandardView(), VORWbStandardView::Front);
  // The same digit with Ctrl must give the opposite view: 7 alone is the top, and Ctrl+7 the
  // bottom.
  QTest::keyClick(window_->View(), Qt::Key_7, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(window_->View()->StandardView(), VORWbStandardView::Bottom);
  QTest::keyClick(window_->View(), Qt::Key_T);
  Settle();
  EXPECT_EQ(window_->View()->StandardView(), VORWbStandardView::Top);
}

// Help > Keyboard Shortcuts lists every key from the menus themselves; About gives the version.
TEST_F(Command, TheHelpMenuListsTheKeysAndTellsTheVersion) {
  const QList<QPair<QString, QString>> rows = window_->Menus().Shortcuts();
  // An entry that is missing gives a readable text instead of an empty one, so a failure below
  // tells a missing entry from an entry without keys.
  const auto keyOf = [&rows](const QString& entry) {
    for (const auto& [place, keys] : rows)
      if (place == entry) return keys;
    return QString("(not listed)");
  };
  EXPECT_EQ(keyOf("View > Top"), "7 or T");
  EXPECT_EQ(keyOf("View > Bottom"), "Ctrl+7");
  EXPECT_EQ(keyOf("Insert > Grid Set"), "Ctrl+Shift+G");
  EXPECT_EQ(keyOf("File > Save As"), "Ctrl+Shift+S");
  // Redo may have further keys, depending on the platform, so only the presence of Ctrl+Y is
  // checked, and that it is not listed twice.
  EXPECT_EQ(keyOf("Edit > Redo").count("Ctrl+Y"), 1) << keyOf("Edit > Redo").toStdString();
  int listed = 0;
  for (QAction* action : window_->findChildren<QAction*>())
    listed += action->shortcuts().isEmpty() ? 0 : 1;
  // Counts the window's actions that have at least one key. An action with two keys, such as the
  // top view with 7 and T, still makes one row.
  EXPECT_EQ(rows.size(), listed) << "every entry with a key is listed once";

  // Arranged before the menu entry is triggered, because showing a modal dialog may hold up the
  // caller until it is closed. WaitForAnswers makes sure the answer has run before the next dialog
  // is prepared.
  WhenModal([&](QWidget* modal) {
    EXPECT_EQ(modal->objectName(), "ShortcutsDialog");
    auto* table = modal->findChild<QTableWidget*>("ShortcutsTable");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), rows.size());
    qobject_cast<QDialog*>(modal)->reject();
  });
  Action("HelpShortcuts")->trigger();
  WaitForAnswers();
  WhenModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->text().indexOf(QStringLiteral(VOR_TEST_VERSION)), -1) << box->text().toStdString();
    box->accept();
  });
  Action("HelpAbout")->trigger();
  WaitForAnswers();
}

TEST_F(Command, ALongNameShowsItsStartAndEndInItsFieldAndWholeInTheTooltip) {
  MakePart();
  const std::string name = "Survey line along the northern boundary wall, level 3";
  // The document itself renames the line, and an empty reason means that it was accepted. From
  // here on nothing is called Line.1, so the test makes its picks itself instead of calling
  // StartAndPick.
  ASSERT_EQ(VORDocumentEditor(*VORDocument::Current()).Rename("Line.1", name).Reason(), "");
  Settle();
  window_->findChild<QAction*>("InsertGridSet")->trigger();
  Settle();
  ClickInTree(name);
  ASSERT_EQ(State(), "State01");
  auto* field = qobject_cast<VORWbSelectorField*>(window_->Mirror()->WidgetAt("FrmCommon/FrmDirection/SelDir/Field"));
  ASSERT_NE(field, nullptr);
  // The field keeps the full name as its text and shortens only what it paints, so code that reads
  // the text still gets the feature's real name.
  EXPECT_EQ(field->text().toStdString(), name);
  const QString shown = field->DisplayedText();
  // Makes sure that the name is really cut at this width; the checks of the start, the end and the
  // ellipsis would say little otherwise.
  ASSERT_NE(shown, field->text()) << "the name is longer than the field";
  EXPECT_TRUE(shown.startsWith("Survey")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith("3")) << shown.toStdString();
  EXPECT_NE(shown.indexOf(QChar(0x2026)), -1) << "shortened in the middle: " << shown.toStdString();
  EXPECT_TRUE(field->toolTip().startsWith(QString::fromStdString(name))) << field->toolTip().toStdString();
  ClickInView("Point.1");
  auto* origin = qobject_cast<VORWbSelectorField*>(window_->Mirror()->WidgetAt("FrmCommon/SelOrg/Field"));
  ASSERT_NE(origin, nullptr);
  EXPECT_EQ(origin->DisplayedText(), "Point.1") << "a short name is shown whole";
  Screenshot("long-direction-name");
  Click("CANCEL");
}

TEST_F(Command, TheGreyedCountBeforeTheOriginShowsTheMirroredCount) {
  MakePart();
  StartAndPick();
  auto* before = qobject_cast<VORWbParmEditor*>(window_->Mirror()->WidgetAt("_FrmCartRegNbFaces/SpnNbFacesBfrOrg"));
  ASSERT_NE(before, nullptr);
  TypeInto("_FrmCartRegNbFaces/SpnNbFacesAftOrg", "3");
  // In the symmetric mode this count follows the one after the origin, so the field is disabled
  // and shows that number instead of its own.
  EXPECT_FALSE(before->isEnabled());
  EXPECT_EQ(before->Editor()->text(), "3") << "symmetric: as many faces before the origin as after it";
  ChooseMode(1);
  EXPECT_TRUE(before->isEnabled());
  // The test never types into this field, so 5 is the count it had before the mirrored 3 was shown
  // over it. Showing the mirrored value must not overwrite the stored one.
  EXPECT_EQ(before->Editor()->text(), "5") << "asymmetric: its own count again";
  ChooseMode(0);
  EXPECT_EQ(before->Editor()->text(), "3");
  Click("PREVIEW");
  EXPECT_EQ(Faces().size(), 7u) << "and that is what is built";
  Click("CANCEL");
}

TEST_F(Command, TheOriginFieldsMenuCreatesAPointByCoordinatesAndTakesItAsThePick) {
  MakePart();
  window_->Recorder().Start();
  window_->findChild<QAction*>("InsertGridSet")->trigger();
  Settle();
  ClickInTree("Line.1");
  ASSERT_EQ(State(), "State01");
  auto* field = qobject_cast<VORWbSelectorField*>(window_->Mirror()->WidgetAt("FrmCommon/SelOrg/Field"));
  ASSERT_NE(field, nullptr);

  QStringList offered;
  // A popup menu may run an event loop of its own and so keep the call that opened it from
  // returning. The timer therefore looks every 10 ms for an open popup, and it stops and deletes
  // itself once it has found one.
  auto* popup = new QTimer;
  QObject::connect(popup, &QTimer::timeout, popup, [popup, &offered] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    popup->stop();
    popup->deleteLater();
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) offered << action->objectName();
    // The action is looked up and the menu closed before the action is triggered, so the insert
    // dialog opens with no popup still over it.
    auto* point = menu->findChild<QAction*>("VORZELPointMenu");
    menu->close();
    if (point) point->trigger();
  });
  popup->start(10);
  // The answer to the insert dialog has to be ready before the context menu event is sent, since
  // menu, dialog and pick may all run before sendEvent returns.
  WhenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<VORWbInsertDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->SetValues("Mark", {30, 0, 0}, {});
    dialog->accept();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(), field->mapToGlobal(field->rect().center()));
  QApplication::sendEvent(field, &event);
  Settle();
  EXPECT_EQ(offered, QStringList{"VORZELPointMenu"}) << "the origin field offers a point by coordinates, and nothing it cannot do";
  ASSERT_TRUE(VORDocument::Current()->Find("Mark"));
  EXPECT_EQ(State(), "State02") << "the new point is taken as the pick";
  EXPECT_EQ(field->text(), "Mark");
  Click("CANCEL");
  // The point was created while the command was running, so it belongs to what Cancel takes back,
  // although it is a feature of its own.
  EXPECT_FALSE(VORDocument::Current()->Find("Mark")) << "made inside the command, it goes with its Cancel";

  // The recording replays: the point is made again inside the command, as the menu made it.
  window_->Recorder().Stop();
  const std::vector<std::string>& lines = window_->Recorder().Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "point Mark 30 0 0"), lines.end()) << window_->Recorder().Text();
  // The process number in the name keeps test programs that run at the same time from writing to
  // the same file.
  const std::filesystem::path macro =
      std::filesystem::temp_directory_path() / ("workbench-menu-point-" + std::to_string(::getpid()) + ".macro");
  std::string error;
  ASSERT_TRUE(window_->Recorder().Save(macro.string(), error)) << error;
  // The macro runs on the same document. Cancel removed only Mark and the grid set, so Line.1 is
  // still there for the recorded pick. As the recording ends with a cancel, the replay too must
  // leave no command running and no Mark.
  EXPECT_TRUE(window_->RunMacro(macro.string(), error)) << error << "\n" << window_->Recorder().Text();
  std::filesystem::remove(macro);
  EXPECT_FALSE(window_->Engine()->IsRunning());
  EXPECT_FALSE(VORDocument::Current()->Find("Mark"));
}

TEST_F(Command, TheDirectionByCoordinatesSubPanelOpensTakesTheVectorAndCloses) {
  MakePart();
  window_->Recorder().Start();
  window_->findChild<QAction*>("InsertGridSet")->trigger();
  Settle();
  QWidget* coordinates = window_->Mirror()->WidgetAt("FrmCommon/FrmDirection/FrmCoords");
  ASSERT_NE(coordinates, nullptr);
  EXPECT_FALSE(coordinates->isVisible());
  Click("FrmCommon/FrmDirection/PshCoords");
  ASSERT_TRUE(coordinates->isVisible()) << "the button opens the sub-panel";
  auto* confirm = qobject_cast<QPushButton*>(window_->Mirror()->WidgetAt("FrmCommon/FrmDirection/FrmCoords/PshOK"));
  QWidget* nullMessage = window_->Mirror()->WidgetAt("FrmCommon/FrmDirection/FrmCoords/LblNullVector");
  ASSERT_NE(confirm, nullptr);
  ASSERT_NE(nullMessage, nullptr);
  // The three fields start as a null vector, which has no direction. The button stays off and the
  // message explains it until one coordinate differs from zero.
  EXPECT_FALSE(confirm->isEnabled()) << "a null vector cannot be confirmed";
  EXPECT_TRUE(nullMessage->isVisible()) << "and the sub-panel says why";
  for (const char* axis : {"SpnX", "SpnY", "SpnZ"}) {
    auto* spin = qobject_cast<VORWbSpinBox*>(window_->Mirror()->WidgetAt(std::string("FrmCommon/FrmDirection/FrmCoords/") + axis));
    ASSERT_NE(spin, nullptr) << axis;
    spin->setFocus();
    spin->Line()->selectAll();
    // Gives the vector 0, 0, 1. Each field is selected whole, typed over and confirmed by Return,
    // so the state checked below is the one after all three.
    QTest::keyClicks(spin, std::string(axis) == "SpnZ" ? "1" : "0");
    QTest::keyClick(spin, Qt::Key_Return);
  }
  Settle();
  EXPECT_TRUE(confirm->isEnabled());
  EXPECT_FALSE(nullMessage->isVisible());
  Click("FrmCommon/FrmDirection/FrmCoords/PshOK");
  EXPECT_FALSE(coordinates->isVisible()) << "OK closes the sub-panel";
  VORGridSetFeature* gridSet = GridSet();
  ASSERT_NE(gridSet, nullptr);
  VORIZELDirection_var direction;
  ASSERT_GE(gridSet->GetDirection(direction), 0);
  // The start values of 9 show that the call really writes: an x or y left untouched could not
  // compare equal to 0. For z only the sign is checked, so the length of the stored vector is left
  // open.
  double x = 9, y = 9, z = 9;
  direction->GetVector(x, y, z);
  EXPECT_EQ(direction->IsStandalone(), 1);
  EXPECT_DOUBLE_EQ(x, 0.0);
  EXPECT_DOUBLE_EQ(y, 0.0);
  EXPECT_GT(z, 0.0);
  // Confirming the vector records all three coordinates in one line, which is the last one at this
  // point.
  EXPECT_EQ(window_->Recorder().Lines().back(), "coords 0 0 1");
  Click("CANCEL");
}

TEST_F(Command, TheDirectionFieldsMenuCreatesALineByCoordinatesAndTakesItAsThePick) {
  MakePart();
  window_->findChild<QAction*>("InsertGridSet")->trigger();
  Settle();
  ASSERT_EQ(State(), "State00");
  auto* field = qobject_cast<VORWbSelectorField*>(window_->Mirror()->WidgetAt("FrmCommon/FrmDirection/SelDir/Field"));
  ASSERT_NE(field, nullptr);
  QStringList offered;
  // The same way of waiting as for the origin's menu: the timer finds the popup, notes what it
  // offers, closes it and then triggers the entry for a line.
  auto* popup = new QTimer;
  QObject::connect(popup, &QTimer::timeout, popup, [popup, &offered] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    popup->stop();
    popup->deleteLater();
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) offered << action->objectName();
    menu->close();
    if (auto* line = menu->findChild<QAction*>("VORZELLineMenu")) line->trigger();
  });
  popup->start(10);
  WhenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<VORWbInsertDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->SetValues("Rail", {0, 0, 0}, {0, 1, 0});
    dialog->accept();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(), field->mapToGlobal(field->rect().center()));
  QApplication::sendEvent(field, &event);
  Settle();
  // A line and a plane can both give a direction, so this field offers both entries and no point.
  // The origin field, in contrast, offers only a point.
  EXPECT_EQ(offered, (QStringList{"VORZELLineMenu", "VORZELPlaneMenu"}));
  ASSERT_TRUE(VORDocument::Current()->Find("Rail"));
  // One pick is made and the origin is still open, so the command stands at State01 and not at
  // State02.
  EXPECT_EQ(State(), "State01") << "the new line is taken as the direction";
  EXPECT_EQ(field->text(), "Rail");
  Click("CANCEL");
}

// Records a whole session from an empty document, replays it into another empty document and
// compares the two in their saved form. Whatever the file holds must therefore be reproduced:
// features, names, values and the reversed direction.
TEST_F(Command, ARecordedMacroReplaysToTheSameDocument) {
  window_->findChild<QAction*>("ToolsRecord")->trigger();
  ASSERT_TRUE(window_->Recorder().IsRecording());
  // The features are inserted while the recorder runs, so the macro can make them again. The point
  // gets no name here and has to receive Point.1 by itself, because StartAndPick clicks on that
  // name.
  for (const auto& made : {window_->InsertFeature(VORWbInsertKind::Point, "", {0, 0, 0}, {}, false),
                           window_->InsertFeature(VORWbInsertKind::Line, "Line.1", {0, 0, 0}, {1, 0, 0}, false),
                           window_->InsertFeature(VORWbInsertKind::Plane, "Deck", {0, 0, 0}, {0, 0, 1}, true)})
    ASSERT_TRUE(made) << made.Reason();
  Settle();
  window_->View()->FitAll();
  StartAndPick();
  ChooseMode(1);
  TypeInto("_FrmCartRegPriSub/SpnSpacing", "12.5");
  TypeInto("_FrmCartRegNbFaces/SpnNbFacesBfrOrg", "2");
  TypeInto("_FrmCartRegPriSub/EdtPrimNaming", "Frame");
  Click("PREVIEW");
  QPointF arrow;
  ASSERT_TRUE(window_->View()->ArrowScreenPoint(arrow));
  // The click on the arrow changes the grid set outside the panel. It has to be recorded as well,
  // or the replayed document would keep the other orientation.
  QTest::mouseClick(window_->View(), Qt::LeftButton, Qt::NoModifier, arrow.toPoint());
  Settle();
  Click("OK");
  ASSERT_FALSE(window_->Engine()->IsRunning());
  window_->Recorder().Stop();

  std::string original, error;
  ASSERT_TRUE(VORDocumentFile::Serialize(*VORDocument::Current(), original, error)) << error;
  // Taken as a copy, since the document it comes from is replaced just below.
  const VORDocumentIdentity identity = VORDocument::Current()->Identity();
  const std::filesystem::path macro = folder_ / "recorded.macro";
  ASSERT_TRUE(window_->Recorder().Save(macro.string(), error)) << error;

  VORDocument::MakeNewCurrent();
  Settle();
  // Makes sure that the replay starts from nothing, so that no feature of the first document can
  // stand in for one the macro failed to make.
  ASSERT_EQ(VORDocument::Current()->Features().size(), 0u);
  ASSERT_TRUE(window_->RunMacro(macro.string(), error)) << error << "\n" << window_->Recorder().Text();
  // The replay makes another document, with an identity of its own; the rest must be the same.
  VORDocument::Current()->SetIdentity(identity);
  std::string replayed;
  ASSERT_TRUE(VORDocumentFile::Serialize(*VORDocument::Current(), replayed, error)) << error;
  EXPECT_EQ(replayed, original) << window_->Recorder().Text();
  // Equal files do not prove that the window followed the replay, so the tree and the scene are
  // checked separately.
  EXPECT_NE(window_->Tree()->ItemOf("Grid Set.1"), nullptr) << "the window shows what the macro made";
  EXPECT_GT(window_->Scene().FaceCount(), 0u);
}

}  // namespace

namespace {

// A grid set that the command cannot edit: the status bar says which rule it breaks.
TEST_F(Command, ARefusedEditionSaysWhyInTheStatusBar) {
  MakePart();
  VORGridSetFeature_var gridSet = MakeGridSet(1, 10.0);
  ASSERT_TRUE(gridSet);
  // Positions and names are paired by index: C at -10, A at 0 and B at 10. The three different
  // names are what the refusal counts as 3 subsets.
  ASSERT_EQ(gridSet->SetValuesAndNames(VORRawColldouble(std::vector<double>{-10, 0, 10}),
                                       VORListValVORUnicodeString{"C", "A", "B"}),
            VOR_S_OK);
  Settle();
  EXPECT_FALSE(window_->StartEdition(gridSet->GetName().str()));
  // The refusal has to come before the command starts: no command is left running, and the reason
  // is found in the status bar, after the grid set's own name.
  EXPECT_FALSE(window_->Engine()->IsRunning());
  const QString message = window_->statusBar()->currentMessage();
  EXPECT_TRUE(message.startsWith(QString::fromStdString(gridSet->GetName().str()) + " cannot be edited: it has 3 subsets"))
      << message.toStdString();
}

}  // namespace
