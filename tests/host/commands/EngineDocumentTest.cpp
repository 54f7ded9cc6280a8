// The document around a command: OK commits one undoable step, Cancel rolls back, undo and redo
// inside a command move across its checkpoints.
#include "EngineFixture.h"

#include "VORZELUIStateCmdInfo.h"
#include "runtime/VORCallout.h"

#include <algorithm>

namespace enginetest {
namespace {

using Graph = DirectionOriginCommand::Graph;

// Checks what a command leaves in the undo log, both when it ends and while it runs. The fixture's
// document records its changes in the current log; the engine turns them into one step on OK,
// takes them back on Cancel, and treats the picks as checkpoints in between. The later tests cover
// failed starts, the lifetime of an ended command, and the refusal of edits while a command runs
// or the host calls out. An open transaction around an ending lets a test read the counters of the
// ended command.
TEST_F(EngineTest, OkCommitsEverythingTheCommandDidAsOneUndoableStep) {
  DirectionOriginCommand* command = Start();
  ASSERT_NE(command, nullptr);
  // One pick takes both transitions: the direction becomes Plane.1, and because the origin is
  // empty the action hands Origin.Plane.1 to the origin agent, which leads straight on to State02.
  ASSERT_TRUE(Pick(plane));
  {
    VORTransaction event;  // keeps the ended command alive to look at it
    EXPECT_TRUE(engine->PressOk());
    EXPECT_EQ(command->oks, 1);
    EXPECT_EQ(command->cancels, 1) << "the command ends through Cancel";
  }
  EXPECT_FALSE(engine->IsRunning());
  EXPECT_EQ(events.back(), "end ok");
  EXPECT_EQ(document.direction, "Plane.1");
  EXPECT_EQ(document.origin, "Origin.Plane.1");

  ASSERT_TRUE(log.CanUndo());
  EXPECT_EQ(log.UndoLabel(), "DirectionOrigin");
  // The direction went from empty to set-up to Plane.1, so an empty string after one undo shows
  // that the change from BuildGraph belongs to the same step.
  EXPECT_TRUE(engine->Undo()) << "outside a command, undo is the document's";
  EXPECT_EQ(document.direction, "") << "set-up, direction and origin went in one step";
  EXPECT_EQ(document.origin, "");
  EXPECT_FALSE(log.CanUndo());
  EXPECT_TRUE(engine->Redo());
  EXPECT_EQ(document.direction, "Plane.1");
  EXPECT_EQ(document.origin, "Origin.Plane.1");
}

TEST_F(EngineTest, CancelRollsTheDocumentBackAndKeepsEarlierSteps) {
  // An earlier step of the user's.
  document.Set(&Document::origin, "Earlier");
  // The log now holds one step from before the command, which the cancel must neither remove nor
  // merge with its own changes.
  log.CommitStep(0, "earlier");

  DirectionOriginCommand* command = Start();
  ASSERT_NE(command, nullptr);
  ASSERT_TRUE(Pick(line));
  ASSERT_TRUE(Pick(point));
  {
    VORTransaction event;
    EXPECT_TRUE(engine->PressCancel());
    // Cancel also runs after OK, so this counter is the one that tells a real cancel from an
    // ordinary end.
    EXPECT_EQ(command->cancelActions, 1);
  }
  EXPECT_FALSE(engine->IsRunning());
  EXPECT_EQ(events.back(), "end cancel");
  EXPECT_EQ(document.direction, "");
  // The point pick had set the origin to Point.1. Rolling back returns it to the value before the
  // command, not to an empty string.
  EXPECT_EQ(document.origin, "Earlier");
  EXPECT_FALSE(log.CanRedo()) << "what the command did cannot be redone";
  EXPECT_EQ(log.Size(), 1u);
  EXPECT_EQ(log.UndoLabel(), "earlier");
  EXPECT_TRUE(engine->Undo());
  EXPECT_EQ(document.origin, "");
}

TEST_F(EngineTest, ACommandThatChangesNothingLeavesTheRedoOfEarlierStepsAlone) {
  document.Set(&Document::origin, "Earlier");
  log.CommitStep(0, "earlier");
  // The undo makes a redo available, which is what both idle commands below must leave in place.
  ASSERT_TRUE(engine->Undo());

  struct Idle : VORZELUIStateCommand {
    Idle() : VORZELUIStateCommand(nullptr, "Idle", 0, VORExclusiveMode, nullptr, nullptr, 1) {}
    // One state is enough to keep the command running, since a command without states fails at its
    // start.
    void BuildGraph() override { GetInitialPanelState("State00"); }
  };
  ASSERT_TRUE(engine->Start(new Idle()));
  EXPECT_TRUE(engine->PressCancel());
  EXPECT_TRUE(log.CanRedo());
  ASSERT_TRUE(engine->Start(new Idle()));
  EXPECT_TRUE(engine->PressOk());
  EXPECT_TRUE(log.CanRedo()) << "an OK with no change makes no step";
}

TEST_F(EngineTest, TheUndoStepTakesTheLabelOfTheCommandInfo) {
  struct Labelled : VORZELUIStateCommand {
    Labelled(VORZELUIStateCmdInfo* info, Document* document)
        : VORZELUIStateCommand(info, "Labelled", 0, VORExclusiveMode, nullptr, nullptr, 1), document_(document) {}
    void BuildGraph() override {
      // An OK with no change makes no step, so the command has to change something for a label to
      // appear in the log.
      document_->Set(&Document::origin, "labelled");
      GetInitialPanelState("State00");
    }
    Document* document_;
  };
  VORZELUIStateCmdInfo info;
  info.SetUndoLabel("Insert labelled thing");
  ASSERT_TRUE(engine->Start(new Labelled(&info, &document)));
  EXPECT_TRUE(engine->PressOk());
  EXPECT_EQ(log.UndoLabel(), "Insert labelled thing");
  VORZELUIStateCmdInfo plain;
  // The value set is the same as before, but Set records a change without comparing, so this OK
  // still makes a step whose label can be read.
  ASSERT_TRUE(engine->Start(new Labelled(&plain, &document)));
  EXPECT_TRUE(engine->PressOk());
  EXPECT_EQ(log.UndoLabel(), "Labelled") << "without a label, the command's name";
}

TEST_F(EngineTest, UndoInsideACommandReturnsToTheSourceStateAndCallsTheUndoMethod) {
  DirectionOriginCommand* command = Start();
  ASSERT_NE(command, nullptr);
  // The single pick passes two transitions and so leaves two checkpoints, which the two undos
  // below take back one at a time.
  ASSERT_TRUE(Pick(plane));
  ASSERT_EQ(State(), "State02");
  EXPECT_TRUE(engine->CanUndo());

  // The origin's undo method also re-arms its agent, so State01 can accept a new point afterwards.
  EXPECT_TRUE(engine->Undo());
  EXPECT_EQ(State(), "State01");
  EXPECT_EQ(document.origin, "");
  EXPECT_EQ(document.direction, "Plane.1");
  EXPECT_EQ(command->restoreOrigins, 1);

  EXPECT_TRUE(engine->Undo());
  EXPECT_EQ(State(), "State00");
  EXPECT_EQ(document.direction, "set-up") << "back to the checkpoint; the set-up is not a checkpoint";
  EXPECT_EQ(command->restoreDirections, 1);
  EXPECT_EQ(command->entries0, 1) << "the restored state is not entered again";
  EXPECT_FALSE(engine->CanUndo());
  EXPECT_FALSE(engine->Undo()) << "nothing before the command's first checkpoint is undone while it runs";
  EXPECT_EQ(document.direction, "set-up");

  EXPECT_TRUE(engine->Redo());
  EXPECT_EQ(State(), "State01");
  EXPECT_EQ(document.direction, "Plane.1");
  // The same method serves as undo and redo, so the count goes from 1 to 2. The value itself comes
  // back through the closure that Set recorded.
  EXPECT_EQ(command->restoreDirections, 2) << "the redo method";
  EXPECT_TRUE(engine->Redo());
  EXPECT_EQ(State(), "State02");
  EXPECT_EQ(document.origin, "Origin.Plane.1");
  EXPECT_FALSE(engine->Redo());

  // Undo, then a new pick: the undone checkpoint can no longer be redone.
  ASSERT_TRUE(engine->Undo());
  ASSERT_EQ(State(), "State01");
  ASSERT_TRUE(Pick(point));
  EXPECT_EQ(document.origin, "Point.1");
  EXPECT_FALSE(engine->CanRedo());

  EXPECT_TRUE(engine->PressOk());
  // The checkpoints are gone as separate steps after OK: one undo goes past set-up to the empty
  // values from before the command.
  EXPECT_TRUE(engine->Undo());
  EXPECT_EQ(document.direction, "");
  EXPECT_EQ(document.origin, "");
}

TEST_F(EngineTest, ACommandWithoutStatesEndsAtOnceAndLeavesNothing) {
  auto* command = new DirectionOriginCommand(&document, Graph::NoStates);
  // Starting at -1 tells an end that was never announced apart from one announced with no call of
  // Cancel, which would give 0.
  int cancelsSeen = -1;
  // The command is destroyed before Start returns, so its counter has to be read inside the
  // observer.
  engine->AddObserver([&](const VORCommandEngineEvent& e) {
    if (e.kind == VORCommandEngineEvent::Kind::Ended) cancelsSeen = command->cancels;
  });
  EXPECT_FALSE(engine->Start(command));
  EXPECT_FALSE(engine->IsRunning());
  EXPECT_EQ(cancelsSeen, 1) << "ended through Cancel, once, and alive while observers hear of it";
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end failed"}));
  EXPECT_EQ(document.direction, "") << "its set-up is undone";
  EXPECT_EQ(log.Size(), 0u);
  EXPECT_EQ(liveCommands, 0) << "destroyed with the end of the start";
}

TEST_F(EngineTest, TheCommandIsDestroyedAtTheEndOfTheEventThatEndedIt) {
  ASSERT_NE(Start(), nullptr);
  {
    // This transaction stands for the event. PressOk ends the command inside it, and the command's
    // destruction waits until the scope closes.
    VORTransaction event;
    EXPECT_TRUE(engine->PressOk());
    EXPECT_FALSE(engine->IsRunning());
    EXPECT_EQ(liveCommands, 1) << "not during the event";
  }
  EXPECT_EQ(liveCommands, 0);
}

TEST_F(EngineTest, StartingACommandCancelsTheRunningOne) {
  DirectionOriginCommand* first = Start();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(Pick(line));
  {
    // The open transaction keeps the first command readable after the second start has cancelled
    // it.
    VORTransaction event;
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(first->cancelActions, 1);
    EXPECT_EQ(first->cancels, 1);
  }
  // The value went from Line.1 back to empty with the cancel, and then to set-up when the second
  // command built its graph.
  EXPECT_EQ(document.direction, "set-up") << "the first command's pick is undone, the second's set-up stands";
  EXPECT_EQ(State(), "State00");
  EXPECT_EQ(events, (std::vector<std::string>{"start", "State00", "State01", "end cancel", "start", "State00"}));
}

// Between commands every edit of the document and saving are allowed; while one runs each is
// refused with a reason of its own, which the front ends show as they are.
TEST_F(EngineTest, EditsAndSavingAreRefusedWithTheirReasonOnlyWhileACommandRuns) {
  const VORDocumentEdit edits[] = {VORDocumentEdit::Rename,     VORDocumentEdit::Delete,     VORDocumentEdit::HideShow,
                                   VORDocumentEdit::Bubbles,    VORDocumentEdit::Dimensions, VORDocumentEdit::AxisSystem,
                                   VORDocumentEdit::Labels,     VORDocumentEdit::MoveInput,  VORDocumentEdit::GridPoint,
                                   VORDocumentEdit::Import};
  std::string reason;
  for (VORDocumentEdit edit : edits) EXPECT_TRUE(engine->MayEditDocument(edit, reason)) << static_cast<int>(edit);
  EXPECT_TRUE(engine->MaySaveDocument(reason));
  EXPECT_TRUE(engine->MayExportDocument(reason));
  EXPECT_EQ(reason, "") << "nothing said when allowed";

  ASSERT_NE(Start(), nullptr);
  std::vector<std::string> reasons;
  for (VORDocumentEdit edit : edits) {
    // Clearing the text keeps a reason left from the previous edit from passing for a new one.
    reason.clear();
    EXPECT_FALSE(engine->MayEditDocument(edit, reason)) << static_cast<int>(edit);
    // Searching backwards from position 0 can match at the very start alone, so this is a test for
    // the prefix.
    EXPECT_EQ(reason.rfind("finish or cancel the running command before ", 0), 0u) << reason;
    EXPECT_EQ(std::count(reasons.begin(), reasons.end(), reason), 0) << "each edit says what was refused: " << reason;
    reasons.push_back(reason);
  }
  EXPECT_FALSE(engine->MaySaveDocument(reason));
  EXPECT_EQ(reason, "finish or cancel the running command before saving");
  EXPECT_FALSE(engine->MayExportDocument(reason));
  EXPECT_EQ(reason, "finish or cancel the running command before exporting");
}

// While the host calls out (a handler answers a box, a progress callable is told), no edit is
// allowed, command or not: the action that called out holds what it works on.
TEST_F(EngineTest, NoEditIsAllowedWhileTheHostCallsOut) {
  std::string reason;
  {
    // No command runs here, so the refusal can come from the callout alone, and it ends with the
    // scope.
    VORCallout callout("an export is running");
    EXPECT_FALSE(engine->MayEditDocument(VORDocumentEdit::Delete, reason));
    EXPECT_EQ(reason, "an export is running: the document may not change until it ends");
  }
  EXPECT_TRUE(engine->MayEditDocument(VORDocumentEdit::Delete, reason));
}

}  // namespace
}  // namespace enginetest
