/*
 * Puts off releases until the outermost transaction closes. Handed-over objects queue in one
 * shared state, where nested transactions count a depth, and the one that brings it back to zero
 * flushes the queue.
 */
#include "VORCleaner.h"

#include "VORBaseUnknown.h"
#include "runtime/VORTransaction.h"

#include <vector>

namespace {
struct Pending {
  VORBaseUnknown* object;
  bool once;  // handed over by DeleteOnTransactionEnd: released once however often it came
};
struct CleanerState {
  int depth = 0;
  std::vector<Pending> pending;
};
CleanerState& State() {
  static auto* state = new CleanerState();
  return *state;
}
}  // namespace

void VORCleaner::DeleteOnTransactionEnd(VORBaseUnknown* object) {
  if (!object) return;
  auto& pending = State().pending;
  for (const Pending& p : pending)
    if (p.once && p.object == object) return;
  pending.push_back({object, true});
}

// Each call stands for one reference, so an object handed over twice is released twice.
void VORCleaner::ReleaseOnTransactionEnd(VORBaseUnknown* object) {
  if (object) State().pending.push_back({object, false});
}

VORTransaction::VORTransaction() { ++State().depth; }

VORTransaction::~VORTransaction() {
  if (--State().depth == 0) Flush();
}

bool VORTransaction::IsOpen() { return State().depth > 0; }

void VORTransaction::Flush() {
  CleanerState& state = State();
  if (state.depth > 0) return;
  // A release may hand further objects over; keep going until none is left.
  while (!state.pending.empty()) {
    // Swapped out first, because a Release may push to pending and invalidate the iterators of a
    // loop over it.
    std::vector<Pending> batch;
    batch.swap(state.pending);
    for (const Pending& p : batch) p.object->Release();
  }
}

int VORTransaction::PendingCount() { return static_cast<int>(State().pending.size()); }
