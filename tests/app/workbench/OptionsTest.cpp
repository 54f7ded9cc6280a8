// The workbench's command line: the host's settings as gridset takes them, the script options,
// and clear refusals.
#include "VORHostStateGuard.h"
#include "VORWbMainWindow.h"
#include "VORWbOptions.h"
#include "VORWbQtNoise.h"
#include "services/VORSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Parses command lines given as lists of words and checks the fields they fill, the reasons given
// for refusals and the settings that Apply writes from them. Parse returns false with a reason in
// its error text when it refuses, and the first word, the program's name, is not taken as a
// document. The other tests call small helpers beside the parser: the choice of the offscreen
// platform, the filter for Qt's messages and the text of file filters. None of them opens a
// window.
TEST(WorkbenchOptions, TakesTheSettingsAndTheScriptOptions) {
  VORWbOptions options;
  std::string error;
  // Values are given both as a following word and after an equals sign, and both forms must work.
  // A word that belongs to no option is the document: --quit takes no value, so part.json after it
  // is not swallowed.
  ASSERT_TRUE(options.Parse({"gridset-workbench", "--lang", "keys", "--unit=m", "--manipulator", "new", "--defaults",
                             "/tmp/d.json", "--run", "tour.macro", "--screenshot", "out/tour.png", "--quit", "part.json"},
                            error))
      << error;
  EXPECT_EQ(options.language, "keys");
  EXPECT_EQ(options.unit, "m");
  EXPECT_EQ(options.macro, "tour.macro");
  EXPECT_EQ(options.screenshot, "out/tour.png");
  EXPECT_TRUE(options.quit);
  EXPECT_EQ(options.document, "part.json");
  EXPECT_TRUE(options.view.empty());
  VORWbOptions viewed;
  ASSERT_TRUE(viewed.Parse({"w", "--view", "top", "--dump-view=out/top.json"}, error)) << error;
  EXPECT_EQ(viewed.view, "top");
  EXPECT_EQ(viewed.dumpView, "out/top.json");
  // Made before Apply, because Apply changes settings that the whole process shares.
  VORHostStateGuard hostState;
  options.Apply();
  EXPECT_EQ(VORSettings::Current().language, "keys");
  EXPECT_EQ(VORSettings::Current().unit, "m");
  // The word given to --manipulator ends up as a flag, while language and unit keep their words.
  EXPECT_TRUE(VORSettings::Current().newManipulatorStyle);
  EXPECT_EQ(VORSettings::Current().defaultsFile, "/tmp/d.json");
}

// File names that are not UTF-8 (a Latin-1 folder, an old archive) keep their bytes: the text
// Qt makes of them has lost the byte, and would name another file.
TEST(WorkbenchOptions, FileNamesKeepTheBytesTheProgramReceived) {
  // A hex escape runs on as long as hex digits follow. Here each one is followed by a dot or
  // another escape; a letter from a to f right after it would become part of it.
  const std::vector<std::string> bytes = {"w", "--run", "m\xe9.macro", "--screenshot=s\xe9.png", "--dump-view",
                                          "v\xe9.json", "--defaults", "d\xe9.json", "d\xe9\xff.json"};
  QStringList arguments;
  for (const std::string& word : bytes) arguments << QString::fromLocal8Bit(word.c_str());
  VORWbOptions options;
  std::string error;
  // The raw words go in beside the Qt ones in the same order, one for one, so a file name can be
  // taken from the bytes. For --screenshot that is the part after the equals sign.
  ASSERT_TRUE(options.Parse(arguments, error, bytes)) << error;
  EXPECT_EQ(options.macro, "m\xe9.macro");
  EXPECT_EQ(options.screenshot, "s\xe9.png");
  EXPECT_EQ(options.dumpView, "v\xe9.json");
  EXPECT_EQ(options.defaults, "d\xe9.json");
  EXPECT_EQ(options.document, "d\xe9\xff.json");
}

TEST(WorkbenchOptions, RefusesWhatItDoesNotKnowWithAReason) {
  // Each case pairs a command line with a text the reason must contain: a value outside the known
  // ones, a missing value, an unknown option or a second document.
  const std::pair<QStringList, std::string> cases[] = {
      {{"w", "--unit", "yard"}, "--unit"},
      {{"w", "--lang"}, "--lang"},
      {{"w", "--manipulator=both"}, "--manipulator"},
      {{"w", "--fast"}, "--fast"},
      {{"w", "a.json", "b.json"}, "one document"},
      {{"w", "--view", "sideways"}, "--view"},
      {{"w", "--dump-view"}, "--dump-view"},
  };
  for (const auto& [arguments, mention] : cases) {
    VORWbOptions options;
    std::string error;
    EXPECT_FALSE(options.Parse(arguments, error)) << arguments.join(' ').toStdString();
    EXPECT_NE(error.find(mention), std::string::npos) << error;
  }
}

TEST(WorkbenchOptions, HelpIsAnOptionAndTheOffscreenFallbackNeedsQuitAndNoDisplay) {
  for (const char* help : {"--help", "-h"}) {
    VORWbOptions options;
    std::string error;
    // Asking for help counts as a successful parse, not as a refusal.
    EXPECT_TRUE(options.Parse({"w", help}, error)) << error;
    EXPECT_TRUE(options.help) << help;
  }
  // A null pointer stands for a variable that is not set, an empty string for one set to nothing.
  struct Case {
    bool quit;
    const char* platform;
    const char* display;
    const char* wayland;
    bool fallback;
  };
  // The fallback needs --quit, no platform chosen and no display of either kind. Empty strings
  // count as unset, so the second case still falls back, while a display of :3 alone is enough to
  // prevent it.
  const Case cases[] = {
      {true, nullptr, nullptr, nullptr, true}, {true, "", "", "", true},
      {false, nullptr, nullptr, nullptr, false},  // a person asked for a window: Qt says why there is none
      {true, "xcb", nullptr, nullptr, false},     {true, nullptr, ":3", nullptr, false},
      {true, nullptr, nullptr, "wayland-0", false},
  };
  for (const Case& c : cases) {
    VORWbOptions options;
    options.quit = c.quit;
    // The variables are read through this function, so the result does not depend on the
    // environment the tests run in.
    const bool fallback = options.NeedsOffscreenFallback([&](const char* name) -> const char* {
      const std::string variable = name;
      if (variable == "QT_QPA_PLATFORM") return c.platform;
      if (variable == "DISPLAY") return c.display;
      if (variable == "WAYLAND_DISPLAY") return c.wayland;
      return nullptr;
    });
    // A null pointer must not be streamed as text, so a dash is printed for an unset variable.
    EXPECT_EQ(fallback, c.fallback) << c.quit << " " << (c.platform ? c.platform : "-") << " "
                                    << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-");
  }
}

// Only the two notices that tell the user nothing are kept back; Qt's other words pass, the
// same words as a critical message too.
TEST(WorkbenchQtNoise, KeepsBackTheKnownNoticesOnly) {
  EXPECT_TRUE(VORWbQtNoise::IsNoise(QtWarningMsg, "This plugin does not support propagateSizeHints()"));
  // The end of this notice is a path that varies, so the whole text cannot be compared.
  EXPECT_TRUE(VORWbQtNoise::IsNoise(QtWarningMsg, "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/x'"));
  EXPECT_FALSE(VORWbQtNoise::IsNoise(QtCriticalMsg, "This plugin does not support propagateSizeHints()"));
  // This message and the next begin like the two known notices, so matching on those first words
  // alone would hide too much.
  EXPECT_FALSE(VORWbQtNoise::IsNoise(QtWarningMsg, "This plugin does not support raise()"));
  EXPECT_FALSE(VORWbQtNoise::IsNoise(QtWarningMsg, "QStandardPaths: wrong permissions on runtime directory /tmp/x"));
  EXPECT_FALSE(VORWbQtNoise::IsNoise(QtWarningMsg, "QPainter::begin: Paint device returned engine == 0"));
}

TEST(WorkbenchFileFilters, ThePatternsAreWrittenOnce) {
  // Parentheses at the end of a description are replaced only when they hold the patterns, so
  // "(tab separated)" stays and the patterns follow it. Without a description the patterns stand
  // alone, with no parentheses.
  const struct {
    const char* description;
    const char* patterns;
    const char* shown;
  } cases[] = {
      {"Value files (*.tsv, *.txt)", "*.tsv *.txt", "Value files (*.tsv *.txt)"},
      {"Value files", "*.tsv *.txt", "Value files (*.tsv *.txt)"},
      {"Value files (tab separated)", "*.tsv", "Value files (tab separated) (*.tsv)"},
      {"", "*.tsv", "*.tsv"},
  };
  for (const auto& c : cases) EXPECT_EQ(VORWbFilterText(c.description, c.patterns).toStdString(), c.shown) << c.description;
}

}  // namespace
