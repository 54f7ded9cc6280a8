// A grid set exported as a value file and imported in the "Irregular asymmetric" mode into a grid
// set with the same origin and direction gives back the same positions, face names and subsets.
// The grid sets are made with the positions and prefixes each creation mode computes (the
// panel's own plane list), the file is imported by the irregular frame of the plug-in as a
// user picks it, and the imported lists are set on the second grid set as the command sets them.
#include "interchange/VORGridSetExport.h"

#include "InterchangeTestSupport.h"

#include "../../VORGuiGridSet/valuelists/ValueListsTestSupport.h"
#include "VORDlgFrame.h"
#include "VORDlgPushButton.h"
#include "panel/VORZELUIGridSetPlaneList.h"
#include "toolkit/VORUserActions.h"
#include "valuelists/VORZELUIGridSetFrameCartIrreg.h"


namespace {

using PlaneList = VORZELUIGridSetPlaneList;

PlaneList::NamingRule Naming(const char* primary, bool secondary, int step) {
  return PlaneList::NamingRule(VORUnicodeString(primary), VORUnicodeString("Sec"), secondary, step);
}

class ValueFileRoundTrip : public ValueListsTest {
protected:
  void SetUp() override {
    ValueListsTest::SetUp();
    document_ = VORDocument::MakeNewCurrent();
  }
  void TearDown() override {
    VORDocument::SetCurrent(VORDocument_var());
    ValueListsTest::TearDown();
  }

  VORGridSetFeature_var MakeGridSet(const VORISpecObject_var& origin, const VORIZELDirection_var& direction) {
    VORIZELFactory_var factory = document_->GetFeatureFactory();
    VORGridSetFeature_var gridSet = factory->CreateGridSet(origin, direction, 1);
    EXPECT_TRUE(gridSet);
    EXPECT_GE(document_->Insert(VORISpecObject_var(gridSet)), 0);
    return gridSet;
  }

  // Picks path in the irregular frame as the user does and answers its lists.
  void Import(const std::string& path, VORRawColldouble& values, VORListValVORUnicodeString& names) {
    auto* panel = new VORDlgFrame(VORMainWindow::Instance(), "_FrmGridSetPanel", 0);
    auto* frame = new VORZELUIGridSetFrameCartIrreg(panel);
    frame->Build();
    auto* browse = dynamic_cast<VORDlgPushButton*>(frame->FindChild("PshFileBrowse"));
    ASSERT_NE(browse, nullptr);
    ASSERT_EQ(VORUserActions::Press(browse), VOR_S_OK);
    ASSERT_EQ(VORUserActions::ChooseFile(VORUnicodeString(path)), VOR_S_OK);
    EXPECT_EQ(frame->GetFilePath().str(), path);
    frame->GetValuesAndNames(values, names);
  }

  VORDocument_var document_;
  TempFolder folder_;
};

TEST_F(ValueFileRoundTrip, EveryModeWithAndWithoutSecondarySubdivisionComesBackAsItWas) {
  VORDocumentEditor editor(*document_);
  VORFeature_var point = editor.CreatePoint("O", {100, -20, 5}).Value();
  VORFeature_var line = editor.CreateLine("D", {0, 0, 0}, {1, 2, 2}).Value();
  ASSERT_TRUE(point && line);
  VORIZELFactory_var factory = document_->GetFeatureFactory();

  int number = 0;
  for (bool secondary : {false, true}) {
    for (const char* mode :
         {"Regular symmetric", "Regular asymmetric", "Semi-regular", "Irregular symmetric", "Irregular asymmetric"}) {
      SCOPED_TRACE(std::string(mode) + (secondary ? ", secondary subdivision" : ""));
      VORRawColldouble values;
      VORListValVORUnicodeString prefixes;
      const std::vector<std::string> irregular =
          secondary ? std::vector<std::string>{"A", "B", "A", "Sec", "A"} : std::vector<std::string>(5, "A");
      const std::string m = mode;
      if (m == "Regular symmetric") {
        PlaneList::Regular(10.0, 0, 4, PlaneList::BeforeOrigin::Omit, Naming("Grid", secondary, 2), values, prefixes);
        PlaneList::MakeSymmetric(values, prefixes);
      } else if (m == "Regular asymmetric") {
        // A spacing that no decimal text of a few digits gives back.
        PlaneList::Regular(0.1, 7, 30, PlaneList::BeforeOrigin::Include, Naming("Axis", secondary, 3), values,
                           prefixes);
      } else if (m == "Semi-regular") {
        values = VORRawColldouble(std::vector<double>{-3500.25, -1000.0 / 3.0, -100, 0, 7.125, 20, 20.1, 1e6 + 0.5});
        PlaneList::NameAroundOrigin(values, Naming("Level", secondary, 2), prefixes);
      } else if (m == "Irregular symmetric") {
        // The frame's lists come sorted by value; a second prefix in the file stands for a
        // subdivision in the irregular modes.
        values = VORRawColldouble(std::vector<double>{0, 1e-3, 0.1 + 0.2, 12.5, 4e5});
        prefixes = Texts(irregular);
        PlaneList::MakeSymmetric(values, prefixes);
      } else {
        values = VORRawColldouble(std::vector<double>{-45.5, -1e-9, 0.30000000000000004, 320, 1e21});
        prefixes = Texts(irregular);
      }
      ASSERT_GT(values.Size(), 0);

      VORIZELDirection_var direction = factory->CreateDirection(VORISpecObject_var(line));
      VORGridSetFeature_var original = MakeGridSet(VORISpecObject_var(point), direction);
      ASSERT_EQ(original->SetValuesAndNames(values, prefixes), VOR_S_OK);
      ASSERT_EQ(original->Table().prefixes.size(), secondary ? (m.rfind("Irregular", 0) == 0 ? 3u : 2u) : 1u);

      const std::string path = folder_.File("grid" + std::to_string(++number) + ".tsv");
      const VORExportResult result = VORGridSetExport::ToValueFile(*original, path);
      ASSERT_TRUE(result.Succeeded()) << result.message;

      VORRawColldouble imported;
      VORListValVORUnicodeString importedNames;
      Import(path, imported, importedNames);
      EXPECT_TRUE(Messages().empty()) << Messages().front();

      VORGridSetFeature_var copy = MakeGridSet(VORISpecObject_var(point), factory->CreateDirection(VORISpecObject_var(line)));
      ASSERT_EQ(copy->SetValuesAndNames(imported, importedNames), VOR_S_OK);
      const VORGridFaceTable& a = original->Table();
      const VORGridFaceTable& b = copy->Table();
      EXPECT_EQ(b.positions, a.positions);
      EXPECT_EQ(b.Names(), a.Names());
      EXPECT_EQ(b.prefixes, a.prefixes);
      EXPECT_EQ(b.subsetOf, a.subsetOf);
    }
  }
}

}  // namespace
