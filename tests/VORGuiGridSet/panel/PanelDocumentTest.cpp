// The panel on the feature model's own direction and grid set: the lists it computes in every
// mode are lists the grid set accepts, and its faces fall into the subsets the naming asked for.
#include "panel/VORZELUIGridSetPanel.h"

#include "panel/VORZELUIGridSetFrameCartRegPriSub.h"
#include "valuelists/VORZELUIGridSetFrameCartIrreg.h"

#include "PanelTestSupport.h"

#include "VORApplicationFrame.h"
#include "VORDlgPushButton.h"
#include "VORDlgSelectorList.h"
#include "VORGuiUtilitiesServices.h"
#include "VORIZELFactory.h"
#include "VORIZELGridSubset.h"
#include "VORZELUIFrameDirection.h"
#include "VORZELUISelector.h"
#include "features/VORDocument.h"
#include "features/VORDocumentEditor.h"
#include "toolkit/VORUserActions.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

// Runs the panel on a direction and a grid set made by the current factory inside a fresh
// document. A fatal failure in SetUp skips the test body, but TearDown still runs, so it must cope
// with members that were never filled.
class PanelOnDocument : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    document_ = VORDocument::MakeNewCurrent();
    VORIZELFactory_var factory = VORGuiUtilitiesServices::GetCurrentZELFactory();
    ASSERT_TRUE(factory);
    direction_ = factory->CreateDirection(VORISpecObject_var());
    gridSet_ = factory->CreateGridSet(VORISpecObject_var(), direction_, 1);
    ASSERT_TRUE(direction_ && gridSet_);
    ASSERT_GE(VORGuiUtilitiesServices::InsertInCurrentContext(VORISpecObject_var(gridSet_)), 0);
    panel_ = new VORZELUIGridSetPanel(VORApplicationFrame::GetFrame()->GetMainWindow(), gridSet_);
    panel_->Build(VORBaseUnknown_var(direction_), false);
  }
  // The base class's teardown runs while the grid set, the direction and the document are still
  // held. The handles are dropped after it, and the document stops being the current one before
  // its own handle goes.
  void TearDown() override {
    panel_ = nullptr;
    PanelTest::TearDown();
    gridSet_ = nullptr;
    direction_ = nullptr;
    VORDocument::SetCurrent(VORHandle<VORDocument>());
    document_ = nullptr;
  }

  // Writes the panel's planes into the grid set, as Preview does; answers the prefixes of the
  // grid set's subsets with their face counts, primary first.
  std::vector<std::pair<std::string, int>> Build() {
    VORRawColldouble values;
    VORListValVORUnicodeString names;
    panel_->GetValuesAndNames(values, names);
    // The helper returns a value, so it can't use the ASSERT macros, which need a void function. A
    // failure is recorded and the helper carries on.
    EXPECT_GE(gridSet_->SetValuesAndNames(values, names), 0);
    VORListValVORISpecObject_var subsets;
    EXPECT_GE(gridSet_->GetSubsets(subsets), 0);
    std::vector<std::pair<std::string, int>> out;
    for (const VORISpecObject_var& subset : subsets) {
      VORHandle<VORIZELGridSubset> typed(subset);
      VORUnicodeString prefix;
      VORListValVORISpecObject_var faces;
      // A subset that can't be read is left out of the answer, so it shows up as a missing entry
      // in the caller's comparison.
      if (!typed || typed->GetPrefix(prefix) < 0 || typed->GetFaces(faces) < 0) continue;
      out.emplace_back(prefix.str(), faces.Size());
    }
    return out;
  }
  // Counts the faces of the whole grid set, without going through its subsets.
  int FaceCount() {
    VORListValVORISpecObject_var faces;
    VORRawColldouble positions;
    gridSet_->GetFaces(faces, positions);
    return faces.Size();
  }

  VORHandle<VORDocument> document_;
  VORIZELDirection_var direction_;
  VORIZELGridSet_var gridSet_;
  VORZELUIGridSetPanel* panel_ = nullptr;
};

using Subsets = std::vector<std::pair<std::string, int>>;

TEST_F(PanelOnDocument, TheDirectionsOwnComponentBuildsTheDirectionFrame) {
  ASSERT_NE(panel_->GetDirectionFrame(), nullptr);
  ASSERT_NE(panel_->GetDirectionSelector(), nullptr);
  EXPECT_EQ(panel_->GetDirectionFrame()->GetParent(), panel_->GetCommonFrame());
  EXPECT_FALSE(panel_->GetPrimaryFrame()->GetChildren().empty());

  VORDocumentEditor editor(*document_);
  VORISpecObject_var line(editor.CreateLine("Z", {0, 0, 0}, {0, 0, 1}).Value());
  ASSERT_TRUE(line);
  panel_->SetDirection(line);
  EXPECT_EQ(panel_->GetDirectionSelector()->GetEditor()->GetFieldText().str(), line->GetName().str());
}

TEST_F(PanelOnDocument, RegularModesGiveFacesFiledUnderTheirPrefixes) {
  panel_->SetCreationMode(RegularSymmetric);
  panel_->SetSpacing(10.0);
  panel_->SetNbFacesAftOrg(3);
  panel_->SetNbFacesBfrOrg(1);
  // The symmetric mode takes the 3 after the origin for both sides: 3 + 1 + 3 = 7. The 1 before it
  // is not used.
  EXPECT_EQ(Build(), (Subsets{{"Grid", 7}}));

  panel_->SetPrefix(1, "P");
  panel_->SetPrefix(2, "S");
  panel_->SetSecondaryEnabled(true);
  panel_->SetSecondaryStep(2.0);
  // With step 2 the planes at -20 and 20 go to S. The other five, the origin among them, stay in
  // P.
  EXPECT_EQ(Build(), (Subsets{{"P", 5}, {"S", 2}}));

  panel_->SetCreationMode(RegularAsymmetric);
  // Now the count before the origin applies: -10, 0, 10, 20, 30. Only 20 is a second plane from
  // the origin, which leaves four in P.
  EXPECT_EQ(Build(), (Subsets{{"P", 4}, {"S", 1}}));
}

TEST_F(PanelOnDocument, SemiRegularChainIsAccepted) {
  panel_->SetCreationMode(SemiRegular);
  panel_->SetSemiRegularValues(VORRawColldouble(std::vector<double>{-40, -20, 0, 30, 60, 100}));
  panel_->SetPrefix(1, "Deck");
  EXPECT_EQ(Build(), (Subsets{{"Deck", 6}}));
}

TEST_F(PanelOnDocument, IrregularSymmetricFileIsMirroredIntoDistinctFaces) {
  panel_->SetCreationMode(IrregularSymmetric);
  const std::string path = testing::TempDir() + "/panel-document-values.tsv";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the panel reads it.
  std::ofstream(path, std::ios::binary) << "-5\tA\n0\tA\n4\tA\n8\tA\n";
  auto* browse = ChildOf<VORDlgPushButton>(panel_->GetIrregularFrame(), "PshFileBrowse");
  ASSERT_NE(browse, nullptr);
  ASSERT_GE(VORUserActions::Press(browse), 0);
  ASSERT_GE(VORUserActions::ChooseFile(VORUnicodeString(path)), 0);
  ASSERT_TRUE(panel_->HasValueFile());
  // -5 is dropped, and 4 and 8 are mirrored around the origin: -8, -4, 0, 4, 8.
  EXPECT_EQ(Build(), (Subsets{{"A", 5}}));
  // A second face at the origin, made by mirroring 0 onto itself, would give 6 here.
  EXPECT_EQ(FaceCount(), 5);
}

}  // namespace
