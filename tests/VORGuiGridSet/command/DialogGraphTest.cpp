// The command's dialog as the user walks it: which pick or panel event moves it to which state,
// the default origin a plane brings, the reverse in every state, the arrow, undo and redo of
// the picks inside the command, and the picks it ignores.
#include "CommandRoad.h"

#include "VORIZELPlane.h"
#include "VORListPtrVORAuiBasicHandle.h"
#include "VORListPtrVORSurfacicManipulator.h"
#include "VORSurfacicTranslator.h"
#include "VORZELUIFeatureAgent.h"
#include "VORZELUIFrameDirection.h"
#include "VORZELUISelector.h"
#include "zelui/VORZELUIUserActions.h"

#include <cmath>

namespace {

// Drives one grid set command through picks, field clicks, reverse, undo, OK and Cancel, and after
// the steps compares the state name, the command's origin and direction, the grid set in the
// document and the arrow. State00 asks for a direction, State01 for an origin, and State02 follows
// an origin pick once the direction is there. The arrow is read from what the view shows and the
// face normal from the built grid set, so the two can be checked against one another. Tests that
// start a command per case end the round with Cancel, or with OK and an undo, so that the next
// round finds the same feature count.
class Dialog : public CommandRoad {
protected:
  // The arrow the view shows; false when none is shown.
  bool Arrow(VORManipulatorRep& rep) const { return VORZELUIUserActions::GetShownArrow(Command(), rep); }
  // The tolerance is absolute, 1e-12 per component, which suits unit vectors and small
  // coordinates. A NaN component fails as well, because its difference is not within any bound.
  static void ExpectVector(const VORMathVector& actual, double x, double y, double z) {
    EXPECT_NEAR(actual.x, x, 1e-12);
    EXPECT_NEAR(actual.y, y, 1e-12);
    EXPECT_NEAR(actual.z, z, 1e-12);
  }
  static void ExpectPoint(const VORMathPoint& actual, double x, double y, double z) {
    EXPECT_NEAR(actual.x, x, 1e-12);
    EXPECT_NEAR(actual.y, y, 1e-12);
    EXPECT_NEAR(actual.z, z, 1e-12);
  }
  bool ClickDirectionField() {
    return VORZELUIUserActions::ClickDirectionField(Panel() ? Panel()->GetDirectionFrame() : nullptr);
  }
  bool ClickOriginField() { return VORZELUIUserActions::ClickField(Panel() ? Panel()->GetOriginSelector() : nullptr); }
  VORZELUIFrameDirection* DirectionFrame() const { return Panel() ? Panel()->GetDirectionFrame() : nullptr; }
  // The normal of the grid set's first face as it lies in space.
  VORMathVector FaceNormal() const {
    VORListValVORISpecObject_var faces;
    VORRawColldouble positions;
    VORMathVector normal;
    // No grid set, a failed read or an empty face list returns the vector as it was constructed.
    // The size test has to come before the first element is read.
    if (!GridSet() || GridSet()->GetFaces(faces, positions) < 0 || faces.Size() == 0) return normal;
    // This list counts from 1, so the first face is faces[1], not faces[0].
    VORIZELGridFace_var face(faces[1]);
    VORMathPoint centre;
    double half = 0.0;
    if (face) face->GetPlacement(centre, normal, half);
    return normal;
  }
};

TEST_F(Dialog, ALinePickWaitsForAnOriginWithoutMakingOne) {
  ASSERT_TRUE(StartCreation());
  // A line gives a direction but no point to start from, so nothing can be made as a default
  // origin here, unlike with a plane.
  ASSERT_TRUE(Pick("L"));
  EXPECT_EQ(State(), "State01");
  EXPECT_TRUE(!Command()->GetOrigin());
  EXPECT_FALSE(Command()->IsOriginCreated());
  EXPECT_EQ(document_->Features().size(), baseFeatures_ + 1) << "only the grid set was added";
  VORManipulatorRep rep;
  EXPECT_FALSE(Arrow(rep)) << "no arrow without an origin";
}

TEST_F(Dialog, APlaneBringsItsDefaultOrigin) {
  // The plane's own origin point when it has one; the model's origin when it has none.
  struct Case {
    const char* plane;
    VORMathPoint expected;
    VORMathVector arrow;
  };
  // Own brings the origin 1, 2, 3 with the arrow along x; Bare brings 0, 0, 0 with the arrow along
  // y. The two axes differ, so an arrow that did not follow the picked plane would fail one of the
  // cases.
  for (const Case& c : {Case{"Own", {1.0, 2.0, 3.0}, {1.0, 0.0, 0.0}}, Case{"Bare", {0.0, 0.0, 0.0}, {0.0, 1.0, 0.0}}}) {
    SCOPED_TRACE(c.plane);
    ASSERT_TRUE(StartCreation());
    ASSERT_TRUE(Pick(c.plane));
    EXPECT_EQ(State(), "State02") << "the made point is taken as origin at once";
    EXPECT_TRUE(Command()->IsOriginCreated());
    const VORISpecObject_var made = Command()->GetOrigin();
    ASSERT_TRUE(made);
    VORISpecObject_var origin;
    // The origin is read from the grid set as well as from the command, since a point known to the
    // command alone would not place the faces.
    GridSet()->GetOrigin(origin);
    EXPECT_TRUE(origin == made);
    EXPECT_TRUE(made->GetPart()) << "the point is in the document";
    // The two added features are the grid set and the made point. Cancel has to take both away
    // again, which the count at the end of the round checks.
    EXPECT_EQ(document_->Features().size(), baseFeatures_ + 2);
    EXPECT_TRUE(OkOn());

    VORManipulatorRep rep;
    ASSERT_TRUE(Arrow(rep));
    ExpectPoint(rep.position, c.expected.x, c.expected.y, c.expected.z);
    ExpectVector(rep.direction, c.arrow.x, c.arrow.y, c.arrow.z);
    ASSERT_GE(PressCancel(), 0);
    EXPECT_EQ(document_->Features().size(), baseFeatures_);
  }
}

TEST_F(Dialog, AnotherOriginRemovesTheMadePointAndTheSameOneKeepsIt) {
  ASSERT_TRUE(StartCreation());
  ASSERT_TRUE(Pick("Own"));
  const VORISpecObject_var made = Command()->GetOrigin();
  ASSERT_TRUE(made);
  // The name is copied while the point still exists, so that the document can be searched for it
  // after the command has removed the point.
  const std::string madeName = made->GetName().str();

  // The same point again: kept.
  ASSERT_TRUE(ClickOriginField());
  EXPECT_EQ(State(), "State01");
  // The new origin is here the made point itself. Dropping the made point on each origin pick
  // would remove the very feature just picked and leave the grid set without its origin, so both
  // the feature and the flag have to stay.
  ASSERT_TRUE(Pick(madeName));
  EXPECT_EQ(State(), "State02");
  EXPECT_TRUE(document_->Find(madeName));
  EXPECT_TRUE(Command()->IsOriginCreated());

  // Another point: the made one goes.
  ASSERT_TRUE(ClickOriginField());
  ASSERT_TRUE(Pick("Q"));
  EXPECT_EQ(State(), "State02");
  EXPECT_FALSE(document_->Find(madeName));
  // The flag falls together with the made point: Q was in the document before the command and is
  // not the command's to remove.
  EXPECT_FALSE(Command()->IsOriginCreated());
  VORISpecObject_var origin;
  GridSet()->GetOrigin(origin);
  EXPECT_TRUE(origin == Feature("Q"));

  ASSERT_GE(PressOK(), 0);
  EXPECT_EQ(document_->Features().size(), baseFeatures_ + 1) << "the grid set, and no stray point";
}

TEST_F(Dialog, PanelFieldsLeadBackToTheirState) {
  ASSERT_TRUE(StartCreation());
  ASSERT_TRUE(ClickOriginField());
  EXPECT_EQ(State(), "State01") << "the origin may be picked before the direction";
  ASSERT_TRUE(ClickDirectionField());
  EXPECT_EQ(State(), "State00");
  // L and P fill both inputs first, so that the later return to State00 happens with an origin in
  // place. That origin is what makes the plane pick below behave differently from a plane picked
  // in a fresh command.
  ASSERT_TRUE(Pick("L"));
  ASSERT_TRUE(Pick("P"));
  ASSERT_TRUE(ClickDirectionField());
  EXPECT_EQ(State(), "State00");
  EXPECT_EQ(DirectionFrame()->GetFrameSelection(), 0) << "entering a state takes the field's mark away";
  ASSERT_TRUE(Pick("Own"));
  EXPECT_EQ(State(), "State01") << "an origin is there already: no point is made";
  EXPECT_FALSE(Command()->IsOriginCreated());
  ASSERT_TRUE(ClickOriginField());
  ASSERT_TRUE(Pick("Q"));
  EXPECT_EQ(State(), "State02");
}

// Pick returns false when the feature was not taken. The answer depends on the state and not just
// on the feature: Own is a valid direction in State00 but is refused in State01.
TEST_F(Dialog, APickNoAgentTakesIsIgnoredQuietly) {
  ASSERT_TRUE(StartCreation());
  EXPECT_FALSE(Pick("P")) << "a point while a direction is asked for";
  EXPECT_FALSE(Pick("Axes")) << "an axis system while the coordinates panel is closed";
  EXPECT_EQ(State(), "State00");
  ASSERT_TRUE(Pick("L"));
  EXPECT_FALSE(Pick("Own")) << "a plane while an origin is asked for";
  EXPECT_EQ(State(), "State01");
  // Quietly also means without a message box, so the log is checked besides the state.
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Dialog, ReverseStaysInEveryStateAndWritesTheGridSet) {
  ASSERT_TRUE(StartCreation());
  const VORIZELGridSet_var gridSet = GridSet();
  // One call presses reverse once and checks that the state stays, and that the command's flag and
  // the grid set's own value agree. The second argument is the value after the press; a new
  // command starts at true, so the first press gives false.
  auto reverseIn = [&](const char* state, bool expected) {
    SCOPED_TRACE(state);
    ASSERT_GE(Reverse(), 0);
    EXPECT_EQ(State(), state);
    EXPECT_EQ(Command()->GetOrientation(), expected);
    EXPECT_EQ(Orientation(gridSet), expected);
  };
  reverseIn("State00", false);
  reverseIn("State00", true);
  ASSERT_TRUE(Pick("L"));
  // Two presses have led back to true and picking L leaves it so, hence this third press gives
  // false.
  reverseIn("State01", false);
  ASSERT_TRUE(Pick("P"));
  VORManipulatorRep rep;
  ASSERT_TRUE(Arrow(rep));
  // Picking the origin does not touch the orientation: it is still false from State01, so the
  // arrow points against L, which runs along +z. It stands at P, at 10, 0, 0.
  ExpectVector(rep.direction, 0.0, 0.0, -1.0);
  ExpectPoint(rep.position, 10.0, 0.0, 0.0);
  reverseIn("State02", true);
  ASSERT_TRUE(Arrow(rep));
  ExpectVector(rep.direction, 0.0, 0.0, 1.0);
  reverseIn("State02", false);
  reverseIn("State02", true);
  ASSERT_TRUE(Arrow(rep));
  ExpectVector(rep.direction, 0.0, 0.0, 1.0);  // twice leaves the arrow as it was
}

TEST_F(Dialog, ANewDirectionAfterAReverseLaysTheFacesAlongIt) {
  ASSERT_TRUE(StartCreation());
  ASSERT_TRUE(Pick("L"));
  ASSERT_TRUE(Pick("P"));
  ASSERT_GE(Reverse(), 0);
  // The test needs a reversed grid set before the new direction is picked; with the orientation
  // still true, the checks below would pass without any reset.
  ASSERT_FALSE(Orientation(GridSet()));

  ASSERT_TRUE(ClickDirectionField());
  // A picked direction sets the orientation back to true, so the reversal made against L does not
  // carry over to Own.
  ASSERT_TRUE(Pick("Own"));
  EXPECT_TRUE(Command()->GetOrientation());
  EXPECT_TRUE(Orientation(GridSet())) << "the grid set follows the new direction too";
  ASSERT_TRUE(ClickOriginField());
  // The origin is picked again because a new plane leads to State01 even when an origin is already
  // there.
  ASSERT_TRUE(Pick("P"));
  ASSERT_GE(PressPreview(), 0);
  VORManipulatorRep rep;
  ASSERT_TRUE(Arrow(rep));
  ExpectVector(rep.direction, 1.0, 0.0, 0.0);
  // The arrow and the faces are compared with the same vector. If the command reset its own flag
  // but not the grid set's, the arrow would show +x while the faces were laid along -x.
  ExpectVector(FaceNormal(), 1.0, 0.0, 0.0);

  // The next reverse turns both.
  ASSERT_GE(Reverse(), 0);
  // The normal comes from built faces, so a new preview has to run before it can show the
  // reversal.
  ASSERT_GE(PressPreview(), 0);
  ASSERT_TRUE(Arrow(rep));
  ExpectVector(rep.direction, -1.0, 0.0, 0.0);
  ExpectVector(FaceNormal(), -1.0, 0.0, 0.0);
}

TEST_F(Dialog, TheArrowReversesAsTheButtonDoes) {
  for (bool newStyle : {false, true}) {
    SCOPED_TRACE(newStyle ? "newer style" : "older style");
    // The setting has to be written before the command starts: once it has started, either the
    // translator or the invertor exists, not both.
    VORSettings::Current().newManipulatorStyle = newStyle;
    ASSERT_TRUE(StartCreation());
    EXPECT_EQ(Command()->GetTranslator() != nullptr, newStyle);
    EXPECT_EQ(Command()->GetInvertor() != nullptr, !newStyle);
    // The caller takes over the list, and the unique_ptr deletes it at the end of the round. In
    // the older style the call gives null, so the entry is looked at only when there is a list; it
    // counts from 1 as well.
    std::unique_ptr<VORListPtrVORSurfacicManipulator> surfacic(Command()->GiveMySurfacicManipulators());
    EXPECT_EQ(surfacic != nullptr, newStyle);
    if (surfacic) {
      EXPECT_EQ((*surfacic)[1], Command()->GetTranslator());
    }

    ASSERT_TRUE(Pick("L"));
    ASSERT_TRUE(Pick("P"));
    VORManipulatorRep rep;
    ASSERT_TRUE(Arrow(rep));
    ExpectVector(rep.direction, 0.0, 0.0, 1.0);
    // One click on the arrow and one press of the button take the orientation from true to false
    // and back to true. Were the two to keep separate flags, the second step would not lead back.
    ASSERT_TRUE(VORZELUIUserActions::ClickArrow(Command()));
    EXPECT_FALSE(Orientation(GridSet()));
    EXPECT_EQ(State(), "State02");
    ASSERT_TRUE(Arrow(rep));
    ExpectVector(rep.direction, 0.0, 0.0, -1.0);
    ASSERT_GE(Reverse(), 0);
    EXPECT_TRUE(Orientation(GridSet()));
    ASSERT_GE(PressCancel(), 0);
  }
}

TEST_F(Dialog, DirectionByCoordinatesNormalisedForTheArrow) {
  ASSERT_TRUE(StartCreation());
  // The typed vector has length 2, so passing its components on unchanged would give an arrow of
  // 0, 0, 2 and fail the check below.
  ASSERT_GE(VORZELUIUserActions::EnterCoordinates(DirectionFrame(), 0.0, 0.0, 2.0), 0);
  EXPECT_EQ(State(), "State01") << "a typed direction asks for the origin next";
  ASSERT_TRUE(Pick("P"));
  VORManipulatorRep rep;
  ASSERT_TRUE(Arrow(rep));
  ExpectVector(rep.direction, 0.0, 0.0, 1.0);

  // A null vector is refused where it is typed: the direction and its arrow stay as they were.
  EXPECT_LT(VORZELUIUserActions::EnterCoordinates(DirectionFrame(), 0.0, 0.0, 0.0), 0);
  EXPECT_EQ(State(), "State02");
  ASSERT_TRUE(Arrow(rep));
  ExpectVector(rep.direction, 0.0, 0.0, 1.0);
  // Reversing after the refused entry shows that the earlier direction is still in use: it gives
  // 0, 0, -1, where a stored null vector would give no direction at all.
  ASSERT_GE(Reverse(), 0);
  ASSERT_TRUE(Arrow(rep));
  ExpectVector(rep.direction, 0.0, 0.0, -1.0);
}

TEST_F(Dialog, TheArrowOfAHugeDirectionKeepsItsDirection) {
  // Lines whose vectors have a squared length beyond the largest double: the arrow is the unit
  // vector along them (and against them once reversed), never null, in both manipulator styles.
  struct Case {
    const char* line;
    VORMathVector vector;
    VORMathVector unit;
  };
  // Three components of equal size normalise to 1/sqrt(3) each, and -1, 0, 2 has length sqrt(5).
  // The common factors of 1e200 or 1e300 drop out of the unit vector.
  const double third = 1.0 / std::sqrt(3.0);
  const double fifth = 1.0 / std::sqrt(5.0);
  // The square of 1e200 would be 1e400, while a double ends near 1.8e308, so a plain sum of
  // squares is infinite and dividing by its root gives 0, 0, 0. For Largest even the length
  // itself, about 2.9e308, does not fit.
  const Case cases[] = {
      {"Huge", {1e200, 1e200, 1e200}, {third, third, third}},
      {"Largest", {1.7e308, -1.7e308, 1.7e308}, {third, -third, third}},
      {"Mixed", {-1e300, 0.0, 2e300}, {-fifth, 0.0, 2.0 * fifth}},
  };
  // The lines are created once, before a command starts, so the Cancel that ends a round leaves
  // them in place for the second manipulator style.
  for (const Case& c : cases) ASSERT_TRUE(VORDocumentEditor(*document_).CreateLine(c.line, {0.0, 0.0, 0.0}, c.vector)) << c.line;
  for (bool newStyle : {false, true}) {
    VORSettings::Current().newManipulatorStyle = newStyle;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.line) + (newStyle ? ", newer style" : ", older style"));
      ASSERT_TRUE(StartCreation());
      ASSERT_TRUE(Pick(c.line));
      ASSERT_TRUE(Pick("P"));
      VORManipulatorRep rep;
      ASSERT_TRUE(Arrow(rep));
      ExpectVector(rep.direction, c.unit.x, c.unit.y, c.unit.z);
      ASSERT_GE(Reverse(), 0);
      ASSERT_TRUE(Arrow(rep));
      ExpectVector(rep.direction, -c.unit.x, -c.unit.y, -c.unit.z);
      ASSERT_GE(PressCancel(), 0);
    }
  }
}

TEST_F(Dialog, TheReferenceAxisSystemIsTakenOnlyWhileTheCoordinatesPanelIsOpen) {
  ASSERT_TRUE(StartCreation());
  EXPECT_FALSE(Pick("Axes"));
  EXPECT_TRUE(!DirectionFrame()->GetAxisSystem());

  // With the panel open, the axis system goes to the direction frame as a reference and not to the
  // command as a direction. That is why the state remains State00 after the pick.
  ASSERT_TRUE(VORZELUIUserActions::OpenCoordinates(DirectionFrame()));
  EXPECT_TRUE(Pick("Axes"));
  EXPECT_EQ(State(), "State00");
  EXPECT_TRUE(DirectionFrame()->GetAxisSystem() == Feature("Axes"));
  EXPECT_FALSE(Command()->GetReferenceAxisAgent()->IsOutputSet()) << "re-armed for the next pick";
}

TEST_F(Dialog, UndoAndRedoOfBothPicks) {
  ASSERT_TRUE(StartCreation());
  // The orientation is false before L is picked, and the pick sets it to true. Undoing that pick
  // therefore has something to restore, and the second undo below has to give false again.
  ASSERT_GE(Reverse(), 0);
  ASSERT_TRUE(Pick("L"));
  ASSERT_TRUE(Pick("P"));
  ASSERT_TRUE(Orientation(GridSet()));

  ASSERT_TRUE(engine_->Undo());
  EXPECT_EQ(State(), "State01");
  VORISpecObject_var origin;
  // Undoing P's pick has to clear the origin in the grid set and in the command alike; OK and the
  // arrow both depend on it and go off with it.
  GridSet()->GetOrigin(origin);
  EXPECT_TRUE(!origin);
  EXPECT_TRUE(!Command()->GetOrigin());
  EXPECT_FALSE(OkOn());
  VORManipulatorRep rep;
  EXPECT_FALSE(Arrow(rep));

  ASSERT_TRUE(engine_->Undo());
  EXPECT_EQ(State(), "State00");
  EXPECT_FALSE(Command()->GetDirection()->IsDefined());
  EXPECT_FALSE(Orientation(GridSet())) << "the reverse made before the pick is back";
  EXPECT_FALSE(Command()->GetOrientation()) << "and the command reads it back";

  ASSERT_TRUE(engine_->Redo());
  EXPECT_EQ(State(), "State01");
  EXPECT_TRUE(Command()->GetDirection()->GetElement() == Feature("L"));
  // Redo brings back the orientation that L's pick had set, so it is true here and not the
  // reversed value of a moment ago.
  EXPECT_TRUE(Command()->GetOrientation());
  ASSERT_TRUE(engine_->Redo());
  EXPECT_EQ(State(), "State02");
  EXPECT_TRUE(Command()->GetOrigin() == Feature("P"));
  EXPECT_TRUE(OkOn());
  ASSERT_TRUE(Arrow(rep));
  ExpectVector(rep.direction, 0.0, 0.0, 1.0);

  ASSERT_GE(PressOK(), 0);
  ASSERT_EQ(GridSets().size(), 1u);
}

TEST_F(Dialog, UndoOfAPlanePickTakesItsPointAway) {
  ASSERT_TRUE(StartCreation());
  ASSERT_TRUE(Pick("Own"));
  ASSERT_EQ(State(), "State02");
  const std::string madeName = Command()->GetOrigin()->GetName().str();

  // One plane pick makes two undo steps, one for the made point becoming the origin and one for
  // the direction. The first undo leaves the point in the document, so its absence is checked
  // after the second.
  ASSERT_TRUE(engine_->Undo());
  EXPECT_EQ(State(), "State01");
  ASSERT_TRUE(engine_->Undo());
  EXPECT_EQ(State(), "State00");
  EXPECT_FALSE(document_->Find(madeName));
  ASSERT_TRUE(engine_->Redo());
  ASSERT_TRUE(engine_->Redo());
  EXPECT_EQ(State(), "State02");
  EXPECT_TRUE(document_->Find(madeName));
  // The point is looked up by name after the redo, and the command's origin has to be that same
  // feature and not a stale one.
  EXPECT_TRUE(Command()->GetOrigin() == Feature(madeName));
  ASSERT_GE(PressCancel(), 0);
  EXPECT_EQ(document_->Features().size(), baseFeatures_);
}

TEST_F(Dialog, AMadePointThatAnUndoLeftWithoutUseGoesWithTheNextOrigin) {
  struct Case {
    const char* what;
    bool replacedFirst;  // another point was picked before the undo
  };
  // In the first case the undo takes back the use of the made point as origin but leaves the
  // point. In the second it takes back Q, which restores the point together with its role.
  for (const Case& c : {Case{"undo of the plane's origin", false}, Case{"undo of another origin", true}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(StartCreation());
    ASSERT_TRUE(Pick("Own"));
    const std::string madeName = Command()->GetOrigin()->GetName().str();
    if (c.replacedFirst) {
      ASSERT_TRUE(ClickOriginField());
      ASSERT_TRUE(Pick("Q"));
      ASSERT_FALSE(document_->Find(madeName));
    }
    ASSERT_TRUE(engine_->Undo());
    ASSERT_EQ(State(), "State01");
    ASSERT_TRUE(document_->Find(madeName)) << "the undo brought the made point back";
    EXPECT_EQ(Command()->IsOriginCreated(), c.replacedFirst) << "it is the origin again only after a replacement";

    // In the first case IsOriginCreated is already false here, yet the point still has to go. The
    // flag alone therefore cannot decide the removal.
    ASSERT_TRUE(Pick("Q"));
    EXPECT_EQ(State(), "State02");
    EXPECT_FALSE(document_->Find(madeName));
    EXPECT_FALSE(Command()->IsOriginCreated());
    ASSERT_GE(PressOK(), 0);
    EXPECT_EQ(document_->Features().size(), baseFeatures_ + 1) << "the grid set, and no stray point";
    // Undoing the finished command takes its grid set out of the document again, so the count of
    // baseFeatures_ + 1 also holds for the next round.
    ASSERT_TRUE(engine_->Undo());
  }
}

TEST_F(Dialog, AnUndoThatTakesBackATypedDirectionShowsTheOneBack) {
  ASSERT_TRUE(StartCreation());
  ASSERT_TRUE(Pick("L"));
  ASSERT_TRUE(Pick("P"));
  ASSERT_GE(VORZELUIUserActions::EnterCoordinates(DirectionFrame(), 1.0, 0.0, 0.0), 0);
  // A typed direction rests on no feature, so it counts as standalone, whereas the direction from
  // L has L as its element.
  ASSERT_EQ(Command()->GetDirection()->IsStandalone(), 1);

  // The typed direction came after the origin's pick: undoing that pick takes it back too.
  ASSERT_TRUE(engine_->Undo());
  EXPECT_EQ(State(), "State01");
  EXPECT_TRUE(Command()->GetDirection()->GetElement() == Feature("L"));
  // The panel's field is checked apart from the command's direction, since an undo that restored
  // the direction alone would leave the field out of step.
  EXPECT_TRUE(Panel()->GetDirectionSelector()->GetFeature() == Feature("L")) << "the field shows the line again";
  EXPECT_TRUE(!Panel()->GetOriginSelector()->GetFeature());
}

TEST_F(Dialog, ModesThatLackInputsKeepOkOff) {
  ASSERT_TRUE(StartCreation());
  ASSERT_TRUE(Pick("L"));
  ASSERT_TRUE(Pick("P"));
  ASSERT_TRUE(OkOn());
  struct Case {
    int line;
    bool ok;
  };
  // The irregular modes come first, so OK and Preview go off and then have to come back on with
  // the change of mode alone. No value file is chosen here, while origin and direction stay picked
  // throughout.
  for (const Case& c : {Case{IrregularSymmetric, false}, Case{IrregularAsymmetric, false}, Case{SemiRegular, true},
                        Case{RegularAsymmetric, true}, Case{RegularSymmetric, true}}) {
    SCOPED_TRACE(c.line);
    ASSERT_GE(SetMode(c.line), 0);
    EXPECT_EQ(OkOn(), c.ok);
    EXPECT_EQ(PreviewOn(), c.ok);
    EXPECT_EQ(State(), "State02");
  }
}

}  // namespace
