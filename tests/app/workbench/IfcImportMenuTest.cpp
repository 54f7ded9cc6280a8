// File > Import > IFC...: the grids of an IFC file come into the open document as grid sets, one
// step of the undo, the summary shown after; refused while a command runs.
#include "WorkbenchFixture.h"

#include "commands/VORCommandEngine.h"
#include "features/VORDocumentEditor.h"
#include "VORWbFeatureTree.h"
#include "VORWbInterchangeActions.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <fstream>

namespace {

// Imports an IFC file that the test has just exported, and checks the features, the summary, the
// tree, the recorded macro line and the undo. ExportedSite leaves its own two grid sets in the
// open document, so the imported ones come in beside them under new names. Refusals are provoked
// by a running command, a damaged file and a cancel, and the feature count must be unchanged after
// them. ImportIfc is called directly where only its result matters, and through the menu where the
// windows matter too.
class IfcImportMenu : public WorkbenchTest {
protected:
  void SetUp() override {
    UsePlugin();
    WorkbenchTest::SetUp();
    // Written after the base SetUp, so that nothing done there can replace it.
    VORSettings::Current().pluginDirectory = VOR_TEST_PLUGIN_DIR;
    MakePart();
  }
  // An IFC file of two crossing grid sets, exported from the open document.
  std::string ExportedSite() {
    // ASSERT macros need a function that returns void. This one returns the path, so failures are
    // recorded with EXPECT and the run goes on.
    EXPECT_TRUE(MakeGridSet(1, 10, "Axis"));
    VORDocument& document = *VORDocument::Current();
    VORDocumentEditor editor(document);
    EXPECT_TRUE(editor.CreateLine("Line.Y", {0, 0, 0}, {0, 1, 0}));
    VORIZELFactory_var factory = document.GetFeatureFactory();
    VORGridSetFeature_var rows = factory->CreateGridSet(
        VORISpecObject_var(document.Find("Point.1")), factory->CreateDirection(VORISpecObject_var(document.Find("Line.Y"))), 1);
    EXPECT_GE(document.Insert(VORISpecObject_var(rows)), 0);
    VORListValVORUnicodeString prefixes;
    prefixes.Append(VORUnicodeString("Row"));
    prefixes.Append(VORUnicodeString("Row"));
    EXPECT_EQ(rows->SetValuesAndNames(VORRawColldouble(std::vector<double>{0, 30}), prefixes), VOR_S_OK);
    Settle();
    std::string error;
    const std::string path = (folder_ / "site.ifc").string();
    // Exported by a direct call, so there is no file dialog to answer.
    EXPECT_TRUE(window_->ExportIfc(path, error)) << error;
    return path;
  }
  QAction* Action() {
    auto* action = window_->findChild<QAction*>("FileImportIfc");
    EXPECT_NE(action, nullptr);
    return action;
  }
};

TEST_F(IfcImportMenu, AnIfcFileComesInAsGridSetsInOneStepOfTheUndo) {
  const std::string path = ExportedSite();
  // Counted after the export, so the two exported grid sets are included and the undo at the end
  // must come back to exactly this number.
  const std::size_t before = VORDocument::Current()->Features().size();
  QString summary, details;
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr) << "the file to read is asked for";
    EXPECT_EQ(dialog->nameFilters().value(0), "IFC files (*.ifc)");
    // The handler for the summary is set inside the first one, before Open is clicked, so it is
    // ready when the second window appears.
    WhenModal([&](QWidget* next) {
      auto* box = qobject_cast<QMessageBox*>(next);
      ASSERT_NE(box, nullptr) << "the summary is shown";
      summary = box->text();
      details = box->detailedText();
      box->accept();
    });
    TypeFileName(dialog, path);
    if (::testing::Test::HasFatalFailure()) return;
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
  });
  // Recording covers the trigger alone, so the last recorded line can be compared with the import.
  window_->Recorder().Start();
  Action()->trigger();
  Settle();
  window_->Recorder().Stop();
  // Stops here when nothing was recorded, since back() on an empty list is undefined.
  ASSERT_FALSE(window_->Recorder().Lines().empty());
  EXPECT_EQ(window_->Recorder().Lines().back(), "import-ifc " + path) << "a recorded macro does the same import";
  // Three Axis faces and two Row faces make the five.
  EXPECT_TRUE(summary.startsWith("1 grid, 2 grid sets, 5 faces")) << summary.toStdString();
  EXPECT_TRUE(details.contains("grid set \"Grid Set.1.2\"")) << details.toStdString();
  VORDocument& document = *VORDocument::Current();
  // Grid Set.1 is still in the document as the source of the export, so its imported twin carries
  // a further suffix. Equal labels show that prefixes and numbers survive the way out and back.
  VORGridSetFeature_var again(document.Find("Grid Set.1.2"));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Labels(), VORGridSetFeature_var(document.Find("Grid Set.1"))->Labels());
  EXPECT_NE(window_->Tree()->ItemOf("Grid Set.1.2"), nullptr) << "the tree shows what came in";
  window_->findChild<QAction*>("EditUndo")->trigger();
  Settle();
  EXPECT_EQ(document.Features().size(), before) << "one undo takes the whole import back";
}

TEST_F(IfcImportMenu, AnImportIsRefusedWhileACommandRunsAndABadFileIsSaidSo) {
  const std::string path = ExportedSite();
  const std::size_t before = VORDocument::Current()->Features().size();
  // The command is started and left waiting for input, so it is still running for both attempts
  // below.
  window_->findChild<QAction*>("InsertGridSet")->trigger();
  Settle();
  ASSERT_TRUE(window_->Engine()->IsRunning());
  const VORImportResult refused = window_->Interchange().ImportIfc(path);
  EXPECT_FALSE(refused.Succeeded());
  EXPECT_NE(refused.message.find("import"), std::string::npos) << refused.message;
  QString said;
  WhenModal([&](QWidget* modal) {
    // Only a message box fills the text. A file dialog would leave it empty, which is how the
    // check below tells that the refusal came first.
    if (auto* box = qobject_cast<QMessageBox*>(modal)) said = box->text();
    modal->close();
  });
  Action()->trigger();
  Settle();
  EXPECT_FALSE(said.isEmpty()) << "refused before any file is asked";
  // The command has to end here, or the imports below would be refused because of it and not
  // because of their file.
  window_->findChild<QAction*>("EditCancelCommand")->trigger();
  Settle();
  ASSERT_FALSE(window_->Engine()->IsRunning());
  EXPECT_EQ(VORDocument::Current()->Features().size(), before);

  const std::string cut = (folder_ / "cut.ifc").string();
  {
    // The header is complete and the data breaks off inside the first entity. The unnamed stream
    // is destroyed at the end of the statement, so the text is on disk before the import reads it.
    std::ofstream(cut) << "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n#1=IFCGRID('x',";
  }
  const VORImportResult damaged = window_->Interchange().ImportIfc(cut);
  EXPECT_FALSE(damaged.Succeeded());
  EXPECT_NE(damaged.message.find("entity #1"), std::string::npos) << damaged.message;
  EXPECT_EQ(VORDocument::Current()->Features().size(), before);

  // The file is read on a thread of its own; a cancel, however soon or late, brings nothing in.
  const VORImportResult cancelled =
      window_->Interchange().ImportIfc(path, [](std::size_t, std::size_t) { return false; });
  // The callback asks for the cancel by returning false. The file is the whole exported one, so
  // its content is no reason for the failure.
  EXPECT_FALSE(cancelled.Succeeded());
  EXPECT_NE(cancelled.message.find("cancelled"), std::string::npos) << cancelled.message;
  EXPECT_EQ(VORDocument::Current()->Features().size(), before);
}

}  // namespace
