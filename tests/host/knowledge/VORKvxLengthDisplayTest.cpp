// Length texts for reading: the fewest decimals that give the same length within the model
// tolerance, in the text's own unit; anything else left as it is.
#include "knowledge/VORKvxLengthDisplay.h"
#include "knowledge/VORKvxLengthMagnitude.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

namespace {

TEST(LengthDisplay, FewestDecimalsWithinTheTolerance) {
  const struct {
    const char* text;
    double tolerance;
    const char* shown;
  } cases[] = {
      {"19.6850393701ft", 0.001, "19.68504ft"},  // 6 m
      {"3.2808398950ft", 0.001, "3.28084ft"},    // 1 m
      {"39.3700787402in", 0.001, "39.3701in"},  // 1 m: 0.00054 mm off
      {"-19.6850393701ft", 0.001, "-19.68504ft"},
      {"19.6850393701ft", 1.0, "19.685ft"},
      {"1000mm", 0.001, "1000mm"},
      {"12.5mm", 0.001, "12.5mm"},
      {"0.0000001ft", 0.001, "0ft"},
      {"", 0.001, ""},
      {"ft", 0.001, "ft"},
      {"12.5yd", 0.001, "12.5yd"},  // no unit of this host: as it is
      {"12.5.3ft", 0.001, "12.5.3ft"},
      {"19.6850393701ft", 0.0, "19.6850393701ft"},  // no tolerance: nothing can be dropped
  };
  for (const auto& c : cases) EXPECT_EQ(VORKvxShortestLengthText(c.text, c.tolerance), c.shown) << c.text;
}

TEST(LengthDisplay, TheShortTextReadsBackWithinTheTolerance) {
  const VORKvxLengthUnit* feet = VORKvxLengthMagnitude::Instance().FindLengthUnit("ft");
  ASSERT_NE(feet, nullptr);
  for (double millimetres : {1.0, 6000.0, 1234.5678, 99999.999, 0.3048, 7777777.7}) {
    const std::string full = feet->FormatValue(millimetres / 1000.0, 0).str();
    const std::string shown = VORKvxShortestLengthText(full, 0.001);
    double metres = 0.0;
    ASSERT_EQ(feet->ParseValue(VORUnicodeString(shown), metres), VOR_S_OK) << shown;
    EXPECT_LE(std::fabs(metres * 1000.0 - millimetres), 0.001 + 1e-9) << full << " shown as " << shown;
    EXPECT_LE(shown.size(), full.size());
  }
}

}  // namespace
