/*
 * Keeps one process-wide list of live manipulators and tells observers when one is added, changed
 * or removed. Manipulators add and remove themselves; the list holds plain pointers and owns none
 * of them. Each entry has one of its two pointers set, and its methods pass the call to that one.
 * The list is updated before the event goes out, so observers see the new state.
 */
#include "zelui/VORManipulatorRegistry.h"

#include "VORAuiBasicHandle.h"
#include "VORSurfacicManipulator.h"

#include <algorithm>

namespace {
struct RegistryState {
  std::vector<VORManipulatorRegistry::Entry> entries;
  VORCallbackManager events;
};
RegistryState& State() {
  // Never deleted, so a manipulator destroyed late at exit can still remove itself.
  static auto* state = new RegistryState();
  return *state;
}
const VORManipulatorRep& NoRep() {
  static const VORManipulatorRep rep;
  return rep;
}
}  // namespace

VORCommand* VORManipulatorRegistry::Entry::Manipulator() const {
  // Both families are answered as VORCommand*, the common type used to compare entries and to fill
  // the event data.
  if (handle) return handle;
  return surfacic;
}

const VORManipulatorRep& VORManipulatorRegistry::Entry::Rep() const {
  if (handle) return handle->GetRep();
  if (surfacic) return surfacic->GetRep();
  return NoRep();
}

bool VORManipulatorRegistry::Entry::Click() const {
  if (handle) return handle->Click();
  if (surfacic) return surfacic->Click();
  return false;
}

// Answers a copy, so a caller can click entries while the registry changes. Its pointers are not
// kept alive: an entry may have been destroyed since the copy was made.
std::vector<VORManipulatorRegistry::Entry> VORManipulatorRegistry::Live() { return State().entries; }

std::vector<VORManipulatorRegistry::Entry> VORManipulatorRegistry::OwnedBy(const VORCommand* father) {
  std::vector<Entry> owned;
  for (const Entry& entry : State().entries)
    if (entry.Manipulator()->GetFather() == father) owned.push_back(entry);
  return owned;
}

VORCallbackManager& VORManipulatorRegistry::Events() { return State().events; }

void VORManipulatorRegistry::Add(VORAuiBasicHandle* handle) {
  if (!handle) return;
  State().entries.push_back(Entry{handle, nullptr});
  // Sent from the handle's base constructor, so the derived part does not exist yet; observers
  // should keep the pointer and wait to use derived behaviour.
  State().events.DispatchCallbacks(AddedEvent, static_cast<VORCommand*>(handle));
}

void VORManipulatorRegistry::Add(VORSurfacicManipulator* manipulator) {
  if (!manipulator) return;
  State().entries.push_back(Entry{nullptr, manipulator});
  State().events.DispatchCallbacks(AddedEvent, static_cast<VORCommand*>(manipulator));
}

void VORManipulatorRegistry::Remove(VORCommand* manipulator) {
  auto& entries = State().entries;
  auto it = std::find_if(entries.begin(), entries.end(),
                         [manipulator](const Entry& entry) { return entry.Manipulator() == manipulator; });
  if (it == entries.end()) return;
  // Erased before the event, so a repeated Remove finds nothing and the event is sent once.
  entries.erase(it);
  State().events.DispatchCallbacks(RemovedEvent, manipulator);
}

void VORManipulatorRegistry::NotifyChanged(VORCommand* manipulator) {
  auto& entries = State().entries;
  bool live = std::any_of(entries.begin(), entries.end(),
                          [manipulator](const Entry& entry) { return entry.Manipulator() == manipulator; });
  // A manipulator that has already left the registry, for example while waiting for its
  // destruction, causes no more change events.
  if (live) State().events.DispatchCallbacks(ChangedEvent, manipulator);
}
