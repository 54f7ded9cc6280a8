// File > Export: a grid set written as a value file or as STEP from the menu, which grid set is
// exported (the tree's selection, the only one, or the user's choice), and the refusals: nothing
// to export, a grid set without faces, a running command, the document's own file.
#include "WorkbenchFixture.h"

#include "commands/VORCommandEngine.h"
#include "interchange/VORGridSetExport.h"
#include "macro/VORMacroLineWriter.h"

#include <QAction>
#include <QPushButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace {

// Exports a small part's grid sets through the menu and through direct calls, and checks the
// files, boxes and entry states that result. Modal dialogs are answered by handlers registered
// before the action that opens them, so a test lines up its answers first, triggers, lets the
// events settle and only then looks at what the handlers stored. Direct calls to ExportGridSet
// open no dialog and report a refusal through their error string, which shows that the rules hold
// without the menu too.
class Exports : public WorkbenchTest {
protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    MakePart();
  }
  // Answers the export's file dialog with path; filter receives the dialog's first name filter.
  static void ChooseFile(const std::string& path, QString* filter = nullptr) {
    // The handler runs after ChooseFile has returned, so it holds its own copy of the path. The
    // filter is kept as a bare pointer: the caller's string must live until the dialog has been
    // answered.
    WhenModal([path, filter](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr) << "the file to write is asked for";
      EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
      if (filter) *filter = dialog->nameFilters().value(0);
      TypeFileName(dialog, path);
      // A failed ASSERT inside TypeFileName ends that helper alone; without this check Save would
      // be clicked with a wrong name in the dialog.
      if (::testing::Test::HasFatalFailure()) return;
      auto* buttons = dialog->findChild<QDialogButtonBox*>();
      ASSERT_NE(buttons, nullptr);
      ASSERT_NE(buttons->button(QDialogButtonBox::Save), nullptr);
      buttons->button(QDialogButtonBox::Save)->click();
    });
  }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static std::vector<std::string> FaceNames(const VORGridSetFeature& gridSet) {
    VORListValVORISpecObject_var faces;
    VORRawColldouble positions;
    EXPECT_EQ(gridSet.GetFaces(faces, positions), VOR_S_OK);
    std::vector<std::string> names;
    // The face list counts from 1, so the loop runs up to and including Size().
    for (int i = 1; i <= faces.Size(); ++i) names.push_back(faces[i]->GetName().str());
    return names;
  }
};

TEST_F(Exports, ValueFileOfTheOnlyGridSetFromTheMenuReadsBackAsItsFaces) {
  // Two faces on each side of the origin at a step of 12.5 give five faces, from -25 to 25.
  VORGridSetFeature_var gridSet = MakeGridSet(2, 12.5);
  ASSERT_TRUE(gridSet);
  ASSERT_TRUE(Action("FileExportValueFile")->isEnabled());
  const std::filesystem::path path = folder_ / "faces";  // the dialog adds the format's suffix
  QString filter;
  ChooseFile(path.string(), &filter);
  Action("FileExportValueFile")->trigger();
  Settle();
  EXPECT_EQ(filter, "Value files (*.tsv *.txt)");

  const std::filesystem::path written = folder_ / "faces.tsv";
  ASSERT_TRUE(std::filesystem::exists(written)) << "nothing at " << written;
  std::istringstream lines(Read(written));
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line.rfind('#', 0), 0u) << "a first comment line: " << line;
  EXPECT_NE(line.find(gridSet->GetName().str()), std::string::npos) << line;
  std::vector<double> positions;
  while (std::getline(lines, line)) {
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    // A line such as "-12.5", tab, "Grid" splits into the position before the tab and the text
    // after it, which carries no face number.
    positions.push_back(std::stod(line.substr(0, tab)));
    EXPECT_EQ(line.substr(tab + 1), "Grid");
  }
  // Multiples of 12.5 are exact in binary, so the doubles can be compared for equality. The
  // comparison also fixes the order of the lines, lowest position first.
  EXPECT_EQ(positions, (std::vector<double>{-25, -12.5, 0, 12.5, 25}));
  EXPECT_TRUE(window_->statusBar()->currentMessage().contains(QString::fromStdString(gridSet->GetName().str())))
      << window_->statusBar()->currentMessage().toStdString();
}

TEST_F(Exports, StepOfTheGridSetTheUserChoosesCarriesItsFaceNames) {
  if (!VORGridSetExport::IsStepAvailable()) GTEST_SKIP() << "this build cannot write STEP";
  VORGridSetFeature_var first = MakeGridSet(1, 10, "Grid");
  VORGridSetFeature_var second = MakeGridSet(2, 5, "Other");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(window_->ExportedGridSet(), "") << "two grid sets and none selected: the user chooses";
  const std::filesystem::path path = folder_ / "other.step";
  QString filter;
  QStringList offered;
  // Two dialogs follow each other here. The answer to the file dialog is registered while the
  // chooser is still open, because accepting the chooser is what leads to the next dialog.
  WhenModal([&](QWidget* modal) {
    auto* chooser = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(chooser, nullptr) << "the grid set is asked for";
    offered = chooser->comboBoxItems();
    ChooseFile(path.string(), &filter);
    chooser->setTextValue(QString::fromStdString(second->GetName().str()));
    chooser->accept();
  });
  Action("FileExportStep")->trigger();
  Settle();
  EXPECT_EQ(offered, (QStringList{QString::fromStdString(first->GetName().str()),
                                  QString::fromStdString(second->GetName().str())}));
  EXPECT_EQ(filter, "STEP files (*.step *.stp)");

  ASSERT_TRUE(std::filesystem::exists(path));
  const std::string text = Read(path);
  EXPECT_EQ(text.rfind("ISO-10303-21;", 0), 0u) << text.substr(0, 40);
  // STEP puts strings between apostrophes. Searching with them included matches a whole name, not
  // a part of a longer one: 'Other.1' is not found in 'Other.10'.
  for (const std::string& name : FaceNames(*second))
    EXPECT_NE(text.find("'" + name + "'"), std::string::npos) << name << " is a named product";
  for (const std::string& name : FaceNames(*first))
    EXPECT_EQ(text.find("'" + name + "'"), std::string::npos) << name << " belongs to the grid set not chosen";
}

// A name a common STEP reader cannot take: the file is written, and a warning box names the face
// and why once it is.
TEST_F(Exports, StepWarnsOfNamesACommonReaderCannotTake) {
  // The third argument is the text the face names start with, not the name of the grid set, so the
  // awkward characters end up in each face's name.
  VORGridSetFeature_var gridSet = MakeGridSet(1, 10, "Odd')");
  ASSERT_TRUE(gridSet);
  const std::filesystem::path path = folder_ / "odd.step";
  QString warning;
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    TypeFileName(dialog, path.string());
    // The handler for the warning is registered before Save is clicked, since that click sets off
    // the export and with it the box.
    WhenModal([&](QWidget* next) {
      auto* box = qobject_cast<QMessageBox*>(next);
      ASSERT_NE(box, nullptr) << "a warning after the export";
      EXPECT_EQ(box->icon(), QMessageBox::Warning);
      EXPECT_TRUE(std::filesystem::exists(path)) << "written before the warning";
      warning = box->text();
      box->accept();
    });
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
  });
  Action("FileExportStep")->trigger();
  // The inner handler alone fills the warning text, so it must have run before the checks below
  // read it.
  WaitForAnswers();
  Settle();
  EXPECT_TRUE(warning.contains("The name of face \"Odd').-1\": it holds \"')\"")) << warning.toStdString();
  EXPECT_EQ(window_->Interchange().LastWarnings().size(), 3u) << "faces -1, 0 and 1";
}

TEST_F(Exports, TheGridSetSelectedInTheTreeIsExportedWithoutAsking) {
  MakeGridSet(1, 10, "Grid");
  VORGridSetFeature_var second = MakeGridSet(1, 20, "Other");
  ClickInTree(second->GetName().str());
  ASSERT_EQ(window_->ExportedGridSet(), second->GetName().str());
  const std::filesystem::path path = folder_ / "selected.txt";
  ChooseFile(path.string());  // the first modal must be the file dialog: no chooser
  Action("FileExportValueFile")->trigger();
  Settle();
  const std::string text = Read(path);
  EXPECT_NE(text.find("20\tOther"), std::string::npos) << text;
  EXPECT_EQ(text.find("\tGrid"), std::string::npos) << text;

  // A selected feature that is no grid set leaves the choice to the rule for the rest.
  ClickInTree("Line.1");
  // Two grid sets exist and the selected line is neither of them, so no single one can be named
  // and the answer is empty.
  EXPECT_EQ(window_->ExportedGridSet(), "");
}

TEST_F(Exports, AGridSetWithoutFacesIsRefusedWithAnErrorBoxAndNothingIsWritten) {
  VORDocument& document = *VORDocument::Current();
  VORIZELFactory_var factory = document.GetFeatureFactory();
  // Built from the factory directly, on the part's own point and line, this grid set has no faces,
  // unlike those from MakeGridSet.
  VORGridSetFeature_var empty = factory->CreateGridSet(
      VORISpecObject_var(document.Find("Point.1")),
      factory->CreateDirection(VORISpecObject_var(document.Find("Line.1"))), 1);
  ASSERT_TRUE(empty);
  ASSERT_GE(document.Insert(VORISpecObject_var(empty)), 0);
  Settle();
  for (const char* action : {"FileExportValueFile", "FileExportStep"}) {
    // Both variables start afresh for each action, so a box seen for the value file cannot pass
    // for the one STEP must show, and a box that does not appear fails the checks.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    WhenModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr) << action << ": an error box, before any file is asked for";
      icon = box->icon();
      text = box->text();
      box->button(QMessageBox::Ok)->click();
    });
    Action(action)->trigger();
    Settle();
    EXPECT_EQ(icon, QMessageBox::Critical) << action;
    EXPECT_TRUE(text.contains("no faces")) << action << ": " << text.toStdString();
  }
  // Without the boxes too: the export itself refuses, and the destination stays untouched.
  const std::filesystem::path path = folder_ / "empty.tsv";
  std::string error;
  EXPECT_FALSE(window_->ExportGridSet(VORWbExportFormat::ValueFile, empty->GetName().str(), path.string(), error));
  EXPECT_NE(error.find("no faces"), std::string::npos) << error;
  // The whole folder is checked, not just the named path, so a partial or temporary file left by
  // one of the three attempts would show as well.
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(Exports, EntriesAreOffWithoutAGridSetAndWhileACommandRuns) {
  EXPECT_FALSE(Action("FileExportValueFile")->isEnabled()) << "no grid set";
  EXPECT_FALSE(Action("FileExportStep")->isEnabled()) << "no grid set";
  VORGridSetFeature_var gridSet = MakeGridSet(1, 10);
  EXPECT_TRUE(Action("FileExportValueFile")->isEnabled());
  EXPECT_TRUE(Action("FileExportStep")->isEnabled()) << "whether STEP can be written is not known yet";
  // Opening the Export menu finds out; a build without STEP turns the entry off then.
  auto* menu = window_->findChild<QMenu*>("FileExportMenu");
  ASSERT_NE(menu, nullptr);
  // Unlike exec, popup returns at once, so the test can go on and hide the menu itself.
  menu->popup(window_->mapToGlobal(QPoint(10, 10)));
  Settle();
  menu->hide();
  EXPECT_EQ(Action("FileExportStep")->isEnabled(), VORGridSetExport::IsStepAvailable());

  UsePlugin();
  VORSettings::Current().defaultsFile = (folder_ / "defaults.json").string();
  ASSERT_TRUE(window_->StartCreation());
  Settle();
  EXPECT_FALSE(Action("FileExportValueFile")->isEnabled());
  EXPECT_FALSE(Action("FileExportStep")->isEnabled());
  std::string error;
  // The call goes past the disabled entry, so it is the export itself that has to refuse while the
  // command runs.
  EXPECT_FALSE(window_->ExportGridSet(VORWbExportFormat::ValueFile, gridSet->GetName().str(),
                                      (folder_ / "during.tsv").string(), error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(folder_ / "during.tsv"));
  window_->Engine()->PressCancel();
  Settle();
  EXPECT_TRUE(Action("FileExportValueFile")->isEnabled()) << "back on once the command has ended";
}

TEST_F(Exports, TheDocumentsOwnFileIsNotReplacedByAnExport) {
  VORGridSetFeature_var gridSet = MakeGridSet(1, 10);
  const std::filesystem::path document = folder_ / "part.json";
  std::string error;
  ASSERT_TRUE(window_->SaveFile(document.string(), error)) << error;
  // The bytes are taken after the save and compared after the refusal, so even a rewrite that
  // leaves a readable document would be noticed.
  const std::string saved = Read(document);
  EXPECT_FALSE(window_->ExportGridSet(VORWbExportFormat::ValueFile, gridSet->GetName().str(), document.string(), error));
  EXPECT_NE(error.find("document itself"), std::string::npos) << error;
  EXPECT_EQ(Read(document), saved);
}

// Exports made from the menu while recording are lines of the macro, which write the same files
// again when it is replayed.
TEST_F(Exports, ExportsMadeWhileRecordingReplayFromTheRecordedMacro) {
  VORGridSetFeature_var gridSet = MakeGridSet(2, 10, "Axis");
  ASSERT_TRUE(gridSet);
  // The drawing's title block names the document after its file, in the window and in the replay.
  std::string error;
  ASSERT_TRUE(window_->SaveFile((folder_ / "part.json").string(), error)) << error;
  window_->View()->SetStandardView(VORWbStandardView::Front);
  window_->Recorder().Start();
  // The space in the folder's name goes into each recorded path, so the macro has to write a path
  // in a form that reads back as one word.
  const std::filesystem::path out = folder_ / "my exports";
  std::filesystem::create_directory(out);
  const std::vector<std::pair<const char*, std::string>> made = {
      {"FileExportValueFile", "faces.tsv"}, {"FileExportStep", "faces.step"}, {"FileExportDrawing", "plan.dxf"},
      {"FileExportDrawing", "plan.svg"}};
  for (const auto& [action, name] : made) {
    ChooseFile((out / name).string());
    Action(action)->trigger();
    Settle();
  }
  window_->Recorder().Stop();
  const std::string recorded = window_->Recorder().Text();
  // The view the drawing was made in is named: the replay may run in another.
  const std::string drawn = VORMacroLineWriter("drawing").Word((out / "plan.dxf").string()).Keyword("view").Keyword("front");
  const std::string step = VORMacroLineWriter("export").Word((out / "faces.step").string()).Word(gridSet->GetName().str());
  EXPECT_NE(recorded.find(drawn + "\n"), std::string::npos) << recorded;
  EXPECT_NE(recorded.find(step + "\n"), std::string::npos) << recorded;
  // The view is changed before the replay: the drawings can match the first ones only if the
  // recorded "view front" is followed instead of the view on screen.
  window_->View()->SetStandardView(VORWbStandardView::Top);

  std::map<std::string, std::string> written;
  for (const auto& [action, name] : made) {
    written[name] = Read(out / name);
    // Read gives an empty string for a missing file, so two missing files would compare as equal
    // at the end. Requiring content here rules that out.
    ASSERT_FALSE(written[name].empty()) << action << " wrote nothing";
    // With the first files removed, what is read after the replay can only have been written by
    // the macro.
    std::filesystem::remove(out / name);
  }
  EXPECT_NE(written["plan.svg"].find(">part</text>"), std::string::npos) << written["plan.svg"].substr(0, 2000);
  const std::filesystem::path macro = folder_ / "recorded.macro";
  ASSERT_TRUE(window_->Recorder().Save(macro.string(), error)) << error;
  ASSERT_TRUE(window_->RunMacro(macro.string(), error)) << error << "\n" << recorded;
  // The files are compared byte for byte, STEP and drawings included, so content that changes from
  // run to run, such as the time of writing, would fail the test.
  for (const auto& [action, name] : made) EXPECT_EQ(Read(out / name), written[name]) << name << " from " << recorded;
}

}  // namespace
