// File > Export > IFC...: the document's grid sets as one IFC file, refused before the file is
// asked for when a grid set cannot be placed.
#include "WorkbenchFixture.h"

#include "features/VORDocumentEditor.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Runs the window's IFC export action and checks either the file it writes or the refusal it shows
// instead. Both tests start from the part made in SetUp: the first adds a second grid set across
// the first so that the export can go through, the second leaves one grid set alone. A handler
// given to WhenModal before the action is triggered answers the modal window, and what it captured
// is checked once trigger and Settle have returned.
class IfcExportMenu : public WorkbenchTest {
protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    MakePart();
    // Two exports give the same header's time only at one given time.
    setenv("SOURCE_DATE_EPOCH", "1767225600", 1);
  }
  // The variable belongs to the whole process: left set, it would also fix the time for later
  // tests in the same run.
  void TearDown() override {
    unsetenv("SOURCE_DATE_EPOCH");
    WorkbenchTest::TearDown();
  }
  // A second grid set across the first one: along y, from Point.1.
  VORGridSetFeature_var MakeCrossingGridSet() {
    VORDocument& document = *VORDocument::Current();
    VORDocumentEditor editor(document);
    EXPECT_TRUE(editor.CreateLine("Line.Y", {0, 0, 0}, {0, 1, 0}));
    VORIZELFactory_var factory = document.GetFeatureFactory();
    VORIZELDirection_var direction = factory->CreateDirection(VORISpecObject_var(document.Find("Line.Y")));
    VORGridSetFeature_var gridSet = factory->CreateGridSet(VORISpecObject_var(document.Find("Point.1")), direction, 0);
    EXPECT_GE(document.Insert(VORISpecObject_var(gridSet)), 0);
    // One prefix for each value: 0 and 30 become the axes Row.0 and Row.1 in the exported file.
    VORListValVORUnicodeString prefixes;
    prefixes.Append(VORUnicodeString("Row"));
    prefixes.Append(VORUnicodeString("Row"));
    EXPECT_EQ(gridSet->SetValuesAndNames(VORRawColldouble(std::vector<double>{0, 30}), prefixes), VOR_S_OK);
    Settle();
    return gridSet;
  }
  QAction* Action() {
    auto* action = window_->findChild<QAction*>("FileExportIfc");
    EXPECT_NE(action, nullptr);
    return action;
  }
  static std::string Read(const std::filesystem::path& path) {
    // Binary mode keeps the line ends as written, so two exports can be compared byte for byte. A
    // file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(IfcExportMenu, TwoCrossingGridSetsBecomeOneGridInTheChosenFile) {
  EXPECT_FALSE(Action()->isEnabled()) << "no grid set yet";
  VORGridSetFeature_var first = MakeGridSet(1, 10, "Axis");
  VORGridSetFeature_var second = MakeCrossingGridSet();
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(Action()->isEnabled());
  const std::filesystem::path path = folder_ / "site";  // the dialog adds the suffix
  QString filter;
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr) << "the file to write is asked for";
    filter = dialog->nameFilters().value(0);
    TypeFileName(dialog, path.string());
    // A fatal failure inside TypeFileName only leaves that function, so it is looked for here
    // before Save is clicked.
    if (::testing::Test::HasFatalFailure()) return;
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
  });
  Action()->trigger();
  Settle();
  EXPECT_EQ(filter, "IFC files (*.ifc)");
  const std::string text = Read(folder_ / "site.ifc");
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. It also stops on the empty text of an absent file.
  ASSERT_EQ(text.rfind("ISO-10303-21;", 0), 0u) << text.substr(0, 40);
  EXPECT_NE(text.find("FILE_SCHEMA(('IFC4'))"), std::string::npos);
  // One face each side of the origin gives Axis.-1 to Axis.1, and the two rows bring the axes to
  // five.
  for (const char* tag : {"'Axis.-1'", "'Axis.0'", "'Axis.1'", "'Row.0'", "'Row.1'"})
    EXPECT_NE(text.find(std::string("IFCGRIDAXIS(") + tag), std::string::npos) << tag;

  // The same export without the dialog gives the same file but for the name in its header.
  std::string error;
  EXPECT_TRUE(window_->ExportIfc((folder_ / "same.ifc").string(), error)) << error;
  std::string again = Read(folder_ / "same.ifc");
  // Both quoted names are ten characters long, so only the name changes. Were it absent, replace
  // would throw and the test would fail.
  again.replace(again.find("'same.ifc'"), 10, "'site.ifc'");
  EXPECT_EQ(again, text);
}

TEST_F(IfcExportMenu, ALoneGridSetIsRefusedByNameBeforeAnyFileIsAsked) {
  VORGridSetFeature_var lone = MakeGridSet(1, 10, "Axis");
  ASSERT_TRUE(lone);
  QString said;
  bool fileAsked = false;
  WhenModal([&](QWidget* modal) {
    fileAsked = qobject_cast<QFileDialog*>(modal) != nullptr;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) said = box->text();
    // Whatever opens is closed, so a file dialog shown by mistake fails the check below instead of
    // holding up the test.
    modal->close();
  });
  Action()->trigger();
  Settle();
  EXPECT_FALSE(fileAsked);
  // If no window opened at all, fileAsked would still be false, but the empty text fails here.
  EXPECT_TRUE(said.contains(QString::fromStdString("\"" + lone->GetName().str() + "\""))) << said.toStdString();
  EXPECT_TRUE(said.contains("no grid set crosses it")) << said.toStdString();
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

}  // namespace
