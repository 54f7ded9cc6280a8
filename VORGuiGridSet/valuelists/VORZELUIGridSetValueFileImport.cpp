#include "valuelists/VORZELUIGridSetValueFileImport.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// One readable record: its position, its record number and where its name waits.
struct Entry {
  double value;
  std::uint32_t record;
  std::uint32_t name;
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

VORStatus Fail(VORRawColldouble& values, VORListValVORUnicodeString& names) {
  values.RemoveAll();
  names.RemoveAll();
  return VOR_E_FAIL;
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

  std::vector<Entry> entries;
  std::vector<VORUnicodeString> pendingNames;
  std::vector<Warning> warnings;
  int failedRecord = 0;  // the record whose reading failed, 0 when none did

  VORListValVORUnicodeString fields;
  for (int record = 1;; ++record) {
    if (VORFailed(reader.ReadRecord(fields))) {
      failedRecord = record;
      break;
    }
    if (fields.Size() == 2) {
      double value = 0.0;
      if (fields[1].ConvertToNum(&value, "%le") == 0) {
        warnings.push_back({record, Problem::NotANumber});
      } else {
        entries.push_back({value, static_cast<std::uint32_t>(record), static_cast<std::uint32_t>(pendingNames.size())});
        pendingNames.push_back(std::move(fields[2]));
      }
    } else if (fields.Size() != 0) {
      warnings.push_back({record, Problem::FieldCount});
    }
    if (reader.IsEof()) break;
  }

  // Equal positions (0 and -0 included) end up side by side in record order; all but the first
  // of each run are duplicates. A file written in ascending order needs no sort at all.
  const auto before = [](const Entry& a, const Entry& b) {
    return a.value < b.value || (!(b.value < a.value) && a.record < b.record);
  };
  const bool strictlyAscending =
      std::adjacent_find(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return !(a.value < b.value); }) == entries.end();
  if (!strictlyAscending) {
    std::sort(entries.begin(), entries.end(), before);
    const std::size_t firstDuplicate = warnings.size();
    for (std::size_t i = 1; i < entries.size(); ++i) {
      // Compare with the kept entry of the run: every member of a run of equals is equal to it.
      if (entries[i].value == entries[i - 1].value) {
        warnings.push_back({static_cast<int>(entries[i].record), Problem::Duplicate});
        entries[i].record = 0;  // marks the duplicate; real records start at 1
      }
    }
    if (warnings.size() != firstDuplicate)
      std::sort(warnings.begin(), warnings.end(), [](const Warning& a, const Warning& b) { return a.record < b.record; });
  }

  for (const Warning& warning : warnings) {
    if (!messages.AskGoOn(KeyOf(warning.problem), warning.record)) {
      messages.ShowInfo("ImportInfoMsg.UserAbort");
      return Fail(values, names);
    }
  }
  if (failedRecord != 0) {
    messages.ShowError("ImportErrMsg.2", failedRecord);
    return Fail(values, names);
  }

  values.Reserve(static_cast<int>(entries.size()));
  names.Reserve(static_cast<int>(entries.size()));
  for (const Entry& entry : entries) {
    if (entry.record == 0) continue;
    values.Append(entry.value);
    names.Append(std::move(pendingNames[entry.name]));
  }
  return VOR_S_OK;
}
