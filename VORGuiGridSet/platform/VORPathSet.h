// VORPathSet: paths to objects, in the order they were added, with observers of its changes.
// The editor's selected set (VORCSO) and highlighted set (VORHSO) are two of them.
#pragma once

#include "VORExport.h"
#include "VORHandle.h"
#include "VORPathElement.h"

#include <functional>
#include <utility>
#include <vector>

class VORHostAPI VORPathSet {
public:
  using Observer = std::function<void()>;

  VORPathSet() = default;
  virtual ~VORPathSet();
  VORPathSet(const VORPathSet&) = delete;
  VORPathSet& operator=(const VORPathSet&) = delete;

  // Adds a path (one more reference to it); a path already held is not added twice.
  void AddElement(VORPathElement* path);
  // Removes a path; false when it was not held.
  bool RemoveElement(VORPathElement* path);
  // Empties the set; notify 1 tells the observer, 0 does it silently.
  void Empty(int notify = 1);

  int GetSize() const { return static_cast<int>(elements_.size()); }
  bool IsEmpty() const { return elements_.empty(); }
  // The path at position, from 1; null outside the set.
  VORPathElement* Get(int position) const;
  bool Contains(VORPathElement* path) const;

  // Called after every change (except a silent Empty).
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
