// Edition of grid sets of the document: what the panel shows of them, which ones can be opened,
// the secondary step the user has to correct, and that OK and Cancel treat the document right.
#include "CommandRoad.h"

#include "VORCSO.h"
#include "VORFrmEditor.h"
#include "VORGuiUtilitiesServices.h"
#include "VORIZELFactory.h"
#include "zelui/VORManipulatorRegistry.h"
#include "zelui/VORZELUIUserActions.h"

namespace {

class Edition : public CommandRoad {
protected:
  // A grid set of the document along L from P, with one face per (position, prefix).
  VORIZELGridSet_var Make(const std::vector<std::pair<double, const char*>>& planes) {
    VORIZELFactory_var factory = VORGuiUtilitiesServices::GetCurrentZELFactory();
    if (!factory) return {};
    VORIZELDirection_var direction = factory->CreateDirection(Feature("L"));
    VORIZELGridSet_var gridSet = factory->CreateGridSet(Feature("P"), direction, 1);
    if (!gridSet || VORGuiUtilitiesServices::InsertInCurrentContext(VORISpecObject_var(gridSet)) < 0) return {};
    VORRawColldouble positions;
    VORListValVORUnicodeString prefixes;
    // The two lists run in parallel, so both are filled in the same pass. The prefix decides the
    // subset: faces given A, B and C end up in three subsets.
    for (const auto& [position, prefix] : planes) {
      positions.Append(position);
      prefixes.Append(VORUnicodeString(prefix));
    }
    // A failure gives back an empty handle, which the tests stop on before opening anything.
    if (gridSet->SetValuesAndNames(positions, prefixes) < 0) return {};
    VORISpecObject_var(gridSet)->Update();
    return gridSet;
  }
  bool StartRunEdit(const VORIZELGridSet_var& gridSet) {
    return engine_->StartRunEdit(VORBaseUnknown_var(gridSet), "VORZELUIGridSet");
  }
  bool StartTreeEdit(const VORIZELGridSet_var& gridSet) {
    VORDocumentEditor editor(*document_);
    VORHandle<VORPathElement> path = editor.PathOf(VORISpecObject_var(gridSet)->GetName().str());
    return path && engine_->StartEdit(path.get());
  }
  double Shown(const char* editor) const {
    auto* widget = Widget<VORKvxParmEditor>(editor);
    return widget ? widget->GetValue() : -1.0;
  }
  std::string Text(const char* editor) const {
    auto* widget = Widget<VORDlgEditor>(editor);
    return widget ? widget->GetText().str() : std::string("<none>");
  }
  int ComboLine() const {
    auto* combo = Widget<VORDlgCombo>("FrmCommon/CmbCreationMode");
    return combo ? combo->GetSelect() : -1;
  }
  bool SecondaryTicked() const {
    auto* check = Widget<VORDlgCheckButton>("_FrmCartRegSecSub/ChkEnable");
    return check && check->GetState() == VORDlg::Ticked;
  }
};

TEST_F(Edition, AOneSubsetGridSetOpensInItsModeAndOkIsOneStep) {
  const VORIZELGridSet_var gridSet =
      Make({{-20.0, "Grid"}, {-10.0, "Grid"}, {0.0, "Grid"}, {10.0, "Grid"}, {20.0, "Grid"}});
  ASSERT_TRUE(gridSet);
  const std::vector<std::string> before = FaceNames(gridSet);

  // Something selected before the edition is not taken as a pick.
  ASSERT_TRUE(Pick("Own"));
  ASSERT_FALSE(VORFrmEditor::GetCurrentEditor()->GetCSO()->IsEmpty());
  ASSERT_TRUE(StartRunEdit(gridSet));
  EXPECT_TRUE(VORFrmEditor::GetCurrentEditor()->GetCSO()->IsEmpty());
  EXPECT_TRUE(Command()->IsEditModeOn());
  EXPECT_EQ(State(), "State00") << "an edition starts in the first state too";
  // Creation is tested with five modes, but an edition offers three lines.
  EXPECT_EQ(Widget<VORDlgCombo>("FrmCommon/CmbCreationMode")->GetLineCount(), 3);
  EXPECT_EQ(ComboLine(), RegularSymmetric);
  // Faces at -20, -10, 0, 10 and 20 are evenly spaced and balanced around the origin, hence the
  // symmetric mode with spacing 10. The count of 2 is for one side and leaves out the origin face.
  EXPECT_DOUBLE_EQ(Shown("_FrmCartRegPriSub/SpnSpacing"), 10.0);
  EXPECT_DOUBLE_EQ(Shown("_FrmCartRegNbFaces/SpnNbFacesAftOrg"), 2.0);
  EXPECT_EQ(Text("_FrmCartRegPriSub/EdtPrimNaming"), "Grid");
  EXPECT_FALSE(SecondaryTicked());
  // OK is on although the state is State00, because the opened grid set already brings its
  // direction and origin.
  EXPECT_TRUE(OkOn());
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Command()->GetOrigin() == Feature("P"));
  VORManipulatorRep rep;
  EXPECT_TRUE(VORZELUIUserActions::GetShownArrow(Command(), rep)) << "the arrow stands at the origin at once";

  // Three faces a side give 3 + 1 + 3 = 7 faces. The single undo further down has to bring back
  // the five earlier ones, so the whole edition must be one step.
  ASSERT_GE(SetAfter(3), 0);
  ASSERT_GE(PressOK(), 0);
  EXPECT_EQ(ends_, std::vector<VORCommandEnd>{VORCommandEnd::Ok});
  EXPECT_EQ(FaceNames(gridSet),
            (std::vector<std::string>{"Grid.-3", "Grid.-2", "Grid.-1", "Grid.0", "Grid.1", "Grid.2", "Grid.3"}));
  ASSERT_TRUE(engine_->Undo());
  EXPECT_EQ(FaceNames(gridSet), before);
  EXPECT_EQ(GridSets().size(), 1u);
}

TEST_F(Edition, CancelLeavesTheGridSetAsItWas) {
  const VORIZELGridSet_var gridSet = Make({{-5.0, "Grid"}, {0.0, "Grid"}, {5.0, "Grid"}, {10.0, "Grid"}});
  ASSERT_TRUE(gridSet);
  const std::vector<std::string> names = FaceNames(gridSet);
  const std::vector<double> positions = FacePositions(gridSet);
  ASSERT_TRUE(StartRunEdit(gridSet));
  // The faces at -5, 0, 5 and 10 are evenly spaced, but one lies before the origin and two after
  // it, which makes the mode asymmetric.
  EXPECT_EQ(ComboLine(), RegularAsymmetric);
  ASSERT_GE(SetSpacing(50.0), 0);
  ASSERT_GE(Reverse(), 0);
  ASSERT_TRUE(Pick("Own"));
  ASSERT_GE(PressPreview(), 0);
  // The preview must really have changed the faces, otherwise the comparison after Cancel would
  // prove nothing.
  ASSERT_NE(FacePositions(gridSet), positions);
  ASSERT_GE(PressCancel(), 0);
  EXPECT_EQ(FaceNames(gridSet), names);
  EXPECT_EQ(FacePositions(gridSet), positions);
  // Positions and names alone would not show a lost reversal or a replaced direction, so Cancel is
  // also checked against the reverse and the pick of Own.
  EXPECT_TRUE(Orientation(gridSet));
  VORIZELDirection_var direction;
  gridSet->GetDirection(direction);
  EXPECT_TRUE(direction->GetElement() == Feature("L"));
}

TEST_F(Edition, TheSpacingShownIsTheFirstOneThatIsNotZero) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, const char*>> planes;
    int mode;
    double spacing;
  };
  // The spacing is the distance of the first non-zero position from the origin, not the gap
  // between neighbours. Faces at 5 and 15 lie 10 apart yet show 5, and -20 shows 20 without its
  // sign. A lone face at 0 leaves nothing to measure.
  const std::vector<Case> cases{
      {"the first face is 20 before the origin", {{-20.0, "Grid"}, {0.0, "Grid"}, {10.0, "Grid"}}, SemiRegular, 20.0},
      {"no origin face", {{5.0, "Grid"}, {15.0, "Grid"}}, SemiRegular, 5.0},
      {"the origin face alone: the default spacing", {{0.0, "Grid"}}, RegularSymmetric, 1000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const VORIZELGridSet_var gridSet = Make(c.planes);
    ASSERT_TRUE(gridSet);
    ASSERT_TRUE(StartRunEdit(gridSet));
    EXPECT_EQ(ComboLine(), c.mode);
    EXPECT_DOUBLE_EQ(Shown("_FrmCartRegPriSub/SpnSpacing"), c.spacing);
    ASSERT_GE(PressCancel(), 0);
  }
}

TEST_F(Edition, OkWithoutChangeGivesTheSameFaces) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, const char*>> planes;
  };
  // In the last case the faces count -2, -1, 0, 1, 2 outward from the origin and Sec stands at -2
  // and 2. That fits a step of 2 even though the positions are uneven.
  const std::vector<Case> cases{
      {"semi-regular", {{-20.0, "Grid"}, {0.0, "Grid"}, {10.0, "Grid"}, {25.0, "Grid"}}},
      {"regular asymmetric", {{-10.0, "Grid"}, {0.0, "Grid"}, {10.0, "Grid"}, {20.0, "Grid"}}},
      {"semi-regular with a secondary subset", {{-8.0, "Sec"}, {-4.0, "Grid"}, {0.0, "Grid"}, {3.0, "Grid"}, {9.0, "Sec"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const VORIZELGridSet_var gridSet = Make(c.planes);
    ASSERT_TRUE(gridSet);
    const std::vector<std::string> names = FaceNames(gridSet);
    const std::vector<double> positions = FacePositions(gridSet);
    ASSERT_TRUE(StartRunEdit(gridSet));
    ASSERT_TRUE(OkOn());
    ASSERT_GE(PressOK(), 0);
    EXPECT_FALSE(engine_->IsRunning());
    // Positions are compared exactly, with no tolerance, so a trip through the panel must not
    // alter them even by rounding.
    EXPECT_EQ(FacePositions(gridSet), positions);
    EXPECT_EQ(FaceNames(gridSet), names);
  }
}

TEST_F(Edition, TwoRegularSubsetsShowTheirStepAndPrefixes) {
  const VORIZELGridSet_var gridSet = Make({{-40.0, "Sec"}, {-30.0, "Grid"}, {-20.0, "Sec"}, {-10.0, "Grid"},
                                           {0.0, "Grid"}, {10.0, "Grid"}, {20.0, "Sec"}, {30.0, "Grid"},
                                           {40.0, "Sec"}});
  ASSERT_TRUE(gridSet);
  const std::vector<std::string> names = FaceNames(gridSet);
  ASSERT_TRUE(StartRunEdit(gridSet));
  EXPECT_EQ(ComboLine(), RegularSymmetric);
  EXPECT_TRUE(SecondaryTicked());
  // Counted outward, the Sec faces at -40, -20, 20 and 40 are numbers -4, -2, 2 and 4: the second
  // face on either side and its multiples, hence step 2.
  EXPECT_DOUBLE_EQ(Shown("_FrmCartRegSecSub/SpnStep"), 2.0);
  EXPECT_EQ(Text("_FrmCartRegPriSub/EdtPrimNaming"), "Grid");
  EXPECT_EQ(Text("_FrmCartRegSecSub/EdtPrefix"), "Sec");
  EXPECT_TRUE(OkOn());
  ASSERT_GE(PressOK(), 0);
  EXPECT_EQ(FaceNames(gridSet), names) << "an OK without change gives the same faces";
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Edition, AnIrregularPatternOpensWithStepZeroToCorrect) {
  // Secondary faces at 3 and 5: no period explains them.
  const VORIZELGridSet_var gridSet = Make(
      {{0.0, "Grid"}, {1.0, "Grid"}, {2.0, "Grid"}, {3.0, "Sec"}, {4.0, "Grid"}, {5.0, "Sec"}});
  ASSERT_TRUE(gridSet);
  EXPECT_FALSE(StartRunEdit(gridSet)) << "the run-command adapter refuses what the panel cannot show";
  EXPECT_FALSE(engine_->IsRunning());

  ASSERT_TRUE(StartTreeEdit(gridSet));
  EXPECT_EQ(ComboLine(), SemiRegular);
  EXPECT_TRUE(SecondaryTicked());
  // The faces after the origin count 1 to 5 and Sec stands at 3 and 5. A step of 1 would also take
  // 1, 2 and 4, and a step of 3 would miss 5, so the field shows 0.
  EXPECT_DOUBLE_EQ(Shown("_FrmCartRegSecSub/SpnStep"), 0.0);
  EXPECT_EQ(Messages(), std::vector<std::string>{"PlaneSystemMessageStepValueError"});
  EXPECT_FALSE(OkOn());
  EXPECT_FALSE(PreviewOn());

  // OK stays off, through the dialog's own refreshes too, until the step is 2.
  auto* step = Widget<VORKvxParmEditor>("_FrmCartRegSecSub/SpnStep");
  ASSERT_NE(step, nullptr);
  // A step of 1 would put each face but the origin's in the secondary subset. It keeps OK off just
  // as 0 does.
  ASSERT_GE(step->SetValue(1.0), 0);
  EXPECT_FALSE(OkOn());
  // Reverse makes the dialog work out its buttons again. It is pressed once with a wrong step and
  // once with a good one, so the refresh can neither turn OK on too early nor off again.
  ASSERT_GE(Reverse(), 0);
  EXPECT_FALSE(OkOn());
  ASSERT_GE(step->SetValue(2.0), 0);
  EXPECT_TRUE(OkOn());
  EXPECT_TRUE(PreviewOn());
  ASSERT_GE(Reverse(), 0);
  EXPECT_TRUE(OkOn());
  EXPECT_EQ(Messages().size(), 1u) << "the step warning is shown once";
  ASSERT_GE(PressCancel(), 0);
}

TEST_F(Edition, ThreeSubsetsAreRefused) {
  const VORIZELGridSet_var gridSet = Make({{0.0, "A"}, {1.0, "B"}, {2.0, "C"}});
  ASSERT_TRUE(gridSet);
  const std::vector<std::string> names = FaceNames(gridSet);
  // The adapter is tried first, while the list of ended commands is still empty. The tree road
  // does make a command, and that one leaves a Failed entry.
  EXPECT_FALSE(StartRunEdit(gridSet));
  EXPECT_TRUE(ends_.empty()) << "the adapter made no command";

  EXPECT_FALSE(StartTreeEdit(gridSet)) << "the set-up fails and the command ends at once";
  EXPECT_EQ(ends_, std::vector<VORCommandEnd>{VORCommandEnd::Failed});
  EXPECT_TRUE(VORManipulatorRegistry::Live().empty()) << "no arrow is left behind";
  EXPECT_EQ(FaceNames(gridSet), names);
  EXPECT_EQ(GridSets().size(), 1u);
}

}  // namespace
