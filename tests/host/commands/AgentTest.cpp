// Dialog agents and feature agents: what they take, how long they stay valuated.
#include "EngineFixture.h"

#include "VORAcquisitionFilter.h"
#include "VORGuiContextualMenuData.h"

namespace enginetest {
namespace {

// One agent is used throughout, so each step starts from the state the step before left. An offer
// is taken only when both sender and notification match the bound pair, and a taken offer valuates
// the agent until InitializeAcquisition.
TEST(DialogAgent, TakesWhatItAcceptsOnceUntilRearmed) {
  VORCommand frame(nullptr, "Frame"), elsewhere(nullptr, "Elsewhere");
  // Two instances of one class: the binding below is to the address of bound, so otherInstance is
  // refused even from the right sender.
  TypeNotification bound, otherInstance;
  auto* agent = new VORDialogAgent("daDirSel", 0x50, VORDialogMode);
  EXPECT_FALSE(agent->AcceptsAnything());
  agent->AcceptOnNotify(&frame, &bound);
  struct Case {
    VORCommand* sender;
    VORNotification* notification;
    bool taken;
  } cases[] = {{&elsewhere, &bound, false}, {&frame, &otherInstance, false}, {&frame, &bound, true}};
  // The accepted case must stay last: re-arming happens at the start of a pass, so the loop ends
  // with the agent valuated, which the refusal checked right after it relies on.
  for (const Case& c : cases) {
    agent->InitializeAcquisition();
    EXPECT_EQ(agent->OfferNotification(c.sender, c.notification), c.taken) << c.sender->GetName().c_str();
    EXPECT_EQ(agent->IsOutputSet(), c.taken);
  }
  EXPECT_FALSE(agent->OfferNotification(&frame, &bound)) << "valuated: it takes nothing more";
  agent->InitializeAcquisition();
  EXPECT_TRUE(agent->OfferNotification(&frame, &bound));

  auto* byClass = new VORDialogAgent("daTypChg");
  byClass->AcceptOnNotify(nullptr, "TestTypeNotification");
  EXPECT_TRUE(byClass->OfferNotification(&elsewhere, &otherInstance)) << "by class name, from any sender";
  // The cast picks the class-name overload, since a bare nullptr would fit the notification
  // pointer as well. The call only has to return; nothing is expected of it afterwards.
  byClass->AcceptOnNotify(nullptr, static_cast<const char*>(nullptr));
  agent->Release();
  byClass->Release();
}

// Each test gets its own agent, released in TearDown while the editor and the features, being
// members, are still alive. The flush comes after the release and before the current editor is
// cleared, so work put off to the end of a transaction still finds that editor.
struct FeatureAgentTest : ::testing::Test {
  VORFrmEditor editor;
  VORBaseUnknown_var line = VORNew<VORBaseUnknown, FakeFeature>("Line.1", "VORIZELLine");
  VORBaseUnknown_var plane = VORNew<VORBaseUnknown, FakeFeature>("Plane.1", "VORIZELPlane");
  VORBaseUnknown_var point = VORNew<VORBaseUnknown, FakeFeature>("Point.1", "VORIZELPoint");
  VORBaseUnknown_var axes = VORNew<VORBaseUnknown, FakeFeature>("Axes.1", "VORIZELAxisSystem");
  VORZELUIFeatureAgent* agent =
      new VORZELUIFeatureAgent("SelDir", nullptr, 0, MfNoFeaturization, VORBaseUnknown_var(), 0, 0, 2, 0);
  void SetUp() override { VORFrmEditor::SetCurrentEditor(&editor); }
  void TearDown() override {
    agent->Release();
    VORTransaction::Flush();
    VORFrmEditor::SetCurrentEditor(nullptr);
  }
};

TEST_F(FeatureAgentTest, AcquisitionsSetOrAddTheKindsItTakes) {
  struct Case {
    const char* what;
    std::function<void()> configure;
    // Indexed in step with the features array in the loop below, so both must keep the same order.
    std::vector<bool> takes;  // line, plane, point, axes
  } cases[] = {
      {"lines", [&] { agent->SetOrderedLineAcq(0x800); }, {true, false, false, false}},
      {"lines and planes", [&] { agent->SetOrderedLineAcq(0x800); agent->AddOrderedPlaneAcq(); }, {true, true, false, false}},
      {"points", [&] { agent->SetOrderedPointAcq(0x800); }, {false, false, true, false}},
      {"axis systems", [&] { agent->SetOrderedAxisSystemAcq(0x800840); }, {false, false, false, true}},
  };
  // The cases share the agent without a reset, so they also show that a Set call replaces earlier
  // kinds: after "lines and planes", "points" must refuse both.
  for (const Case& c : cases) {
    c.configure();
    const VORBaseUnknown_var features[] = {line, plane, point, axes};
    // AcceptsPick only asks and does not valuate: in the second case the line and then the plane
    // are both accepted with no re-arm between them.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(agent->AcceptsPick(PathTo(features[i]).get()), c.takes[i]) << c.what << " " << i;
  }
  // Holds the value given by the last case, so a case added after it changes what is expected
  // here.
  EXPECT_EQ(agent->GetAcquisitionFlags(), 0x800840u);
  EXPECT_FALSE(agent->AcceptsPick(nullptr));
}

TEST_F(FeatureAgentTest, AFilterRefusesWhatItsTypesWouldTake) {
  agent->SetOrderedAxisSystemAcq(0x800840);
  // Captured by reference, so changing it later changes the filter's answer without setting the
  // filter again.
  bool open = false;
  VORAcquisitionFilter filter([&open](VORAcquisitionAgent*, void*) { return open; }, nullptr);
  agent->SetFilter(&filter);
  EXPECT_FALSE(agent->OfferPick(PathTo(axes).get()));
  open = true;
  // No re-arm is needed here, because the refused offer left the agent unvaluated.
  EXPECT_TRUE(agent->OfferPick(PathTo(axes).get()));
  // The filter is a local and dies before TearDown releases the agent, so it is detached first.
  agent->SetFilter(nullptr);
}

TEST_F(FeatureAgentTest, APickIsItsValueHighlightedUntilRemoved) {
  agent->SetOrderedLineAcq();
  agent->AddOrderedPlaneAcq();
  VORBaseUnknown_var root = VORNew<VORBaseUnknown, FakeFeature>("Part.1", "VORIPrtPart");
  VORBaseUnknown_var subElement = VORNew<VORBaseUnknown, VORBaseUnknown>();  // no feature itself
  VORHandle<VORPathElement> path = VORNew<VORPathElement, VORPathElement>(std::vector<VORBaseUnknown_var>{root, plane});
  ASSERT_TRUE(agent->OfferPick(path.get()));
  EXPECT_TRUE(agent->IsOutputSet());
  EXPECT_EQ(agent->GetValue(), path.get());
  EXPECT_EQ(agent->GetElementValue(), plane);
  EXPECT_EQ(agent->GetFeature(), plane);
  EXPECT_TRUE(VORZELUINewSelectionTests::PlanSelectionne(agent));
  EXPECT_FALSE(VORZELUINewSelectionTests::LineSelectionneeSuivi(agent));
  EXPECT_TRUE(editor.GetHSO()->Contains(path.get()));

  // A line is among the accepted kinds, so only the valuation can cause this refusal.
  EXPECT_FALSE(agent->OfferPick(PathTo(line).get())) << "valuated until re-armed";
  agent->InitializeAcquisition();
  EXPECT_EQ(agent->GetValue(), nullptr);
  EXPECT_FALSE(VORZELUINewSelectionTests::PlanSelectionne(agent)) << "a re-armed agent holds no pick";
  EXPECT_TRUE(editor.GetHSO()->Contains(path.get())) << "the highlight stays until RemoveFromHSO";
  // The agent's value is already null here, yet the highlighted path is still found and removed,
  // so the highlight does not depend on the value.
  agent->RemoveFromHSO();
  EXPECT_EQ(editor.GetHSO()->GetSize(), 0);

  // A given value counts as a pick once valuated; the feature of a sub-element pick is the
  // nearest feature toward the root.
  VORHandle<VORPathElement> inner =
      VORNew<VORPathElement, VORPathElement>(std::vector<VORBaseUnknown_var>{root, line, subElement});
  agent->SetValue(inner.get());
  EXPECT_FALSE(agent->IsOutputSet());
  agent->SetValuation();
  EXPECT_TRUE(VORZELUINewSelectionTests::LineSelectionneeSuivi(agent));
  // For the path Part.1, Line.1, subElement, the element value is the leaf itself, while the
  // feature is one step back, at Line.1.
  EXPECT_EQ(agent->GetElementValue(), subElement);
  EXPECT_EQ(agent->GetFeature(), line);
  EXPECT_FALSE(VORZELUINewSelectionTests::LineSelectionneeSuivi(nullptr));
}

// The raw pointer holds no reference. Once the inner block drops its handle and the agent lets go,
// only the open transaction keeps the path alive, so raw may be read only before that scope
// closes.
TEST_F(FeatureAgentTest, ThePathAGivenValueHeldOutlivesTheReArmUntilTheEventEnds) {
  agent->SetOrderedPointAcq();
  VORPathElement* raw = nullptr;
  {
    VORTransaction event;
    {
      VORHandle<VORPathElement> path = PathTo(point);
      agent->SetValue(path.get());
      raw = agent->GetValue();
    }
    agent->InitializeAcquisition();
    agent->RemoveFromHSO();
    EXPECT_EQ(raw->GetLeaf(), point.get()) << "still valid during the event";
  }
  // The one reference left is the fixture's own handle; a surviving path would hold another.
  EXPECT_EQ(point->GetRefCount(), 1u) << "the path went at the end of the event";
}

TEST_F(FeatureAgentTest, RemovedContextualMenusAreKeptByName) {
  agent->RemoveContextualMenu(VORGuiContextualMenuData("VORZELWireframeCategory", "VORZELAxisSystemMenu") |
                              VORGuiContextualMenuData("VORZELWireframeCategory", "VORZELAxisSystemFromRobotMenu"));
  // Removing a name a second time adds no entry: three names are given in all, two are kept, in
  // the order they first came.
  agent->RemoveContextualMenu(VORGuiContextualMenuData("VORZELWireframeCategory", "VORZELAxisSystemMenu"));
  ASSERT_EQ(agent->GetRemovedContextualMenus().size(), 2u);
  EXPECT_STREQ(agent->GetRemovedContextualMenus()[0].c_str(), "VORZELAxisSystemMenu");
  EXPECT_STREQ(agent->GetRemovedContextualMenus()[1].c_str(), "VORZELAxisSystemFromRobotMenu");
}

}  // namespace
}  // namespace enginetest
