// A long run of the grid set command in one host: creations with Preview and OK, editions with
// Preview and then Cancel or OK, undo and redo, over and over. After every round the document
// is back where it started; at the end the heap holds no more than it did once the first tenth
// of the commands had run (a leak would make it grow with the count), and the sanitizers' leak
// check at exit finds nothing.
//
// ctest runs a few hundred commands; the program reliability_long_run runs 10,000, and
// GRIDSET_LONG_RUN_COMMANDS sets any other count.
#include "CommandRoad.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VOR_LONG_RUN_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VOR_LONG_RUN_ASAN 1
#endif
#ifdef VOR_LONG_RUN_ASAN
// The address sanitizer's count of the bytes allocated and not yet freed (its quarantine of
// freed blocks, which an operating-system measure would see, is left out).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#ifndef VOR_LONG_RUN_COMMANDS
#define VOR_LONG_RUN_COMMANDS 400
#endif

namespace {

// Bytes the program holds on its heap now.
std::size_t HeapInUse() {
#ifdef VOR_LONG_RUN_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// The number of commands to run: GRIDSET_LONG_RUN_COMMANDS, a whole number of at least 20, or
// the built-in count when it is unset; 0 (with the reason in error) for any other value, which
// must not quietly give a run of another length than the one asked for.
int CommandCount(std::string& error) {
  const char* text = std::getenv("GRIDSET_LONG_RUN_COMMANDS");
  if (!text || !*text) return VOR_LONG_RUN_COMMANDS;
  const std::string_view given(text);
  int count = 0;
  const auto [end, failure] = std::from_chars(given.data(), given.data() + given.size(), count);
  if (failure != std::errc() || end != given.data() + given.size() || count < 20) {
    error = "GRIDSET_LONG_RUN_COMMANDS=\"" + std::string(given) + "\" is not a whole number of at least 20";
    return 0;
  }
  return count;
}

class LongRun : public CommandRoad {
protected:
  bool StartTreeEdit(const std::string& name) {
    VORDocumentEditor editor(*document_);
    VORHandle<VORPathElement> path = editor.PathOf(name);
    return path && engine_->StartEdit(path.get());
  }
};

TEST_F(LongRun, ThousandsOfCommandsLeaveTheHeapFlat) {
  std::string error;
  const int commands = CommandCount(error);
  ASSERT_GT(commands, 0) << error;
  const int warmUp = commands / 10;
  std::size_t heapAfterWarmUp = 0;
  std::size_t largest = 0;
  int started = 0;
  for (int round = 0; started < commands; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // A creation: line, point, spacing and counts, Preview, OK.
    ASSERT_TRUE(StartCreation());
    ++started;
    ASSERT_TRUE(Pick("L"));
    ASSERT_TRUE(Pick(round % 2 ? "P" : "Q"));
    ASSERT_GE(SetSpacing(10.0 + round % 7), 0);
    ASSERT_GE(SetAfter(1 + round % 4), 0);
    ASSERT_GE(PressPreview(), 0);
    ASSERT_GE(PressOK(), 0);
    ASSERT_FALSE(engine_->IsRunning());
    ASSERT_EQ(GridSets().size(), 1u);
    const std::string name = VORISpecObject_var(GridSets()[0])->GetName().str();

    // An edition of it from the tree: a change, Preview, then Cancel or OK.
    ASSERT_TRUE(StartTreeEdit(name));
    ++started;
    ASSERT_GE(SetAfter(2 + round % 3), 0);
    ASSERT_GE(Reverse(), 0);
    ASSERT_GE(PressPreview(), 0);
    const bool kept = round % 2 == 0;
    ASSERT_GE(kept ? PressOK() : PressCancel(), 0);
    ASSERT_FALSE(engine_->IsRunning());

    // Undo everything, redo it, and undo it again: the document is as it started.
    const int steps = kept ? 2 : 1;
    for (int i = 0; i < steps; ++i) ASSERT_TRUE(engine_->Undo());
    ASSERT_TRUE(GridSets().empty());
    for (int i = 0; i < steps; ++i) ASSERT_TRUE(engine_->Redo());
    ASSERT_EQ(GridSets().size(), 1u);
    for (int i = 0; i < steps; ++i) ASSERT_TRUE(engine_->Undo());
    ASSERT_TRUE(GridSets().empty());
    ASSERT_EQ(document_->Features().size(), baseFeatures_);

    // What the fixture itself keeps of each command is let go.
    ends_.clear();
    VORMessageBoxes::ClearLog();
    VORTransaction::Flush();
    const std::size_t heap = HeapInUse();
    largest = std::max(largest, heap);
    if (heapAfterWarmUp == 0 && started >= warmUp) heapAfterWarmUp = heap;
  }
  const std::size_t heapAtEnd = HeapInUse();
  const double perCommand = (static_cast<double>(heapAtEnd) - static_cast<double>(heapAfterWarmUp)) / (commands - warmUp);
  RecordProperty("commands", started);
  RecordProperty("heapAfterWarmUp", static_cast<int>(heapAfterWarmUp));
  RecordProperty("heapAtEnd", static_cast<int>(heapAtEnd));
  RecordProperty("largestHeap", static_cast<int>(largest));
  std::printf("%d commands: heap %zu bytes after %d, %zu at the end (%+.1f bytes a command), at most %zu\n", started,
              heapAfterWarmUp, warmUp, heapAtEnd, perCommand, largest);
  // Anything kept per command shows as a steady growth: over the ctest run some 45 bytes a
  // command exceed the slack, over 10,000 commands 2 bytes do. The slack covers a container
  // that happens to double its room once in the run.
  EXPECT_LE(heapAtEnd, heapAfterWarmUp + 16 * 1024) << perCommand << " bytes more per command";
}

}  // namespace
