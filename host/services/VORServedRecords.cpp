#include "services/VORServedRecords.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace {

VORServedRecords* Active = nullptr;

}  // namespace

VORServedRecords::Scope::Scope() : records_(new VORServedRecords) { Active = records_; }

VORServedRecords::Scope::~Scope() {
  if (Active == records_) Active = nullptr;
  delete records_;
}

void VORServedRecords::Opened(std::uint32_t descriptor) {
  if (Active && Active->descriptor_ == 0) Active->descriptor_ = descriptor;
}

VORServedRecords* VORServedRecords::Of(std::uint32_t descriptor) {
  return Active && Active->descriptor_ == descriptor ? Active : nullptr;
}

namespace {

// Makes room for needed items in a block grown by realloc, doubling it.
template <class T>
void Grow(T*& data, std::size_t& capacity, std::size_t needed) {
  if (needed <= capacity) return;
  const std::size_t grown = std::max({needed, capacity * 2, std::size_t{4096} / sizeof(T)});
  T* larger = static_cast<T*>(std::realloc(data, grown * sizeof(T)));
  if (!larger) throw std::bad_alloc();
  data = larger;
  capacity = grown;
}

}  // namespace

VORServedRecords::~VORServedRecords() {
  std::free(entries_);
  std::free(texts_);
}

void VORServedRecords::Moved() {
  count_ = 0;
  textSize_ = 0;
  lineCount_ = 0;
}

void VORServedRecords::Served(std::string_view line) {
  ++lineCount_;
  if (lineCount_ == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
  if (line.empty() || line.front() == '#') return;
  const std::string_view kept = line.substr(0, Longest);
  Grow(entries_, entryCapacity_, count_ + 1);
  Grow(texts_, textCapacity_, textSize_ + kept.size());
  entries_[count_++] = {textSize_, static_cast<std::uint32_t>(lineCount_),
                        static_cast<std::uint32_t>(std::min<std::size_t>(line.size(), std::numeric_limits<std::uint32_t>::max()))};
  std::memcpy(texts_ + textSize_, kept.data(), kept.size());
  textSize_ += kept.size();
}

bool VORServedRecords::Find(int number, Record& record) const {
  if (number < 1 || number > Count()) return false;
  const auto index = static_cast<std::size_t>(number - 1);
  const std::size_t end = index + 1 < count_ ? entries_[index + 1].start : textSize_;
  record.number = number;
  record.line = static_cast<int>(entries_[index].line);
  record.text.assign(texts_ + entries_[index].start, end - entries_[index].start);
  record.length = entries_[index].length;
  return true;
}
