// Reading macros: words, quotes and escapes, comments, file blocks, and the messages of bad lines.
#include "macro/VORMacroScript.h"
#include "services/VORFileFaults.h"
#include "TempFolder.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// A line and what it splits into; words and quoted run in parallel, so each row needs them equally
// long.
struct WordsCase {
  const char* line;
  std::vector<std::string> words;
  std::vector<bool> quoted;
};

TEST(MacroScript, SplitsWordsAtBlanksAndKeepsQuotedWordsWhole) {
  // Inside quotes a backslash pair stands for a double quote, a backslash or a TAB. The quoted
  // flag is kept beside the text, so a caller can still tell "3|*" in quotes from the same word
  // without them, and an empty pair of quotes is a word and not nothing.
  const WordsCase cases[] = {
      {"pick Line.1", {"pick", "Line.1"}, {false, false}},
      {"  type   \t EdtPrefix   Sec  ", {"type", "EdtPrefix", "Sec"}, {false, false, false}},
      {"type W \"two words\"", {"type", "W", "two words"}, {false, false, true}},
      {"choose \"\"", {"choose", ""}, {false, true}},
      {"type W \"a \\\"b\\\" c\\\\d\\te\"", {"type", "W", "a \"b\" c\\d\te"}, {false, false, true}},
      {"expect rows L \"1|2\" \"3|*\"", {"expect", "rows", "L", "1|2", "3|*"}, {false, false, false, true, true}},
      // Outside quotes a backslash is an ordinary character (Windows-style paths, say).
      {"choose dir\\file.tsv", {"choose", "dir\\file.tsv"}, {false, false}},
  };
  for (const WordsCase& c : cases) {
    std::vector<VORMacroWord> words;
    std::string error;
    ASSERT_TRUE(VORMacroScript::SplitWords(c.line, words, error)) << c.line << ": " << error;
    // A wrong count ends the test here, before the loop indexes the expected words with it.
    ASSERT_EQ(words.size(), c.words.size()) << c.line;
    for (std::size_t i = 0; i < words.size(); ++i) {
      EXPECT_EQ(words[i].text, c.words[i]) << c.line;
      EXPECT_EQ(words[i].quoted, c.quoted[i]) << c.line << " word " << i;
    }
  }
}

TEST(MacroScript, RefusesBadQuotingWithAReason) {
  // The second line ends in a single backslash, so the escape has nothing to act on and the word
  // stays open. In the last two a quote touches other characters: quotes must surround a whole
  // word.
  const std::pair<const char*, const char*> cases[] = {
      {"type W \"open", "no closing double quote"},
      {"type W \"trailing backslash\\", "no closing double quote"},
      {"type W \"bad \\n escape\"", "unknown escape \\n"},
      {"type W ab\"cd\"", "double quote inside a word"},
      {"type W \"ab\"cd", "followed by a blank"},
  };
  for (const auto& [line, reason] : cases) {
    std::vector<VORMacroWord> words;
    std::string error;
    EXPECT_FALSE(VORMacroScript::SplitWords(line, words, error)) << line;
    EXPECT_NE(error.find(reason), std::string::npos) << line << " gave: " << error;
  }
}

TEST(MacroScript, KeepsLineNumbersAndSkipsCommentsAndBlankLines) {
  VORMacroScript script;
  std::string error;
  // Skipped lines still count, so the three commands keep the numbers 3, 5 and 6. A # starts a
  // comment only as the first character after any blanks; as a later word it is an ordinary
  // argument.
  const std::string text =
      "# a comment\n"
      "\n"
      "new\r\n"
      "   # an indented comment\n"
      "point P 1 2 3\n"
      "type W #not-a-comment\n";
  ASSERT_TRUE(VORMacroScript::Parse(text, "m.macro", "/base", script, error)) << error;
  EXPECT_EQ(script.path, "m.macro");
  EXPECT_EQ(script.folder, "/base");
  ASSERT_EQ(script.lines.size(), 3u);
  EXPECT_EQ(script.lines[0].number, 3);
  EXPECT_EQ(script.lines[0].Command(), "new") << "a CR before the line end is no part of the line";
  EXPECT_EQ(script.lines[1].number, 5);
  // The command word is not counted: P, 1, 2 and 3 make four arguments. Argument itself counts
  // from 0, so Argument(1) below is the second word after the command.
  EXPECT_EQ(script.lines[1].ArgumentCount(), 4u);
  EXPECT_EQ(script.lines[2].Argument(1), "#not-a-comment");
}

// A byte-order mark opens the file: the first line is read as if it were not there, with its
// number; the same bytes later in the file are no mark.
TEST(MacroScript, AByteOrderMarkAtTheStartIsSkipped) {
  VORMacroScript script;
  std::string error;
  ASSERT_TRUE(VORMacroScript::Parse("\xEF\xBB\xBFnew\npoint P 1 2 3\n", "m.macro", "/base", script, error)) << error;
  ASSERT_EQ(script.lines.size(), 2u);
  EXPECT_EQ(script.lines[0].Command(), "new");
  EXPECT_EQ(script.lines[0].number, 1);
  // If the mark were kept, this line would not begin with # and would be taken for a command. The
  // size of 1 also shows that Parse replaces the lines of the script it is given instead of adding
  // to them.
  ASSERT_TRUE(VORMacroScript::Parse("\xEF\xBB\xBF# comment\nnew\n", "m.macro", "/base", script, error)) << error;
  ASSERT_EQ(script.lines.size(), 1u);
  EXPECT_EQ(script.lines[0].number, 2);
  ASSERT_TRUE(VORMacroScript::Parse("new\n\xEF\xBB\xBFnew\n", "m.macro", "/base", script, error)) << error;
  ASSERT_EQ(script.lines.size(), 2u);
  // In the middle of the file the three bytes stay in the word, so it differs from new.
  EXPECT_NE(script.lines[1].Command(), "new");
}

// A line that is not UTF-8 brings its names in as Latin-1, but its file names keep their bytes:
// "open d\xe9.json" opens the file of that name, not one named in UTF-8.
TEST(MacroScript, NamesThatAreNotUtf8AreReadAsLatin1AndFileNamesKeepTheirBytes) {
  VORMacroScript script;
  std::string error;
  // The byte E9 alone is not valid UTF-8, so it is read as Latin-1 and becomes the two bytes C3
  // A9. The choice is made line by line: the third line is UTF-8 already and is not converted a
  // second time.
  ASSERT_TRUE(VORMacroScript::Parse("point P\xe9 0 0 0\nopen \"d \xe9.json\"\nsave o\xc3\xa9.json\n", "m.macro", ".",
                                    script, error))
      << error;
  ASSERT_EQ(script.lines.size(), 3u);
  EXPECT_EQ(script.lines[0].Argument(0), "P\xc3\xa9");
  EXPECT_EQ(script.lines[1].Argument(0), "d \xc3\xa9.json");
  // The same argument in two forms: Argument gives the converted text for names, PathArgument the
  // bytes as written, which the file system needs to find the file.
  EXPECT_EQ(script.lines[1].PathArgument(0), "d \xe9.json");
  EXPECT_EQ(script.lines[2].PathArgument(0), "o\xc3\xa9.json");  // UTF-8 already: as it is
}

TEST(MacroScript, FileBlocksKeepTheirLinesVerbatimWithTabs) {
  VORMacroScript script;
  std::string error;
  // Between the file line and its end nothing is split into words or skipped, so the comment sign,
  // the quotes, the leading blanks and the empty line all stay. Only the backslash and t become a
  // TAB. The end line may have blanks around it and is not part of the body.
  const std::string text =
      "file values.tsv\n"
      "-10\\tA\n"
      "  # kept, not a comment \"quotes\" too\n"
      "\n"
      "  end  \n"
      "new\n";
  ASSERT_TRUE(VORMacroScript::Parse(text, "m.macro", ".", script, error)) << error;
  ASSERT_EQ(script.lines.size(), 2u);
  const VORMacroLine& file = script.lines[0];
  EXPECT_EQ(file.Argument(0), "values.tsv");
  ASSERT_EQ(file.body.size(), 3u);
  EXPECT_EQ(file.body[0], "-10\tA");
  EXPECT_EQ(file.body[1], "  # kept, not a comment \"quotes\" too");
  EXPECT_EQ(file.body[2], "");
  EXPECT_EQ(script.lines[1].number, 6);
}

TEST(MacroScript, ErrorsNameTheSourceAndTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"new\nfile x.tsv\n1\\tA\n", "m.macro:2: the file block has no line \"end\""},
      {"new\n\nend\n", "m.macro:3: \"end\" without a file block"},
      {"new\ntype W \"open\n", "m.macro:2: a quoted word has no closing double quote"},
  };
  for (const auto& [text, message] : cases) {
    VORMacroScript script;
    std::string error;
    EXPECT_FALSE(VORMacroScript::Parse(text, "m.macro", ".", script, error)) << text;
    EXPECT_EQ(error, message);
  }
}

TEST(MacroScript, AFileThatCannotBeReadIsReportedByName) {
  VORMacroScript script;
  std::string error;
  EXPECT_FALSE(VORMacroScript::Load("/nonexistent/folder/m.macro", script, error));
  EXPECT_EQ(error, "/nonexistent/folder/m.macro: the macro cannot be read (No such file or directory)");
  // A folder exists, so the reason has to name what it is instead of a missing file.
  EXPECT_FALSE(VORMacroScript::Load("/tmp", script, error)) << "a folder is no macro";
  EXPECT_EQ(error, "/tmp: the macro cannot be read (it is a folder, not a regular file)");
}

// A read error part-way is an error, not the end of the macro: its later lines (an expectation,
// a save) would otherwise be silently left out.
TEST(MacroScript, AReadErrorAnywhereRefusesTheWholeMacro) {
  TempFolder folder;
  // Long enough for a failure well inside the text: some 1600 bytes, with the expectation last,
  // where a macro cut short would lose it unnoticed.
  std::string text;
  for (int i = 0; i < 100; ++i) text += "point P" + std::to_string(i) + " 0 0 0\n";
  text += "expect count point 100\n";
  const std::string path = folder.Write("m.macro", text);
  VORMacroScript script;
  std::string error;
  // The file loads before any fault is set, so the failures below come from the faults alone.
  ASSERT_TRUE(VORMacroScript::Load(path, script, error)) << error;
  // The first byte, one in the middle of a point line, and the very last byte.
  for (std::int64_t at : {std::int64_t{0}, std::int64_t{500}, static_cast<std::int64_t>(text.size()) - 1}) {
    VORFileFaults::FailReadAt(path, at);
    EXPECT_FALSE(VORMacroScript::Load(path, script, error)) << at;
    EXPECT_EQ(error, path + ": the macro cannot be read (Input/output error)");
    // Cleared in each round so that the next offset is tested alone. The checks above do not leave
    // the loop when they fail, so this line is still reached.
    VORFileFaults::Clear();
  }
  // A pipe that nobody writes to: an ordinary open for reading would wait for a writer and hang
  // the test.
  ASSERT_EQ(::mkfifo(folder.File("pipe.macro").c_str(), 0600), 0);
  EXPECT_FALSE(VORMacroScript::Load(folder.File("pipe.macro"), script, error)) << "without blocking";
  EXPECT_NE(error.find("a named pipe"), std::string::npos) << error;
}

}  // namespace
