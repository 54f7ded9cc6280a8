// The state-command chain's own promises: the two constructors, resource levels, meta-classes,
// the composition of conditions and actions.
#include "EngineFixture.h"

#include "VORDlgDialog.h"

namespace enginetest {
namespace {

// Gives access to both base constructors. The int only selects the edition one; its value is not
// used.
struct Probe : VORZELUIStateCommand {
  Probe() : VORZELUIStateCommand(nullptr, "Probe", 7, VORSharedMode, nullptr, nullptr, 1) {}
  explicit Probe(int) : VORZELUIStateCommand("Probe", 9, VORDialogMode, 1) {}
  // Record and Refuse each append their letter to the trace, so a test can read which methods ran
  // and in what order. They differ only in the answer.
  bool Record(void* text) {
    trace += static_cast<const char*>(text);
    return true;
  }
  bool Refuse(void* text) {
    trace += static_cast<const char*>(text);
    return false;
  }
  void SetNewStyle() { _NewManipulatorStyle = true; }
  std::string trace;
};

// Writable arrays, because the methods take their argument as void*, to which a string literal
// does not convert.
char A[] = "a", B[] = "b", UA[] = "A", UB[] = "B";

TEST(StateCommand, EditModeIsOnExactlyAfterTheEditionConstructor) {
  VORHandle<VORBaseUnknown> creation = VORNew<VORBaseUnknown, Probe>();
  VORHandle<VORBaseUnknown> edition = VORNew<VORBaseUnknown, Probe>(1);
  auto* c = dynamic_cast<Probe*>(creation.get());
  auto* e = dynamic_cast<Probe*>(edition.get());
  ASSERT_TRUE(c && e);
  EXPECT_FALSE(c->IsEditModeOn());
  EXPECT_TRUE(e->IsEditModeOn());
  EXPECT_EQ(c->GetBehaviour(), 7u);
  EXPECT_EQ(c->GetMode(), VORSharedMode);
  EXPECT_EQ(e->GetMode(), VORDialogMode);
  EXPECT_STREQ(c->GetName().c_str(), "Probe");
  EXPECT_FALSE(c->UsesNewManipulatorStyle());
  c->SetNewStyle();
  EXPECT_TRUE(c->UsesNewManipulatorStyle());
  EXPECT_EQ(c->GetPanel(), nullptr);
  EXPECT_EQ(c->GiveMyManipulators(), nullptr);
  EXPECT_EQ(c->GiveMySurfacicManipulators(), nullptr);
  EXPECT_EQ(c->UseMultiList(), 0);
}

TEST(StateCommand, ResourceFilesByLevelFollowTheBaseClasses) {
  Probe probe;
  struct Case {
    int level;
    const char* file;
  } cases[] = {{-1, "VORZELUIStateCommand"},     {0, "VORZELUIStateCommand"}, {1, "VORSurfacicUIStateCommand"},
               {2, "VORZELUIStackStateCommand"}, {3, ""},                     {40, ""}};
  // A level below 0 is answered like level 0, each step up goes one base class further, and past
  // the last one the name is empty, not an error.
  for (const Case& c : cases) {
    EXPECT_STREQ(probe.GetResourceFilename(c.level).c_str(), c.file) << "level " << c.level;
    EXPECT_STREQ(probe.GetResourceClass(c.level).c_str(), c.file) << "level " << c.level;
  }
  EXPECT_EQ(probe.IsOtherResourceFile(5), 0);
  EXPECT_EQ(VORDialogAgent::IsOtherResourceFile(0), 0);
}

TEST(StateCommand, MetaClassesFollowTheClassChain) {
  Probe probe;
  // Probe declares no meta-class of its own, so it answers with the name of its base.
  EXPECT_STREQ(probe.IsA(), "VORZELUIStateCommand");
  for (const char* base : {"VORSurfacicUIStateCommand", "VORZELUIStackStateCommand", "VORMMUIPanelStateCmd",
                           "VORMMUIStateCommand", "VORStateCommand", "VORCommand", "VORBaseUnknown"})
    EXPECT_TRUE(probe.IsAKindOf(base)) << base;
  EXPECT_FALSE(probe.IsAKindOf("VORDialogAgent"));
  VORZELUIFeatureAgent agent("SelDir");
  EXPECT_TRUE(agent.IsAKindOf("VORAcquisitionAgent"));
  EXPECT_TRUE(agent.IsAKindOf("VORDialogAgent"));
}

TEST(StateCommand, ConditionsCombineInOrderAndStopEarly) {
  Probe probe;
  VORCondition* yes = probe.Condition(&Probe::Record, A);
  VORCondition* no = probe.Condition(&Probe::Refuse, B);
  struct Case {
    VORCondition* condition;
    bool holds;
    const char* asked;
  } cases[] = {
      {probe.AndCondition(yes, no), false, "ab"},
      {probe.AndCondition(no, yes), false, "b"},
      {probe.OrCondition(yes, no), true, "a"},
      {probe.OrCondition(no, yes), true, "ba"},
      {probe.OrCondition(no, no), false, "bb"},
  };
  // The trace is shared by all the cases and must be cleared before each. For example, no AND yes
  // leaves "b": the first refusal settles the answer and the second condition is not asked.
  for (const Case& c : cases) {
    probe.trace.clear();
    EXPECT_EQ(c.condition->Evaluate(), c.holds) << c.asked;
    EXPECT_EQ(probe.trace, c.asked);
  }
  VORDialogAgent* agent = new VORDialogAgent("da");
  // The condition reads the agent each time it is evaluated, so it follows the valuation on and,
  // after InitializeAcquisition, off again.
  VORCondition* valuated = probe.IsOutputSetCondition(agent);
  EXPECT_FALSE(valuated->Evaluate());
  agent->SetValuation();
  EXPECT_TRUE(valuated->Evaluate());
  agent->InitializeAcquisition();
  EXPECT_FALSE(valuated->Evaluate());
  agent->Release();
  // With no function to call, no condition is made. The cast picks the overload that takes a plain
  // function.
  EXPECT_EQ(probe.Condition(static_cast<bool (*)(void*)>(nullptr)), nullptr);
}

TEST(StateCommand, ActionsChainAndUndoInReverse) {
  Probe probe;
  VORAction* a = probe.Action(&Probe::Record, &Probe::Record, &Probe::Record, A);
  // The second argument is the undo method; without one the action reports that it has no undo
  // until SetUndoMethod supplies it.
  VORAction* b = probe.Action(&Probe::Record, nullptr, nullptr, B);
  EXPECT_TRUE(a->HasUndo());
  EXPECT_FALSE(b->HasUndo());
  b->SetUndoMethod(&Probe::Record);
  EXPECT_TRUE(b->HasUndo()) << "an undo method set after the action was made";
  VORAction* both = probe.AndAction(a, b);
  EXPECT_TRUE(both->Run());
  EXPECT_EQ(probe.trace, "ab");
  probe.trace.clear();
  // Undo takes the later action back first, so the trace reads "ba" where the run gave "ab".
  EXPECT_TRUE(both->Undo());
  EXPECT_EQ(probe.trace, "ba");

  // Unlike AndCondition, AndAction does not stop at a refusal: both parts run, and the false of
  // the first still becomes the answer of the whole.
  VORAction* refusing = probe.AndAction(probe.Action(&Probe::Refuse, nullptr, nullptr, UA),
                                        probe.Action(&Probe::Record, nullptr, nullptr, UB));
  probe.trace.clear();
  EXPECT_FALSE(refusing->Run());
  EXPECT_EQ(probe.trace, "AB") << "the second action runs even when the first answers false";
  // Neither part has an undo method, so the pair has none either.
  EXPECT_FALSE(refusing->HasUndo());
}

TEST(StateCommand, StatesAndTransitionsBelongToTheCommand) {
  Probe probe;
  VORDialogState* s0 = probe.GetInitialPanelState("State00");
  // The first call makes the initial state; a later one returns that same state and disregards the
  // new name.
  EXPECT_EQ(probe.GetInitialPanelState("Other"), s0) << "one initial state";
  VORDialogState* s1 = probe.AddPanelState("State01");
  EXPECT_EQ(probe.GetStates().size(), 2u);
  // A transition may have neither condition nor action; both null arguments are accepted.
  probe.AddTransition(s0, s1, nullptr, nullptr);
  Probe stranger;
  VORDialogState* foreign = stranger.AddPanelState("Foreign");
  probe.AddTransition(s0, foreign, nullptr, nullptr);
  probe.AddTransition(nullptr, s1, nullptr, nullptr);
  // Of the three calls only the first adds a transition: the second aims at a state of another
  // command and the third has no source state.
  ASSERT_EQ(probe.GetTransitions().size(), 1u) << "a transition to a state of another command is refused";

  VORDialogAgent* agent = new VORDialogAgent("da");
  s0->AddDialogAgent(agent);
  s0->AddDialogAgent(agent);
  EXPECT_EQ(s0->GetDialogAgents().size(), 1u);
  // One reference comes from new and one from the state. Adding the agent a second time neither
  // lists it nor counts it again, or this would be 3.
  EXPECT_EQ(agent->GetRefCount(), 2u) << "the state holds the agent";
  // Gives back the reference that came from new; the state keeps its own.
  agent->Release();
}

}  // namespace
}  // namespace enginetest
