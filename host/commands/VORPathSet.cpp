/*
 * Keeps path elements in insertion order, each address at most once, and reports changes to a
 * single observer_ and then to the registered list. Calls that leave the contents as they were
 * stay silent.
 */
#include "VORPathSet.h"

#include <algorithm>

VORPathSet::~VORPathSet() = default;

void VORPathSet::AddElement(VORPathElement* path) {
  if (!path || Contains(path)) return;
  elements_.emplace_back(path);
  Notify();
}

bool VORPathSet::RemoveElement(VORPathElement* path) {
  auto found = std::find_if(elements_.begin(), elements_.end(), [path](const auto& e) { return e.get() == path; });
  if (found == elements_.end()) return false;
  elements_.erase(found);
  Notify();
  return true;
}

void VORPathSet::Empty(int notify) {
  if (elements_.empty()) return;
  elements_.clear();
  // With notify 0 the set is cleared silently, so whatever observers derived from the old contents
  // stays as it was until the next notified change.
  if (notify) Notify();
}

VORPathElement* VORPathSet::Get(int position) const {
  if (position < 1 || position > GetSize()) return nullptr;
  return elements_[static_cast<size_t>(position - 1)].get();
}

bool VORPathSet::Contains(VORPathElement* path) const {
  return path && std::any_of(elements_.begin(), elements_.end(), [path](const auto& e) { return e.get() == path; });
}

int VORPathSet::AddObserver(Observer observer) {
  // An empty observer is never stored, since Notify calls each entry without testing it.
  if (!observer) return 0;
  observers_.emplace_back(nextObserver_, std::move(observer));
  return nextObserver_++;
}

void VORPathSet::RemoveObserver(int identifier) {
  std::erase_if(observers_, [identifier](const auto& entry) { return entry.first == identifier; });
}

void VORPathSet::Notify() {
  if (observer_) observer_();
  // An observer removed during the round is still called in it, because the copy was taken
  // beforehand.
  const auto observers = observers_;
  for (const auto& entry : observers) entry.second();
}
