/*
 * Keeps an ordered set of path elements, compared by address, and calls its observers after each
 * real change. Adding a duplicate, removing an absent element or emptying an empty set notifies
 * nobody.
 */
#include "VORHSO.h"

#include <algorithm>

VORHSO::~VORHSO() = default;

void VORHSO::AddElement(VORPathElement* path) {
  if (!path || Contains(path)) return;
  elements_.emplace_back(path);
  Notify();
}

bool VORHSO::RemoveElement(VORPathElement* path) {
  auto found = std::find_if(elements_.begin(), elements_.end(), [path](const auto& e) { return e.get() == path; });
  if (found == elements_.end()) return false;
  elements_.erase(found);
  Notify();
  return true;
}

void VORHSO::Empty() {
  if (elements_.empty()) return;
  elements_.clear();
  Notify();
}

VORPathElement* VORHSO::Get(int position) const {
  // Positions count from 1: with two elements, 1 and 2 map to indexes 0 and 1, while 0 and 3 give
  // null.
  if (position < 1 || position > GetSize()) return nullptr;
  return elements_[static_cast<size_t>(position - 1)].get();
}

bool VORHSO::Contains(VORPathElement* path) const {
  return path && std::any_of(elements_.begin(), elements_.end(), [path](const auto& e) { return e.get() == path; });
}

int VORHSO::AddObserver(Observer observer) {
  if (!observer) return 0;
  observers_.emplace_back(nextObserver_, std::move(observer));
  return nextObserver_++;
}

void VORHSO::RemoveObserver(int identifier) {
  std::erase_if(observers_, [identifier](const auto& entry) { return entry.first == identifier; });
}

void VORHSO::Notify() {
  if (observer_) observer_();
  // Walks a copy, because an observer may add or remove observers while it runs and so invalidate
  // iterators into the member.
  const auto observers = observers_;
  for (const auto& entry : observers) entry.second();
}
