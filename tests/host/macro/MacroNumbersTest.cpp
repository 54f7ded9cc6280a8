// Numbers and lengths of macro lines, and numbers of the printed form.
#include "macro/VORMacroNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using VORMacroNumbers::Format;
using VORMacroNumbers::ParseInteger;
using VORMacroNumbers::ParseLength;
using VORMacroNumbers::ParseNumber;

TEST(MacroNumbers, ReadsDecimalNumbersOnlyWhenTheWholeWordIsOne) {
  const std::pair<const char*, double> good[] = {{"-12.5", -12.5}, {"1e3", 1000.0}, {"+4", 4.0}, {"0", 0.0}, {".5", 0.5}};
  // The result is checked before it is dereferenced; the assertion ends the test at a word that
  // was not read.
  for (const auto& [word, value] : good) {
    ASSERT_TRUE(ParseNumber(word)) << word;
    EXPECT_DOUBLE_EQ(*ParseNumber(word), value) << word;
  }
  // Several of these would pass a plain strtod: it takes inf, nan and 0x10, and stops quietly at
  // the x of "12x" or the comma of "1,5". Here the whole word must be a finite decimal number, so
  // 1e999, which overflows, is refused too.
  for (const char* word : {"", "abc", "12x", "1,5", "inf", "nan", "1e999", "--1", "+-1", "0x10", "12 "})
    EXPECT_FALSE(ParseNumber(word)) << word;
}

TEST(MacroNumbers, ReadsLengthsInMillimetresWithOrWithoutUnit) {
  // Without a unit the number is millimetres already; 0.5in is 0.5 times 25.4, that is 12.7. In
  // 1e3mm the exponent belongs to the number and the unit starts after it.
  const std::pair<const char*, double> good[] = {
      {"25", 25.0}, {"25mm", 25.0}, {"0.5in", 12.7}, {"2m", 2000.0}, {"-3cm", -30.0}, {"1ft", 304.8}, {"1e3mm", 1000.0}};
  for (const auto& [word, millimetres] : good) {
    ASSERT_TRUE(ParseLength(word)) << word;
    EXPECT_NEAR(*ParseLength(word), millimetres, 1e-9) << word;
  }
  // The unit must follow at once, in lower case, with nothing after it, and a unit alone is no
  // length.
  for (const char* word : {"mm", "2km", "2 m", "2M", "in", "2mmm", "2em"}) EXPECT_FALSE(ParseLength(word)) << word;
}

TEST(MacroNumbers, ReadsWholeNumbers) {
  EXPECT_EQ(ParseInteger("3"), 3);
  EXPECT_EQ(ParseInteger("-1"), -1);
  EXPECT_EQ(ParseInteger("+2"), 2);
  // The last word does not fit a 32-bit int and is refused, not wrapped; 1e3 is refused although
  // ParseNumber takes it.
  for (const char* word : {"", "1.5", "2x", "1e3", "99999999999"}) EXPECT_FALSE(ParseInteger(word)) << word;
}

TEST(MacroNumbers, FormatsTheShortestTextAtAMillionthOfAMillimetre) {
  // Six decimals are kept and trailing zeros dropped: 29.999999999996 becomes 30, and -1e-9 rounds
  // to zero and loses its sign.
  const std::pair<double, const char*> cases[] = {
      {-20.0, "-20"}, {0.0, "0"}, {-0.0, "0"}, {12.5, "12.5"}, {29.999999999996, "30"},
      {1.0 / 3.0, "0.333333"}, {-1e-9, "0"}, {1234567.25, "1234567.25"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Format(value), text) << value;
  EXPECT_EQ(Format(std::numeric_limits<double>::quiet_NaN()), "nan");
  // Finite numbers print finite, the largest ones included.
  EXPECT_EQ(Format(1e303), "1e+303");
  // Rounding by way of a multiplication by a million would turn numbers this large into infinity.
  EXPECT_EQ(Format(-std::numeric_limits<double>::max()), "-1.7976931348623157e+308");
}

}  // namespace
