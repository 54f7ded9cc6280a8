/*
 * Logs the lines served from one file so that a record can be looked up later by its number. A
 * scope makes its log active and the first descriptor opened is bound to it. Lines then arrive
 * singly or through blocks filled beforehand, and both go into one ordered list that Find
 * searches.
 */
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
  // Zero marks a log without a file, so a second open within the scope changes nothing.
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
  // The first block is about 1 KiB: 16-byte entries start at 64, and needing a 65th makes room for
  // 128.
  const std::size_t grown = std::max({needed, capacity * 2, std::size_t{1024} / sizeof(T)});
  T* larger = static_cast<T*>(std::realloc(data, grown * sizeof(T)));
  if (!larger) throw std::bad_alloc();
  data = larger;
  capacity = grown;
}

}  // namespace

VORServedRecords::Block::~Block() {
  std::free(entries_);
  std::free(texts_);
}

void VORServedRecords::Block::Add(std::uint32_t index, std::string_view line) {
  const std::string_view kept = line.substr(0, Longest);
  Grow(entries_, entryCapacity_, count_ + 1);
  Grow(texts_, textCapacity_, textSize_ + kept.size());
  entries_[count_++] = {textSize_, index,
                        static_cast<std::uint32_t>(std::min<std::size_t>(line.size(), std::numeric_limits<std::uint32_t>::max()))};
  std::memcpy(texts_ + textSize_, kept.data(), kept.size());
  textSize_ += kept.size();
}

void VORServedRecords::Block::Clear() {
  count_ = 0;
  textSize_ = 0;
}

void VORServedRecords::Moved() {
  held_.clear();
  ownLast_ = false;
  count_ = 0;
  lineCount_ = 0;
}

void VORServedRecords::Served(std::string_view line) {
  ++lineCount_;
  if (lineCount_ == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
  if (line.empty() || line.front() == '#') return;
  if (!ownLast_) {
    held_.push_back({std::make_unique<Block>(), lineCount_, count_, 0});
    ownLast_ = true;
  }
  Held& last = held_.back();
  last.block->Add(static_cast<std::uint32_t>(lineCount_ - last.firstLine), line);
  ++last.served;
  ++count_;
}

void VORServedRecords::Served(std::unique_ptr<Block>& block, std::uint32_t index, bool record) {
  ++lineCount_;
  if (index == 0) {
    held_.push_back({block ? std::move(block) : std::make_unique<Block>(), lineCount_, count_, 0});
    ownLast_ = false;
  }
  // After a move in mid-block the list is empty until the next index 0; such lines are counted but
  // give no record.
  if (!record || held_.empty()) return;
  ++held_.back().served;
  ++count_;
}

bool VORServedRecords::Find(int number, Record& record) const {
  if (number < 1 || number > Count()) return false;
  const auto wanted = static_cast<std::size_t>(number - 1);
  // The last block whose first number is at most the wanted one.
  const auto after = std::upper_bound(held_.begin(), held_.end(), wanted,
                                      [](std::size_t n, const Held& held) { return n < held.firstNumber; });
  // The first block numbers from 0, so there is one to step back to. Blocks without records share
  // their first number with the next, and the search lands on the last of these.
  const Held& held = *(after - 1);
  const std::size_t at = wanted - held.firstNumber;
  const Block& block = *held.block;
  // A block gathered ahead can hold more records than have been served.
  if (at >= held.served || at >= block.count_) return false;
  const Block::Entry& entry = block.entries_[at];
  const std::size_t end = at + 1 < block.count_ ? block.entries_[at + 1].start : block.textSize_;
  record.number = number;
  record.line = held.firstLine + static_cast<int>(entry.index);
  record.text.assign(block.texts_ + entry.start, end - entry.start);
  record.length = entry.length;
  return true;
}
