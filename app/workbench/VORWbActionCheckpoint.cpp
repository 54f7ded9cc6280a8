#include "VORWbActionCheckpoint.h"

#include "commands/VORCommandEngine.h"
#include "runtime/VORTransaction.h"

#include <utility>

namespace {
std::vector<std::pair<int, VORWbActionCheckpoint::Keeper>>& Keepers() {
  static auto* keepers = new std::vector<std::pair<int, VORWbActionCheckpoint::Keeper>>();
  return *keepers;
}
}  // namespace

int VORWbActionCheckpoint::AddKeeper(Keeper keeper) {
  static int next = 1;
  Keepers().emplace_back(next, std::move(keeper));
  return next++;
}

void VORWbActionCheckpoint::RemoveKeeper(int identifier) {
  std::erase_if(Keepers(), [identifier](const auto& entry) { return entry.first == identifier; });
}

VORWbActionCheckpoint::VORWbActionCheckpoint() : document_(VORDocument::Current()) {
  if (document_) mark_ = document_->UndoLog().Here();
  if (VORCommandEngine* engine = VORCommandEngine::Current()) {
    running_ = engine->IsRunning();
    command_ = engine->GetCommand();
  }
  restorers_.reserve(Keepers().size());
  for (const auto& entry : Keepers())
    if (Restorer restorer = entry.second()) restorers_.push_back(std::move(restorer));
}

VORWbActionCheckpoint::Outcome VORWbActionCheckpoint::RollBack() {
  Outcome outcome;
  VORCommandEngine* engine = VORCommandEngine::Current();
  const bool wasRunning = engine && engine->IsRunning();
  if (VORDocument::Current() != document_.get()) {
    // Another document came (New, Open, a macro's new or open): the one of before is current
    // again. The change cancels a command that runs in the other one.
    VORDocument::SetCurrent(document_);
    outcome.undone = true;
  }
  VORUndoLog* log = document_ ? &document_->UndoLog() : nullptr;
  const bool changed = log && log->ChangedSince(mark_);
  if (engine && engine->IsRunning()) {
    const bool started = !running_ || engine->GetCommand() != command_;
    if (started || changed) engine->PressCancel();
  }
  outcome.commandCancelled = (running_ || wasRunning) && !(engine && engine->IsRunning());
  if (log && log->ChangedSince(mark_)) {
    log->ReturnTo(mark_);
    outcome.undone = true;
  }
  if (changed) outcome.undone = true;
  for (const Restorer& restorer : restorers_) restorer();
  // What the cancel handed to deferred deletion goes now, as at the end of an event.
  if (!VORTransaction::IsOpen()) VORTransaction::Flush();
  return outcome;
}
