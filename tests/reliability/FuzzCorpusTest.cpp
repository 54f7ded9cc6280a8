// The fuzz targets' checks, run on every input of their corpora (the seeds and every input that
// once made a target fail) and on the very large value files that the fuzzer reaches only now
// and then, so that an ordinary test run under the sanitizers repeats all of them.
#include "VORFuzzDefaults.h"
#include "VORFuzzDocument.h"
#include "VORFuzzGridText.h"
#include "VORFuzzIfc.h"
#include "VORFuzzMacro.h"
#include "VORFuzzMacroRun.h"
#include "VORFuzzValueFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Check = std::function<std::string(const std::uint8_t*, std::size_t)>;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string RunCheck(const Check& check, const std::string& input) {
  return check(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

void ReplayCorpus(const char* target, const Check& check) {
  const fs::path folder = fs::path(VOR_TEST_SOURCE_DIR) / "fuzz" / "corpus" / target;
  int inputs = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    ++inputs;
    EXPECT_EQ(RunCheck(check, Bytes(entry.path())), "") << entry.path().filename();
  }
  EXPECT_GT(inputs, 0) << "no corpus in " << folder;
}

TEST(FuzzCorpus, ValueFile) { ReplayCorpus("value_file", VORFuzzValueFile::Check); }
TEST(FuzzCorpus, Document) { ReplayCorpus("document", VORFuzzDocument::Check); }
TEST(FuzzCorpus, Macro) { ReplayCorpus("macro", VORFuzzMacro::Check); }
TEST(FuzzCorpus, GridText) { ReplayCorpus("grid_text", VORFuzzGridText::Check); }
TEST(FuzzCorpus, MacroRun) { ReplayCorpus("macro_run", VORFuzzMacroRun::Check); }
TEST(FuzzCorpus, Defaults) { ReplayCorpus("defaults", VORFuzzDefaults::Check); }
TEST(FuzzCorpus, Ifc) { ReplayCorpus("ifc", VORFuzzIfc::Check); }

// An input that builds a large file: head, fragment repeated 2^power times, tail.
std::string Repeat(int power, const std::string& head, const std::string& fragment, const std::string& tail) {
  return std::string(VORFuzzValueFile::RepeatPrefix) + static_cast<char>(VORFuzzValueFile::RepeatByte(power)) + head +
         '\xFF' + fragment + '\xFF' + tail;
}

TEST(FuzzCorpus, RepeatInputsBuildTheFilesTheyDescribe) {
  const std::string input = Repeat(3, "h", "ab", "t");
  EXPECT_EQ(VORFuzzValueFile::Content(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), "hababababababababt");
  const std::string huge = Repeat(27, "", "x", "");
  EXPECT_EQ(VORFuzzValueFile::Content(reinterpret_cast<const std::uint8_t*>(huge.data()), huge.size()).size(),
            VORFuzzValueFile::MaximumSize);
  for (int power = 0; power <= 27; ++power) EXPECT_EQ(VORFuzzValueFile::RepeatPower(VORFuzzValueFile::RepeatByte(power)), power);
  const std::string plain = "\xFFRE";
  EXPECT_EQ(VORFuzzValueFile::Content(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()), plain);
}

// Millions of TABs, lines beyond the megabyte a line may hold, tens of thousands of records most
// of them duplicates, NUL bytes in bulk: each imported as the model reads it, both ways of answering.
TEST(FuzzCorpus, VeryLargeValueFiles) {
  struct Case {
    const char* title;
    std::string input;
  } cases[] = {
      {"two million TABs in one record", Repeat(21, "1\t", "\t", "\n2\tB\n")},
      {"a name of a megabyte", Repeat(20, "7\t", "n", "\n")},
      {"a record of a megabyte without TAB", Repeat(20, "", "7", "")},
      {"32768 records, most of them duplicates", Repeat(14, "", "5\tA\n-3\tB\n", "x\n")},
      {"a million NUL bytes", Repeat(20, "3\t", std::string(1, '\0'), "\n")},
      {"bytes above 127 around a quarter of a million TABs", Repeat(18, "", "\xE9\t", "\n")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunCheck(VORFuzzValueFile::Check, c.input), "") << c.title;
  }
}

}  // namespace

#include "macro/VORMacroNumbers.h"

namespace {

// What the fuzzers found, each fixed where it arose.
// The macro reader took "1e308m" for a length: finite in metres, infinite in millimetres.
TEST(FuzzFindings, LengthsBeyondADoubleInMillimetresAreNoLengths) {
  for (const char* word : {"1e308m", "1e306ft", "-1e307in", "1.7e308cm"}) {
    EXPECT_FALSE(VORMacroNumbers::ParseLength(word)) << word;
  }
  EXPECT_EQ(VORMacroNumbers::ParseLength("1e300m"), 1e303);
}

}  // namespace
