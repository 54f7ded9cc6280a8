// Resource texts: files per class and language, lookups through the resource levels, widget
// titles by name path, parameters, the message catalog and the keys language.
#include "ToolkitTestSupport.h"

#include "VORDlgFrame.h"
#include "VORDlgLabel.h"
#include "VORFrmDialog.h"
#include "VORMsgCatalog.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Dialog classes of a plug-in, each naming its own resource file.
class TestPanel : public VORFrmDialog {
public:
  TestPanel(VORDialog* parent, const VORString& name) : VORFrmDialog(parent, name, 0x5401100) {}
  // Level 0 or below names this class's own file, and each higher level is handed to the base with
  // one taken off. Asking a TestDerivedPanel for level 2 asks this class for 1 and VORFrmDialog
  // for 0.
  const char* GetResourceFilename(int level = 0) override {
    return level <= 0 ? "TestResPanel" : VORFrmDialog::GetResourceFilename(level - 1);
  }
};

class TestDerivedPanel : public TestPanel {
public:
  using TestPanel::TestPanel;
  const char* GetResourceFilename(int level = 0) override {
    return level <= 0 ? "TestResDerivedPanel" : TestPanel::GetResourceFilename(level - 1);
  }
};

class TestFrame : public VORDlgFrame {
public:
  TestFrame(VORDialog* parent, const VORString& name) : VORDlgFrame(parent, name, 0x80001) {}
  const char* GetResourceFilename(int level = 0) override {
    return level <= 0 ? "TestResFrame" : VORDlgFrame::GetResourceFilename(level - 1);
  }
};

// A class whose file name tries to leave the resource folders.
class EscapingFrame : public VORDlgFrame {
public:
  EscapingFrame(VORDialog* parent, const VORString& name) : VORDlgFrame(parent, name, 0) {}
  // There is no name after the first level, so a lookup has nothing but the escaping name to try
  // and cannot succeed through a base class.
  const char* GetResourceFilename(int level = 0) override { return level <= 0 ? "../outside" : nullptr; }
};

class Resources : public ToolkitTest {
protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    // The process number keeps test runs at the same time out of each other's folders. Anything
    // left under the same name is deleted before the files are written.
    root_ = fs::temp_directory_path() / ("vor-toolkit-resources-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    // The plug-in directory's resources, and a folder of the host's.
    VORSettings::Current().pluginDirectory = (root_ / "plugins").string();
    Write("plugins/resources/en/TestResPanel.txt",
          "# The panel\n"
          "Title = Grid Set Definition\n"
          "FrmCommon.LblCreationMode.Title = Creation mode:\n"
          "_FrmInner.LblFromPanel.Title = Said by the panel\n"
          "_FrmInner.LblBoth.Title = Panel's word\n"
          "OnlyInPanel = panel text\n"
          "Shared = panel version\n"
          "ImportWarningMsg.3 = Record /p1 repeats a value./p2\n");
    Write("plugins/resources/en/TestResDerivedPanel.txt", "Shared = derived version\n");
    Write("plugins/resources/en/TestResFrame.txt", "LblBoth.Title = Frame's word\nTitle = Inner frame\n");
    // French defines the title alone, so every other key of the panel has to come from English.
    Write("plugins/resources/fr/TestResPanel.txt", "Title = Définition\n");
    // The bait: "../outside" taken from the en folder would lead to this file. Because it exists,
    // a failed lookup means that the name was refused and not merely that nothing was there.
    Write("plugins/resources/outside.txt", "Secret = leaked\n");
    Write("plugins/resources/en/outside.txt", "Secret = leaked\n");
    Write("host/en/TestResHost.txt", "Hello = host text\n");
    // Hello stands in both folders with different texts, so the answer tells which folder was read
    // first.
    Write("plugins/resources/en/TestResHost.txt", "Hello = plug-in text\nOther = plug-in other\n");
    // The catalog is shared by the whole process, so TearDown must remove this same path, or later
    // tests would go on searching a deleted folder.
    VORResourceCatalog::Instance().AddFolder((root_ / "host").string());
    VORSettings::Current().language = "en";
  }
  void TearDown() override {
    VORResourceCatalog::Instance().RemoveFolder((root_ / "host").string());
    fs::remove_all(root_);
    // The base class comes last here and first in SetUp, so this fixture's own work lies inside
    // the base's.
    ToolkitTest::TearDown();
  }
  void Write(const std::string& relative, const std::string& content) {
    fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    // Binary mode writes the bytes as given, without changing line ends. The stream is a
    // temporary, so the file is closed when this statement ends and can be read at once.
    std::ofstream(path, std::ios::binary) << content;
  }
  void UseLanguage(const char* language) {
    VORSettings::Current().language = language;
    VORResourceCatalog::Instance().Reload();
  }

  fs::path root_;
};

std::string Title(VORDialog* widget) { return widget->GetTitle().str(); }

TEST_F(Resources, TitlesComeFromTheNearestOwnerByTheDottedNamePath) {
  auto* panel = new TestPanel(nullptr, "_FrmGridSetPanel");
  // Names matter here: a key is made of the names below the owner of the file, without the owner's
  // own. This label is "FrmCommon.LblCreationMode.Title" in the panel's file.
  auto* common = new VORDlgFrame(panel, "FrmCommon", 0x80001);
  auto* mode = new VORDlgLabel(common, "LblCreationMode", 0);
  auto* inner = new TestFrame(panel, "_FrmInner");
  auto* fromPanel = new VORDlgLabel(inner, "LblFromPanel", 0);
  auto* both = new VORDlgLabel(inner, "LblBoth", 0);
  auto* none = new VORDlgLabel(inner, "LblNone", 0);

  EXPECT_EQ(Title(panel), "Grid Set Definition");
  EXPECT_EQ(Title(mode), "Creation mode:");
  EXPECT_EQ(Title(inner), "Inner frame");
  // Both files have a text for this label, under "LblBoth.Title" in the frame's file and
  // "_FrmInner.LblBoth.Title" in the panel's.
  EXPECT_EQ(Title(both), "Frame's word") << "the frame's own file comes first";
  EXPECT_EQ(Title(fromPanel), "Said by the panel") << "then the files of the dialogs above it";
  EXPECT_EQ(Title(none), "");
  // The panel's file has keys below FrmCommon but no "FrmCommon.Title", and a missing title comes
  // out empty rather than as an error.
  EXPECT_EQ(Title(common), "");
  // A title that the program sets stands over the resource.
  mode->SetTitle("Mode");
  EXPECT_EQ(Title(mode), "Mode");
  panel->Release();
}

TEST_F(Resources, LookupsWalkTheResourceLevelsFromTheClassToItsBases) {
  auto* derived = new TestDerivedPanel(nullptr, "Panel");
  EXPECT_STREQ(derived->GetResourceFilename(0), "TestResDerivedPanel");
  EXPECT_STREQ(derived->GetResourceFilename(1), "TestResPanel");
  EXPECT_STREQ(derived->GetResourceFilename(2), "VORFrmDialog");
  EXPECT_STREQ(derived->GetResourceFilename(3), "VORDlgDialog");
  EXPECT_STREQ(derived->GetResourceFilename(4), "VORDialog");
  EXPECT_EQ(derived->GetResourceFilename(5), nullptr);
  // A negative level counts as 0, through the "level <= 0" test of the overrides.
  EXPECT_STREQ(derived->GetResourceFilename(-3), "TestResDerivedPanel");

  VORUnicodeString text("untouched");
  // Both levels define Shared and the derived class's file is asked first. OnlyInPanel is missing
  // there and is found one level further.
  EXPECT_EQ(derived->GetResourceValueFromKey("Shared", text), 1);
  EXPECT_EQ(text.str(), "derived version");
  EXPECT_EQ(derived->GetResourceValueFromKey("OnlyInPanel", text), 1);
  EXPECT_EQ(text.str(), "panel text");
  // Set again because the lookups above have overwritten it; a failed lookup must return 0 and
  // leave the caller's text alone.
  text = "untouched";
  EXPECT_EQ(derived->GetResourceValueFromKey("Missing.Key", text), 0);
  EXPECT_EQ(text.str(), "untouched");
  derived->Release();
}

TEST_F(Resources, ParametersReplaceTheirMarksOnce) {
  auto* panel = new TestPanel(nullptr, "Panel");
  struct Case {
    std::vector<std::string> parameters;
    const char* expected;
  };
  // The message holds /p1 and /p2. In the second case /p2 becomes " (/p1)", and that inner mark
  // stays as it is; a second pass would have turned it into 2.
  const Case cases[] = {
      {{"2", ""}, "Record 2 repeats a value."},
      {{"2", " (/p1)"}, "Record 2 repeats a value. (/p1)"},  // a parameter's text is not read again
      {{"7"}, "Record 7 repeats a value./p2"},               // a mark without its parameter stays
      {{}, "Record /p1 repeats a value./p2"},
  };
  for (const Case& c : cases) {
    VORListValVORUnicodeString parameters;
    for (const std::string& p : c.parameters) parameters.Append(VORUnicodeString(p));
    VORUnicodeString text;
    ASSERT_EQ(panel->GetResourceValueFromKey("ImportWarningMsg.3", text, parameters), 1);
    EXPECT_EQ(text.str(), c.expected);
  }
  VORUnicodeString one("2");
  VORUnicodeString text;
  // This form takes a pointer and a count. With a count of 1 the second mark has no parameter and
  // remains in the text.
  panel->GetResourceValueFromKey("ImportWarningMsg.3", text, &one, 1);
  EXPECT_EQ(text.str(), "Record 2 repeats a value./p2");
  // The digits of a mark are read as a whole: /p10 is parameter ten, which is not given, and not
  // /p1 followed by a 0. A /p without digits is plain text.
  EXPECT_EQ(VORResourceCatalog::Substitute("/p10 /p1 /p", {"a"}), "/p10 a /p");
  panel->Release();
}

TEST_F(Resources, TheKeysLanguageAnswersKeysWithTheirParameters) {
  UseLanguage("keys");
  auto* panel = new TestPanel(nullptr, "_FrmGridSetPanel");
  auto* common = new VORDlgFrame(panel, "FrmCommon", 0x80001);
  auto* mode = new VORDlgLabel(common, "LblCreationMode", 0);
  EXPECT_EQ(Title(mode), "FrmCommon.LblCreationMode.Title");
  EXPECT_EQ(Title(panel), "Title");
  VORUnicodeString text;
  const VORUnicodeString two[] = {"2", "x"};
  // The array has two entries but the count is 1, so the answer lists just the first. The count
  // decides, not the array.
  EXPECT_EQ(panel->GetResourceValueFromKey("ImportWarningMsg.3", text, two, 1), 1);
  EXPECT_EQ(text.str(), "ImportWarningMsg.3(2)");
  panel->GetResourceValueFromKey("ImportWarningMsg.3", text, two, 2);
  EXPECT_EQ(text.str(), "ImportWarningMsg.3(2,x)");
  // A key English does not have is missing in the keys language too, so the fallbacks show.
  text = "fallback";
  EXPECT_EQ(panel->GetResourceValueFromKey("Missing.Key", text), 0);
  EXPECT_EQ(text.str(), "fallback");
  // Without parameters the key stands alone, with no empty brackets after it.
  EXPECT_EQ(VORMsgCatalog::BuildMessage("TestResPanel", "Title"), VORUnicodeString("Title"));
  panel->Release();
}

TEST_F(Resources, AnotherLanguageFallsBackToEnglishKeyByKey) {
  UseLanguage("fr");
  auto* panel = new TestPanel(nullptr, "Panel");
  EXPECT_EQ(Title(panel), "Définition");
  VORUnicodeString text;
  EXPECT_EQ(panel->GetResourceValueFromKey("OnlyInPanel", text), 1);
  EXPECT_EQ(text.str(), "panel text");
  // A language that is no plain name reads no folder of its own.
  UseLanguage("../en/../fr");
  // The panel is the one that answered in French above. Its title follows the change of language,
  // so it was not kept from the first lookup, and the odd language name ends in the English text.
  EXPECT_EQ(Title(panel), "Grid Set Definition");
  panel->Release();
}

TEST_F(Resources, AFileNameCannotReachOutsideTheResourceFolders) {
  auto* frame = new EscapingFrame(nullptr, "Frm");
  VORUnicodeString text;
  EXPECT_EQ(frame->GetResourceValueFromKey("Secret", text), 0);
  // The message catalog takes file names from its caller rather than from a widget class, so the
  // same refusal is checked on this way in.
  EXPECT_EQ(VORMsgCatalog::BuildMessage("../outside", "Secret"), VORUnicodeString());
  EXPECT_EQ(VORMsgCatalog::BuildMessage("en/../outside", "Secret"), VORUnicodeString());
  frame->Release();
}

TEST_F(Resources, ThePlugInFolderComesBeforeTheHostFolder) {
  EXPECT_EQ(VORMsgCatalog::BuildMessage("TestResHost", "Hello").str(), "plug-in text");
  EXPECT_EQ(VORMsgCatalog::BuildMessage("TestResHost", "Other").str(), "plug-in other");
  // The file is removed before the reload, not after it; the other way round, the catalog could
  // pick up the old text again.
  fs::remove(root_ / "plugins/resources/en/TestResHost.txt");
  VORResourceCatalog::Instance().Reload();
  EXPECT_EQ(VORMsgCatalog::BuildMessage("TestResHost", "Hello").str(), "host text");
}

TEST_F(Resources, AnotherPlugInDirectoryIsReadWithoutBeingAskedTo) {
  // This first lookup makes the catalog use the old directory. Without it the test could not show
  // that a change of directory is noticed, and there is deliberately no Reload after the change.
  EXPECT_EQ(VORMsgCatalog::BuildMessage("TestResHost", "Hello").str(), "plug-in text");
  Write("other/resources/en/TestResHost.txt", "Hello = other plug-in text\n");
  VORSettings::Current().pluginDirectory = (root_ / "other").string();
  EXPECT_EQ(VORMsgCatalog::BuildMessage("TestResHost", "Hello").str(), "other plug-in text");
}

TEST_F(Resources, BuildMessageAnswersTheDefaultTextForAMissingKey) {
  const VORUnicodeString parameter("3");
  EXPECT_EQ(VORMsgCatalog::BuildMessage("TestResPanel", "ImportWarningMsg.3", &parameter, 1).str(),
            "Record 3 repeats a value./p2");
  // The default text stands in for a missing key. Without one, as in the next check, the result is
  // empty.
  EXPECT_EQ(VORMsgCatalog::BuildMessage("TestResPanel", "Missing", nullptr, 0, "default").str(), "default");
  EXPECT_EQ(VORMsgCatalog::BuildMessage("NoSuchCatalog", "Title").str(), "");
  VORListValVORUnicodeString list;
  list.Append(VORUnicodeString("4"));
  EXPECT_EQ(VORMsgCatalog::BuildMessage("TestResPanel", "ImportWarningMsg.3", list).str(),
            "Record 4 repeats a value./p2");
  VORUnicodeString text("kept");
  // LookUp reports the missing key by returning 0 and keeps the caller's text, where BuildMessage
  // would return a text in any case.
  EXPECT_EQ(VORMsgCatalog::LookUp("TestResPanel", "Missing", text), 0);
  EXPECT_EQ(text.str(), "kept");
}

// Parse works on a string alone, so this test needs no fixture, folders or settings.
TEST(ResourceFile, LinesAreReadAsKeyEqualsTextWithCommentsAndEscapes) {
  auto table = VORResourceCatalog::Parse(
      "\xEF\xBB\xBF"
      "First = one\r\n"
      "# a comment = not a key\n"
      "   # an indented comment\n"
      "\n"
      "no equal sign here\n"
      " = no key\n"
      "Spaced   =   padded text   \n"
      "Equal = a = b\n"
      "Escapes = line\\nnext\\ttab\\\\ \\q\n"
      "Empty =\n"
      "First = second definition\n"
      "Accents = Définition à l'écart\n");
  // The six keys are First, Spaced, Equal, Escapes, Empty and Accents; comments, the line without
  // an equal sign and the one without a key add nothing. The size is checked first because
  // operator[] would insert a key that is missing.
  EXPECT_EQ(table.size(), 6u);
  // This also proves that the three leading bytes are skipped. If they stuck to the first key,
  // "First" would be found further down and give "second definition". The carriage return is gone
  // from the text too.
  EXPECT_EQ(table["First"], "one") << "the first definition stands";
  EXPECT_EQ(table["Spaced"], "padded text");
  EXPECT_EQ(table["Equal"], "a = b");
  // The file holds backslash sequences: \n, \t and a doubled backslash are turned into their
  // characters, while the unknown \q keeps its backslash.
  EXPECT_EQ(table["Escapes"], "line\nnext\ttab\\ \\q");
  EXPECT_EQ(table["Empty"], "");
  EXPECT_EQ(table["Accents"], "Définition à l'écart");
  EXPECT_EQ(table.count("# a comment"), 0u);
}

}  // namespace
