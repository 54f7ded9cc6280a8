// VORHSO: the highlighted set of objects of an editor (paths to them): what the 3D view and the
// tree show highlighted, for instance the pick an agent holds.
#pragma once

#include "VORExport.h"
#include "VORHandle.h"
#include "VORPathElement.h"

#include <functional>
#include <utility>
#include <vector>

class VORHostAPI VORHSO {
public:
  using Observer = std::function<void()>;

  VORHSO() = default;
  ~VORHSO();
  VORHSO(const VORHSO&) = delete;
  VORHSO& operator=(const VORHSO&) = delete;

  // Adds a path (one more reference to it); a path already held is not added twice.
  void AddElement(VORPathElement* path);
  // Removes a path; false when it was not held.
  bool RemoveElement(VORPathElement* path);
  void Empty();

  int GetSize() const { return static_cast<int>(elements_.size()); }
  // The path at position, from 1; null outside the set.
  VORPathElement* Get(int position) const;
  bool Contains(VORPathElement* path) const;

  // Called after every real change.
  void SetObserver(Observer observer) { observer_ = std::move(observer); }
  // Further observers, each with an identifier for RemoveObserver.
  int AddObserver(Observer observer);
  void RemoveObserver(int identifier);

private:
  void Notify();

  std::vector<VORHandle<VORPathElement>> elements_;
  Observer observer_;
  std::vector<std::pair<int, Observer>> observers_;
  int nextObserver_ = 1;
};
