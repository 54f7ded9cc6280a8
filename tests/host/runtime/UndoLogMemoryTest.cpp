// The undo history is bounded by memory: the oldest steps go first, the newest always stays,
// and what is kept undoes and redoes as before.
#include "runtime/VORUndoLog.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A step of one entry that keeps bytes alive and counts what it holds in value.
void Step(VORUndoLog& log, int& value, int to, std::size_t bytes) {
  const std::size_t from = log.Position();
  const int was = value;
  value = to;
  log.Record([&value, was] { value = was; }, [&value, to] { value = to; }, bytes);
  log.CommitStep(from, "set " + std::to_string(to));
}

TEST(UndoLogMemory, TheOldestStepsGoFirstAndWhatIsKeptStillUndoesAndRedoes) {
  VORUndoLog log;
  log.SetMemoryLimit(1000);
  int value = 0;
  for (int i = 1; i <= 5; ++i) Step(log, value, i, 400);
  EXPECT_LE(log.HeldBytes(), 1000u);
  EXPECT_EQ(log.HeldBytes(), 800u) << "the two newest steps fit";
  ASSERT_TRUE(log.Undo());
  EXPECT_EQ(value, 4);
  ASSERT_TRUE(log.Undo());
  EXPECT_EQ(value, 3);
  EXPECT_FALSE(log.CanUndo()) << "the older steps were dropped";
  EXPECT_FALSE(log.Undo());
  EXPECT_EQ(value, 3);
  ASSERT_TRUE(log.Redo());
  ASSERT_TRUE(log.Redo());
  EXPECT_EQ(value, 5);
  EXPECT_TRUE(log.IsClean() == false);

  // A step larger than the bound alone is kept (the user can undo the last thing done), and
  // takes every older one with it.
  Step(log, value, 6, 5000);
  EXPECT_EQ(log.HeldBytes(), 5000u);
  ASSERT_TRUE(log.Undo());
  EXPECT_EQ(value, 5);
  EXPECT_FALSE(log.CanUndo());

  // No bound: nothing goes.
  VORUndoLog unbounded;
  unbounded.SetMemoryLimit(0);
  int other = 0;
  for (int i = 1; i <= 5; ++i) Step(unbounded, other, i, 1 << 20);
  for (int i = 5; i >= 1; --i) ASSERT_TRUE(unbounded.Undo()) << i;
  EXPECT_EQ(other, 0);
}

TEST(UndoLogMemory, AStepInProgressIsNeverDroppedAndCancellingItStillWorks) {
  VORUndoLog log;
  log.SetMemoryLimit(500);
  int value = 0;
  Step(log, value, 1, 400);
  // A command records without committing; the bound applies at commits only.
  const std::size_t start = log.Position();
  value = 2;
  log.Record([&value] { value = 1; }, [&value] { value = 2; }, 400);
  value = 3;
  log.Record([&value] { value = 2; }, [&value] { value = 3; }, 400);
  log.UndoTo(start);  // the command is cancelled
  log.Truncate();
  EXPECT_EQ(value, 1);
  EXPECT_EQ(log.HeldBytes(), 400u);
  ASSERT_TRUE(log.Undo());
  EXPECT_EQ(value, 0);
}

}  // namespace
