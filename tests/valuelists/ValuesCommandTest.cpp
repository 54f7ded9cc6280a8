// gridset values FILE, run as a user runs it: positions and names on standard output, the
// import's messages on standard error, exit status 1 when the import failed.
#include "TempFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

// Runs the built gridset program as a separate process and checks what a caller of the command
// line sees. Values turns one argument string into a shell command, waits for it to end and
// returns a ProgramRun holding both output streams and the exit status. The tests compare those
// with literal texts, most of them using sample files under Examples. With --lang keys the
// messages show their keys and record numbers, so exact comparisons do not depend on translated
// wording.
struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

// The shell splits arguments, so one string can carry several options, and any path in it must be
// free of spaces and shell characters.
ProgramRun Values(const std::string& arguments) {
  TempFile errors("", ".err");
  // popen's pipe carries only standard output, so standard error goes to a file of its own.
  const std::string command = std::string(VOR_TEST_BINARY_DIR) + "/bin/gridset values " + arguments + " 2>" +
                              errors.Path();
  ProgramRun run;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, got);
  // pclose waits for the command to end, so the error file is complete before it is read below.
  const int status = ::pclose(pipe);
  // An exit code exists only after a normal exit; otherwise the result is -1, the same as when
  // popen fails.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errors.Path());
  std::stringstream text;
  text << in.rdbuf();
  run.err = text.str();
  return run;
}

const std::string Examples = std::string(VOR_TEST_SOURCE_DIR) + "/examples/values/";

TEST(ValuesCommand, PrintsTheSortedPositionsAndNames) {
  const ProgramRun run = Values(Examples + "deck.tsv");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "-1200\tTank\n0\tMain\n2400\tDeck1\n4800\tDeck2\n7350.5\tRoof\n");
  EXPECT_EQ(run.err, "");
}

TEST(ValuesCommand, AnswersEveryWarningGoOnAndPrintsItWithItsRecordNumber) {
  const ProgramRun run = Values("--lang keys " + Examples + "with-warnings.tsv");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "7\tLeadingBlank\n10\tA\n12.5\tWithUnit\n100\tHundred\n");
  EXPECT_EQ(run.err,
            "warning: ImportWarningMsg.1(2)\nwarning: ImportWarningMsg.1(3)\nwarning: ImportWarningMsg.2(5)\n"
            "warning: ImportWarningMsg.3(6)\n");
}

TEST(ValuesCommand, EnglishMessagesCarryTheRecordNumber) {
  const ProgramRun run = Values(Examples + "with-warnings.tsv");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("6"), std::string::npos);
  EXPECT_EQ(run.err.find("NLS error"), std::string::npos);
}

TEST(ValuesCommand, FailuresExitWithOne) {
  TempFile empty("");
  struct Case {
    const char* title;
    std::string arguments;
    int status;
    std::string out;
    std::string firstError;
  };
  const std::vector<Case> cases = {
      {"a file that cannot be opened", "--lang keys " + Examples + "no-such-file.tsv", 1, "",
       "error: ImportErrMsg.1\n"},
      {"without main window a warning stops the import", "--lang keys --no-main-window " + Examples +
       "with-warnings.tsv", 1, "", "gridset values: "},
      {"an empty file is a good file", "--unit in " + empty.Path(), 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const ProgramRun run = Values(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    // Only the start of the messages is compared, so an empty firstError accepts whatever was
    // written to standard error.
    EXPECT_EQ(run.err.substr(0, c.firstError.size()), c.firstError);
  }
}

// Status 2 keeps a wrong call apart from a failed import, which gives 1.
TEST(ValuesCommand, WithoutFileIsAUsageError) { EXPECT_EQ(Values("").status, 2); }

}  // namespace
