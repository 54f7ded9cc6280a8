// The macro line writer: what needs quotes and escapes, numbers that read back exactly, and
// lines that the script reader and the driver read back as written, for awkward names and paths.
#include "ResultParts.h"
#include "macro/VORMacroDriver.h"
#include "macro/VORMacroLineWriter.h"
#include "macro/VORMacroScript.h"

#include "VORHostStateGuard.h"
#include "TempFolder.h"
#include "features/VORDocumentFile.h"
#include "features/VORGridLabelStyle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using W = VORMacroLineWriter;

TEST(MacroLineWriter, WordsAreQuotedOnlyWhenTheyMustBe) {
  const std::pair<std::string, std::string> cases[] = {
      {"Grid", "Grid"},
      {"FrmCommon/CmbCreationMode", "FrmCommon/CmbCreationMode"},
      {"", "\"\""},
      {"two words", "\"two words\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\values", "\"C:\\\\values\""},
      {"a\tb", "\"a\\tb\""},
      {"#not-a-comment", "\"#not-a-comment\""},
  };
  for (const auto& [text, word] : cases) EXPECT_EQ(VORMacroLineWriter::Quoted(text), word) << text;
}

TEST(MacroLineWriter, NumbersReadBackToTheSameValue) {
  for (double value : {0.0, -0.0, 1.0, -12.5, 0.1, 1e-7, 123456789.125, 1.0 / 3.0}) {
    const std::string text = VORMacroLineWriter::NumberText(value);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    EXPECT_EQ(text.find(' '), std::string::npos);
  }
  EXPECT_EQ(VORMacroLineWriter::NumberText(-0.0), "0");
}

// Names with blanks, quotes, backslashes, TABs, a leading #, non-ASCII letters: every line kind
// the recorder writes gives its words back whole to the script reader.
const std::vector<std::string> AwkwardNames = {
    "Grid", "two words", " lead", "trail ", "say \"hi\"", "C:\\values\\", "a\tb", "#hash", "\"", "\\", "n\u00e9", "\u65e5\u672c",
};

TEST(MacroLineWriter, EveryLineKindReadsBackWordForWord) {
  for (const std::string& name : AwkwardNames) {
    SCOPED_TRACE(name);
    VORGridLabelStyle given, prefixed;
    given.kind = VORGridLabelKind::Given;
    given.names = {name, "B"};
    prefixed.kind = VORGridLabelKind::Letters;
    prefixed.prefix = name;
    prefixed.descending = true;
    const std::vector<std::pair<std::string, std::vector<std::string>>> lines = {
        {W("rename").Word(name).Word(name + "2"), {"rename", name, name + "2"}},
        {W("point").Word(name).Point({1, -2.5, 0.1}), {"point", name, "1", "-2.5", "0.1"}},
        {W("line").Word(name).Point({0, 0, 0}).Vector({1, 0, -0.0}), {"line", name, "0", "0", "0", "1", "0", "0"}},
        {W("type").Word("FrmCommon/EdtPrefix").Word(name), {"type", "FrmCommon/EdtPrefix", name}},
        {W("bubbles").Word(name).Keyword("both"), {"bubbles", name, "both"}},
        {W("spin").Word(name).Keyword("up").Integer(3), {"spin", name, "up", "3"}},
        {W("open").Word("/tmp/" + name + ".json"), {"open", "/tmp/" + name + ".json"}},
        // A label style's words are plain texts: the writer quotes them.
        {W("labels").Word(name).Words(given.Words()), {"labels", name, "given", "names", name, "B"}},
        {W("labels").Word(name).Words(prefixed.Words()), {"labels", name, "letters", "prefix", name, "descending"}},
    };
    for (const auto& [text, expected] : lines) {
      VORMacroScript script;
      std::string error;
      ASSERT_TRUE(VORMacroScript::Parse(text + "\n", "m.macro", "/tmp", script, error)) << text << ": " << error;
      ASSERT_EQ(script.lines.size(), 1u) << text << " is read as a command, not a comment";
      std::vector<std::string> words;
      for (const VORMacroWord& word : script.lines[0].words) words.push_back(word.text);
      EXPECT_EQ(words, expected) << text;
    }
  }
}

// The driver runs what the writer wrote: a point made with an awkward name is found under it, and
// a document saved to a path of Latin-1 bytes (a file name the system has, not UTF-8) is written
// at those very bytes.
TEST(MacroLineWriter, TheDriverRunsTheLinesWithTheNamesAndPathsAsGiven) {
  VORHostStateGuard guard;
  TempFolder folder;
  std::vector<std::string> paths;
  std::string macro;
  int index = 0;
  for (const std::string& name : AwkwardNames) {
    macro += W("point").Word(name).Point({1.0 * index, 0, 0}).Text() + "\n";
    ++index;
  }
  for (const std::string& file : {std::string("plain.json"), std::string("two words.json"), std::string("\xE9t\xE9.json"),
                                  std::string("#x \"q\".json")}) {
    paths.push_back((folder.Path() / file).string());
    macro += W("save").Word(paths.back()).Text() + "\n";
  }
  VORMacroScript script;
  std::string error;
  ASSERT_TRUE(VORMacroScript::Parse(macro, "m.macro", folder.Path().string(), script, error)) << error;
  std::ostringstream out, err;
  VORMacroOptions options;
  options.loadPlugins = false;
  VORMacroDriver driver(out, err, options);
  ASSERT_EQ(driver.RunScripts({script}), 0) << err.str();
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(std::filesystem::exists(path));
    VORDocument_var document = ResultParts::Value(VORDocumentFile::Open(path), error);
    ASSERT_TRUE(document) << error;
    for (const std::string& name : AwkwardNames) EXPECT_TRUE(document->Find(name)) << name;
  }
}

}  // namespace
