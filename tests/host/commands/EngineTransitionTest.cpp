// The engine's evaluation of transitions: chained, bounded, picks and notifications offered to
// the current state's agents.
#include "EngineFixture.h"

namespace enginetest {
namespace {

using Graph = DirectionOriginCommand::Graph;

TEST_F(EngineTest, APlanePickChainsOnThroughTheValuatedOriginAgent) {
  DirectionOriginCommand* command = Start();
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(State(), "State00");
  EXPECT_EQ(command->entries0, 1) << "the initial state's action runs on entering it";

  // One pick fires two transitions: the plane gives the direction, which leads to State01, and the
  // origin agent is by then already valuated, so the next transition fires with no further event.
  EXPECT_TRUE(Pick(plane));
  EXPECT_EQ(State(), "State02") << "the origin agent, valuated by the first action, carries on to State02";
  EXPECT_EQ(document.direction, "Plane.1");
  EXPECT_EQ(document.origin, "Origin.Plane.1");
  // The log lists every state entered, so it shows that State01 was really passed through and not
  // skipped, which State() alone could not tell.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "State00", "State01", "State02"}));
}

TEST_F(EngineTest, ALinePickStopsInTheOriginStateUntilAPoint) {
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(Pick(line));
  EXPECT_EQ(State(), "State01");
  // The origin is still empty, which is why the chain that a plane runs to State02 halts here for
  // a line.
  EXPECT_EQ(document.origin, "");

  // Picks no agent of the state takes are ignored: a line now, an axis system.
  EXPECT_FALSE(Pick(line));
  EXPECT_FALSE(Pick(axes));
  EXPECT_EQ(State(), "State01");

  EXPECT_TRUE(Pick(point));
  EXPECT_EQ(State(), "State02");
  EXPECT_EQ(document.origin, "Point.1");
}

TEST_F(EngineTest, APickOfAKindNoAgentAcquiresIsIgnoredSilently) {
  ASSERT_NE(Start(), nullptr);
  EXPECT_FALSE(Pick(point)) << "State00 picks lines and planes only";
  // A null pick is refused like one of the wrong kind: it answers false and leaves the state
  // alone.
  EXPECT_FALSE(engine->Pick(nullptr));
  EXPECT_EQ(State(), "State00");
  // The direction still reads "set-up", so neither refused pick ran an action that writes it.
  EXPECT_EQ(document.direction, "set-up");
}

TEST_F(EngineTest, UnansweredNotificationsReachTheCurrentStatesDialogAgents) {
  DirectionOriginCommand* command = Start();
  ASSERT_NE(command, nullptr);
  TypeNotification type;
  // The widget has no father and no reaction of its own, so what it sends goes unanswered up to
  // the root, where the engine hears it.
  VORCommand widget(nullptr, "Widget");

  widget.SendNotification(&widget, &type);
  EXPECT_EQ(command->typeChanges, 1);
  // Start entered State00 once, and the self transition makes it 2: leaving a state for itself
  // still runs the entry action.
  EXPECT_EQ(command->entries0, 2) << "a self transition enters its state again";
  widget.SendNotification(&widget, &type);
  EXPECT_EQ(command->typeChanges, 2) << "the action re-armed the agent: the same notification is taken again";

  ASSERT_TRUE(Pick(line));
  widget.SendNotification(&widget, &type);
  EXPECT_EQ(command->typeChanges, 2) << "State01 has no agent for it";

  // A reaction on the way takes the notification before it reaches the root.
  int seen = 0;
  VORCommand father(nullptr, "Father");
  VORCommand child(&father, "Child");
  father.AddAnalyseNotificationCB(nullptr, "TestTypeNotification",
                                  VORCommand::Reaction([&seen](VORCommand*, VORNotification*, VORCBArg) { ++seen; }),
                                  nullptr);
  // The move to State02 comes first because that state does take the notification. With State01
  // current, the unchanged count below would prove nothing about the father's reaction.
  ASSERT_TRUE(Pick(point));
  child.SendNotification(&child, &type);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(command->typeChanges, 2);
  widget.SendNotification(&widget, &type);
  EXPECT_EQ(command->typeChanges, 3) << "State02 lists the agent again";
}

// A transition's action that runs out of memory ends the event, not the engine: the next event
// is evaluated, and the transition whose condition still holds fires then.
TEST_F(EngineTest, AnActionThatThrowsLeavesTheEngineEvaluating) {
  DirectionOriginCommand* command = Start();
  ASSERT_NE(command, nullptr);
  TypeNotification type;
  VORCommand widget(nullptr, "Widget");
  command->failNextTypeChange = true;
  // The exception travels through the engine back to the sender. The count stays 0 because the
  // action threw before counting.
  EXPECT_THROW(widget.SendNotification(&widget, &type), std::bad_alloc);
  EXPECT_EQ(command->typeChanges, 0);
  // The pick is only the next event. The type agent was not re-armed, as its action never
  // finished, so its self transition fires first, while State00 is current, and brings the count
  // to 1; the line then leads on to State01. In the other order the count would stay 0, since
  // State01 does not take the notification.
  EXPECT_TRUE(Pick(line));
  EXPECT_EQ(command->typeChanges, 1);
  EXPECT_EQ(State(), "State01");
}

TEST_F(EngineTest, NotificationsAndPicksWhileTheGraphIsBuiltFindNoStateAndAreDropped) {
  struct EarlyNotifier : DirectionOriginCommand {
    using DirectionOriginCommand::DirectionOriginCommand;
    explicit EarlyNotifier(Document* document, VORBaseUnknown_var line)
        : DirectionOriginCommand(document, Graph::Full), line_(line) {}
    void BuildGraph() override {
      // A panel filled during set-up notifies before any state exists.
      TypeNotification type;
      VORCommand widget(nullptr, "Widget");
      widget.SendNotification(&widget, &type);
      // The pick goes through the current engine, which is already this one while the graph is
      // being built. The temporary path lives until the call returns.
      pickedEarly = VORCommandEngine::Current()->Pick(PathTo(line_).get());
      // The real graph is built after the early events, so a count of 0 at the end shows that the
      // notification was dropped and not kept for the first state.
      DirectionOriginCommand::BuildGraph();
    }
    // Starts as true so that the false expected later can only come from the early pick having
    // been made and refused.
    bool pickedEarly = true;
    VORBaseUnknown_var line_;
  };
  auto* command = new EarlyNotifier(&document, line);
  ASSERT_TRUE(engine->Start(command));
  EXPECT_FALSE(command->pickedEarly);
  EXPECT_EQ(command->typeChanges, 0);
  EXPECT_EQ(State(), "State00");
}

TEST_F(EngineTest, ASecondEngineTakesTheNotificationsUntilItGoes) {
  DirectionOriginCommand* command = Start();
  ASSERT_NE(command, nullptr);
  TypeNotification type;
  VORCommand widget(nullptr, "Widget");
  {
    // Constructing an engine makes it the current one, and its destruction at the closing brace
    // hands that place back to the earlier engine, so the scope is part of the test.
    VORCommandEngine replay;  // a macro replayed on its own engine, say
    EXPECT_EQ(VORCommandEngine::Current(), &replay);
    widget.SendNotification(&widget, &type);
    EXPECT_EQ(command->typeChanges, 0) << "the newer engine runs no command: nothing takes it";
  }
  EXPECT_EQ(VORCommandEngine::Current(), engine.get());
  widget.SendNotification(&widget, &type);
  EXPECT_EQ(command->typeChanges, 1) << "the first engine hears the root again";
}

TEST_F(EngineTest, ACycleOfTransitionsIsReportedAndStopped) {
  DirectionOriginCommand* command = Start(Graph::Cycle);
  ASSERT_NE(command, nullptr);
  // The bound must be in place before the notification that sets the cycle going.
  engine->SetTransitionBound(10);
  TypeNotification type;
  VORCommand widget(nullptr, "Widget");
  // The capture encloses the send alone, so the text examined is what the engine reported during
  // that one event.
  testing::internal::CaptureStderr();
  widget.SendNotification(&widget, &type);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("host error"), std::string::npos) << err;
  EXPECT_NE(err.find("State00"), std::string::npos) << err;
  // Start accounts for 1 entry and each of the ten firings allowed by the bound for one more: 1 +
  // 10 = 11.
  EXPECT_EQ(command->entries0, 11) << "ten firings, then the bound";
  EXPECT_EQ(events.back(), "host error");
  EXPECT_TRUE(engine->IsRunning()) << "the command stays where it was; the user can still cancel";
  EXPECT_TRUE(engine->PressCancel());
  EXPECT_FALSE(engine->IsRunning());
}

TEST_F(EngineTest, AnObjectSelectedBeforeTheCommandIsTakenByItsSelectionClient) {
  // No command runs yet, so the pick lands in the editor's CSO, where Start finds it and offers it
  // to the initial state.
  EXPECT_TRUE(Pick(line)) << "outside a command a pick selects";
  ASSERT_EQ(editor.GetCSO()->GetSize(), 1);
  ASSERT_NE(Start(), nullptr);
  EXPECT_EQ(State(), "State01") << "the selected line became the direction at once";
  EXPECT_EQ(document.direction, "Line.1");
  EXPECT_TRUE(editor.GetCSO()->IsEmpty()) << "a selection the command took is used up";
}

TEST_F(EngineTest, AHeldPickIsHighlightedUntilTheAgentLetsGo) {
  ASSERT_NE(Start(), nullptr);
  ASSERT_TRUE(Pick(line));
  // SelDir was re-armed by its action; its highlight stays until RemoveFromHSO or its end.
  EXPECT_EQ(editor.GetHSO()->GetSize(), 1);
  EXPECT_TRUE(engine->PressCancel());
  // The highlight is read only after the flush; the test promises nothing about it between the
  // cancel and the flush.
  VORTransaction::Flush();
  EXPECT_EQ(editor.GetHSO()->GetSize(), 0) << "the agents went with the command, and their highlight";
}

}  // namespace
}  // namespace enginetest
