// The feature selector: its selected state, its field text, the click in its field reaching a
// reaction up the widget tree, its 3D label.
#include "VORDlgFrame.h"
#include "VORDlgSelectorList.h"
#include "VORZELUISelector.h"
#include "ZELUIFakes.h"
#include "runtime/VORTransaction.h"
#include "zelui/VORZELUIUserActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records one widget's events like a signal spy.
class EventSpy {
public:
  // The spy passes itself as the subscriber, which lets its destructor take back all three
  // subscriptions with one call.
  explicit EventSpy(VORDialog* widget) : widget_(widget) {
    for (const char* event : {VORDialog::StateChanged, VORDialog::TextChanged, VORDialog::TitleChanged})
      widget->GetEventPublisher().Subscribe(
          this, event, [this](VORCallbackManager*, const char* name, void*, VORCBArg) { events.emplace_back(name); },
          nullptr);
  }
  // The callbacks capture this spy, so they must go before it does. The widget must still be alive
  // here; a spy local to a test body ends before TearDown releases the panel.
  ~EventSpy() { widget_->GetEventPublisher().RemoveAllCallbacksOf(this); }
  int Count(const char* event) const {
    int n = 0;
    // Each comparison adds 0 or 1. It compares text, since the recorded names are std::string
    // copies, so the event may be given through another pointer.
    for (const auto& e : events) n += e == event;
    return n;
  }
  std::vector<std::string> events;

private:
  VORDialog* widget_;
};

// The root of the widget tree in these tests, and the object whose member function is called back
// for a click.
class Reactions : public VORDlgFrame {
public:
  Reactions() : VORDlgFrame(nullptr, "Panel", 0) {}
  void Clicked(VORCommand* sender, VORNotification*, VORCBArg) {
    ++clicks;
    lastSender = sender;
    // The transaction state is sampled during the callback, because the test reads it only after
    // the click has returned.
    inTransaction = VORTransaction::IsOpen();
  }
  int clicks = 0;
  VORCommand* lastSender = nullptr;
  bool inTransaction = false;
};

// Each call builds a new value, so the menus test compares the selector's menus with a separately
// built pair.
VORGuiContextualMenuData PointMenus() {
  return VORGuiContextualMenuData("VORZELWireframeCategory", "VORZELPointMenu", "", "", "") |
         VORGuiContextualMenuData("VORZELWireframeCategory", "VORZELMidpointMenu", "", "", "");
}

class SelectorTest : public ::testing::Test {
protected:
  // Parents are made first, as each constructor takes its parent: panel, then FrmCommon, then
  // SelOrg. The eighth argument is 1 here; the label test passes 0 there for a second selector and
  // expects no label from it.
  void SetUp() override {
    panel = new Reactions;
    frame = new VORDlgFrame(panel, "FrmCommon", 0x80001);
    selector = new VORZELUISelector(frame, "SelOrg", 0x80000, 0, 0, PointMenus(), 0, 1, 0);
  }
  void TearDown() override {
    // Only the root is released by the test; the frame and the selector get no release of their
    // own.
    panel->Release();
    VORTransaction::Flush();
  }
  Reactions* panel = nullptr;
  VORDlgFrame* frame = nullptr;
  VORZELUISelector* selector = nullptr;
};

TEST_F(SelectorTest, SelectAndClearChangeTheStateAndTheFieldHighlightOncePerRealChange) {
  EventSpy spy(selector);
  VORDlgSelectorList* field = selector->GetEditor();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->GetParent(), selector);
  EXPECT_FALSE(selector->IsSelected());

  // The second call changes nothing, so the count stays at 1. The pair of clears below likewise
  // adds one event, not two, which gives 2.
  selector->SetSelect();
  selector->SetSelect();
  EXPECT_TRUE(selector->IsSelected());
  EXPECT_TRUE(field->IsHighlighted());
  EXPECT_EQ(spy.Count(VORDialog::StateChanged), 1);

  selector->ClearSelect();
  selector->ClearSelect();
  EXPECT_FALSE(selector->IsSelected());
  EXPECT_FALSE(field->IsHighlighted());
  EXPECT_EQ(spy.Count(VORDialog::StateChanged), 2);
}

TEST_F(SelectorTest, TheFieldShowsTheGivenTextElseTheFeaturesName) {
  VORISpecObject_var point = VORNew<VORISpecObject, FakeFeature>(VORString("Point.1"));
  struct Case {
    VORISpecObject_var feature;
    int position;
    VORUnicodeString text;
    VORStatus status;
    std::string field;
  };
  // The rows run in order on one selector without a reset, so each starts from what the last one
  // left. The null feature in the third row empties the field, and the two refused rows must leave
  // it empty.
  const std::vector<Case> cases = {
      {point, 1, "", VOR_S_OK, "Point.1"},
      {point, 1, "Origin here", VOR_S_OK, "Origin here"},
      {VORISpecObject_var(), 1, "", VOR_S_OK, ""},
      {point, 2, "", VOR_E_INVALIDARG, ""},  // one feature only: nothing changes
      {point, 0, "x", VOR_E_INVALIDARG, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(selector->SetFeature(c.feature, c.position, c.text), c.status);
    EXPECT_EQ(selector->GetEditor()->GetFieldText().str(), c.field);
  }
  // Still the null feature of the third row: the refused calls at positions 2 and 0 must not have
  // stored the point.
  EXPECT_FALSE(selector->GetFeature());
  selector->SetFeature(point, 1, "");
  EXPECT_EQ(selector->GetFeature(), point);
  EXPECT_FALSE(selector->GetFeature(2));
}

TEST_F(SelectorTest, AClickInTheFieldReachesAReactionUpTheTreeInsideATransaction) {
  VORDlgSelectorList* field = selector->GetEditor();
  // The panel is three levels above the field (panel, frame, selector, field), yet the sender
  // handed to the reaction is the field itself.
  panel->AddAnalyseNotificationCB(field, field->GetSelectNotification(), &Reactions::Clicked, nullptr);

  EXPECT_TRUE(VORZELUIUserActions::ClickField(selector));
  EXPECT_EQ(panel->clicks, 1);
  EXPECT_EQ(panel->lastSender, field);
  EXPECT_TRUE(panel->inTransaction);
  EXPECT_FALSE(selector->IsSelected()) << "selecting the field is the command's decision";

  // A second click shows that the reaction stays registered after it has run once.
  EXPECT_TRUE(VORZELUIUserActions::ClickField(selector));
  EXPECT_EQ(panel->clicks, 2);
  EXPECT_FALSE(VORZELUIUserActions::ClickField(nullptr));
}

TEST_F(SelectorTest, TheLabelIsDrawnWithAFeatureAndATextUntilRemoved) {
  EventSpy spy(selector);
  VORISpecObject_var point = VORNew<VORISpecObject, FakeFeature>(VORString("Point.1"));
  // The text comes before the feature here, so the label must appear once both are present, not
  // just at the moment a text is set.
  selector->Set3DLabelText("Origin");
  EXPECT_FALSE(selector->Is3DLabelShown()) << "no feature to draw it at";
  selector->SetFeature(point, 1, "");
  EXPECT_TRUE(selector->Is3DLabelShown());
  EXPECT_EQ(selector->Get3DLabelText().str(), "Origin");

  // Counted from a baseline, since the steps above may have published title changes too. The two
  // removals together must add exactly one.
  int before = spy.Count(VORDialog::TitleChanged);
  selector->Remove3DLabel();
  selector->Remove3DLabel();
  EXPECT_FALSE(selector->Is3DLabelShown());
  EXPECT_EQ(spy.Count(VORDialog::TitleChanged), before + 1);

  // This is the same text as before the removal, so setting it must show the label even though the
  // text itself is no different.
  selector->Set3DLabelText("Origin");
  EXPECT_TRUE(selector->Is3DLabelShown()) << "a new text brings the label back";

  auto* unlabelled = new VORZELUISelector(frame, "SelOther", 0, 0, 0, PointMenus(), 0, 0, 0);
  unlabelled->SetFeature(point, 1, "");
  unlabelled->Set3DLabelText("Other");
  EXPECT_FALSE(unlabelled->Is3DLabelShown());
}

TEST_F(SelectorTest, KeepsItsMenusAndStylesAsGiven) {
  EXPECT_EQ(selector->GetContextualMenus(), PointMenus());
  EXPECT_EQ(selector->GetStyle(), 0x80000);
  EXPECT_EQ(selector->GetName(), VORString("SelOrg"));
  // The path is relative to the frame: first the selector's name, then the editor under the name
  // Field.
  EXPECT_EQ(frame->FindByPath("SelOrg/Field"), selector->GetEditor());
  EXPECT_STREQ(selector->GetResourceFilename(0), "VORZELUISelector");
  EXPECT_TRUE(selector->IsAKindOf("VORDialog"));
  // The search starts at the panel and must go through the frame to reach the selector.
  EXPECT_EQ(VORZELUIUserActions::FindSelector(panel, "SelOrg"), selector);
  EXPECT_EQ(VORZELUIUserActions::FindSelector(panel, "FrmCommon"), nullptr) << "a frame is no selector";
}

}  // namespace
