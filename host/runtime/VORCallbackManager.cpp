/*
 * Keeps a publisher's list of event callbacks and runs the matching ones in order of subscription.
 * Entries are erased only while no dispatch is running; during one, a removal just marks them, and
 * the outermost dispatch sweeps them out at its end. A process-wide set of live publishers lets a
 * subscriber check that a publisher it remembers still exists before using it.
 */
#include "VORCallbackManager.h"

#include <algorithm>
#include <unordered_set>

namespace {
std::unordered_set<const VORCallbackManager*>& Live() {
  // Never freed, so that publishers destroyed by late static destructors can still erase
  // themselves.
  static auto* live = new std::unordered_set<const VORCallbackManager*>();
  return *live;
}
}  // namespace

VORCallbackManager::VORCallbackManager() { Live().insert(this); }
VORCallbackManager::~VORCallbackManager() { Live().erase(this); }

bool VORCallbackManager::IsAlive(const VORCallbackManager* publisher) { return Live().count(publisher) != 0; }

int VORCallbackManager::Subscribe(const void* subscriber, const char* event, Callback callback, VORCBArg clientData) {
  if (!event || !callback) return 0;
  int identifier = nextIdentifier_++;
  entries_.push_back({identifier, subscriber, event, std::move(callback), clientData, false});
  return identifier;
}

// The client data has to match as well; a null event stands for every event.
void VORCallbackManager::RemoveCallbacks(const void* subscriber, const char* event, VORCBArg clientData) {
  for (Entry& e : entries_)
    if (e.subscriber == subscriber && (!event || e.event == event) && e.clientData == clientData) e.removed = true;
  if (!dispatching_) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void VORCallbackManager::RemoveAllCallbacksOf(const void* subscriber) {
  for (Entry& e : entries_)
    if (e.subscriber == subscriber) e.removed = true;
  if (!dispatching_) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void VORCallbackManager::DispatchCallbacks(const char* event, void* eventData) {
  if (!event) return;
  ++dispatching_;
  // Callbacks added during the dispatch wait for the next one.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].removed || entries_[i].event != event) continue;
    // Run from a copy, since a callback may subscribe and the growing vector would then move this
    // entry.
    Callback callback = entries_[i].callback;
    callback(this, event, eventData, entries_[i].clientData);
  }
  if (--dispatching_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

int VORCallbackManager::CountCallbacks(const char* event) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [event](const Entry& e) {
    return !e.removed && (!event || e.event == event);
  }));
}
