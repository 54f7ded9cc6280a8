// Parts of the command that the document's own features cannot reach: the default origin of
// planes that answer only in part, sub-elements that are gone, the panel made once, and the
// naming of a grid set without origin face. The command's sources are compiled into this test,
// so its operations are called directly; the engine runs it as it runs the loaded one.
#include "VORBaseUnknown.h"
#include "VORDlgPushButton.h"
#include "VORHostStateGuard.h"
#include "VORGmoUtilitiesBody.h"
#include "VORIMfBRep.h"
#include "VORIMmiContextualManager.h"
#include "VORIZELPlane.h"
#include "VORPathElement.h"
#include "VORPlane.h"
#include "VORPoint.h"
#include "VORVertex.h"
#include "VORZELUIGridSet.h"
#include "commands/VORCommandEngine.h"
#include "features/VORDocument.h"
#include "features/VORDocumentEditor.h"
#include "panel/VORZELUIGridSetPanel.h"
#include "runtime/VORTransaction.h"
#include "services/VORSettings.h"
#include "toolkit/VORMainWindow.h"
#include "toolkit/VORMessageBoxes.h"
#include "toolkit/VORResourceCatalog.h"
#include "toolkit/VORUserActions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

// A plane as other features might offer it: its feature part (VORIZELPlane) and its geometry
// (VORPlane) each present or not, each answering or failing.
class PartialPlane : public VORISpecObject, public VORIZELPlane, public VORPlane {
public:
  // The fields are filled by position in the test's table, so their order must not change without
  // changing every row there. The two optionals decide whether a call succeeds, the two flags
  // whether the interface is offered at all.
  struct Answers {
    bool feature = true;               // offers VORIZELPlane
    int hasOriginPoint = 1;
    std::optional<VORMathPoint> own;   // GetOriginPoint; empty: fails
    bool geometry = true;              // offers VORPlane
    std::optional<VORMathPoint> placed;  // GetOriginAndVector; empty: fails
  };
  explicit PartialPlane(Answers answers) : answers_(std::move(answers)) {}

  // An interface whose flag is off is passed over although the class derives from it, so a caller
  // that queries for it meets a plane lacking that part. The request then falls through to
  // VORBaseUnknown.
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (answers_.feature && Offer<VORIZELPlane>(this, iid, out)) return VOR_S_OK;
    if (answers_.geometry && Offer<VORPlane>(this, iid, out)) return VOR_S_OK;
    if (Offer<VORISpecObject>(this, iid, out)) return VOR_S_OK;
    return VORBaseUnknown::QueryInterface(iid, out);
  }
  VORString GetName() const override { return "Partial"; }
  VORStatus SetName(const VORString&) override { return VOR_E_FAIL; }
  VORStatus Update() override { return VOR_S_OK; }
  VORIPrtPart_var GetPart() const override { return {}; }
  int HasOriginPoint() const override { return answers_.hasOriginPoint; }
  // Independent of hasOriginPoint, so a plane can claim a point and still fail to give it. On
  // failure x, y and z stay unwritten.
  VORStatus GetOriginPoint(double& x, double& y, double& z) const override {
    if (!answers_.own) return VOR_E_FAIL;
    answers_.own->GetCoord(x, y, z);
    return VOR_S_OK;
  }
  VORStatus GetNormal(double& x, double& y, double& z) const override {
    x = 0.0;
    y = 0.0;
    z = 1.0;
    return VOR_S_OK;
  }
  // Fails with both outputs untouched when placed is empty. Otherwise the normal is fixed along z,
  // as the cases compare positions only.
  VORStatus GetOriginAndVector(VORMathPoint& origin, VORMathVector& normal) const override {
    if (!answers_.placed) return VOR_E_FAIL;
    origin = *answers_.placed;
    normal = {0.0, 0.0, 1.0};
    return VOR_S_OK;
  }

private:
  Answers answers_;
};

// A sub-element of a feature's result, still there or gone.
class SubElement : public VORISpecObject, public VORIMfBRep {
public:
  explicit SubElement(int usable) : usable_(usable) {}
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (Offer<VORISpecObject, VORIMfBRep>(this, iid, out)) return VOR_S_OK;
    return VORBaseUnknown::QueryInterface(iid, out);
  }
  VORString GetName() const override { return "Edge"; }
  VORStatus SetName(const VORString&) override { return VOR_E_FAIL; }
  VORStatus Update() override { return VOR_S_OK; }
  VORIPrtPart_var GetPart() const override { return {}; }
  // The argument is ignored; the answer is the constructor's value, 1 for a sub-element still
  // there and 0 for one that is gone.
  int IsUsable(const VORBaseUnknown_var&) const override { return usable_; }

private:
  int usable_;
};

// Keeps a grid set command running throughout each test, on a fresh document with a point, a line
// and a plane. Tests call the command's methods through command_, and use Pick and the panel where
// real inputs are needed.
class CommandParts : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test programs running side by side apart. Tests within one process
    // reuse the name, which works because TearDown removes the folder each time.
    folder_ = std::filesystem::temp_directory_path() / ("gridset-command-parts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    // Set before the command starts below, so that defaults are looked for and saved in this
    // test's folder. The file itself is not created here.
    VORSettings::Current().defaultsFile = (folder_ / "defaults.json").string();
    VORSettings::Current().language = "keys";
    VORResourceCatalog::Instance().AddFolder(Resources());
    VORResourceCatalog::Instance().Reload();
    document_ = VORDocument::MakeNewCurrent();
    VORDocumentEditor editor(*document_);
    (void)editor.CreatePoint("P", {10.0, 0.0, 0.0});
    (void)editor.CreateLine("L", {0.0, 0.0, 0.0}, {0.0, 0.0, 1.0});
    (void)editor.CreatePlane("Own", {1.0, 2.0, 3.0}, {1.0, 0.0, 0.0}, VORPlaneOriginPoint::Own);
    engine_ = std::make_unique<VORCommandEngine>();
    // Constructed directly instead of started by name, which gives the tests a pointer of the
    // concrete class. The engine gets the raw pointer, and the fixture never deletes it.
    command_ = new VORZELUIGridSet(nullptr, "VORZELUIGridSet", 0, VORExclusiveMode);
    ASSERT_TRUE(engine_->Start(command_));
  }
  void TearDown() override {
    // The engine goes first, while the window, the resources and the document it works with still
    // exist. command_ must not be used from here on.
    engine_.reset();
    VORMainWindow::Destroy();
    VORTransaction::Flush();
    VORResourceCatalog::Instance().RemoveFolder(Resources());
    VORDocument::SetCurrent(VORDocument_var());
    // With an error code remove_all reports a failure there instead of throwing out of the
    // teardown.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  static std::string Resources() { return std::string(VOR_TEST_SOURCE_DIR) + "/VORGuiGridSet/resources"; }
  VORISpecObject_var Feature(const std::string& name) const { return VORISpecObject_var(document_->Find(name)); }
  bool Pick(const std::string& name) {
    // The handle keeps the path alive during the engine's pick. A name without a path gives false,
    // just as a refused pick does.
    VORHandle<VORPathElement> path = VORDocumentEditor(*document_).PathOf(name);
    return path && engine_->Pick(path.get());
  }
  // Reads the position from the point's topology, going from its first cell to the vertex and on
  // to the geometric point, so it checks the built result and not the values asked for. A missing
  // vertex or point gives nullopt.
  static std::optional<VORMathPoint> CoordinatesOf(const VORISpecObject_var& point) {
    VORVertex_var vertex(VORGmoUtilitiesBody::GetFirstCellFromSpec(point, 0));
    VORPoint_var geometric = vertex ? vertex->GetPoint() : VORPoint_var();
    if (!geometric) return std::nullopt;
    VORMathPoint where;
    geometric->GetCoord(where.x, where.y, where.z);
    return where;
  }

  // First, so that it puts the host's state back after everything else of the fixture is gone.
  VORHostStateGuard hostState_;
  VORDocument_var document_;
  std::unique_ptr<VORCommandEngine> engine_;
  VORZELUIGridSet* command_ = nullptr;  // the engine's while it runs

private:
  std::filesystem::path folder_;
};

// Pins the order in which CreateDefaultOrigin looks for a point. A feature that gives its own
// point wins, (1,2,3) over the geometry's (7,8,9). A feature that says it has none leads to
// (0,0,0), even though the geometry could answer. Only a claimed but unreadable point, or a plane
// without the feature part, leads to the geometry's (7,8,9). If that fails too, the call fails.
TEST_F(CommandParts, DefaultOriginOfPlanesThatAnswerInPart) {
  struct Case {
    const char* what;
    PartialPlane::Answers answers;
    std::optional<VORMathPoint> expected;  // empty: no point is made
  };
  const std::vector<Case> cases{
      {"the feature's own point", {true, 1, VORMathPoint{1, 2, 3}, true, VORMathPoint{7, 8, 9}}, VORMathPoint{1, 2, 3}},
      {"no own point: the model's origin", {true, 0, std::nullopt, true, VORMathPoint{7, 8, 9}}, VORMathPoint{0, 0, 0}},
      {"the own point cannot be read: the geometry's", {true, 1, std::nullopt, true, VORMathPoint{7, 8, 9}},
       VORMathPoint{7, 8, 9}},
      {"geometry alone", {false, 0, std::nullopt, true, VORMathPoint{7, 8, 9}}, VORMathPoint{7, 8, 9}},
      {"geometry that cannot be placed", {false, 0, std::nullopt, true, std::nullopt}, std::nullopt},
      {"neither", {false, 0, std::nullopt, false, std::nullopt}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Counted anew in each round, because every successful case leaves its point in the shared
    // document.
    const std::size_t features = document_->Features().size();
    VORBaseUnknown_var plane = VORNew<VORBaseUnknown, PartialPlane>(c.answers);
    VORISpecObject_var origin;
    VORPathElement* path = nullptr;
    const VORStatus status = command_->CreateDefaultOrigin(plane, origin, path);
    // Taken into a handle before any check, so that an ASSERT leaving the test early still
    // releases the path.
    VORHandle<VORPathElement> owned = VORHandle<VORPathElement>::Adopt(path);
    if (!c.expected) {
      // A failure must leave nothing half done: both outputs stay empty and the document gains no
      // feature.
      EXPECT_LT(status, 0);
      EXPECT_TRUE(!origin);
      EXPECT_EQ(path, nullptr);
      EXPECT_EQ(document_->Features().size(), features);
      continue;
    }
    ASSERT_GE(status, 0);
    ASSERT_TRUE(origin);
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(VORISpecObject_var(path->GetLeaf()) == origin) << "the path leads to the new point";
    EXPECT_EQ(document_->Features().size(), features + 1);
    const std::optional<VORMathPoint> where = CoordinatesOf(origin);
    ASSERT_TRUE(where);
    EXPECT_DOUBLE_EQ(where->x, c.expected->x);
    EXPECT_DOUBLE_EQ(where->y, c.expected->y);
    EXPECT_DOUBLE_EQ(where->z, c.expected->z);
    // The made point must offer the contextual interface and be flagged there; any non-zero answer
    // counts as yes.
    VORIMmiContextualManager_var contextual(origin);
    ASSERT_TRUE(contextual);
    EXPECT_NE(contextual->IsContextual(), 0);
    EXPECT_TRUE(VORISpecObject_var(document_->CurrentFeature()) == command_->GiveMyFeature())
        << "the grid set stays the feature worked on";
  }
}

// The direction is the same in all three checks, so only the first argument decides: a sub-element
// answering 1 is accepted and one answering 0 is refused.
TEST_F(CommandParts, SubElementsThatAreGoneAreNoUsableInputs) {
  VORIZELDirection_var direction = command_->GetDirection();
  ASSERT_TRUE(direction);
  const VORISpecObject_var point = Feature("P");
  EXPECT_TRUE(command_->AreInputsUsable(point, direction)) << "plain features are usable";
  EXPECT_TRUE(command_->AreInputsUsable(VORISpecObject_var(VORNew<VORBaseUnknown, SubElement>(1)), direction));
  EXPECT_FALSE(command_->AreInputsUsable(VORISpecObject_var(VORNew<VORBaseUnknown, SubElement>(0)), direction));
}

// SetUp's start has already made the panel, so the direct call to CreatePanel is a second one. It
// must keep the first panel, to which others may hold pointers.
TEST_F(CommandParts, ThePanelIsMadeOnce) {
  VORZELUIGridSetPanel* panel = command_->GetGridSetPanel();
  ASSERT_NE(panel, nullptr);
  command_->CreatePanel();
  EXPECT_EQ(command_->GetGridSetPanel(), panel);
}

// The file puts faces at -6, -3 and 3 and none at 0, so the set has two faces before the origin,
// one after it and no origin face. The update reports failure, yet the faces exist and the two
// before the origin have been renamed.
TEST_F(CommandParts, WithoutOriginFaceOnlyTheFacesBeforeItAreNamedAndTheBuildReportsIt) {
  ASSERT_TRUE(Pick("L"));
  ASSERT_TRUE(Pick("P"));
  VORZELUIGridSetPanel* panel = command_->GetGridSetPanel();
  panel->SetCreationMode(IrregularAsymmetric);
  // The folder is found through the settings because folder_ is private to the fixture.
  const auto file = std::filesystem::path(VORSettings::Current().defaultsFile).parent_path() / "no-origin.tsv";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // panel reads it. Each row holds a position, a tab and a name.
  std::ofstream(file) << "-6\tA\n-3\tA\n3\tB\n";
  ASSERT_GE(VORUserActions::Press(dynamic_cast<VORDlgPushButton*>(panel->FindByPath("_FrmCartIrreg/PshFileBrowse"))), 0);
  // Answers the file choice opened by the browse button, so it has to follow the press.
  ASSERT_GE(VORUserActions::ChooseFile(VORUnicodeString(file.string())), 0);

  // The failure is expected and does not end the test: the checks below read the grid set as the
  // failed update left it.
  EXPECT_EQ(command_->UpdateGridSetFromPanel(), VOR_E_FAIL);
  VORListValVORISpecObject_var before;
  VORISpecObject_var originFace;
  VORListValVORISpecObject_var after;
  ASSERT_GE(command_->GetGridSet()->GetSideFaces(before, originFace, after), 0);
  ASSERT_TRUE(!originFace);
  ASSERT_EQ(before.Size(), 2);
  // These lists count from 1, so the two faces before the origin are at 1 and 2.
  EXPECT_EQ(before[1]->GetName().str(), "A.-1");
  EXPECT_EQ(before[2]->GetName().str(), "A.-2");
  ASSERT_EQ(after.Size(), 1);
  EXPECT_EQ(after[1]->GetName().str(), "B.1") << "the feature's own name stays";
}

}  // namespace
