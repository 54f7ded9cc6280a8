/*
 * Derives from a table's sorted positions what it doesn't store: side numbers, pattern names and
 * the list of faces in each subset. Names go through otherNames first and are otherwise spelled
 * from the subset's prefix, the side and the number, so SetSides must have run on the current
 * positions before names are read, written or compared. ParsePattern and FaceAtSideNumber go the
 * other way, from a text to an index. The subset lists are built at the first request and kept
 * until invalidated. The destructor and DropParkedObjects unlink the objects handed out.
 */
#include "features/VORGridFaceTable.h"

#include "features/VORGridFaceObject.h"
#include "features/VORGridSubsetObject.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

namespace {
// The separator between a prefix and a face's number: ".-" before the origin, "." elsewhere.
std::string_view Separator(bool beforeOrigin) { return beforeOrigin ? ".-" : "."; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

VORGridFaceTable::~VORGridFaceTable() {
  for (VORGridFaceObject*& face : faceObjects) {
    // The slot is emptied and the object told to forget the table before any delete, so neither
    // side points at the other while the object is destroyed.
    VORGridFaceObject* alive = std::exchange(face, nullptr);
    if (!alive) continue;
    alive->ForgetTable();
    // A held object outlives the table and is left to its holders; a parked one has nobody else to
    // destroy it.
    if (alive->IsParked()) delete alive;
  }
  for (VORGridSubsetObject*& subset : subsetObjects) {
    VORGridSubsetObject* alive = std::exchange(subset, nullptr);
    if (!alive) continue;
    alive->ForgetTable();
    if (alive->IsParked()) delete alive;
  }
}

namespace {
// Held objects keep both their slot and their link to the table. The list is never shortened, so a
// slot's place still matches its index.
template <class Object>
void DropParked(std::vector<Object*>& objects) {
  for (Object*& object : objects) {
    if (!object || !object->IsParked()) continue;
    Object* parked = std::exchange(object, nullptr);
    parked->ForgetTable();
    delete parked;
  }
}
}  // namespace

void VORGridFaceTable::DropParkedObjects() {
  DropParked(faceObjects);
  DropParked(subsetObjects);
}

std::size_t VORGridFaceTable::ApproximateBytes() const {
  std::size_t bytes = sizeof(*this) + positions.capacity() * sizeof(double) +
                      subsetOf.capacity() * sizeof(std::uint32_t) + prefixes.capacity() * sizeof(std::string) +
                      faceObjects.capacity() * sizeof(void*);
  // A node per other name, and its text when longer than what the string holds inside.
  constexpr std::size_t inside = 15;
  // An estimate per node: a name of capacity 30 adds 64 + 31 = 95 bytes, one of capacity 15 adds
  // 64.
  for (const auto& [index, name] : otherNames)
    bytes += 64 + (name.capacity() > inside ? name.capacity() + 1 : 0);
  return bytes;
}

std::string VORGridFaceTable::PatternName(std::size_t index) const {
  // Sized for the longest possible number, then cut back to the end that WritePatternName returns.
  std::string name(prefixes[subsetOf[index]].size() + PatternRoom, '\0');
  name.resize(static_cast<std::size_t>(WritePatternName(index, name.data()) - name.data()));
  return name;
}

// Writes no terminating null; the caller takes the length from the returned end.
char* VORGridFaceTable::WritePatternName(std::size_t index, char* at) const {
  const std::string& prefix = prefixes[subsetOf[index]];
  const std::string_view separator = Separator(index < before);
  std::memcpy(at, prefix.data(), prefix.size());
  at += prefix.size();
  std::memcpy(at, separator.data(), separator.size());
  at += separator.size();
  // At least 20 characters remain after the separator, enough for any 64-bit number, so the
  // conversion can't run out of room.
  return std::to_chars(at, at + PatternRoom - separator.size(), SideNumber(index)).ptr;
}

std::string VORGridFaceTable::Name(std::size_t index) const {
  // Spares a hash lookup per face in the common case where all faces bear their pattern names.
  if (!otherNames.empty()) {
    auto other = otherNames.find(static_cast<std::uint32_t>(index));
    if (other != otherNames.end()) return other->second;
  }
  return PatternName(index);
}

std::vector<std::string> VORGridFaceTable::Names() const {
  std::vector<std::string> all;
  all.reserve(Size());
  for (std::size_t k = 0; k < Size(); ++k) all.push_back(Name(k));
  return all;
}

bool VORGridFaceTable::IsPatternName(std::size_t index, std::string_view name) const {
  char digits[24];
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, SideNumber(index));
  (void)error;
  const std::string_view prefix = prefixes[subsetOf[index]];
  const std::string_view separator = Separator(index < before);
  const std::string_view number(digits, static_cast<std::size_t>(end - digits));
  // The size test must come first: it keeps the substr calls below within the name.
  return name.size() == prefix.size() + separator.size() + number.size() &&
         SameText(name.substr(0, prefix.size()), prefix) && SameText(name.substr(prefix.size(), separator.size()), separator) &&
         SameText(name.substr(name.size() - number.size()), number);
}

void VORGridFaceTable::SetName(std::size_t index, const std::string& name) {
  const auto key = static_cast<std::uint32_t>(index);
  // A pattern name is erased rather than stored, which keeps otherNames to the exceptions
  // FollowsPattern relies on.
  if (IsPatternName(index, name))
    otherNames.erase(key);
  else
    otherNames[key] = name;
}

void VORGridFaceTable::SetSides() {
  // Needs ascending positions. For -2, -1, 0, 3 it gives before = 2 with an origin face at index
  // 2, leaving one face after it.
  before = static_cast<std::size_t>(std::lower_bound(positions.begin(), positions.end(), 0.0) - positions.begin());
  hasOriginFace = before < Size() && positions[before] == 0.0;
}

bool VORGridFaceTable::ParsePattern(std::string_view name, PatternParts& parts) {
  // Read from the end, because a prefix may itself hold dots and digits: "A.1.-12" gives prefix
  // "A.1", before the origin, number 12.
  std::size_t digitsAt = name.size();
  while (digitsAt > 0 && IsDigit(name[digitsAt - 1])) --digitsAt;
  const std::string_view digits = name.substr(digitsAt);
  if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return false;
  const bool beforeOrigin = digitsAt >= 2 && name[digitsAt - 1] == '-' && name[digitsAt - 2] == '.';
  const std::size_t separator = beforeOrigin ? 2 : 1;
  if (!beforeOrigin && (digitsAt == 0 || name[digitsAt - 1] != '.')) return false;
  if (digitsAt <= separator) return false;  // no prefix
  std::size_t number = 0;
  // Fails on a number too large for size_t.
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || (beforeOrigin && number == 0)) return false;
  // The prefix is a view into name, so it lasts only as long as the caller's text. parts is
  // untouched when parsing fails.
  parts.prefix = name.substr(0, digitsAt - separator);
  parts.before = beforeOrigin;
  parts.number = number;
  return true;
}

std::optional<std::size_t> VORGridFaceTable::FaceAtSideNumber(bool beforeOrigin, std::size_t number) const {
  if (beforeOrigin) {
    // Number 0 would otherwise give index before, which isn't on this side.
    if (number == 0 || number > before) return std::nullopt;
    return before - number;
  }
  if (number == 0) {
    if (!hasOriginFace) return std::nullopt;
    return before;
  }
  if (number > After()) return std::nullopt;
  return FirstAfter() + number - 1;
}

std::uint64_t VORGridFaceTable::NextGeneration() {
  // Starts at 1, so the 0 of a table not yet numbered is never given out.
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
  // Counts go one slot up so that the sums below turn into start offsets: subsets 0, 1, 0 count as
  // 0, 2, 1 and sum to 0, 2, 3, giving the face list 0, 2, 1. Every subset number must be below
  // prefixes.size().
  for (std::uint32_t subset : subsetOf) ++subsetStart_[subset + 1];
  for (std::size_t s = 1; s < subsetStart_.size(); ++s) subsetStart_[s] += subsetStart_[s - 1];
  subsetFaces_.assign(subsetOf.size(), 0);
  std::vector<std::size_t> next(subsetStart_.begin(), subsetStart_.end() - 1);
  for (std::size_t face = 0; face < subsetOf.size(); ++face)
    subsetFaces_[next[subsetOf[face]]++] = static_cast<std::uint32_t>(face);
  subsetIndexValid_ = true;
}
