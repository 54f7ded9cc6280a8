// The value-file import over real files: records, comments, fields, numbers, duplicates, the
// order and numbers of the warnings, go on and stop.
#include "valuelists/VORZELUIGridSetTextReader.h"
#include "valuelists/VORZELUIGridSetValueFileImport.h"

#include "TempFile.h"
#include "services/VORFileFaults.h"
#include "services/VORServedRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// Records every message and answers the warnings from a queue (go on when the queue is empty).
class ScriptedMessages : public VORZELUIGridSetValueFileImport::Messages {
public:
  // The answers are used up in call order. With none given, every question is answered with go on,
  // so a case needs answers only up to its stop.
  explicit ScriptedMessages(std::vector<bool> answers = {}) : answers_(std::move(answers)) {}

  // Errors keep their record number in the log, while an error that belongs to no record comes
  // with 0 and is logged without one.
  void ShowError(const char* key, int record) override { log.push_back(Entry("error", key, record)); }
  // The 0 makes Entry leave out the number, as in "info ImportInfoMsg.UserAbort".
  void ShowInfo(const char* key) override { log.push_back(Entry("info", key, 0)); }
  // The question is logged before it is answered, so one answered with stop still appears in the
  // log. With the answers {GoOn, Stop} the first call returns true, the second false and any later
  // one true again.
  bool AskGoOn(const char* key, int record) override {
    log.push_back(Entry("warning", key, record));
    if (next_ >= answers_.size()) return true;
    return answers_[next_++];
  }

  // Builds the text the expected logs are written in: ("warning", "ImportWarningMsg.1", 2) gives
  // "warning ImportWarningMsg.1(2)", and record 0 gives no parentheses. It is static so that a
  // test can build an expected entry without an object.
  static std::string Entry(const char* kind, const char* key, int record) {
    std::string text(kind);
    text.append(" ").append(key);
    if (record) text.append("(").append(std::to_string(record)).append(")");
    return text;
  }

  // Errors, infos and warnings share this one log, so comparing it as a whole checks their number,
  // their record numbers and their order among each other.
  std::vector<std::string> log;

private:
  std::vector<bool> answers_;
  // Index of the next answer to give. It stops at the size of answers_, from where AskGoOn returns
  // true.
  std::size_t next_ = 0;
};

// The two names stand for the values AskGoOn returns, to keep the answer lists of the cases
// readable.
constexpr bool GoOn = true;
constexpr bool Stop = false;

// One file with the import's expected outcome. Values and names are parallel and ascending by
// value, not in file order, and both are empty when the import is stopped.
struct ImportCase {
  const char* title;
  // A std::string rather than a plain C string, because one case holds a NUL byte and others are
  // built with lines of more than 1 MiB.
  std::string content;
  std::vector<bool> answers;
  VORStatus status;
  std::vector<double> values;
  std::vector<std::string> names;
  std::vector<std::string> messages;
};

// The vectors are compared with ==, which takes 0 and -0 as equal, so a check of the sign needs
// std::signbit as in DuplicateZeroKeepsTheSignOfTheEarlierRecord.
std::vector<double> ValuesOf(const VORRawColldouble& list) { return list.Items(); }
std::vector<std::string> NamesOf(const VORListValVORUnicodeString& list) {
  std::vector<std::string> names;
  for (const VORUnicodeString& name : list) names.push_back(name.str());
  return names;
}

// Built once and used by two tests, the second of which takes only the contents. A byte-order mark
// before a digit is a literal of its own, since \xBF would otherwise take the digit into the
// escape. The NUL case passes its length, 10, because a C string would end at the NUL. Numbers
// without a unit count as millimetres: "3" gives 3 and "1.5 cm" gives 15. 2e-324 is below half the
// smallest subnormal, so it reads as 0 and repeats the 1e-400 before it.
const std::vector<ImportCase>& Cases() {
  static const std::vector<ImportCase> cases = {
      {"empty file", "", {}, VOR_S_OK, {}, {}, {}},
      {"comments and empty lines only", "# header\n\n#\n\n# last", {}, VOR_S_OK, {}, {}, {}},
      {"sorted by value", "5\tA\n-3\tB\n10\tC\n", {}, VOR_S_OK, {-3, 5, 10}, {"B", "A", "C"}, {}},
      {"CR LF line ends", "5\tA\r\n-3\tB\r\n10\tC\r\n", {}, VOR_S_OK, {-3, 5, 10}, {"B", "A", "C"}, {}},
      {"last line without LF", "5\tA\n7\tB", {}, VOR_S_OK, {5, 7}, {"A", "B"}, {}},
      {"comment at the end without LF", "5\tA\n# end", {}, VOR_S_OK, {5}, {"A"}, {}},
      {"comment at the end with LF", "5\tA\n# end\n", {}, VOR_S_OK, {5}, {"A"}, {}},
      {"the example of the documentation", "# planes\n320\tC\n-45.5\tA\n0\tB\n", {}, VOR_S_OK, {-45.5, 0, 320},
       {"A", "B", "C"}, {}},
      {"exponent", "1e2\tX\n", {}, VOR_S_OK, {100}, {"X"}, {}},
      {"leading blank", " 7\tA\n", {}, VOR_S_OK, {7}, {"A"}, {}},
      {"characters after the number", "12.5mm\tA\n", {}, VOR_S_OK, {12.5}, {"A"}, {}},
      {"TAB at the end: empty name", "12.5\t\n", {}, VOR_S_OK, {12.5}, {""}, {}},
      {"names keep blanks and semicolons", "1\t a;b \n", {}, VOR_S_OK, {1}, {" a;b "}, {}},
      {"three fields", "12\tA\tB\n", {}, VOR_S_OK, {}, {}, {"warning ImportWarningMsg.1(1)"}},
      {"one field", "12\n", {}, VOR_S_OK, {}, {}, {"warning ImportWarningMsg.1(1)"}},
      {"two TABs in a row make three fields", "1\t\tA\n", {}, VOR_S_OK, {}, {}, {"warning ImportWarningMsg.1(1)"}},
      {"not a number", "abc\tA\n", {}, VOR_S_OK, {}, {}, {"warning ImportWarningMsg.2(1)"}},
      {"empty position", "\tA\n", {}, VOR_S_OK, {}, {}, {"warning ImportWarningMsg.2(1)"}},
      {"nan", "nan\tA\n", {}, VOR_S_OK, {}, {}, {"warning ImportWarningMsg.2(1)"}},
      {"infinity", "inf\tA\n-infinity\tB\n", {}, VOR_S_OK, {}, {},
       {"warning ImportWarningMsg.2(1)", "warning ImportWarningMsg.2(2)"}},
      {"out of the range of a double", "1e400\tA\n2\tB\n", {}, VOR_S_OK, {2}, {"B"},
       {"warning ImportWarningMsg.2(1)"}},
      {"too small for a double: 0 or the nearest subnormal, as the C library reads them",
       "1e-400\tA\n2e-324\tB\n4.9e-324\tC\n", {}, VOR_S_OK, {0, 4.9e-324}, {"A", "C"},
       {"warning ImportWarningMsg.3(2)"}},
      {"a length unit after the number, blanks allowed",
       "2m\tA\n1.5 cm\tB\n-0.5in\tC\n1ft \tD\n12.5 mm\tE\n3 \tF\n", {}, VOR_S_OK,
       {-12.7, 3, 12.5, 15, 304.8, 2000}, {"C", "F", "E", "B", "D", "A"}, {}},
      {"any other text after the number", "1,5\tA\n2 m m\tB\n3km\tC\n4mmx\tD\n5M\tE\n6\tF\n", {}, VOR_S_OK,
       {6}, {"F"},
       {"warning ImportWarningMsg.2(1)", "warning ImportWarningMsg.2(2)", "warning ImportWarningMsg.2(3)",
        "warning ImportWarningMsg.2(4)", "warning ImportWarningMsg.2(5)"}},
      {"a NUL byte after a unit", std::string("2m\0x\tA\n3\tB\n", 10), {}, VOR_S_OK, {3}, {"B"},
       {"warning ImportWarningMsg.2(1)"}},
      {"a unit that makes the position too large", "1e308m\tA\n", {}, VOR_S_OK, {}, {},
       {"warning ImportWarningMsg.2(1)"}},
      {"a byte-order mark at the start of the file", "\xEF\xBB\xBF" "5\tA\n6\tB\n", {}, VOR_S_OK, {5, 6},
       {"A", "B"}, {}},
      {"a byte-order mark before a comment", "\xEF\xBB\xBF# planes\n5\tA\n", {}, VOR_S_OK, {5}, {"A"}, {}},
      {"a byte-order mark elsewhere is text", "5\tA\n\xEF\xBB\xBF" "6\tB\n", {}, VOR_S_OK, {5}, {"A"},
       {"warning ImportWarningMsg.2(2)"}},
      {"duplicate: the earlier record wins", "5\tA\n5.0\tB\n", {}, VOR_S_OK, {5}, {"A"},
       {"warning ImportWarningMsg.3(2)"}},
      {"0 and -0 are equal", "0\tA\n-0\tB\n", {}, VOR_S_OK, {0}, {"A"}, {"warning ImportWarningMsg.3(2)"}},
      {"three equal values", "5\tA\n5\tB\n5\tC\n", {}, VOR_S_OK, {5}, {"A"},
       {"warning ImportWarningMsg.3(2)", "warning ImportWarningMsg.3(3)"}},
      {"record numbers skip comments", "# one\n# two\nbad\n", {}, VOR_S_OK, {}, {}, {"warning ImportWarningMsg.1(1)"}},
      {"blank then # is a record", " # not a comment\n", {}, VOR_S_OK, {}, {}, {"warning ImportWarningMsg.1(1)"}},
      // Lines far longer than the reading's blocks: a comment stays a comment, a record is read whole.
      {"a comment line of more than 1 MiB, then a bad record", "#" + std::string((1 << 20) + 1, 'c') + "\nbad\n",
       {}, VOR_S_OK, {}, {}, {"warning ImportWarningMsg.1(1)"}},
      {"a record of more than 1 MiB", "7\tB\n5\t" + std::string((1 << 20) + 10, 'n') + "\r\n", {}, VOR_S_OK,
       {5, 7}, {std::string((1 << 20) + 10, 'n'), "B"}, {}},
      {"warnings in record order, whatever the values", "9\tA\n1\tB\n9\tC\nx\n1\tD\nabc\tE\n3\tF\n", {},
       VOR_S_OK, {1, 3, 9}, {"B", "F", "A"},
       {"warning ImportWarningMsg.3(3)", "warning ImportWarningMsg.1(4)", "warning ImportWarningMsg.3(5)",
        "warning ImportWarningMsg.2(6)"}},
      {"stop on a warning", "5\tA\nbad\n7\tB\n", {Stop}, VOR_E_FAIL, {}, {},
       {"warning ImportWarningMsg.1(2)", "info ImportInfoMsg.UserAbort"}},
      {"stop on a duplicate", "5\tA\n5\tB\n7\tC\n", {Stop}, VOR_E_FAIL, {}, {},
       {"warning ImportWarningMsg.3(2)", "info ImportInfoMsg.UserAbort"}},
      {"go on, then stop: nothing after the stop is asked", "x\n5\tA\n5\tB\ny\n", {GoOn, Stop}, VOR_E_FAIL, {}, {},
       {"warning ImportWarningMsg.1(1)", "warning ImportWarningMsg.3(3)", "info ImportInfoMsg.UserAbort"}},
  };
  return cases;
}

// Each case gets its own file, reader and messages, so neither a read position nor an unused
// answer carries over to the next one.
TEST(ValueFileImport, TableOfFiles) {
  for (const ImportCase& c : Cases()) {
    SCOPED_TRACE(c.title);
    TempFile file(c.content);
    VORZELUIGridSetTextReader reader('\t');
    ASSERT_EQ(reader.Open(file.Path()), VOR_S_OK);
    // Both lists start with an old entry, so a case that expects empty lists also proves that Run
    // clears what the caller passed in, on success as well as on a stop.
    VORRawColldouble values{99.0};
    VORListValVORUnicodeString names{"stale"};
    ScriptedMessages messages(c.answers);
    // The checks from here on are EXPECT, so a wrong status still shows the lists and the log of
    // the same case.
    EXPECT_EQ(VORZELUIGridSetValueFileImport::Run(reader, values, names, messages), c.status);
    EXPECT_EQ(ValuesOf(values), c.values);
    EXPECT_EQ(NamesOf(names), c.names);
    EXPECT_EQ(messages.log, c.messages);
  }
}

// The host keeps each record's line and text as its file functions serve the reader: the records
// it counts are the reader's, one for one, for every file of the table and for the byte-order
// mark, comment, empty and CR LF lines.
TEST(ValueFileImport, TheHostKeepsTheRecordsTheReaderTakesWithTheirLines) {
  std::vector<std::string> contents = {"\xEF\xBB\xBF# levels\nabc\tX\n1000\tA\n", "\xEF\xBB\xBF" "1\tA\n#\n\n2\tB",
                                       "# a\r\n\r\n1\tA\r\n\r\n2\tB\r\n", "\n\n#x\n\t\n#\xEF\xBB\xBF" "\n3\n"};
  // Only the contents are taken over. This test compares two views of the same records, so the
  // expected values, names and warnings play no part.
  for (const ImportCase& c : Cases()) contents.push_back(c.content);
  for (const std::string& content : contents) {
    SCOPED_TRACE(content);
    TempFile file(content);
    // Opened before the reader, so that it covers every read of this file, and made anew for each
    // content, because the count at the end must be of this file alone.
    const VORServedRecords::Scope served;
    VORZELUIGridSetTextReader reader('\t');
    ASSERT_EQ(reader.Open(file.Path()), VOR_S_OK);
    int count = 0;
    VORListValVORUnicodeString fields;
    // An empty field list ends the loop just like a failed read, so it is not counted as a record.
    while (VORSucceeded(reader.ReadRecord(fields)) && fields.Size() > 0) {
      ++count;
      std::string text;
      // Puts the record's text together again from its fields, which are numbered from 1: "1" and
      // "A" give "1\tA". No TAB goes before the first field.
      for (int i = 1; i <= fields.Size(); ++i) text += (i > 1 ? "\t" : "") + fields[i].str();
      VORServedRecords::Record record;
      // Records are looked up by the number the reader's loop has reached, starting at 1. The test
      // ends here if one is not found, since the checks below read it.
      ASSERT_TRUE(served.Records().Find(count, record)) << count;
      // The kept text is cut at Longest but the length is that of the whole record, which the
      // record of more than 1 MiB puts to the test.
      EXPECT_EQ(record.text, text.substr(0, VORServedRecords::Longest));
      EXPECT_EQ(record.length, text.size());
      // Its line holds its text (after a byte-order mark on the first line).
      std::vector<std::string> lines;
      // Splits the content at LF only, so a CR stays at the end of its line. The rest after the
      // last LF is added after the loop, which covers a last line without LF and otherwise adds an
      // empty one.
      std::string line;
      for (char byte : content) {
        if (byte != '\n') {
          line += byte;
          continue;
        }
        lines.push_back(line);
        line.clear();
      }
      lines.push_back(line);
      // Checked with ASSERT because the line number is used as an index right after. Line numbers
      // start at 1, the vector at 0.
      ASSERT_LE(record.line, static_cast<int>(lines.size()));
      // The text is searched for within the line instead of compared with it, because the line may
      // also hold a byte-order mark in front or a CR at the end.
      EXPECT_NE(lines[static_cast<std::size_t>(record.line - 1)].find(text), std::string::npos) << record.line;
      // Leaves once the reader reports the end of the file, without asking for a further record.
      if (reader.IsEof()) break;
    }
    // The loop shows that every record of the reader is kept. The equal counts add the other
    // direction: no comment or empty line was kept as a record.
    EXPECT_EQ(served.Records().Count(), count) << "no record the reader did not take";
  }
}

// The record "-0" comes first and "0" is its duplicate. EXPECT_EQ could not tell which one was
// kept, since the two compare equal, so the sign bit is read as well as the name.
TEST(ValueFileImport, DuplicateZeroKeepsTheSignOfTheEarlierRecord) {
  TempFile file("-0\tA\n0\tB\n");
  VORZELUIGridSetTextReader reader('\t');
  ASSERT_EQ(reader.Open(file.Path()), VOR_S_OK);
  VORRawColldouble values;
  VORListValVORUnicodeString names;
  ScriptedMessages messages;
  ASSERT_EQ(VORZELUIGridSetValueFileImport::Run(reader, values, names, messages), VOR_S_OK);
  ASSERT_EQ(values.Size(), 1);
  EXPECT_TRUE(std::signbit(values[1]));
  EXPECT_EQ(names[1].str(), "A");
}

// Open is not called here. Run has to report this itself, with an error that carries no record
// number, and still empty the lists it was given.
TEST(ValueFileImport, WithoutOpenFileFailsWithTheOpenError) {
  VORZELUIGridSetTextReader reader('\t');
  VORRawColldouble values{1.0};
  VORListValVORUnicodeString names{"A"};
  ScriptedMessages messages;
  EXPECT_EQ(VORZELUIGridSetValueFileImport::Run(reader, values, names, messages), VOR_E_FAIL);
  EXPECT_TRUE(values.IsEmpty());
  EXPECT_TRUE(names.IsEmpty());
  EXPECT_EQ(messages.log, std::vector<std::string>{"error ImportErrMsg.1"});
}

// The file is opened once and Run is called twice on the same reader, so Run must go back to the
// start itself. The second pass would otherwise find no records left.
TEST(ValueFileImport, ImportingTwiceReadsTheFileFromItsStartAgain) {
  TempFile file("2\tB\n1\tA\n");
  VORZELUIGridSetTextReader reader('\t');
  ASSERT_EQ(reader.Open(file.Path()), VOR_S_OK);
  for (int pass = 1; pass <= 2; ++pass) {
    VORRawColldouble values;
    VORListValVORUnicodeString names;
    ScriptedMessages messages;
    ASSERT_EQ(VORZELUIGridSetValueFileImport::Run(reader, values, names, messages), VOR_S_OK);
    EXPECT_EQ(ValuesOf(values), (std::vector<double>{1, 2}));
  }
}

// A grid set takes a bounded number of faces: a file with more different positions is refused
// with its own error, before any question about its records, and imports nothing. Duplicates and
// skipped records do not count. (The bound is given small here; the frame uses the grid set's.)
TEST(ValueFileImport, MorePositionsThanAGridSetMayHave) {
  // There is no column for names: the test checks only that there are as many names as values.
  struct Case {
    const char* title;
    std::string content;
    VORStatus status;
    std::vector<double> values;
    std::vector<std::string> messages;
  };
  // With a bound of 3, the case with duplicates has six records but only the positions 3, 1 and 2,
  // so it is imported and its warnings for records 3, 4 and 6 are asked. In the last case four
  // different positions are already read before the failing byte, so the size error comes instead
  // of the read error.
  const std::vector<Case> cases = {
      {"exactly the most, in order", "1\tA\n2\tB\n3\tC\n", VOR_S_OK, {1, 2, 3}, {}},
      {"one more, in order", "1\tA\n2\tB\n3\tC\n4\tD\n", VOR_E_FAIL, {}, {"error ImportErrMsg.3"}},
      {"one more, shuffled, with bad records: nothing is asked", "4\tD\nx\n2\tB\n3\tC\n1\tA\n", VOR_E_FAIL, {},
       {"error ImportErrMsg.3"}},
      {"duplicates and skipped records do not count", "3\tC\n1\tA\n3\tE\nx\n2\tB\n1\tF\n", VOR_S_OK, {1, 2, 3},
       {"warning ImportWarningMsg.3(3)", "warning ImportWarningMsg.1(4)", "warning ImportWarningMsg.3(6)"}},
      {"too many before a read error: the file is refused for its size", "4\tD\n3\tC\n2\tB\n1\tA\n5", VOR_E_FAIL, {},
       {"error ImportErrMsg.3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TempFile file(c.content);
    // The last case's last record cannot be read.
    if (c.content.back() == '5') VORFileFaults::FailReadAt(file.Path(), static_cast<std::int64_t>(c.content.size() - 1));
    VORZELUIGridSetTextReader reader('\t');
    ASSERT_EQ(reader.Open(file.Path()), VOR_S_OK);
    VORRawColldouble values{99.0};
    VORListValVORUnicodeString names{"stale"};
    ScriptedMessages messages;
    // The last argument is the bound on different positions: three are accepted, a fourth refuses
    // the file.
    EXPECT_EQ(VORZELUIGridSetValueFileImport::Run(reader, values, names, messages, 3), c.status);
    EXPECT_EQ(ValuesOf(values), c.values);
    // Also shows that the old name is gone when the file is refused, as the expected size is then
    // 0.
    EXPECT_EQ(static_cast<std::size_t>(names.Size()), c.values.size());
    EXPECT_EQ(messages.log, c.messages);
    // The fault is set from outside the reader, so it is taken back before the next case.
    VORFileFaults::Clear();
  }
}

// The memory runs out while the file is read (its records do not fit): the import says so with
// its own error, after the questions it had asked, and imports nothing; it does not end the program.
TEST(ValueFileImport, OutOfMemoryWhileReadingImportsNothing) {
  const std::string content = "1\tA\nx\n2\tB\n3\tC\n";  // record 3 starts at byte 6
  // Byte 0 fails before any record is complete, byte 8 is the "B" inside record 3. At byte 8 the
  // bad record 2 is already read, yet the expected log holds the error alone, unlike a read error
  // at the same byte, which comes after the warning for record 2.
  for (std::int64_t at : {std::int64_t{0}, std::int64_t{8}}) {
    SCOPED_TRACE(at);
    TempFile file(content);
    VORFileFaults::ExhaustMemoryAt(file.Path(), at);
    VORZELUIGridSetTextReader reader('\t');
    ASSERT_EQ(reader.Open(file.Path()), VOR_S_OK);
    // Old entries again, so that empty lists afterwards mean they were cleared and not just left
    // untouched.
    VORRawColldouble values{7.0};
    VORListValVORUnicodeString names{"old"};
    ScriptedMessages messages;
    EXPECT_EQ(VORZELUIGridSetValueFileImport::Run(reader, values, names, messages), VOR_E_FAIL);
    EXPECT_TRUE(values.IsEmpty());
    EXPECT_TRUE(names.IsEmpty());
    EXPECT_EQ(messages.log, std::vector<std::string>{"error ImportErrMsg.4"});
    VORFileFaults::Clear();
  }
}

// A disk that fails in the middle of the file: the questions about the records read before it
// come first, then the read error with the number of the record being read; nothing is imported.
TEST(ValueFileImport, ReadErrorInTheMiddleOfTheFile) {
  // Byte 4 is the bad record "x", and bytes 6 to 8 are "2", TAB and "B" of record 3.
  const std::string content = "1\tA\nx\n2\tB\n3\tC\n";  // record 3 starts at byte 6
  struct Case {
    const char* title;
    std::int64_t failAt;
    std::vector<bool> answers;
    std::vector<std::string> messages;
  };
  // Failing at byte 6 or at byte 8 gives the same number, 3, because the error names the record
  // being read and not the last complete one. At byte 0 that is record 1, with no warning before
  // it. A stop at the warning for record 2 ends the import, so the read error is not shown.
  const std::vector<Case> cases = {
      {"at the start of a record", 6, {}, {"warning ImportWarningMsg.1(2)", "error ImportErrMsg.2(3)"}},
      {"inside a record", 8, {}, {"warning ImportWarningMsg.1(2)", "error ImportErrMsg.2(3)"}},
      {"in the first byte", 0, {}, {"error ImportErrMsg.2(1)"}},
      {"stop before the error is reached", 6, {Stop}, {"warning ImportWarningMsg.1(2)", "info ImportInfoMsg.UserAbort"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TempFile file(content);
    // Set for the path before the reader opens it, so the fault is in place from the first read
    // on.
    VORFileFaults::FailReadAt(file.Path(), c.failAt);
    VORZELUIGridSetTextReader reader('\t');
    ASSERT_EQ(reader.Open(file.Path()), VOR_S_OK);
    VORRawColldouble values{7.0};
    VORListValVORUnicodeString names{"old"};
    ScriptedMessages messages(c.answers);
    EXPECT_EQ(VORZELUIGridSetValueFileImport::Run(reader, values, names, messages), VOR_E_FAIL);
    // Record 1 was read without a complaint, but it is not handed over either: a failed import
    // leaves nothing behind.
    EXPECT_TRUE(values.IsEmpty());
    EXPECT_TRUE(names.IsEmpty());
    EXPECT_EQ(messages.log, c.messages);
    VORFileFaults::Clear();
  }
}

// A large shuffled file against a straightforward model of the record-by-record import.
TEST(ValueFileImport, LargeShuffledFileMatchesRecordByRecordInsertion) {
  std::string content;
  std::vector<std::pair<double, std::string>> model;  // kept ascending, earlier record wins
  std::vector<std::string> expectedWarnings;
  // A fixed start and unsigned arithmetic, which wraps without undefined behaviour, give the same
  // file on every run.
  unsigned state = 12345;
  for (int record = 1; record <= 3000; ++record) {
    state = state * 1103515245u + 12345u;
    // k runs from -1000 to 999. The shift drops the lowest bits, which repeat after short periods
    // in a generator of this kind. 3000 records over 2000 possible values make at least 1000
    // duplicates certain.
    const int k = static_cast<int>((state >> 8) % 2000) - 1000;
    // Halves are exact in binary and std::to_string writes six decimals, so -0.5 is written as
    // "-0.500000" and reads back as the same double. The model can therefore compare with ==.
    const double value = k * 0.5;
    const std::string name = std::string("N").append(std::to_string(record));
    content += std::to_string(value) + "\t" + name + "\n";
    // Finds the first entry that is not less than the value. If it is equal, the record is a
    // duplicate and the model stays as it is; if not, this is the place where inserting keeps the
    // model ascending.
    auto at = std::lower_bound(model.begin(), model.end(), value,
                               [](const auto& entry, double v) { return entry.first < v; });
    if (at != model.end() && at->first == value)
      expectedWarnings.push_back("warning ImportWarningMsg.3(" + std::to_string(record) + ")");
    else
      model.insert(at, {value, name});
  }
  TempFile file(content);
  VORZELUIGridSetTextReader reader('\t');
  ASSERT_EQ(reader.Open(file.Path()), VOR_S_OK);
  VORRawColldouble values;
  VORListValVORUnicodeString names;
  ScriptedMessages messages;
  ASSERT_EQ(VORZELUIGridSetValueFileImport::Run(reader, values, names, messages), VOR_S_OK);
  ASSERT_EQ(values.Size(), static_cast<int>(model.size()));
  // The lists count from 1, the model from 0.
  for (int i = 1; i <= values.Size(); ++i) {
    EXPECT_EQ(values[i], model[static_cast<std::size_t>(i - 1)].first);
    EXPECT_EQ(names[i].str(), model[static_cast<std::size_t>(i - 1)].second);
  }
  // The model met the duplicates while going through the records in file order, so the equal logs
  // also show that the warnings do not follow the order of the values.
  EXPECT_EQ(messages.log, expectedWarnings);
}

// Values of every kind (both signs, full mantissas, tiny and huge, repeated, 0 and -0), in a small
// file and in one big enough for the sort that large files take, against a stable sort.
void ExpectImportMatchesStableSort(int count) {
  // The seed is fixed. Should another standard library draw different doubles from it, the test
  // still holds, because the expected lists are computed from the same records as the file.
  std::mt19937_64 random(99);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::vector<double> pool;
  // The exponents run from -40 to 39, so the values lie within 2 to the power of 39 on both sides
  // of zero and many are tiny.
  for (int i = 0; i < 60000; ++i) pool.push_back(std::ldexp(unit(random), static_cast<int>(random() % 80) - 40));
  pool.push_back(0.0);
  pool.push_back(-0.0);
  std::string content;
  std::vector<std::pair<double, int>> records;  // value, record number
  char text[64];
  for (int record = 1; record <= count; ++record) {
    const double value = pool[random() % pool.size()];
    // 17 significant digits are enough for every double to read back as itself, and -0 is written
    // as "-0". The longest line stays well below the 64 characters of the buffer.
    std::snprintf(text, sizeof text, "%.17g\tR%d\n", value, record);
    content += text;
    records.emplace_back(value, record);
  }
  // Only the values are compared, so equal ones stay in record order and the first of each run is
  // the earlier record that must win. 0 and -0 fall into the same run.
  std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<double> expectedValues;
  std::vector<std::string> expectedNames;
  std::vector<int> duplicates;
  // With the sorted records (5, 2), (5, 7), (5, 9) the name R2 is kept and 7 and 9 become
  // duplicates. Comparing with the direct neighbour is enough, since equal values stand together.
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i > 0 && records[i].first == records[i - 1].first) {
      duplicates.push_back(records[i].second);
      continue;
    }
    expectedValues.push_back(records[i].first);
    expectedNames.push_back(std::string("R").append(std::to_string(records[i].second)));
  }
  // They were gathered in order of value, but the import asks in order of record, so they are
  // sorted by number before the comparison.
  std::sort(duplicates.begin(), duplicates.end());

  TempFile file(content);
  VORZELUIGridSetTextReader reader('\t');
  ASSERT_EQ(reader.Open(file.Path()), VOR_S_OK);
  VORRawColldouble values;
  VORListValVORUnicodeString names;
  ScriptedMessages messages;
  ASSERT_EQ(VORZELUIGridSetValueFileImport::Run(reader, values, names, messages), VOR_S_OK);
  ASSERT_EQ(values.Items(), expectedValues);
  ASSERT_EQ(NamesOf(names), expectedNames);
  // The sizes are compared first, because the loop below uses the index of one list on the other.
  ASSERT_EQ(messages.log.size(), duplicates.size());
  for (std::size_t i = 0; i < duplicates.size(); ++i)
    ASSERT_EQ(messages.log[i], ScriptedMessages::Entry("warning", "ImportWarningMsg.3", duplicates[i]));
}

TEST(ValueFileImport, AnyDoublesComeOutInOrderWithTheEarlierRecordWinning) {
  // The pool holds 60002 values, so with 120000 records at least 59998 are certain to be
  // duplicates.
  for (int count : {20000, 120000}) {
    SCOPED_TRACE(count);
    ExpectImportMatchesStableSort(count);
  }
}

}  // namespace
