#include "services/VORServedRecords.h"

#include <algorithm>
#include <limits>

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

void VORServedRecords::Moved() {
  lines_.clear();
  starts_.clear();
  lengths_.clear();
  texts_.clear();
  lineCount_ = 0;
}

void VORServedRecords::Served(std::string_view line) {
  ++lineCount_;
  if (lineCount_ == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
  if (line.empty() || line.front() == '#') return;
  lines_.push_back(static_cast<std::uint32_t>(lineCount_));
  starts_.push_back(texts_.size());
  lengths_.push_back(static_cast<std::uint32_t>(std::min<std::size_t>(line.size(), std::numeric_limits<std::uint32_t>::max())));
  texts_.append(line.substr(0, Longest));
}

bool VORServedRecords::Find(int number, Record& record) const {
  if (number < 1 || number > Count()) return false;
  const auto index = static_cast<std::size_t>(number - 1);
  const std::size_t end = index + 1 < starts_.size() ? starts_[index + 1] : texts_.size();
  record.number = number;
  record.line = static_cast<int>(lines_[index]);
  record.text = texts_.substr(starts_[index], end - starts_[index]);
  record.length = lengths_[index];
  return true;
}
