// The prompts of running commands: the texts shipped with the host, in English and in the keys
// language, the refusal of a pick with the picked name in it, and no internal name ever shown.
#include "ToolkitTestSupport.h"

#include "toolkit/VORCommandPrompts.h"

#include <cctype>
#include <string>

namespace {

class CommandPrompts : public ToolkitTest {};

TEST_F(CommandPrompts, EachStateOfTheGridSetCommandAsksForWhatItTakes) {
  VORSettings::Current().language = "en";
  VORResourceCatalog::Instance().Reload();
  const struct {
    const char* state;
    const char* asks;
    const char* refusal;
  } cases[] = {{"State00", "line or a plane", "Point.2 cannot give the direction: select a line or a plane."},
               {"State01", "point for the origin", "Line.1 cannot be the origin: select a point."},
               {"State02", "press OK", "Axes.1 was not taken"}};
  const char* picked[] = {"Point.2", "Line.1", "Axes.1"};
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    const std::string prompt = VORCommandPrompts::Prompt("VORZELUIGridSet", c.state);
    EXPECT_NE(prompt.find(c.asks), std::string::npos) << prompt;
    EXPECT_EQ(prompt.find("State"), std::string::npos) << prompt;
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(prompt.front()))) << "sentence case: " << prompt;
    const std::string refusal = VORCommandPrompts::Refused(picked[i++], "VORZELUIGridSet", c.state);
    EXPECT_EQ(refusal.rfind(c.refusal, 0), 0u) << refusal;
  }
}

TEST_F(CommandPrompts, UnknownCommandsAndStatesShowNoNameAndAGenericRefusal) {
  VORSettings::Current().language = "en";
  VORResourceCatalog::Instance().Reload();
  EXPECT_EQ(VORCommandPrompts::Prompt("VORZELUIGridSet", "State07"), "");
  EXPECT_EQ(VORCommandPrompts::Prompt("SomeOtherCommand", "State00"), "");
  EXPECT_EQ(VORCommandPrompts::Prompt("", ""), "");
  EXPECT_EQ(VORCommandPrompts::Refused("Plane.3", "SomeOtherCommand", "State00"),
            "Plane.3 is not what the command asks for.");
  // A name holding the parameter mark is shown as it is, not substituted again.
  EXPECT_EQ(VORCommandPrompts::Refused("/p1", "VORZELUIGridSet", "State01"),
            "/p1 cannot be the origin: select a point.");
}

TEST_F(CommandPrompts, TheKeysLanguageShowsTheKeys) {
  VORSettings::Current().language = "keys";
  VORResourceCatalog::Instance().Reload();
  EXPECT_EQ(VORCommandPrompts::Prompt("VORZELUIGridSet", "State01"), "VORZELUIGridSet.State01");
  EXPECT_EQ(VORCommandPrompts::Refused("Line.1", "VORZELUIGridSet", "State01"),
            "VORZELUIGridSet.State01.Refused(Line.1)");
  EXPECT_EQ(VORCommandPrompts::Prompt("VORZELUIGridSet", "State09"), "");
}

}  // namespace
