// The manipulators as models: what the view draws follows a refresh, a click reaches the father's
// reaction inside one transaction, and the registry reports each real change once.
#include "VORAuiInvertor.h"
#include "VORIKvxParm.h"
#include "VORListPtrVORAuiBasicHandle.h"
#include "VORListPtrVORSurfacicManipulator.h"
#include "VORNotification.h"
#include "VORSurfacicTranslator.h"
#include "runtime/VORTransaction.h"
#include "zelui/VORManipulatorRegistry.h"
#include "zelui/VORZELUIUserActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands for the command that owns a manipulator and counts what reaches it.
class FatherCommand : public VORCommand {
public:
  FatherCommand() : VORCommand(nullptr, "Father") {}
  void Count(VORCommand* sender, VORNotification*, VORCBArg) {
    ++reactions;
    lastSender = sender;
    // Sampled inside the reaction because the transaction is closed again by the time Click
    // returns; checking afterwards would be too late.
    transactionOpen = VORTransaction::IsOpen();
  }
  int reactions = 0;
  VORCommand* lastSender = nullptr;
  bool transactionOpen = false;
};

// Records the registry's events like a signal spy.
class RegistrySpy {
public:
  // All three events are subscribed under this object as owner, which lets the destructor drop
  // them in one call.
  RegistrySpy() {
    for (const char* event : {VORManipulatorRegistry::AddedEvent, VORManipulatorRegistry::ChangedEvent,
                              VORManipulatorRegistry::RemovedEvent})
      VORManipulatorRegistry::Events().Subscribe(
          this, event,
          [this](VORCallbackManager*, const char* name, void* data, VORCBArg) {
            // The name is copied into a string, so the record does not depend on the event's
            // pointer after the callback returns.
            events.push_back(std::string(name));
            subjects.push_back(static_cast<VORCommand*>(data));
          },
          nullptr);
  }
  // The callbacks capture this object, so they must be removed before it goes; a later registry
  // event would otherwise call into a destroyed spy.
  ~RegistrySpy() { VORManipulatorRegistry::Events().RemoveAllCallbacksOf(this); }
  int Count(const char* event) const {
    int n = 0;
    // The comparison is by content and yields 0 or 1, which is added to the count.
    for (const auto& e : events) n += e == event;
    return n;
  }
  void Clear() {
    events.clear();
    subjects.clear();
  }
  std::vector<std::string> events;
  std::vector<VORCommand*> subjects;
};

void ExpectVector(const VORMathVector& v, double x, double y, double z) {
  EXPECT_DOUBLE_EQ(v.x, x);
  EXPECT_DOUBLE_EQ(v.y, y);
  EXPECT_DOUBLE_EQ(v.z, z);
}

// Setters store values and RefreshRep copies them into what is drawn. The test alternates the two
// to show that the view never runs ahead of a refresh unless a setter is told to apply at once.
TEST(InvertorTest, DrawsNothingUntilInitializedAndThenWhatTheLastRefreshGave) {
  FatherCommand father;
  auto* invertor = new VORAuiInvertor(&father, "_pZELDirInvertor", VORMathPoint(0, 0, 0),
                                      VORMathDirection(1, 0, 0), 8);
  EXPECT_FALSE(invertor->GetRep().drawable);
  EXPECT_FALSE(invertor->Click()) << "nothing drawn, nothing to click";

  invertor->Initialize();
  invertor->SetColor(247, false);
  EXPECT_TRUE(invertor->GetRep().IsShown());
  EXPECT_EQ(invertor->GetRep().color, -1) << "colour waits for a refresh";

  invertor->SetPosition(VORMathPoint(10, 20, 30));
  invertor->SetDirection(VORMathDirection(0, 0, 2));
  // Both setters have run, yet the drawn direction is still the constructor's (1, 0, 0) and the
  // drawn position still the origin.
  ExpectVector(invertor->GetRep().direction, 1, 0, 0);
  EXPECT_DOUBLE_EQ(invertor->GetRep().position.x, 0.0);

  invertor->RefreshRep();
  const VORManipulatorRep& rep = invertor->GetRep();
  EXPECT_DOUBLE_EQ(rep.position.x, 10.0);
  EXPECT_DOUBLE_EQ(rep.position.y, 20.0);
  EXPECT_DOUBLE_EQ(rep.position.z, 30.0);
  ASSERT_TRUE(rep.hasDirection);
  // The given (0, 0, 2) is drawn with length 1.
  ExpectVector(rep.direction, 0, 0, 1);
  EXPECT_EQ(rep.color, 247);

  // The second argument decides when the change shows: true hides the manipulator at once, false
  // leaves the new visibility waiting for the next refresh.
  invertor->SetVisibility(0, true);
  EXPECT_FALSE(invertor->GetRep().IsShown());
  invertor->SetVisibility(1, false);
  EXPECT_FALSE(invertor->GetRep().IsShown()) << "shown again only at the next refresh";
  invertor->RefreshRep();
  EXPECT_TRUE(invertor->GetRep().IsShown());

  // The father is a local, so the invertor's destruction is requested and flushed while the father
  // still exists.
  invertor->RequestDelayedDestruction();
  VORTransaction::Flush();
}

TEST(InvertorTest, ClickReachesTheFathersReactionInsideATransactionOnlyWhileShown) {
  FatherCommand father;
  auto* invertor = new VORAuiInvertor(&father, "_pZELDirInvertor", VORMathPoint(), VORMathDirection(), 8);
  invertor->Initialize();
  father.AddAnalyseNotificationCB(invertor, invertor->GetModifyNotification(), &FatherCommand::Count, nullptr);

  // Click opens a transaction around the father's reaction and closes it before returning, so the
  // reaction sees it open and the test sees it closed.
  EXPECT_TRUE(invertor->Click());
  EXPECT_EQ(father.reactions, 1);
  EXPECT_EQ(father.lastSender, invertor);
  EXPECT_TRUE(father.transactionOpen);
  EXPECT_FALSE(VORTransaction::IsOpen());

  invertor->SetVisibility(0, true);
  // A hidden manipulator refuses the click and the father hears nothing, although its callback is
  // still registered.
  EXPECT_FALSE(invertor->Click());
  EXPECT_EQ(father.reactions, 1);

  invertor->RequestDelayedDestruction();
  VORTransaction::Flush();
}

TEST(InvertorTest, TheRegistryReportsEachRealChangeOnceAndForgetsAHandleAtItsDestructionRequest) {
  // The spy has to be subscribed before the invertor is constructed, since the constructor already
  // raises the added event.
  RegistrySpy spy;
  FatherCommand father;
  auto* invertor = new VORAuiInvertor(&father, "_pZELDirInvertor", VORMathPoint(), VORMathDirection(), 8);
  EXPECT_EQ(spy.Count(VORManipulatorRegistry::AddedEvent), 1);
  ASSERT_EQ(VORManipulatorRegistry::OwnedBy(&father).size(), 1u);
  EXPECT_EQ(VORManipulatorRegistry::OwnedBy(&father)[0].Manipulator(), invertor);

  invertor->Initialize();
  EXPECT_EQ(spy.Count(VORManipulatorRegistry::ChangedEvent), 1);
  // A refresh with nothing new and a visibility that is already set raise no event. The move and
  // its refresh then count as one change together, taking the total from 1 to 2.
  invertor->RefreshRep();
  invertor->SetVisibility(1, true);
  EXPECT_EQ(spy.Count(VORManipulatorRegistry::ChangedEvent), 1) << "nothing changed";
  invertor->SetPosition(VORMathPoint(1, 0, 0));
  invertor->RefreshRep();
  EXPECT_EQ(spy.Count(VORManipulatorRegistry::ChangedEvent), 2);

  {
    VORTransaction transaction;
    invertor->RequestDelayedDestruction();
    // The removed event comes with the request, not with the later destruction: the registry no
    // longer lists the handle while the object itself is still alive. The check after the block
    // makes sure the destruction does not raise it again.
    EXPECT_EQ(spy.Count(VORManipulatorRegistry::RemovedEvent), 1);
    EXPECT_TRUE(VORManipulatorRegistry::OwnedBy(&father).empty());
    EXPECT_EQ(invertor->GetName(), VORString("_pZELDirInvertor")) << "still alive inside the transaction";
  }
  EXPECT_EQ(spy.Count(VORManipulatorRegistry::RemovedEvent), 1) << "removed once";
}

TEST(TranslatorTest, PlacesAndOrientsAtOnceWhenAskedToRefreshAndKeepsAUnitDirection) {
  FatherCommand father;
  // The flags false, true make a manipulator that can be inverted but not moved.
  auto* translator = new VORSurfacicTranslator("ManipInvert", &father, false, true, false, {}, {}, {}, {});
  EXPECT_TRUE(translator->IsInvertible());
  EXPECT_FALSE(translator->IsTranslatable());
  EXPECT_FALSE(translator->GetRep().IsShown()) << "hidden until shown";

  translator->SetOriginPosition(VORMathPoint(5, 6, 7), true);
  // The length of (0, 3, 4) is 5, so the arrow is drawn along (0, 0.6, 0.8). The refresh takes
  // effect even though the manipulator is still hidden.
  translator->SetReferenceDirection(VORMathVector(0, 3, 4), true, true);
  translator->SetShowMode(true);
  const VORManipulatorRep& rep = translator->GetRep();
  EXPECT_TRUE(rep.IsShown());
  EXPECT_DOUBLE_EQ(rep.position.z, 7.0);
  ExpectVector(rep.direction, 0, 0.6, 0.8);

  struct Case {
    VORMathVector given;
    bool refresh;
    bool withArrow;
    VORMathVector drawn;
  };
  // The rows build on each other: what a row expects to be drawn includes what the earlier rows
  // left, so they cannot be reordered freely.
  const Case cases[] = {
      {{0, 0, 0}, true, true, {0, 0.6, 0.8}},        // a null vector keeps the direction
      {{0, 0, -2}, false, true, {0, 0.6, 0.8}},      // no refresh: the view waits
      {{0, 0, -2}, true, true, {0, 0, -1}},
      {{1, 0, 0}, true, false, {0, 0, -1}},          // the arrow keeps pointing where it did
  };
  for (const Case& c : cases) {
    translator->SetReferenceDirection(c.given, c.refresh, c.withArrow);
    ExpectVector(translator->GetRep().direction, c.drawn.x, c.drawn.y, c.drawn.z);
  }
  // The last row changed the reference direction without turning the arrow, so the stored
  // direction is (1, 0, 0) while (0, 0, -1) is still drawn.
  ExpectVector(translator->GetReferenceDirection(), 1, 0, 0);

  translator->RequestDelayedDestruction();
  VORTransaction::Flush();
}

// A click needs both conditions: the first manipulator is invertible but hidden at first, the
// second is shown but has no invert arrow. Both are registered with the father, so a count of 1
// shows that the refused clicks sent nothing.
TEST(TranslatorTest, ClickOnTheInvertArrowReachesTheFatherOnlyWhenShownAndInvertible) {
  FatherCommand father;
  auto* invertible = new VORSurfacicTranslator("ManipInvert", &father, false, true, false, {}, {}, {}, {});
  auto* fixed = new VORSurfacicTranslator("Fixed", &father, true, false, false, {}, {}, {}, {});
  father.AddAnalyseNotificationCB(invertible, invertible->GetInvertNotification(), &FatherCommand::Count, nullptr);
  father.AddAnalyseNotificationCB(fixed, fixed->GetInvertNotification(), &FatherCommand::Count, nullptr);

  EXPECT_FALSE(invertible->Click()) << "hidden";
  invertible->SetShowMode(true);
  fixed->SetShowMode(true);
  EXPECT_TRUE(invertible->Click());
  EXPECT_FALSE(fixed->Click()) << "offers no invert arrow";
  EXPECT_EQ(father.reactions, 1);
  EXPECT_EQ(father.lastSender, invertible);
  EXPECT_TRUE(father.transactionOpen);

  // Through the registry, as the view would.
  auto owned = VORManipulatorRegistry::OwnedBy(&father);
  ASSERT_EQ(owned.size(), 2u);
  // The fixed manipulator would refuse this click, so its success and the second reaction show
  // that the list starts with the invertible one, which was created first.
  EXPECT_TRUE(owned[0].Click());
  EXPECT_EQ(father.reactions, 2);

  invertible->RequestDelayedDestruction();
  fixed->RequestDelayedDestruction();
  VORTransaction::Flush();
}

// The helpers look up the arrow through the command that owns it. With no manipulator, or with one
// that is not drawn, both return false; otherwise the drawn state is copied into rep.
TEST(ArrowActionTest, TheShownManipulatorOfACommandIsTheArrowAMacroClicksAndExpects) {
  FatherCommand father, other;
  VORManipulatorRep rep;
  EXPECT_FALSE(VORZELUIUserActions::GetShownArrow(&father, rep));
  EXPECT_FALSE(VORZELUIUserActions::ClickArrow(&father));

  auto* invertor = new VORAuiInvertor(&father, "_pZELDirInvertor", VORMathPoint(1, 2, 3), VORMathDirection(0, 0, -1), 8);
  auto* foreign = new VORAuiInvertor(&other, "Other", VORMathPoint(), VORMathDirection(), 8);
  foreign->Initialize();
  father.AddAnalyseNotificationCB(invertor, invertor->GetModifyNotification(), &FatherCommand::Count, nullptr);
  other.AddAnalyseNotificationCB(foreign, foreign->GetModifyNotification(), &FatherCommand::Count, nullptr);
  EXPECT_FALSE(VORZELUIUserActions::GetShownArrow(&father, rep)) << "not initialised: not drawn";

  invertor->Initialize();
  ASSERT_TRUE(VORZELUIUserActions::GetShownArrow(&father, rep));
  EXPECT_DOUBLE_EQ(rep.position.z, 3.0);
  ExpectVector(rep.direction, 0, 0, -1);
  // The other command's invertor is drawn and has a listener too, so a click going to the wrong
  // one would show up in that command's count.
  EXPECT_TRUE(VORZELUIUserActions::ClickArrow(&father));
  EXPECT_EQ(father.reactions, 1);
  EXPECT_EQ(other.reactions, 0) << "another command's manipulator is not this command's arrow";

  invertor->SetVisibility(0, true);
  EXPECT_FALSE(VORZELUIUserActions::GetShownArrow(&father, rep));
  EXPECT_FALSE(VORZELUIUserActions::ClickArrow(&father));

  invertor->RequestDelayedDestruction();
  foreign->RequestDelayedDestruction();
  VORTransaction::Flush();
}

TEST(ManipulatorListTest, HoldsPointersItDoesNotOwn) {
  FatherCommand father;
  auto* invertor = new VORAuiInvertor(&father, "_pZELDirInvertor", VORMathPoint(), VORMathDirection(), 8);
  auto* handles = new VORListPtrVORAuiBasicHandle;
  handles->Append(invertor);
  // A null pointer is stored like any other entry, giving a size of 2; the invertor stays at index
  // 1, the first position.
  handles->Append(nullptr);
  EXPECT_EQ(handles->Size(), 2);
  EXPECT_EQ((*handles)[1], invertor);
  // Deleting the list must leave the invertor alive. Reading its name afterwards checks that, and
  // its destruction is still requested separately at the end.
  delete handles;
  EXPECT_EQ(invertor->GetName(), VORString("_pZELDirInvertor"));

  VORListPtrVORSurfacicManipulator surfacic;
  EXPECT_TRUE(surfacic.IsEmpty());

  invertor->RequestDelayedDestruction();
  VORTransaction::Flush();
}

}  // namespace
