// The import of a file the host reads ahead on a pool of threads gives what it gives without:
// the same positions and names, the same questions with the same record numbers in the same
// order, the same errors, and the same records kept for the report, on one thread and on many and
// wherever the chunks are cut.
#include "valuelists/VORZELUIGridSetTextReader.h"
#include "valuelists/VORZELUIGridSetValueFileImport.h"

#include "VORHostStateGuard.h"
#include "TempFile.h"
#include "services/VORFileFaults.h"
#include "services/VORReadAhead.h"
#include "services/VORReadWatch.h"
#include "services/VORServedRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

class Log : public VORZELUIGridSetValueFileImport::Messages {
public:
  void ShowError(const char* key, int record) override { entries.push_back("error " + Entry(key, record)); }
  void ShowInfo(const char* key) override { entries.push_back(std::string("info ") + key); }
  bool AskGoOn(const char* key, int record) override {
    entries.push_back("warning " + Entry(key, record));
    return true;
  }
  std::vector<std::string> entries;

private:
  static std::string Entry(const char* key, int record) { return std::string(key) + "(" + std::to_string(record) + ")"; }
};

// All an import gives, the records the host kept while serving it included.
struct Outcome {
  VORStatus status = VOR_S_OK;
  std::vector<double> values;
  std::vector<std::string> names;
  std::vector<std::string> messages;
  std::vector<std::string> records;  // number, line, length and text of each kept record
  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << "status " << outcome.status << ", " << outcome.values.size() << " values, messages:";
  for (const std::string& message : outcome.messages) *out << " " << message;
  *out << ", " << outcome.records.size() << " records kept";
}

Outcome Import(const std::string& path) {
  Outcome outcome;
  const VORServedRecords::Scope served;
  VORZELUIGridSetTextReader reader('\t');
  EXPECT_EQ(reader.Open(path), VOR_S_OK);
  VORRawColldouble values;
  VORListValVORUnicodeString names;
  Log log;
  outcome.status = VORZELUIGridSetValueFileImport::Run(reader, values, names, log);
  outcome.values = values.Items();
  for (const VORUnicodeString& name : names) outcome.names.push_back(name.str());
  outcome.messages = log.entries;
  VORServedRecords::Record record;
  for (int number = 1; served.Records().Find(number, record); ++number)
    outcome.records.push_back(std::to_string(record.number) + ":" + std::to_string(record.line) + ":" +
                              std::to_string(record.length) + ":" + record.text);
  return outcome;
}

const VORReadAhead::Tuning Off{1 << 16, INT64_MAX, 1};

const std::vector<VORReadAhead::Tuning> Tunings = {{1, 0, 1}, {64, 0, 1}, {1, 0, 4}, {7, 0, 4}, {64, 0, 4}, {4096, 0, 8}};
// For files of many blocks, where a chunk per line would only make the test slow.
const std::vector<VORReadAhead::Tuning> LargeTunings = {{100, 0, 1}, {100, 0, 4}, {4096, 0, 8}};

std::string Generated(int records) {
  std::string content = "# generated\r\n";
  for (int i = 0; i < records; ++i) {
    if (i % 97 == 13) content += "bad record\n";
    if (i % 89 == 5) content += "\n#\n";
    content += std::to_string((i * 7919) % 5000 - 2500) + "." + std::to_string(i % 4) + "\tP" + std::to_string(i) +
               (i % 2 ? "\r\n" : "\n");
  }
  return content;
}

struct FileCase {
  const char* title;
  std::string content;
};

std::vector<FileCase> AwkwardFiles() {
  const std::string filler = "10\tA\n11\tB\n12\tC\n13\tD\n14\tE\n15\tF\n16\tG\n17\tH\n";
  return {
      {"mixed line ends", "5\tA\r\n3\tB\n\r\n7\tC\r\r\n1\tD\r\n9\tE"},
      {"a byte-order mark, then a comment", "\xEF\xBB\xBF# levels\n2\tB\n1\tA\n"},
      {"a byte-order mark before a record", "\xEF\xBB\xBF" "2\tB\n1\tA\n"},
      {"skipped records at every place of a chunk", filler + "x\n" + filler + "1\t2\t3\n" + filler + "abc\tZ\n"},
      {"a duplicate across chunks", "5\tFirst\n" + filler + filler + "5.0\tSecond\n" + filler + "-0\tZ\n0\tY\n"},
      {"a long line across chunks and blocks", "3\tA\n1\t" + std::string(100000, 'n') + "\r\n2\tB\n#" +
                                                   std::string(70000, 'c') + "\n0\tC"},
      {"unreadable numbers", "abc\tX\n1e400\tY\nnan\tZ\n\tE\n4mmx\tW\n2 cm\tV\n12.5mm\tU\n"},
      {"empty lines and comments only", "\n\n# c\n\n\r\n#\n"},
      {"empty lines around records", "\n\n3\tC\n\n\n1\tA\n\n"},
      {"NUL bytes", std::string("4\tN\0M\n5\0\tX\n6\tY\0\n", 16)},
      {"a last line without its end", filler + "99\tLast"},
      {"a CR at the very end", "1\tA\n2\tB\r"},
      {"a generated file with skipped records and duplicates", Generated(3000)},
  };
}

// Each import of path under every tuning gives what it gives without read-ahead; arm sets up
// the faults or the watcher before each.
void ExpectSameEverywhere(const std::string& path, const std::string& title,
                          const std::vector<VORReadAhead::Tuning>& tunings, const std::function<void()>& arm = {},
                          bool sameRecordsKept = true) {
  VORReadAhead::SetTuning(Off);
  if (arm) arm();
  Outcome expected = Import(path);
  for (const VORReadAhead::Tuning& tuning : tunings) {
    VORReadAhead::SetTuning(tuning);
    if (arm) arm();
    Outcome outcome = Import(path);
    if (!sameRecordsKept) outcome.records = expected.records;
    EXPECT_EQ(outcome, expected) << title << ": chunks of " << tuning.chunkBytes << ", " << tuning.threads
                                 << " threads";
  }
}

TEST(ValueFileImportThreads, TheSameOutcomeOnOneThreadAndOnMany) {
  const VORHostStateGuard guard;  // the tuning, the watcher and the faults back as they were
  for (const FileCase& c : AwkwardFiles()) {
    TempFile file(c.content);
    ExpectSameEverywhere(file.Path(), c.title, Tunings);
  }
}

// A failing disk and the user's cancel strike at the same record. The memory running out imports
// nothing either way (reading ahead, it may strike before the records before it are served, so
// the records kept for the report may be fewer: the report has none to tell after that error).
TEST(ValueFileImportThreads, FailuresStrikeAtTheSameRecord) {
  const VORHostStateGuard guard;  // the tuning, the watcher and the faults back as they were
  TempFile file(Generated(12000));  // several reading blocks
  const std::string path = file.Path();
  for (std::int64_t at : {std::int64_t{0}, std::int64_t{30}, std::int64_t{65536}, std::int64_t{140001}}) {
    const std::string where = " at byte " + std::to_string(at);
    ExpectSameEverywhere(path, "read error" + where, LargeTunings, [&] {
      VORFileFaults::Clear();
      VORFileFaults::FailReadAt(path, at);
    });
    ExpectSameEverywhere(
        path, "out of memory" + where, LargeTunings,
        [&] {
          VORFileFaults::Clear();
          VORFileFaults::ExhaustMemoryAt(path, at);
        },
        false);
  }
  VORFileFaults::Clear();
  int reports = 0;
  VORReadWatch::Set([&](const std::string&, std::int64_t, std::int64_t) { return ++reports < 3; });
  ExpectSameEverywhere(path, "cancelled", LargeTunings, [&] { reports = 0; });
  VORReadAhead::SetTuning(Off);
  reports = 0;
  const Outcome cancelled = Import(path);
  EXPECT_EQ(cancelled.status, VOR_E_FAIL);
  ASSERT_FALSE(cancelled.messages.empty());
  EXPECT_EQ(cancelled.messages.back().rfind("error ImportErrMsg.2(", 0), 0u);
}

}  // namespace
