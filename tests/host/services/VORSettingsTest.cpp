/*
 * Checks how VORSettings takes its values from GRIDSET_ environment variables and how it finds the
 * defaults file. Each test changes variables through an EnvironmentGuard, loads a settings object
 * and compares its fields. A value that cannot be taken leaves its field alone and adds an entry
 * to environmentProblems. The environment belongs to the whole process, so the guard has to
 * outlive the loads and put the old values back.
 */
#include "services/VORSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets environment variables for one test and puts the old ones back afterwards.
class EnvironmentGuard {
public:
  // Runs also when an ASSERT leaves the test early. An empty optional means the variable was not
  // set before, so it is removed again; setting it to an empty text would leave it defined.
  ~EnvironmentGuard() {
    for (const auto& [name, value] : saved_) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
  }
  // A null value unsets the variable.
  void Set(const std::string& name, const char* value) {
    // Only the first change of a name records the old value. A test that clears GRIDSET_LANG and
    // then sets it to "keys" would otherwise save its own change as the state to restore.
    if (!saved_.count(name)) {
      const char* old = std::getenv(name.c_str());
      // The text is copied because a later setenv or unsetenv may invalidate the pointer getenv
      // returned.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      ::setenv(name.c_str(), value, 1);
    else
      ::unsetenv(name.c_str());
  }

private:
  std::map<std::string, std::optional<std::string>> saved_;
};

const char* const AllVariables[] = {"GRIDSET_LANG",     "GRIDSET_UNIT",           "GRIDSET_MANIPULATOR",
                                    "GRIDSET_PLUGIN_DIR", "GRIDSET_DEFAULTS",     "GRIDSET_NO_MAIN_WINDOW",
                                    "GRIDSET_TOLERANCE",  "GRIDSET_UNDO_MEMORY_MB"};

TEST(Settings, EnvironmentGivesEachSettingAndUnsetVariablesKeepTheBuiltInValues) {
  EnvironmentGuard environment;
  // Whatever the calling shell has set is cleared first, or the built-in values below could not be
  // expected.
  for (const char* name : AllVariables) environment.Set(name, nullptr);
  VORSettings plain;
  plain.LoadFromEnvironment();
  EXPECT_EQ(plain.language, "en");
  EXPECT_EQ(plain.unit, "mm");
  EXPECT_FALSE(plain.newManipulatorStyle);
  EXPECT_FALSE(plain.noMainWindow);
  EXPECT_EQ(plain.distanceTolerance, 0.001);

  environment.Set("GRIDSET_LANG", "keys");
  environment.Set("GRIDSET_UNIT", "in");
  environment.Set("GRIDSET_MANIPULATOR", "new");
  environment.Set("GRIDSET_PLUGIN_DIR", "/opt/plugins");
  environment.Set("GRIDSET_DEFAULTS", "/tmp/mine.json");
  environment.Set("GRIDSET_NO_MAIN_WINDOW", "1");
  environment.Set("GRIDSET_TOLERANCE", "0.01");
  VORSettings given;
  given.LoadFromEnvironment();
  EXPECT_EQ(given.language, "keys");
  EXPECT_EQ(given.unit, "in");
  EXPECT_TRUE(given.newManipulatorStyle);
  EXPECT_EQ(given.PluginDirectory(), "/opt/plugins");
  EXPECT_EQ(given.DefaultsFile(), "/tmp/mine.json");
  EXPECT_TRUE(given.noMainWindow);
  EXPECT_EQ(given.distanceTolerance, 0.01);
}

TEST(Settings, ToleranceThatIsNoPositiveNumberIsIgnored) {
  EnvironmentGuard environment;
  // "0.01mm" and "0,01" start with a number but do not end with it; "inf" and "nan" are spellings
  // strtod accepts, yet neither is a usable distance.
  for (const char* text : {"abc", "0", "-0.5", "", "0.01mm", "0,01", "inf", "nan"}) {
    environment.Set("GRIDSET_TOLERANCE", text);
    VORSettings settings;
    settings.LoadFromEnvironment();
    EXPECT_EQ(settings.distanceTolerance, 0.001) << "'" << text << "'";
    // An empty variable is an unset one; anything else the settings cannot take is told.
    EXPECT_EQ(settings.environmentProblems.size(), *text ? 1u : 0u) << "'" << text << "'";
  }
}

// The undo history's bound is read where the history is made; the settings tell a value it cannot
// take, as for every other variable, so that a typo ("512MB") is not taken for the default.
TEST(Settings, UndoMemoryThatIsNoWholeNumberOfMegabytesIsListed) {
  EnvironmentGuard environment;
  // Zero is a valid bound, and an empty text counts as unset. 18446744073709551615 is 2^64 - 1: it
  // fits in 64 bits as a count of megabytes, but not once turned into bytes.
  const struct {
    const char* text;
    bool refused;
  } cases[] = {{"0", false},    {"512", false},  {"", false},      {"512MB", true}, {"-1", true},
               {"abc", true},   {"1e3", true},   {"1.5", true},    {" 12", true},
               {"99999999999999999999", true}, {"18446744073709551615", true}};
  for (const auto& c : cases) {
    environment.Set("GRIDSET_UNDO_MEMORY_MB", c.text);
    VORSettings settings;
    settings.LoadFromEnvironment();
    // An ASSERT, because the entry at index 0 is read next.
    ASSERT_EQ(settings.environmentProblems.size(), c.refused ? 1u : 0u) << "'" << c.text << "'";
    if (c.refused) {
      EXPECT_EQ(settings.environmentProblems[0].variable, "GRIDSET_UNDO_MEMORY_MB");
    }
  }
}

TEST(Settings, AValueASettingCannotTakeKeepsTheSettingAndIsListed) {
  EnvironmentGuard environment;
  for (const char* name : AllVariables) environment.Set(name, nullptr);
  environment.Set("GRIDSET_LANG", "fr");
  environment.Set("GRIDSET_UNIT", "yd");
  environment.Set("GRIDSET_MANIPULATOR", "newest");
  environment.Set("GRIDSET_NO_MAIN_WINDOW", "maybe");
  environment.Set("GRIDSET_TOLERANCE", "1e-3");
  VORSettings settings;
  // Starts as true, unlike the built-in false, so that a refused word resetting the switch would
  // show.
  settings.noMainWindow = true;
  settings.LoadFromEnvironment();
  EXPECT_EQ(settings.language, "en");
  EXPECT_EQ(settings.unit, "mm");
  EXPECT_FALSE(settings.newManipulatorStyle);
  EXPECT_TRUE(settings.noMainWindow) << "a switch the variable cannot set stays as it was";
  EXPECT_EQ(settings.distanceTolerance, 1e-3) << "exponents are numbers too";
  std::vector<std::string> listed;
  for (const VORSettingsProblem& problem : settings.environmentProblems)
    listed.push_back(problem.variable + "=" + problem.value + ": " + problem.expected);
  // The comparison covers the order of the entries too. GRIDSET_TOLERANCE is missing because 1e-3
  // was accepted.
  EXPECT_EQ(listed, (std::vector<std::string>{"GRIDSET_LANG=fr: en or keys", "GRIDSET_UNIT=yd: mm, cm, m, in or ft",
                                              "GRIDSET_MANIPULATOR=newest: old or new",
                                              "GRIDSET_NO_MAIN_WINDOW=maybe: 1, true, yes, on, 0, false, no or off"}));
  environment.Set("GRIDSET_UNIT", "cm");
  settings.LoadFromEnvironment();
  EXPECT_EQ(settings.unit, "cm");
  // The same object is loaded twice: the unit is now valid, so four problems become three. A list
  // that was not emptied first would hold seven.
  EXPECT_EQ(settings.environmentProblems.size(), 3u) << "each load lists what it found";
}

TEST(Settings, SwitchesReadTheUsualWordsForOnAndOff) {
  EnvironmentGuard environment;
  struct Case {
    const char* text;
    bool on;
  } cases[] = {{"1", true}, {"true", true}, {"yes", true}, {"on", true}, {"0", false}, {"no", false}, {"off", false}};
  for (const Case& c : cases) {
    environment.Set("GRIDSET_NO_MAIN_WINDOW", c.text);
    VORSettings settings;
    settings.LoadFromEnvironment();
    EXPECT_EQ(settings.noMainWindow, c.on) << c.text;
  }
  environment.Set("GRIDSET_MANIPULATOR", "old");
  VORSettings old;
  // Set to true beforehand, so the word "old" has to switch it off actively.
  old.newManipulatorStyle = true;
  old.LoadFromEnvironment();
  EXPECT_FALSE(old.newManipulatorStyle);
}

TEST(Settings, DefaultsFileLivesInTheUsersConfigurationFolder) {
  EnvironmentGuard environment;
  // No load is called in this test: DefaultsFile looks at the environment when asked, so one
  // object gives a different path after the variables change.
  environment.Set("GRIDSET_DEFAULTS", nullptr);
  environment.Set("XDG_CONFIG_HOME", "/home/u/.cfg");
  VORSettings settings;
  EXPECT_EQ(settings.DefaultsFile(), "/home/u/.cfg/gridset/defaults.json");
  // Without XDG_CONFIG_HOME the path falls back to .config under HOME.
  environment.Set("XDG_CONFIG_HOME", nullptr);
  environment.Set("HOME", "/home/u");
  EXPECT_EQ(settings.DefaultsFile(), "/home/u/.config/gridset/defaults.json");
  // A path in the field wins over the folders derived from the environment.
  settings.defaultsFile = "/elsewhere/d.json";
  EXPECT_EQ(settings.DefaultsFile(), "/elsewhere/d.json");
}

}  // namespace
