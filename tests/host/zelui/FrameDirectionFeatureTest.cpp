// The frame-direction component as the feature model's directions offer it: one component per
// direction, the coordinates written into a real direction, a real axis system as reference, and
// a direction that goes before its panel.
#include "VORDlgFrame.h"
#include "VORDlgSelectorList.h"
#include "VORGuiContextualMenuData.h"
#include "VORIZELFactory.h"
#include "VORIZELFrameDirection.h"
#include "VORZELUIFrameDirection.h"
#include "VORZELUISelector.h"
#include "features/VORAxisSystemFeature.h"
#include "features/VORDocument.h"
#include "features/VORDocumentEditor.h"
#include "runtime/VORTransaction.h"
#include "zelui/VORZELUIUserActions.h"

#include <gtest/gtest.h>

namespace {

using namespace VORZELUIUserActions;

// GetVector fills three separate numbers; packing them into one value lets the tests compare the
// components after a single call.
VORMathVector VectorOf(const VORIZELDirection_var& direction) {
  VORMathVector v;
  direction->GetVector(v.x, v.y, v.z);
  return v;
}

// Each test starts from a direction that follows a real line along (0, 0, 10), and from a panel
// with one child frame to build the direction frame in. The document is created first because both
// the line and the direction come from it.
class FrameDirectionFeatureTest : public ::testing::Test {
protected:
  void SetUp() override {
    document = VORDocument::MakeNewCurrent();
    VORDocumentEditor editor(*document);
    VORResult<VORFeature_var> made = editor.CreateLine("Line.1", VORMathPoint(0, 0, 0), VORMathVector(0, 0, 10));
    ASSERT_TRUE(made) << made.Reason();
    line = VORISpecObject_var(made.Value());
    direction = document->GetFeatureFactory()->CreateDirection(line);
    ASSERT_TRUE(direction);
    panel = new VORDlgFrame(nullptr, "_FrmGridSetPanel", 0);
    common = new VORDlgFrame(panel, "FrmCommon", 0);
  }
  void TearDown() override {
    // Releasing the panel takes its child frames with it; the flush then completes any destruction
    // still waiting, so nothing is left over for the next test.
    panel->Release();
    VORTransaction::Flush();
  }
  VORHandle<VORDocument> document;
  VORISpecObject_var line;
  VORIZELDirection_var direction;
  VORDlgFrame* panel = nullptr;
  VORDlgFrame* common = nullptr;
};

// Two separate casts must give the same pointer, since the frame is remembered by the component: a
// frame created through one handle has to be found through the other. A second direction on the
// same line still gets a component of its own, because the component belongs to the direction and
// not to the element it follows.
TEST_F(FrameDirectionFeatureTest, EveryCastOfADirectionGivesItsOneComponent) {
  VORIZELFrameDirection_var first(direction);
  VORIZELFrameDirection_var second(direction);
  ASSERT_TRUE(first);
  EXPECT_EQ(first.get(), second.get());
  VORIZELDirection_var other = document->GetFeatureFactory()->CreateDirection(line);
  EXPECT_NE(VORIZELFrameDirection_var(other).get(), first.get()) << "one component per direction";

  VORZELUISelector* selector = first->CreateDirectionSelector(panel, common, VORGuiContextualMenuData(), 0, 0, 1);
  ASSERT_NE(selector, nullptr);
  EXPECT_EQ(selector->GetFeature(), line) << "the new frame shows the direction's element";
  EXPECT_EQ(second->GetDirectionFrame(), first->GetDirectionFrame());
}

// Confirming typed coordinates cuts the direction from its line. It then has no element, so the
// selector can no longer show the line and shows the direction itself.
TEST_F(FrameDirectionFeatureTest, TheCoordinatesMakeTheDirectionStandAloneAlongTheTypedVector) {
  VORIZELFrameDirection_var component(direction);
  component->CreateDirectionSelector(panel, common, VORGuiContextualMenuData(), 0, 0, 1);
  VORZELUIFrameDirection* frame = component->GetDirectionFrame();
  ASSERT_NE(frame, nullptr);

  // EnterCoordinates opens the sub-panel, types the three values and confirms them in one call;
  // the components are not normalised on the way, so (3, 0, -4) is read back with its length of 5.
  ASSERT_EQ(EnterCoordinates(frame, 3, 0, -4), VOR_S_OK);
  EXPECT_NE(direction->IsStandalone(), 0);
  EXPECT_TRUE(direction->IsDefined());
  EXPECT_FALSE(direction->GetElement());
  VORMathVector v = VectorOf(direction);
  EXPECT_DOUBLE_EQ(v.x, 3);
  EXPECT_DOUBLE_EQ(v.y, 0);
  EXPECT_DOUBLE_EQ(v.z, -4);
  EXPECT_EQ(frame->GetSelector()->GetFeature(), VORISpecObject_var(direction));
}

// The typed components are weights on the axes of the reference system: (1, 2, 0) gives 1 * (0, 1,
// 0) + 2 * (-1, 0, 0) = (-2, 1, 0) in the model. The origin (5, 5, 5) plays no part, since a
// direction has no position.
TEST_F(FrameDirectionFeatureTest, AnAxisSystemOfTheModelIsTheReferenceOfTheTypedVector) {
  VORAxisSystemFeature_var turned = VORAxisSystemFeature::Make(VORMathPoint(5, 5, 5), VORMathVector(0, 1, 0),
                                                               VORMathVector(-1, 0, 0), VORMathVector(0, 0, 1));
  ASSERT_TRUE(turned);
  VORIZELFrameDirection_var component(direction);
  component->CreateDirectionSelector(panel, common, VORGuiContextualMenuData(), 0, 0, 1);
  VORZELUIFrameDirection* frame = component->GetDirectionFrame();
  ASSERT_TRUE(OpenCoordinates(frame));
  EXPECT_DOUBLE_EQ(frame->GetDirPanelVector().z, 10) << "starts from the line's vector";
  ASSERT_EQ(frame->SetAxisSystem(VORISpecObject_var(turned)), VOR_S_OK);
  // A line is no axis system, so the call is refused and the reference set just before stays in
  // force; the rotated result below depends on that.
  EXPECT_EQ(frame->SetAxisSystem(line), VOR_E_INVALIDARG);
  ASSERT_EQ(EnterCoordinates(frame, 1, 2, 0), VOR_S_OK);
  VORMathVector v = VectorOf(direction);
  EXPECT_NEAR(v.x, -2, 1e-12);
  EXPECT_NEAR(v.y, 1, 1e-12);
  EXPECT_NEAR(v.z, 0, 1e-12);
}

// The component is still held when the direction goes, so it must notice the loss instead of
// keeping the direction alive or reaching into it.
TEST_F(FrameDirectionFeatureTest, ADirectionThatGoesBeforeItsPanelLeavesTheFrameHarmless) {
  VORIZELFrameDirection_var component(direction);
  component->CreateDirectionSelector(panel, common, VORGuiContextualMenuData(), 0, 0, 1);
  VORZELUIFrameDirection* frame = component->GetDirectionFrame();
  ASSERT_TRUE(OpenCoordinates(frame));
  direction = nullptr;  // the last reference to the direction
  // Typing touches just the fields of the sub-panel and still succeeds. Confirming needs the
  // direction, so it fails and leaves the sub-panel open.
  EXPECT_EQ(TypeCoordinates(frame, 1, 0, 0), VOR_S_OK);
  EXPECT_EQ(ConfirmCoordinates(frame), VOR_E_FAIL);
  EXPECT_TRUE(frame->IsDirPanelOpen());
}

// The selector keeps its text in step with the feature's name through several states in turn:
// following a name, showing a text given by the caller, holding nothing, and being destroyed. Each
// step uses the name left by the rename before it, so the order of the steps matters.
TEST_F(FrameDirectionFeatureTest, AFieldFollowsTheRenamesOfItsFeatureUntilItHoldsAnother) {
  VORDocumentEditor editor(*document);
  VORResult<VORFeature_var> point = editor.CreatePoint("Point.1", VORMathPoint(1, 2, 3));
  ASSERT_TRUE(point) << point.Reason();
  auto* selector = new VORZELUISelector(common, "SelOrg", 0x80000, 0, 0, VORGuiContextualMenuData(), 0, 1, 0);
  selector->SetFeature(VORISpecObject_var(point.Value()), 1, "");
  EXPECT_EQ(selector->GetEditor()->GetFieldText().str(), "Point.1");

  ASSERT_EQ(editor.Rename("Point.1", "Origin").Reason(), "");
  EXPECT_EQ(selector->GetEditor()->GetFieldText().str(), "Origin");
  ASSERT_EQ(editor.Rename("Line.1", "Axis").Reason(), "");
  EXPECT_EQ(selector->GetEditor()->GetFieldText().str(), "Origin") << "another feature's rename";

  // The feature is the same but the caller supplies the text, which must survive the rename from
  // Origin to Start.
  selector->SetFeature(VORISpecObject_var(point.Value()), 1, "Chosen");
  ASSERT_EQ(editor.Rename("Origin", "Start").Reason(), "");
  EXPECT_EQ(selector->GetEditor()->GetFieldText().str(), "Chosen") << "a given text stays";

  // Setting a null feature ends the following: the next rename of the point must not bring its
  // name back into the field.
  selector->SetFeature(VORISpecObject_var(), 1, "");
  ASSERT_EQ(editor.Rename("Start", "Again").Reason(), "");
  EXPECT_EQ(selector->GetEditor()->GetFieldText().str(), "");

  selector->SetFeature(VORISpecObject_var(point.Value()), 1, "");
  {
    // The destruction requested inside the block is carried out when the transaction closes at its
    // end, so the selector is following the point right up to the moment it goes.
    VORTransaction transaction;
    selector->RequestDelayedDestruction();
  }
  // The selector has gone: a rename must not reach it.
  EXPECT_EQ(editor.Rename("Again", "Last").Reason(), "");
}

}  // namespace
