// The workbench's command line: the host's settings as gridset takes them, the script options,
// and clear refusals.
#include "VORWbOptions.h"
#include "services/VORSettings.h"

#include <gtest/gtest.h>

namespace {

// Feeds argument lists to VORWbOptions::Parse and checks either the filled fields or the refusal.
// Parsing and applying are separate steps: Parse fills the options object, and Apply then carries
// the host settings into VORSettings::Current(). The first list item stands for the program name,
// so real arguments begin at the second.
TEST(WorkbenchOptions, TakesTheSettingsAndTheScriptOptions) {
  VORWbOptions options;
  std::string error;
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
  // Apply changes settings shared by the whole process, so a copy is taken first and put back at
  // the end. The checks in between are EXPECTs, which do not return on failure, so the restore is
  // still reached.
  const VORSettings saved = VORSettings::Current();
  options.Apply();
  EXPECT_EQ(VORSettings::Current().language, "keys");
  EXPECT_EQ(VORSettings::Current().unit, "m");
  EXPECT_TRUE(VORSettings::Current().newManipulatorStyle);
  EXPECT_EQ(VORSettings::Current().defaultsFile, "/tmp/d.json");
  VORSettings::Current() = saved;
}

TEST(WorkbenchOptions, RefusesWhatItDoesNotKnowWithAReason) {
  // Each pair holds an argument list and a text its error must contain; {"w", "--lang"}, for
  // example, lacks a value and must be refused with a message naming --lang.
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
    // Fresh options and error for each case keep an earlier message from satisfying a later check.
    VORWbOptions options;
    std::string error;
    EXPECT_FALSE(options.Parse(arguments, error)) << arguments.join(' ').toStdString();
    EXPECT_NE(error.find(mention), std::string::npos) << error;
  }
}

}  // namespace
