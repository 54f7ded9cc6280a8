// Preview and OK through the panel: the faces' positions and names, their filing under the
// subsets, the warning of a secondary step that reaches no face, the value files of the
// irregular modes and the defaults that OK stores.
#include "CommandRoad.h"

#include "VORIDescendants.h"
#include "VORIZELGridSubset.h"
#include "VORZELUIDefaultValues.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// Sets panel values, builds with Preview or OK, and checks the faces, subsets, messages and stored
// defaults that result. SetUp starts a creation and picks direction and origin, so a Build test
// begins in State02 with the panel values left to choose. Preview keeps the command open, which
// lets one test run several cases on the same grid set; OK ends it and writes the defaults.
// DamagedDefaults uses the bare fixture instead, because its defaults file has to be written
// before the command starts.
class Build : public CommandRoad {
protected:
  void SetUp() override {
    CommandRoad::SetUp();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
    // half-started command.
    ASSERT_TRUE(StartCreation());
    ASSERT_TRUE(Pick("L"));
    ASSERT_TRUE(Pick("P"));
    ASSERT_EQ(State(), "State02");
  }
  struct Defaults {
    // Zero differs from the built-in spacing of 1000, so a read that leaves the value untouched
    // shows up in the comparison.
    double spacing = 0.0;
    int before = 0;
    int after = 0;
  };
  static Defaults StoredDefaults() {
    // A new store object is made for each reading, so the values cannot be ones merely held by the
    // object the command used.
    VORBaseUnknown_var store = VORNew<VORBaseUnknown, VORZELUIDefaultValues>(VORBaseUnknown_var());
    auto& values = dynamic_cast<VORZELUIDefaultValues&>(*store);
    Defaults defaults;
    values.GetGridSetSpacing(defaults.spacing);
    values.GetGridSetNbFacesBfrOrg(defaults.before);
    values.GetGridSetNbFacesAftOrg(defaults.after);
    return defaults;
  }
  std::string WriteFile(const std::string& name, const std::string& bytes) const {
    const std::string path = (std::filesystem::path(DefaultsFile()).parent_path() / name).string();
    // Binary mode keeps tabs and line ends as given on Windows too. The temporary stream closes at
    // the end of the statement, so the file is complete before its path is used.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  VORStatus ChooseValueFile(const std::string& path) {
    // The press on the browse button comes first, since the file choice answers the dialog it
    // opens. A failed press returns at once with its own status.
    VORStatus status = VORUserActions::Press(Widget<VORDlgPushButton>("_FrmCartIrreg/PshFileBrowse"));
    if (status < 0) return status;
    return VORUserActions::ChooseFile(VORUnicodeString(path));
  }
  // Each subset's prefix with the names of the faces filed under it.
  std::vector<std::pair<std::string, std::vector<std::string>>> Filing() const {
    std::vector<std::pair<std::string, std::vector<std::string>>> filing;
    VORListValVORISpecObject_var subsets;
    if (!GridSet() || GridSet()->GetSubsets(subsets) < 0) return filing;
    for (const VORISpecObject_var& subset : subsets) {
      VORIZELGridSubset_var grid(subset);
      VORIDescendants_var descendants(subset);
      VORUnicodeString prefix;
      VORListValVORISpecObject_var children;
      if (grid) grid->GetPrefix(prefix);
      if (descendants) descendants->GetChildren(children);
      std::vector<std::string> names;
      for (const VORISpecObject_var& child : children) names.push_back(child->GetName().str());
      // A subset without faces is still listed, with an empty list of names. An old subset left
      // over from an earlier preview would therefore make the comparison fail.
      filing.emplace_back(prefix.str(), names);
    }
    return filing;
  }
};

TEST_F(Build, FacesAreNamedOutwardFromTheOrigin) {
  struct Case {
    const char* what;
    int mode;
    double spacing;
    int before;
    int after;
    int step;
    std::vector<double> positions;
    std::vector<std::string> names;
  };
  // In the symmetric cases the after count stands for both sides and before is not used: after 2
  // gives five faces. A step of -1 turns the secondary subset off. With 3 before, 1 after and step
  // 3, just face -3 reaches the step, so Sec.-3 stands alone on its side.
  const std::vector<Case> cases{
      {"symmetric", RegularSymmetric, 10.0, 0, 2, -1, {-20, -10, 0, 10, 20},
       {"Grid.-2", "Grid.-1", "Grid.0", "Grid.1", "Grid.2"}},
      {"symmetric with a secondary step", RegularSymmetric, 10.0, 0, 4, 2, {-40, -30, -20, -10, 0, 10, 20, 30, 40},
       {"Sec.-4", "Grid.-3", "Sec.-2", "Grid.-1", "Grid.0", "Grid.1", "Sec.2", "Grid.3", "Sec.4"}},
      {"asymmetric", RegularAsymmetric, 5.0, 2, 1, -1, {-10, -5, 0, 5}, {"Grid.-2", "Grid.-1", "Grid.0", "Grid.1"}},
      {"asymmetric, one side past the step", RegularAsymmetric, 5.0, 3, 1, 3, {-15, -10, -5, 0, 5},
       {"Sec.-3", "Grid.-2", "Grid.-1", "Grid.0", "Grid.1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_GE(SetMode(c.mode), 0);
    ASSERT_GE(SetSpacing(c.spacing), 0);
    ASSERT_GE(SetAfter(c.after), 0);
    if (c.mode == RegularAsymmetric) {
      ASSERT_GE(SetBefore(c.before), 0);
    }
    ASSERT_GE(SetName("Grid"), 0);
    ASSERT_GE(SetSecondary(c.step, "Sec"), 0);
    ASSERT_GE(PressPreview(), 0);
    EXPECT_EQ(FacePositions(GridSet()), c.positions);
    EXPECT_EQ(FaceNames(GridSet()), c.names);

    // Each face is filed under the subset of its prefix, and nowhere else.
    std::vector<std::pair<std::string, std::vector<std::string>>> expected;
    for (const std::string& name : c.names) {
      const std::string prefix = name.substr(0, name.find('.'));
      auto found = std::find_if(expected.begin(), expected.end(), [&](const auto& e) { return e.first == prefix; });
      if (found == expected.end()) found = expected.insert(expected.end(), {prefix, {}});
      found->second.push_back(name);
    }
    // The expected groups are gathered in face order, which may begin with Sec.-4, while the
    // primary subset is expected first. The sort moves Grid to the front.
    std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first == "Grid" && b.first != "Grid"; });
    EXPECT_EQ(Filing(), expected);
  }
}

TEST_F(Build, ASecondaryStepPastTheFacesIsReportedAndTheBuildGoesOn) {
  struct Case {
    const char* what;
    int mode;
    int before;
    int after;
    int step;
    bool warned;
  };
  // The step is compared with the longer side. With 3 before and 1 after, step 2 is reached by
  // face -2, but step 4 exceeds both sides. Symmetric 1 stops at face 1, so step 2 reaches
  // nothing.
  for (const Case& c : {Case{"asymmetric 3/1, step 2: faces before reach it", RegularAsymmetric, 3, 1, 2, false},
                        Case{"asymmetric 3/1, step 4: no side reaches it", RegularAsymmetric, 3, 1, 4, true},
                        Case{"symmetric 1, step 2", RegularSymmetric, 0, 1, 2, true},
                        Case{"symmetric 1, subdivision off", RegularSymmetric, 0, 1, -1, false},
                        Case{"symmetric 2, step 2", RegularSymmetric, 0, 2, 2, false}}) {
    SCOPED_TRACE(c.what);
    // The same command runs through the whole loop, so the log is emptied for the first entry to
    // belong to this round.
    VORMessageBoxes::ClearLog();
    ASSERT_GE(SetMode(c.mode), 0);
    ASSERT_GE(SetSpacing(10.0), 0);
    ASSERT_GE(SetAfter(c.after), 0);
    if (c.mode == RegularAsymmetric) {
      ASSERT_GE(SetBefore(c.before), 0);
    }
    ASSERT_GE(SetSecondary(c.step), 0);
    ASSERT_GE(PressPreview(), 0);
    // The origin face counts once, then the two sides: 1 + 1 + 3 = 5 for asymmetric 3/1, and 1 + 2
    // + 2 = 5 for symmetric 2.
    const std::size_t faces = 1 + c.after + (c.mode == RegularSymmetric ? c.after : c.before);
    EXPECT_EQ(FaceNames(GridSet()).size(), faces) << "built whether warned or not";
    if (!c.warned) {
      EXPECT_TRUE(Messages().empty());
      continue;
    }
    ASSERT_EQ(VORMessageBoxes::Log().size(), 1u);
    const VORMessageBoxRecord& box = VORMessageBoxes::Log()[0];
    EXPECT_EQ(box.text, "PlaneSystemMessage");
    EXPECT_EQ(box.title, "WarningTitle");
    EXPECT_EQ(box.name, "Warning");
    EXPECT_EQ(box.kind, VORDlgNotifyKind::Warning);
    EXPECT_EQ(box.buttons, 1);
  }
}

TEST_F(Build, IrregularModesBuildFromTheValueFile) {
  ASSERT_GE(SetMode(IrregularSymmetric), 0);
  EXPECT_FALSE(OkOn()) << "no file yet";
  // The symmetric mode mirrors the positive rows and drops the negative one: 4 and 8 give -8, -4,
  // 0, 4, 8, and -5 does not appear. The prefix is mirrored too, so the row 8 with B yields B.-2
  // and B.2.
  ASSERT_GE(ChooseValueFile(WriteFile("sym.tsv", "-5\tA\n0\tA\n4\tA\n8\tB\n")), 0);
  EXPECT_EQ(State(), "State02");
  EXPECT_TRUE(OkOn()) << "the chosen file turns OK on";
  ASSERT_GE(PressPreview(), 0);
  EXPECT_EQ(FacePositions(GridSet()), (std::vector<double>{-8, -4, 0, 4, 8}));
  EXPECT_EQ(FaceNames(GridSet()), (std::vector<std::string>{"B.-2", "A.-1", "A.0", "A.1", "B.2"}));

  ASSERT_GE(SetMode(IrregularAsymmetric), 0);
  // The asymmetric mode keeps the negative row. Names count faces and not distance, so -3, 0, 6
  // and 9 become -1, 0, 1 and 2.
  ASSERT_GE(ChooseValueFile(WriteFile("asym.tsv", "-3\tA\n0\tA\n6\tA\n9\tA\n")), 0);
  ASSERT_GE(PressOK(), 0);
  ASSERT_FALSE(engine_->IsRunning());
  ASSERT_EQ(GridSets().size(), 1u);
  // The command has ended with OK, so the grid set is taken from the document.
  const VORIZELGridSet_var made(GridSets()[0]);
  EXPECT_EQ(FacePositions(made), (std::vector<double>{-3, 0, 6, 9}));
  EXPECT_EQ(FaceNames(made), (std::vector<std::string>{"A.-1", "A.0", "A.1", "A.2"}));
}

TEST_F(Build, OkStoresTheValuesAndSemiRegularKeepsTheLastCounts) {
  ASSERT_GE(SetMode(RegularAsymmetric), 0);
  ASSERT_GE(SetSpacing(7.0), 0);
  ASSERT_GE(SetBefore(2), 0);
  ASSERT_GE(SetAfter(4), 0);
  ASSERT_GE(PressOK(), 0);
  Defaults stored = StoredDefaults();
  EXPECT_DOUBLE_EQ(stored.spacing, 7.0);
  EXPECT_EQ(stored.before, 2);
  EXPECT_EQ(stored.after, 4);

  // A semi-regular OK hands -1 for both counts: the store keeps the last real ones, and takes
  // the spacing the primary frame holds.
  ASSERT_TRUE(StartCreation());
  ASSERT_TRUE(Pick("L"));
  ASSERT_TRUE(Pick("Q"));
  // The spacing is typed before the change to semi-regular, and the store has to end up with 12
  // beside the earlier counts 2 and 4. A stored -1 would show that the placeholder counts were
  // written.
  ASSERT_GE(SetSpacing(12.0), 0);
  ASSERT_GE(SetMode(SemiRegular), 0);
  ASSERT_GE(PressOK(), 0);
  ASSERT_FALSE(engine_->IsRunning());
  stored = StoredDefaults();
  EXPECT_DOUBLE_EQ(stored.spacing, 12.0);
  EXPECT_EQ(stored.before, 2);
  EXPECT_EQ(stored.after, 4);
}

TEST_F(Build, CancelStoresNothing) {
  ASSERT_GE(SetSpacing(33.0), 0);
  ASSERT_GE(PressCancel(), 0);
  // The file must not exist at all, which also shows that starting the command does not create it.
  // The store then answers with its built-in 1000, not the 33 typed before Cancel.
  EXPECT_FALSE(std::filesystem::exists(DefaultsFile()));
  EXPECT_DOUBLE_EQ(StoredDefaults().spacing, 1000.0);
}

using DamagedDefaults = CommandRoad;

TEST_F(DamagedDefaults, ADamagedStoreGivesTheBuiltInValuesAndIsReplacedOnlyByOk) {
  // The text breaks off inside its second key, after a spacing that could still be read. A reader
  // that kept what it had found so far would show 12, so the 1000 below proves that the whole file
  // is set aside.
  const std::string damaged = "{\"spacing\": 12, \"bef";
  std::ofstream(DefaultsFile(), std::ios::binary) << damaged;
  auto fileText = [this] {
    // The raw bytes are read back, so the comparison notices a rewritten file even if its values
    // were the same.
    std::ifstream in(DefaultsFile(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };

  ASSERT_TRUE(StartCreation());
  EXPECT_DOUBLE_EQ(Widget<VORKvxParmEditor>("_FrmCartRegPriSub/SpnSpacing")->GetValue(), 1000.0);
  EXPECT_EQ(Widget<VORKvxParmEditor>("_FrmCartRegNbFaces/SpnNbFacesAftOrg")->GetValue(), 5.0);
  ASSERT_GE(PressCancel(), 0);
  EXPECT_EQ(fileText(), damaged) << "a cancelled command leaves the file alone";

  ASSERT_TRUE(StartCreation());
  ASSERT_TRUE(Pick("L"));
  ASSERT_TRUE(Pick("P"));
  // The value 20 differs from both the 12 in the damaged text and the built-in 1000, so reading it
  // back can only come from this OK.
  ASSERT_GE(SetSpacing(20.0), 0);
  ASSERT_GE(PressOK(), 0);
  EXPECT_NE(fileText(), damaged);
  VORBaseUnknown_var store = VORNew<VORBaseUnknown, VORZELUIDefaultValues>(VORBaseUnknown_var());
  double spacing = 0.0;
  dynamic_cast<VORZELUIDefaultValues&>(*store).GetGridSetSpacing(spacing);
  EXPECT_DOUBLE_EQ(spacing, 20.0);
}

}  // namespace
