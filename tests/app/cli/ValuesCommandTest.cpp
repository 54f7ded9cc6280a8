// gridset values FILE, run as a user runs it: positions and names on standard output, a line per
// skipped record and a summary on standard error, exit status 1 when the import failed.
#include "CliRunner.h"
#include "TempFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using ProgramRun = CliResult;

// gridset values with the blank-separated arguments.
ProgramRun Values(const std::string& arguments) {
  std::vector<std::string> words = {std::string(VOR_TEST_BINARY_DIR) + "/bin/gridset", "values"};
  std::istringstream split(arguments);
  for (std::string word; split >> word;) words.push_back(word);
  return RunCli(words);
}

const std::string Examples = std::string(VOR_TEST_SOURCE_DIR) + "/examples/values/";

TEST(ValuesCommand, PrintsTheSortedPositionsAndNamesAndASummary) {
  const ProgramRun run = Values(Examples + "deck.tsv");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "-1200\tTank\n0\tMain\n2400\tDeck1\n4800\tDeck2\n7350.5\tRoof\n");
  EXPECT_EQ(run.err, "gridset values: " + Examples + "deck.tsv: 5 records read, 5 values kept, 0 skipped\n");
}

TEST(ValuesCommand, SaysOfEachSkippedRecordItsNumberItsLineWhyAndItsText) {
  // The record numbers do not count the comment lines; the line numbers do, as an editor shows them.
  const std::string file = Examples + "with-warnings.tsv";
  for (const char* language : {"en", "keys"}) {
    SCOPED_TRACE(language);
    const ProgramRun run = Values(std::string("--lang ") + language + " " + file);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "7\tLeadingBlank\n10\tA\n12.5\tWithUnit\n100\tHundred\n");
    const std::string program = "gridset values: " + file;
    EXPECT_EQ(run.err,
              program + ":5: record 2 skipped: not two fields (a position, a TAB and a name): \"20\\tB\\tExtra\"\n" +
                  program + ":6: record 3 skipped: not two fields (a position, a TAB and a name): \"30\"\n" + program +
                  ":8: record 5 skipped: the position is not a number: \"abc\\tNotANumber\"\n" + program +
                  ":9: record 6 skipped: the same position as an earlier record: \"10.0\\tRepeatOfA\"\n" + program +
                  ": 8 records read, 4 values kept, 4 skipped\n");
  }
}

TEST(ValuesCommand, LineNumbersFollowBlankAndCommentLinesAndLongLinesAreCut) {
  const std::string longName(200, 'x');
  TempFile file("# head\n\n# more\n1\tA\n\n\n1\t" + longName + "\n\x01\tB");
  const ProgramRun run = Values(file.Path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "1\tA\n");
  const std::vector<std::string> lines = [&] {
    std::vector<std::string> all;
    std::stringstream text(run.err);
    for (std::string line; std::getline(text, line);) all.push_back(line);
    return all;
  }();
  ASSERT_EQ(lines.size(), 3u) << run.err;
  EXPECT_EQ(lines[0], "gridset values: " + file.Path() +
                          ":7: record 2 skipped: the same position as an earlier record: \"1\\t" +
                          longName.substr(0, 78) + "\"...");
  EXPECT_EQ(lines[1],
            "gridset values: " + file.Path() + ":8: record 3 skipped: the position is not a number: \"\\x01\\tB\"");
  EXPECT_EQ(lines[2], "gridset values: " + file.Path() + ": 3 records read, 1 value kept, 2 skipped");
}

// A byte-order mark an editor put at the start of the file is not part of the first line: the
// record after a comment on line 1 is on line 2, and a record on line 1 is shown without it.
TEST(ValuesCommand, AByteOrderMarkLeavesTheLinesAndTextsAsAnEditorShowsThem) {
  const struct {
    const char* content;
    const char* skipped;
  } cases[] = {{"\xEF\xBB\xBF# levels\nabc\tX\n1000\tA\n", ":2: record 1 skipped: the position is not a number: \"abc\\tX\""},
               {"\xEF\xBB\xBF" "abc\tX\n1000\tA\n", ":1: record 1 skipped: the position is not a number: \"abc\\tX\""}};
  for (const auto& c : cases) {
    TempFile file(c.content, ".tsv");
    const ProgramRun run = Values(file.Path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1000\tA\n");
    EXPECT_EQ(run.err, "gridset values: " + file.Path() + c.skipped + "\ngridset values: " + file.Path() +
                           ": 2 records read, 1 value kept, 1 skipped\n");
  }
}

TEST(ValuesCommand, FailuresAreOneLineAndExitWithOne) {
  TempFile empty("");
  struct Case {
    const char* title;
    std::string arguments;
    int status;
    std::string err;
  };
  const std::vector<Case> cases = {
      {"a file that cannot be opened", Examples + "no-such-file.tsv", 1,
       "gridset values: " + Examples + "no-such-file.tsv: cannot be opened (No such file or directory)\n"},
      {"a folder", Examples, 1, "gridset values: " + Examples + ": cannot be opened (Is a directory)\n"},
      {"the panel's main window plays no part", "--no-main-window " + Examples + "deck.tsv", 0,
       "gridset values: " + Examples + "deck.tsv: 5 records read, 5 values kept, 0 skipped\n"},
      {"an empty file is a good file", "--unit in " + empty.Path(), 0,
       "gridset values: " + empty.Path() + ": 0 records read, 0 values kept, 0 skipped\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const ProgramRun run = Values(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
  }
}

TEST(ValuesCommand, WithoutFileIsAUsageError) { EXPECT_EQ(Values("").status, 2); }

}  // namespace

namespace {

TEST(ValuesCommand, ASingleRecordIsSaidInTheSingular) {
  TempFile one("5\tA\n");
  EXPECT_EQ(Values(one.Path()).err, "gridset values: " + one.Path() + ": 1 record read, 1 value kept, 0 skipped\n");
  TempFile skipped("5\tA\n5\tB\n");
  EXPECT_EQ(Lines(Values(skipped.Path()).err).back(),
            "gridset values: " + skipped.Path() + ": 2 records read, 1 value kept, 1 skipped");
}

// A file large enough to be read ahead on a pool of threads prints the same bytes, the same
// skipped records and the same summary on one thread as on many (more than the processors: as
// many as there are). A GRIDSET_THREADS that is no number of threads is refused.
TEST(ValuesCommand, OneThreadAndManyPrintTheSame) {
  std::string content = "# large\n";
  for (int i = 0; content.size() < 4500000; ++i) {
    content += std::to_string((i * 7919LL) % 60000 - 30000) + "." + std::to_string(i % 8) + "\tP" + std::to_string(i) +
               (i % 3 ? "\n" : "\r\n");
    if (i % 5003 == 7) content += "bad\n\n";
  }
  TempFile file(content);
  const std::vector<std::string> words = {std::string(VOR_TEST_BINARY_DIR) + "/bin/gridset", "values", file.Path()};
  CliOptions options;
  options.environment = {"GRIDSET_THREADS=1"};
  const CliResult one = RunCli(words, options);
  EXPECT_EQ(one.status, 0);
  EXPECT_NE(one.err.find(" skipped: the same position as an earlier record: "), std::string::npos);
  EXPECT_NE(one.err.find(" skipped: not two fields "), std::string::npos);
  for (const char* threads : {"GRIDSET_THREADS=4", "GRIDSET_THREADS=64"}) {
    options.environment = {threads};
    const CliResult many = RunCli(words, options);
    EXPECT_EQ(many.status, 0) << threads;
    EXPECT_TRUE(many.out == one.out) << threads;
    EXPECT_EQ(many.err, one.err) << threads;
  }
  for (const char* threads : {"GRIDSET_THREADS=many", "GRIDSET_THREADS=0", "GRIDSET_THREADS=-2"}) {
    options.environment = {threads};
    const CliResult refused = RunCli(words, options);
    EXPECT_EQ(refused.status, 2) << threads;
    EXPECT_NE(refused.err.find("GRIDSET_THREADS"), std::string::npos) << refused.err;
    EXPECT_EQ(refused.out, "");
  }
}

}  // namespace
