#include "VORCleaner.h"

#include "VORBaseUnknown.h"
#include "runtime/VORTransaction.h"

#include <vector>

namespace {
struct CleanerState {
  int depth = 0;
  std::vector<VORBaseUnknown*> pending;
};
CleanerState& State() {
  static auto* state = new CleanerState();
  return *state;
}
}  // namespace

void VORCleaner::DeleteOnTransactionEnd(VORBaseUnknown* object) {
  if (!object) return;
  auto& pending = State().pending;
  for (VORBaseUnknown* p : pending)
    if (p == object) return;  // handed over twice: released once
  pending.push_back(object);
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
    std::vector<VORBaseUnknown*> batch;
    batch.swap(state.pending);
    for (VORBaseUnknown* object : batch) object->Release();
  }
}

int VORTransaction::PendingCount() { return static_cast<int>(State().pending.size()); }
