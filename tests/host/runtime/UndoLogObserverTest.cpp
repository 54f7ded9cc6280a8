// The undo log's observers and the identity and counters the command engine relies on.
#include "runtime/VORUndoLog.h"

#include <gtest/gtest.h>

namespace {

TEST(UndoLogObservers, EveryObserverHearsEveryChangeUntilRemoved) {
  VORUndoLog log;
  int slot = 0, first = 0, second = 0;
  // The single slot and the list of added observers exist side by side: adding one does not
  // replace the slot.
  log.SetObserver([&slot] { ++slot; });
  const int a = log.AddObserver([&first] { ++first; });
  log.AddObserver([&second] { ++second; });
  EXPECT_EQ(log.AddObserver(nullptr), 0);

  int value = 0;
  log.Record([&value] { value = 0; }, [&value] { value = 1; });
  log.CommitStep(0, "one");
  log.Undo();
  // Record, CommitStep and Undo notify once each, which makes three.
  EXPECT_EQ(slot, 3);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 3);

  log.RemoveObserver(a);
  bool couldUndo = false;
  log.AddObserver([&log, &couldUndo] { couldUndo = log.CanUndo(); });
  log.Redo();
  EXPECT_TRUE(couldUndo) << "observers see the log as the redo leaves it";
  EXPECT_EQ(value, 1);
  EXPECT_EQ(first, 3);
  // The redo brings second from 3 to 4, while first stays at 3 because it was removed.
  EXPECT_EQ(second, 4) << "the others stay";
}

TEST(UndoLogObservers, RecordedCountGrowsWhateverUndoDoesAndIdentitiesDiffer) {
  VORUndoLog log;
  VORUndoLog other;
  EXPECT_NE(log.Identity(), other.Identity());
  log.Record([] {}, [] {});
  // This moves the position back to 0 but keeps the undone entry for a redo; the next Record
  // replaces it, so size and position end at 1.
  log.UndoTo(0);
  log.Record([] {}, [] {});
  EXPECT_EQ(log.Position(), 1u);
  EXPECT_EQ(log.Size(), 1u) << "recording after an undo dropped the undone entry";
  EXPECT_EQ(log.RecordedCount(), 2u) << "two records, though the log holds one";
}

}  // namespace
