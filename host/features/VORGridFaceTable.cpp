/*
 * Ends the links between a table and the objects handed out for it, estimates the table's memory,
 * and lists the faces of each subset from an index built on first use. The index stays in use
 * until InvalidateSubsetIndex is called, so code that changes subsetOf must call it.
 */
#include "features/VORGridFaceTable.h"

#include "features/VORGridFaceObject.h"
#include "features/VORGridSubsetObject.h"

#include <utility>

VORGridFaceTable::~VORGridFaceTable() {
  for (VORGridFaceObject*& face : faceObjects) {
    VORGridFaceObject* alive = std::exchange(face, nullptr);
    if (!alive) continue;
    // Must come before the delete: the face's destructor then finds no table and does not reach
    // back into this one. A face still held lives on without its table.
    alive->ForgetTable();
    if (alive->IsParked()) delete alive;
  }
  for (VORGridSubsetObject* subset : subsetObjects)
    if (subset) subset->ForgetTable();
}

void VORGridFaceTable::DropParkedFaces() {
  for (VORGridFaceObject*& face : faceObjects) {
    if (!face || !face->IsParked()) continue;
    VORGridFaceObject* parked = std::exchange(face, nullptr);
    parked->ForgetTable();
    delete parked;
  }
}

std::size_t VORGridFaceTable::ApproximateBytes() const {
  std::size_t bytes = sizeof(*this) + positions.capacity() * sizeof(double) +
                      subsetOf.capacity() * sizeof(std::uint32_t) + names.capacity() * sizeof(std::string) +
                      prefixes.capacity() * sizeof(std::string) + faceObjects.capacity() * sizeof(void*);
  // A name longer than the text kept inside the string itself lives on the heap.
  constexpr std::size_t inside = 15;
  for (const std::string& name : names)
    if (name.capacity() > inside) bytes += name.capacity() + 1;
  return bytes;
}

std::uint64_t VORGridFaceTable::NextGeneration() {
  static std::uint64_t next = 1;
  return next++;
}

const std::uint32_t* VORGridFaceTable::SubsetFacesBegin(std::size_t subset) const {
  BuildSubsetIndex();
  return subsetFaces_.data() + subsetStart_[subset];
}

const std::uint32_t* VORGridFaceTable::SubsetFacesEnd(std::size_t subset) const {
  BuildSubsetIndex();
  return subsetFaces_.data() + subsetStart_[subset + 1];
}

void VORGridFaceTable::BuildSubsetIndex() const {
  if (subsetIndexValid_) return;
  // A counting sort by subset keeps each subset's faces in position order.
  subsetStart_.assign(prefixes.size() + 1, 0);
  // Counts go one place to the right, so that the running sum turns them into starts. With two
  // subsets, subsetOf {0, 1, 0, 1} gives counts {0, 2, 2}, starts {0, 2, 4} and faces {0, 2, 1,
  // 3}; subset 1 is entries 2 and 3. The extra last start lets SubsetFacesEnd read subset + 1.
  for (std::uint32_t subset : subsetOf) ++subsetStart_[subset + 1];
  for (std::size_t s = 1; s < subsetStart_.size(); ++s) subsetStart_[s] += subsetStart_[s - 1];
  subsetFaces_.assign(subsetOf.size(), 0);
  std::vector<std::size_t> next(subsetStart_.begin(), subsetStart_.end() - 1);
  for (std::size_t face = 0; face < subsetOf.size(); ++face)
    subsetFaces_[next[subsetOf[face]]++] = static_cast<std::uint32_t>(face);
  subsetIndexValid_ = true;
}
