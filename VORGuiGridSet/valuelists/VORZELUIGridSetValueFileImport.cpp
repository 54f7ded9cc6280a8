#include "valuelists/VORZELUIGridSetValueFileImport.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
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

// Stable least-significant-digit radix sort by value, 11 bits at a time: records with equal
// values keep their record order. Digits that every key shares (the sign and exponent of values
// of one range) cost one counting pass and no move.
void SortByValue(std::vector<Record>& records) {
  constexpr int Bits = 11;
  constexpr std::size_t Buckets = std::size_t{1} << Bits;
  std::vector<std::uint64_t> keys(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) keys[i] = OrderKey(records[i].value);
  std::vector<Record> scratch(records.size());
  std::vector<std::uint64_t> scratchKeys(records.size());
  for (int shift = 0; shift < 64; shift += Bits) {
    std::array<std::uint32_t, Buckets> counts{};
    for (std::uint64_t key : keys) ++counts[(key >> shift) & (Buckets - 1)];
    if (std::find(counts.begin(), counts.end(), records.size()) != counts.end()) continue;
    std::uint32_t total = 0;
    for (std::uint32_t& count : counts) total += std::exchange(count, total);
    for (std::size_t i = 0; i < records.size(); ++i) {
      const std::uint32_t to = counts[(keys[i] >> shift) & (Buckets - 1)]++;
      scratch[to] = records[i];
      scratchKeys[to] = keys[i];
    }
    records.swap(scratch);
    keys.swap(scratchKeys);
  }
}

}  // namespace

VORStatus VORZELUIGridSetValueFileImport::Run(VORZELUIGridSetTextReader& reader, VORRawColldouble& values,
                                             VORListValVORUnicodeString& names, Messages& messages) {
  values.RemoveAll();
  names.RemoveAll();
  if (!reader.IsOpen()) {
    messages.ShowError("ImportErrMsg.1", 0);
    return VOR_E_FAIL;
  }
  reader.Rewind();
  if (reader.IsEof()) return VOR_S_OK;

  std::vector<Record> records;
  std::string nameBytes;
  std::vector<Warning> warnings;
  int failedRecord = 0;  // the record whose reading failed, 0 when none did

  VORListValVORUnicodeString fields;
  for (int number = 1;; ++number) {
    if (VORFailed(reader.ReadRecord(fields))) {
      failedRecord = number;
      break;
    }
    if (fields.Size() == 2) {
      double value = 0.0;
      if (fields[1].ConvertToNum(&value, "%le") == 0) {
        warnings.push_back({number, Problem::NotANumber});
      } else {
        const std::string& name = fields[2].str();
        const auto length = static_cast<std::uint32_t>(name.size());
        records.push_back({value, static_cast<std::uint32_t>(number), static_cast<std::uint32_t>(nameBytes.size())});
        nameBytes.append(reinterpret_cast<const char*>(&length), sizeof length);
        nameBytes += name;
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
  if (!ascending) {
    SortByValue(records);
    const std::size_t readingWarnings = warnings.size();
    for (std::size_t i = 1; i < records.size(); ++i) {
      if (records[i].value != records[i - 1].value) continue;
      warnings.push_back({static_cast<int>(records[i].number), Problem::Duplicate});
      records[i].number = 0;  // real record numbers start at 1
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
  for (const Record& record : records) {
    if (record.number == 0) continue;
    values.Append(record.value);
    names.Append(VORUnicodeString(nameOf(record)));
  }
  return VOR_S_OK;
}
