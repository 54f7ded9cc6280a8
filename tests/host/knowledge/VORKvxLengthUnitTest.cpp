/*
 * Checks how lengths turn into text and back, in each of the five units. Values cross the unit
 * interface in metres, while the cases here are written in millimetres, hence the divisions and
 * multiplications by 1000. The tests first pin down the units and their factors, then formatting,
 * then parsing, and finally the round trip, where the permitted error is tied to the model
 * tolerance.
 */
#include "VORExtremeScaleServices.h"
#include "VORParmDictionary.h"
#include "VORHostStateGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

// Gives a null handle when the magnitude is missing or the symbol is unknown. The callers below
// use the result without checking it, so they must pass one of the known symbols.
VORIKvxUnit_var Unit(const char* symbol) {
  VORIKvxMagnitude_var length = VORParmDictionary::LengthType();
  return length ? length->FindUnit(symbol) : VORIKvxUnit_var();
}

const char* const AllUnits[] = {"mm", "cm", "m", "in", "ft"};

TEST(LengthMagnitude, OffersFiveUnitsStoredInMetresModelledInMillimetres) {
  VORIKvxMagnitude_var length = VORParmDictionary::LengthType();
  ASSERT_TRUE(length);
  EXPECT_EQ(length->GetName(), "LENGTH");
  ASSERT_EQ(length->GetUnitCount(), 5);
  EXPECT_EQ(length->GetStorageUnit()->GetSymbol(), "m");
  EXPECT_EQ(length->GetModelUnit()->GetSymbol(), "mm");
  // Units are numbered from 1 to 5, so both 0 and 6 lie just outside and give a null handle.
  EXPECT_FALSE(length->GetUnit(0));
  EXPECT_FALSE(length->GetUnit(6));
  EXPECT_FALSE(length->FindUnit("yd"));
  struct Case {
    const char* symbol;
    double metres;
  } cases[] = {{"mm", 0.001}, {"cm", 0.01}, {"m", 1.0}, {"in", 0.0254}, {"ft", 0.3048}};
  for (const Case& c : cases) {
    VORIKvxUnit_var unit = length->FindUnit(c.symbol);
    ASSERT_TRUE(unit) << c.symbol;
    EXPECT_DOUBLE_EQ(unit->GetFactor(), c.metres) << c.symbol;
  }
}

TEST(LengthUnit, FormatsWithTheSymbolAndNoTrailingZeros) {
  VORHostStateGuard guard;
  struct Case {
    const char* unit;
    double millimetres;
    const char* text;
  } cases[] = {
      {"mm", 12.5, "12.5mm"},   {"cm", 12.5, "1.25cm"},  {"in", 12.7, "0.5in"},    {"m", 1500.0, "1.5m"},
      {"ft", 304.8, "1ft"},     {"mm", 0.0, "0mm"},      {"mm", -0.0, "0mm"},      {"mm", -20.0, "-20mm"},
      {"mm", 1000.0, "1000mm"}, {"cm", 0.001, "0.0001cm"}, {"mm", 1e-12, "0mm"},  {"in", -25.4, "-1in"},
  };
  for (const Case& c : cases) {
    // For 12.7 mm the call receives 0.0127 m, which the inch unit writes as 0.5in. Negative zero
    // and 1e-12 mm must both come out as a plain 0mm, without a sign or an exponent.
    EXPECT_EQ(Unit(c.unit)->FormatValue(c.millimetres / 1000.0, VORKvxFormatWithSymbol).str(), c.text)
        << c.unit << " " << c.millimetres;
  }
  EXPECT_EQ(Unit("cm")->FormatValue(0.0125, VORKvxFormatNumberOnly).str(), "1.25");
  // Values that are not finite have no length text, and the result is empty instead of something
  // like nan or inf.
  EXPECT_TRUE(Unit("mm")->FormatValue(std::nan(""), 0).IsEmpty());
  EXPECT_TRUE(Unit("mm")->FormatValue(INFINITY, 0).IsEmpty());
}

TEST(LengthUnit, ParsesNumbersWithOrWithoutAnySymbolOfTheMagnitude) {
  struct Case {
    const char* unit;  // the unit whose ParseValue reads
    const char* text;
    double millimetres;
  } cases[] = {
      {"mm", "12.5", 12.5},   {"mm", "12.5mm", 12.5}, {"mm", " 12.5 mm ", 12.5}, {"cm", "1.25", 12.5},
      {"in", "0.5", 12.7},    {"mm", "0.5in", 12.7},  {"in", "2m", 2000.0},      {"mm", "1e3", 1000.0},
      {"mm", "1E-3m", 1.0},   {"mm", "-20", -20.0},   {"mm", "+4", 4.0},         {"ft", "1", 304.8},
      {"mm", ".5", 0.5},      {"mm", "5.", 5.0},      {"mm", "-0", 0.0},
  };
  // A symbol in the text wins over the unit that reads it: 0.5in read by mm is 12.7 mm. A bare
  // number takes the reading unit, so 0.5 read by in is 12.7 mm too.
  for (const Case& c : cases) {
    // No case expects this value, so a parse that reports success without writing its result is
    // caught.
    double metres = -99.0;
    ASSERT_EQ(Unit(c.unit)->ParseValue(c.text, metres), VOR_S_OK) << c.unit << " '" << c.text << "'";
    EXPECT_NEAR(metres * 1000.0, c.millimetres, 1e-9) << c.unit << " '" << c.text << "'";
    // Negative zero compares equal to zero, so the check above cannot see it and the sign bit has
    // to be looked at.
    EXPECT_FALSE(std::signbit(metres) && metres == 0.0) << "negative zero from '" << c.text << "'";
  }
}

TEST(LengthUnit, RefusesTextsThatAreNotALengthAndLeavesTheValue) {
  const char* refused[] = {"",    "   ",   "abc",   "12.5xyz", "mm",  "12 5", "1,5",    "nan",      "inf",
                           "-",   ".",     "e3",    "1e400",   "--1", "12.5 mm mm", "0x10", "12.5mmm", "1e"};
  for (const char* text : refused) {
    // A refused text must leave the caller's variable as it was, which the unchanged 7 shows.
    double metres = 7.0;
    EXPECT_EQ(Unit("mm")->ParseValue(text, metres), VOR_E_INVALIDARG) << "'" << text << "'";
    EXPECT_EQ(metres, 7.0) << "'" << text << "'";
  }
}

// Whatever the unit, a length written by FormatValue reads back within the model tolerance,
// and so closely that two thousand spacings summed from their texts stay within it too.
TEST(LengthUnit, FormattedLengthsParseBackWithinTheToleranceInEveryUnit) {
  VORHostStateGuard guard;
  // The fixed seed gives the same lengths on every run, so a failure can be repeated.
  std::mt19937_64 random(42);
  // This is the power of ten, not the length. Sizes from 1e-7 to 1e7 mm therefore come up evenly
  // across the scales, instead of nearly all being large.
  std::uniform_real_distribution<double> magnitude(-7.0, 7.0);
  for (const char* symbol : AllUnits) {
    VORIKvxUnit_var unit = Unit(symbol);
    for (int i = 0; i < 2000; ++i) {
      const double millimetres = (i % 2 ? -1.0 : 1.0) * std::pow(10.0, magnitude(random));
      double metres = 0.0;
      VORUnicodeString text = unit->FormatValue(millimetres / 1000.0, VORKvxFormatWithSymbol);
      ASSERT_EQ(unit->ParseValue(text, metres), VOR_S_OK) << text.str();
      // Each length may be off by 0.001 / 2000 = 5e-7 mm, so even if 2000 errors all point the
      // same way their sum stays within 0.001 mm.
      ASSERT_NEAR(metres * 1000.0, millimetres, 0.001 / 2000.0) << symbol << " " << text.str();
    }
    // A third of a millimetre, the classic spacing that no decimal text holds exactly.
    double metres = 0.0;
    ASSERT_EQ(unit->ParseValue(unit->FormatValue(1.0 / 3000.0, 0), metres), VOR_S_OK);
    // Multiplying one parsed spacing by 2000 multiplies its rounding error too, which is the worst
    // case for a row of equal spacings.
    EXPECT_NEAR(2000.0 * metres * 1000.0, 2000.0 / 3.0, 0.001) << symbol;
  }
}

TEST(LengthUnit, WritesMoreDigitsWhenTheModelToleranceIsFiner) {
  VORHostStateGuard guard;
  // The number of digits must follow this setting: the error allowed below shrinks from 5e-7 to
  // 5e-10 mm. A seventh of a millimetre has no finite decimal form in inches, so digits really are
  // cut off.
  VORSettings::Current().distanceTolerance = 1e-6;
  double metres = 0.0;
  VORIKvxUnit_var inch = Unit("in");
  const double millimetres = 1.0 / 7.0;
  ASSERT_EQ(inch->ParseValue(inch->FormatValue(millimetres / 1000.0, 0), metres), VOR_S_OK);
  EXPECT_NEAR(metres * 1000.0, millimetres, 1e-6 / 2000.0);
}

}  // namespace
