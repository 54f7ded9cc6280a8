#include "valuelists/VORZELUIGridSetValueFileImport.h"

#include "VORIKvxMagnitude.h"
#include "VORIKvxUnit.h"
#include "VORParmDictionary.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// One readable record, in record order. Its name lies in the name bytes at nameStart, after its
// length (4 bytes), so that a record carries all it needs in 16 bytes while it is sorted.
struct Record {
  double value;
  std::uint32_t number;
  std::uint32_t nameStart;
};

// A growing array of plain values kept in one block that grows with realloc: a large block grows
// in place in the address space, without copying and without touching its pages again, which
// matters for files of millions of records.
template <class T>
class PlainArray {
public:
  PlainArray() = default;
  PlainArray(const PlainArray&) = delete;
  PlainArray& operator=(const PlainArray&) = delete;
  ~PlainArray() { std::free(data_); }

  void push_back(const T& value) {
    if (size_ == capacity_) Grow(size_ + 1);
    data_[size_++] = value;
  }
  void append(const T* values, std::size_t count) {
    if (size_ + count > capacity_) Grow(size_ + count);
    if (count) std::memcpy(data_ + size_, values, count * sizeof(T));
    size_ += count;
  }
  void resize(std::size_t size) {
    if (size > capacity_) Grow(size);
    size_ = size;
  }
  void swap(PlainArray& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
  }
  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }
  std::size_t size() const { return size_; }
  const T* data() const { return data_; }

private:
  static_assert(std::is_trivially_copyable_v<T>);
  void Grow(std::size_t needed) {
    std::size_t capacity = std::max<std::size_t>({needed, capacity_ * 2, 4096 / sizeof(T)});
    T* grown = static_cast<T*>(std::realloc(data_, capacity * sizeof(T)));
    if (!grown) throw std::bad_alloc();
    data_ = grown;
    capacity_ = capacity;
  }

  T* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

enum class Problem : std::uint8_t { FieldCount, NotANumber, Duplicate };

struct Warning {
  int record;
  Problem problem;
};

const char* KeyOf(Problem problem) {
  switch (problem) {
    case Problem::FieldCount: return "ImportWarningMsg.1";
    case Problem::NotANumber: return "ImportWarningMsg.2";
    case Problem::Duplicate: return "ImportWarningMsg.3";
  }
  return "";
}

// A key whose unsigned order is the order of the doubles; 0 and -0 get the same key.
std::uint64_t OrderKey(double value) {
  if (value == 0.0) value = 0.0;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  return (bits & 0x8000000000000000ull) ? ~bits : bits | 0x8000000000000000ull;
}

// Stable least-significant-digit radix sort by value: records with equal values keep their record
// order. A digit that is the same for all negative values and the same for all positive ones
// cannot change the order of records whose higher digits are equal (they have one sign), so its
// pass is left out: the low mantissa bits of values with few decimals, the exponent bits of
// values of one range. Large files take 16 bits a pass, small ones 11 (smaller count tables).
template <int Bits>
void SortByValueWith(PlainArray<Record>& records) {
  constexpr std::size_t Buckets = std::size_t{1} << Bits;
  constexpr int Passes = (64 + Bits - 1) / Bits;
  std::vector<std::array<std::uint32_t, Buckets>> counts(Passes);
  // Per sign: the bits that all keys have, and the bits that some key has.
  std::uint64_t all[2] = {~0ull, ~0ull};
  std::uint64_t some[2] = {0, 0};
  bool present[2] = {false, false};
  for (const Record& record : records) {
    const std::uint64_t key = OrderKey(record.value);
    const int sign = static_cast<int>(key >> 63);
    all[sign] &= key;
    some[sign] |= key;
    present[sign] = true;
    for (int pass = 0; pass < Passes; ++pass)
      ++counts[static_cast<std::size_t>(pass)][(key >> (pass * Bits)) & (Buckets - 1)];
  }
  std::uint64_t varying = (present[0] ? all[0] ^ some[0] : 0) | (present[1] ? all[1] ^ some[1] : 0);
  // The digit of the sign itself orders the two signs whenever both occur.
  if (present[0] && present[1]) varying |= 1ull << 63;
  PlainArray<Record> scratch;
  for (int pass = 0; pass < Passes; ++pass) {
    const int shift = pass * Bits;
    if (((varying >> shift) & (Buckets - 1)) == 0) continue;
    std::array<std::uint32_t, Buckets>& at = counts[static_cast<std::size_t>(pass)];
    std::uint32_t total = 0;
    for (std::uint32_t& count : at) total += std::exchange(count, total);
    scratch.resize(records.size());
    for (const Record& record : records) scratch[at[(OrderKey(record.value) >> shift) & (Buckets - 1)]++] = record;
    records.swap(scratch);
  }
}

void SortByValue(PlainArray<Record>& records) {
  if (records.size() >= 100000)
    SortByValueWith<16>(records);
  else
    SortByValueWith<11>(records);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the number that the formatted input reads from text ends: white space, a sign, digits
// with an optional point, an optional exponent.
std::size_t NumberEnd(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && IsSpace(text[i])) ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  while (i < n && IsDigit(text[i])) ++i;
  if (i < n && text[i] == '.') ++i;
  while (i < n && IsDigit(text[i])) ++i;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < n && IsDigit(text[j])) {
      while (j < n && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

// The length units of the host, asked once per import and only for a position that carries a
// symbol: millimetres in one of them, by symbol.
class UnitFactors {
public:
  // False when symbol is no length unit of the host.
  bool MillimetresPer(std::string_view symbol, double& factor) {
    if (!asked_) {
      asked_ = true;
      magnitude_ = VORParmDictionary::LengthType();
      if (magnitude_) model_ = magnitude_->GetModelUnit();
    }
    // The host looks symbols up as C texts: one holding a NUL byte would be cut short there.
    if (!magnitude_ || !model_ || symbol.find('\0') != std::string_view::npos) return false;
    const VORIKvxUnit_var unit = magnitude_->FindUnit(VORString(std::string(symbol)));
    if (!unit) return false;
    const VORString name = unit->GetSymbol();
    // The model unit's own symbol leaves the number as it is written, to the last digit.
    factor = name == model_->GetSymbol() ? 1.0 : unit->GetFactor() / model_->GetFactor();
    return std::isfinite(factor) && factor > 0.0;
  }

private:
  bool asked_ = false;
  VORIKvxMagnitude_var magnitude_;
  VORIKvxUnit_var model_;
};

// The position of a record in millimetres: a number, optionally followed by the symbol of a length
// unit of the host with blanks allowed around it ("12.5", "12.5mm", "2 m", "0.5in"). Any other text
// after the number makes the field no position.
bool ReadPosition(const VORUnicodeString& field, UnitFactors& units, double& millimetres) {
  double value = 0.0;
  if (field.ConvertToNum(&value, "%le") == 0) return false;
  std::string_view rest = std::string_view(field.str()).substr(NumberEnd(field.str()));
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
  if (rest.empty()) {
    millimetres = value;
    return true;
  }
  double factor = 1.0;
  if (!units.MillimetresPer(rest, factor)) return false;
  const double scaled = factor == 1.0 ? value : value * factor;
  if (!std::isfinite(scaled)) return false;
  millimetres = scaled;
  return true;
}

}  // namespace

VORStatus VORZELUIGridSetValueFileImport::Run(VORZELUIGridSetTextReader& reader, VORRawColldouble& values,
                                             VORListValVORUnicodeString& names, Messages& messages,
                                             std::size_t maximum) {
  try {
    return Import(reader, values, names, messages, maximum);
  } catch (const std::bad_alloc&) {
    // What the import had gathered is given back by now; the lists go too, so that a file too
    // large for the memory imports nothing rather than a part.
    values.RemoveAll();
    names.RemoveAll();
    messages.ShowError("ImportErrMsg.4", 0);
    return VOR_E_FAIL;
  }
}

VORStatus VORZELUIGridSetValueFileImport::Import(VORZELUIGridSetTextReader& reader, VORRawColldouble& values,
                                                VORListValVORUnicodeString& names, Messages& messages,
                                                std::size_t maximum) {
  values.RemoveAll();
  names.RemoveAll();
  if (!reader.IsOpen()) {
    messages.ShowError("ImportErrMsg.1", 0);
    return VOR_E_FAIL;
  }
  reader.Rewind();
  if (reader.IsEof()) return VOR_S_OK;

  PlainArray<Record> records;
  PlainArray<char> nameBytes;
  std::vector<Warning> warnings;
  int failedRecord = 0;  // the record whose reading failed, 0 when none did

  VORListValVORUnicodeString fields;
  UnitFactors units;
  for (int number = 1;; ++number) {
    if (VORFailed(reader.ReadRecord(fields))) {
      failedRecord = number;
      break;
    }
    if (fields.Size() == 2) {
      double value = 0.0;
      if (!ReadPosition(fields[1], units, value)) {
        warnings.push_back({number, Problem::NotANumber});
      } else {
        const std::string& name = fields[2].str();
        // Record offsets are 32-bit to keep records small; names beyond 4 GiB in all cannot be
        // kept and end the import as a read failure would, rather than be mixed up.
        if (nameBytes.size() + sizeof(std::uint32_t) + name.size() > UINT32_MAX) {
          failedRecord = number;
          break;
        }
        const auto length = static_cast<std::uint32_t>(name.size());
        records.push_back({value, static_cast<std::uint32_t>(number), static_cast<std::uint32_t>(nameBytes.size())});
        nameBytes.append(reinterpret_cast<const char*>(&length), sizeof length);
        nameBytes.append(name.data(), name.size());
      }
    } else if (fields.Size() != 0) {
      warnings.push_back({number, Problem::FieldCount});
    }
    if (reader.IsEof()) break;
  }
  const auto nameOf = [&](const Record& record) {
    std::uint32_t length = 0;
    std::memcpy(&length, nameBytes.data() + record.nameStart, sizeof length);
    return std::string_view(nameBytes.data() + record.nameStart + sizeof length, length);
  };

  // A file written in ascending order needs no sort. Otherwise equal values (0 and -0 included)
  // end up side by side in record order, and all but the first of each run are duplicates.
  const bool ascending =
      std::adjacent_find(records.begin(), records.end(),
                         [](const Record& a, const Record& b) { return !(a.value < b.value); }) == records.end();
  std::size_t duplicates = 0;
  if (!ascending) {
    SortByValue(records);
    const std::size_t readingWarnings = warnings.size();
    for (std::size_t i = 1; i < records.size(); ++i) {
      if (records[i].value != records[i - 1].value) continue;
      warnings.push_back({static_cast<int>(records[i].number), Problem::Duplicate});
      records[i].number = 0;  // real record numbers start at 1
      ++duplicates;
    }
    // The reading gave its warnings in record order; the duplicates join them in that order.
    if (warnings.size() != readingWarnings) {
      const auto byRecord = [](const Warning& a, const Warning& b) { return a.record < b.record; };
      std::sort(warnings.begin() + static_cast<std::ptrdiff_t>(readingWarnings), warnings.end(), byRecord);
      std::inplace_merge(warnings.begin(), warnings.begin() + static_cast<std::ptrdiff_t>(readingWarnings),
                         warnings.end(), byRecord);
    }
  }

  const auto fail = [&] {
    values.RemoveAll();
    names.RemoveAll();
    return VOR_E_FAIL;
  };
  // More positions than a grid set may have: the file is refused as a whole, before any question
  // about its records, since no answer could make it fit.
  if (records.size() - duplicates > maximum) {
    messages.ShowError("ImportErrMsg.3", 0);
    return fail();
  }
  for (const Warning& warning : warnings) {
    if (!messages.AskGoOn(KeyOf(warning.problem), warning.record)) {
      messages.ShowInfo("ImportInfoMsg.UserAbort");
      return fail();
    }
  }
  if (failedRecord != 0) {
    messages.ShowError("ImportErrMsg.2", failedRecord);
    return fail();
  }

  values.Reserve(static_cast<int>(records.size()));
  names.Reserve(static_cast<int>(records.size()));
  // After a sort the names are read in no particular order; asking for them a little ahead
  // hides most of the wait for memory.
  constexpr std::size_t Ahead = 16;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i + Ahead < records.size()) __builtin_prefetch(nameBytes.data() + records[i + Ahead].nameStart);
    const Record& record = records[i];
    if (record.number == 0) continue;
    values.Append(record.value);
    names.Items().emplace_back(nameOf(record));
  }
  return VOR_S_OK;
}
