// Deferred deletion happens when the outermost transaction ends, never during it.
#include "VORBaseUnknown.h"
#include "VORCleaner.h"
#include "VORCommand.h"
#include "runtime/VORTransaction.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Counts the Tracked objects destroyed so far; shared by the tests and set to zero before each.
int destroyed = 0;
class Tracked : public VORBaseUnknown {
public:
  // The optional function runs inside the destructor, which lets a test act while the cleaning is
  // under way.
  explicit Tracked(std::function<void()> onDestroy = {}) : onDestroy_(std::move(onDestroy)) {}
  ~Tracked() override {
    ++destroyed;
    if (onDestroy_) onDestroy_();
  }

private:
  std::function<void()> onDestroy_;
};

struct Cleaner : ::testing::Test {
  void SetUp() override {
    // The flush comes first: objects left waiting by an earlier test would otherwise be deleted
    // during this one and counted in it.
    VORTransaction::Flush();
    destroyed = 0;
  }
};

TEST_F(Cleaner, DeletesAtTheEndOfTheOutermostTransactionOnly) {
  {
    VORTransaction outer;
    VORCleaner::DeleteOnTransactionEnd(new Tracked());
    {
      VORTransaction inner;
      VORCleaner::DeleteOnTransactionEnd(new Tracked());
    }
    // Both objects still wait: the one handed over in the inner transaction has passed to the
    // outer end.
    EXPECT_EQ(destroyed, 0) << "an inner transaction's end is not the end";
    EXPECT_EQ(VORTransaction::PendingCount(), 2);
    VORTransaction::Flush();
    EXPECT_EQ(destroyed, 0) << "no flush while a transaction is open";
  }
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(VORTransaction::PendingCount(), 0);
}

TEST_F(Cleaner, HandedOverTwiceIsReleasedOnceButSingleReleasesCount) {
  auto* twice = new Tracked();
  auto* shared = new Tracked();
  // Traced: handing over twice for deletion makes one entry, while the two releases make two, one
  // for each reference. That gives the 3 pending entries below.
  shared->AddRef();  // two references, each given away on its own
  {
    VORTransaction transaction;
    VORCleaner::DeleteOnTransactionEnd(twice);
    VORCleaner::DeleteOnTransactionEnd(twice);
    VORCleaner::ReleaseOnTransactionEnd(shared);
    VORCleaner::ReleaseOnTransactionEnd(shared);
    EXPECT_EQ(VORTransaction::PendingCount(), 3);
  }
  EXPECT_EQ(destroyed, 2) << "both released exactly as often as needed (the sanitizer catches a second delete)";
}

TEST_F(Cleaner, ObjectsHandedOverWhileCleaningGoInTheSameEnd) {
  {
    VORTransaction transaction;
    // The outer object's destructor hands over a second one while the end is already cleaning.
    // Both must be gone after the brace, so the cleaning goes on until nothing waits.
    VORCleaner::DeleteOnTransactionEnd(new Tracked([] { VORCleaner::DeleteOnTransactionEnd(new Tracked()); }));
  }
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(VORTransaction::PendingCount(), 0);
}

TEST_F(Cleaner, OutsideATransactionWaitsForTheNextEndOrAFlush) {
  VORCleaner::DeleteOnTransactionEnd(new Tracked());
  // With no transaction open the object is not deleted at once; the end of the next one takes it,
  // even an empty one.
  EXPECT_EQ(destroyed, 0);
  { VORTransaction transaction; }
  EXPECT_EQ(destroyed, 1);
  VORCleaner::DeleteOnTransactionEnd(new Tracked());
  VORTransaction::Flush();
  EXPECT_EQ(destroyed, 2);
}

}  // namespace

namespace {

// Doomed is a command and not a Tracked, so it needs a counter of its own.
int commandsGone = 0;
class Doomed : public VORCommand {
public:
  ~Doomed() override { ++commandsGone; }
};

TEST_F(Cleaner, ACommandsDelayedDestructionWaitsForTheTransactionEnd) {
  commandsGone = 0;
  {
    VORTransaction transaction;
    auto* command = new Doomed();
    command->RequestDelayedDestruction();
    // A repeated request must not delete the command twice: the count after the transaction is 1.
    command->RequestDelayedDestruction();
    EXPECT_EQ(commandsGone, 0);
    EXPECT_STREQ(command->IsA(), "VORCommand") << "still usable during the transaction";
  }
  EXPECT_EQ(commandsGone, 1);
}

}  // namespace
