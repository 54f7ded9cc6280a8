// Numbers to texts and back, the same in every locale.
#include "runtime/VORNumberText.h"

#include "VORHostStateGuard.h"
#include "VORUnicodeString.h"
#include "knowledge/VORKvxLengthMagnitude.h"
#include "knowledge/VORKvxLengthUnit.h"
#include "features/VORDocument.h"
#include "features/VORDocumentEditor.h"
#include "features/VORDocumentFile.h"
#include "macro/VORMacroNumbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>
#include <string>
#include <vector>

namespace {

// The formats cover flags, widths, precisions, both exponent styles, the "l" modifier, "%%" and
// plain text around the conversion.
const char* const Formats[] = {"%g",   "%.3f",   "%10.4e", "%-8.2f|", "%+g",   "%.0f",  "%#.0f", "%G",
                               "%.12g", "%08.3f", "% .2e",  "%.15g",   "%e",    "%lf mm", "%5.1f%%", "%.17g"};
// Many values sit on an edge of formatting. 0.5, 1.5 and 2.5 are exact ties that "%.0f" writes as
// 0, 2 and 2; 999999.5 becomes 1e+06 under "%g", while 9.9999995e-5 rounds up to 0.0001 and leaves
// the exponent form. -1e-320 is below the normal range of a double.
const double Values[] = {0.0,    -0.0,     1.0,      123456789.0, 1e-5, 0.0001, 3.14159265358979, -2.5, 1e300,
                         0.5,    1.5,      2.5,      100000,      1e6,  999999.5, 9.9999995e-5,   -1e-320,
                         0.1,    1.0 / 3.0, 1e21,    std::numeric_limits<double>::infinity()};

// The texts of every format and value, and the numbers read back from a set of texts.
std::vector<std::string> Everything() {
  // The order of the entries is fixed, because the locale test compares two such lists element by
  // element.
  std::vector<std::string> all;
  for (const char* format : Formats)
    for (double value : Values) {
      std::string text;
      EXPECT_TRUE(VORNumberText::FormatReal(format, value, text)) << format;
      all.push_back(text);
    }
  for (double value : Values) {
    all.push_back(VORNumberText::Shortest(value));
    all.push_back(VORNumberText::Fixed(value, 7));
    all.push_back(VORNumberText::General(value, 12));
  }
  for (const char* text : {"12.5", " 7", "-0.25e1x", "1,5", "2.5cm"}) {
    // The reset keeps a conversion that stores nothing from showing the previous value. "1,5"
    // matters most here: a reader that followed the locale would give 1 under C and 1.5 under a
    // decimal comma.
    double value = 0.0;
    VORUnicodeString(text).ConvertToNum(&value, "%le");
    all.push_back(VORNumberText::Shortest(value));
  }
  VORUnicodeString built;
  built.BuildFromNum(0.5, "%g");
  all.push_back(built.str());
  const VORKvxLengthUnit* inch = VORKvxLengthMagnitude::Instance().FindLengthUnit("in");
  const VORKvxLengthUnit* mm = VORKvxLengthMagnitude::Instance().FindLengthUnit("mm");
  if (inch && mm) {
    all.push_back(inch->FormatValue(0.0127, VORKvxFormatWithSymbol).str());
    all.push_back(mm->FormatValue(1.0, VORKvxFormatWithSymbol).str());
    double metres = 0.0;
    // The status goes into the text beside the number, so a parse that fails under one locale
    // differs even if the number does not.
    all.push_back(std::to_string(mm->ParseValue(VORUnicodeString("1000.25mm"), metres)) + " " +
                  VORNumberText::Shortest(metres));
  }
  // A document written and read back.
  {
    VORDocument_var document = VORDocument::MakeNewCurrent();
    (void)VORDocumentEditor(*document).CreatePoint("P", VORMathPoint(0.5, -1.25, 1e-3));
    // Every new document has an identity of its own; the two runs compare the numbers.
    VORDocumentIdentity identity;
    // With a random identity the serialized texts would differ between the two runs even when
    // every number is written alike.
    VORDocumentIdentity::FromText("00112233445566778899aabbccddeeff", identity);
    document->SetIdentity(identity);
    std::string text, error;
    EXPECT_TRUE(VORDocumentFile::Serialize(*document, text, error)) << error;
    all.push_back(text);
    VORDocument_var read = VORDocumentFile::Parse(text, "text", error);
    // Writing the parsed document once more brings the reading side into the comparison: a number
    // misread under one locale changes this text. It stays empty if the parse failed.
    std::string again;
    if (read) VORDocumentFile::Serialize(*read, again, error);
    all.push_back(again);
  }
  all.push_back(VORMacroNumbers::Format(2.5));
  // A refused length becomes -1, so a failure shows up as a different text instead of ending the
  // run.
  all.push_back(VORNumberText::Shortest(VORMacroNumbers::ParseLength("2.5cm").value_or(-1.0)));
  return all;
}

TEST(NumberText, WritesWhatTheCLibraryWritesInTheCLocale) {
  for (const char* format : Formats)
    for (double value : Values) {
      // The longest result is 1e300 under "%.3f": 301 digits, the point and three decimals make
      // 305 characters, which fit with room to spare.
      char expected[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
      std::snprintf(expected, sizeof expected, format, value);
#pragma GCC diagnostic pop
      std::string text;
      ASSERT_TRUE(VORNumberText::FormatReal(format, value, text)) << format;
      EXPECT_EQ(text, expected) << format << " of " << value;
    }
  std::string text;
  // Refused in turn are a conversion that is not for reals, a second conversion that would have no
  // argument, and a width of 123.
  EXPECT_FALSE(VORNumberText::FormatReal("%s", 1.0, text));
  EXPECT_FALSE(VORNumberText::FormatReal("%g %g", 1.0, text));
  EXPECT_FALSE(VORNumberText::FormatReal("%123f", 1.0, text));
  EXPECT_TRUE(VORNumberText::FormatInteger("%d", -42, text));
  EXPECT_EQ(text, "-42");
  EXPECT_TRUE(VORNumberText::FormatInteger("[%5i]", 7, text));
  EXPECT_EQ(text, "[    7]");
  EXPECT_EQ(VORNumberText::Shortest(0.1), "0.1");
  EXPECT_EQ(VORNumberText::Fixed(-1.25, 3), "-1.250");
}

// The lengths shown in the view, the tree, the drawings and the value column lose the zeros that
// end their decimals and never show "-0"; a value file's positions take the fewest decimals that
// read back, else the shortest form.
TEST(NumberText, TrimmedAndFewestDecimalsWriteNoNeedlessDigit) {
  // -0.0001 with three decimals rounds to "-0.000" and must lose its sign as well as its zeros.
  // -2.25 is an exact tie and goes to the even digit, "-2.2". The zeros of 1e20 stand before the
  // decimal point, so they stay.
  const struct {
    double value;
    int decimals;
    const char* trimmed;
  } trims[] = {{12.5, 2, "12.5"}, {3.0, 3, "3"}, {-0.0001, 3, "0"}, {-0.0, 1, "0"}, {-2.25, 1, "-2.2"},
               {1e20, 0, "100000000000000000000"}, {0.105, 6, "0.105"}, {7.0, 0, "7"}};
  for (const auto& t : trims) EXPECT_EQ(VORNumberText::Trimmed(t.value, t.decimals), t.trimmed) << t.value;
  // Unlike the trimmed form, this one keeps the sign of -0.0, since the text has to read back as
  // the same value. 0.1 + 0.2 needs all 17 digits for that, and 1e-7 takes the shortest form with
  // its exponent.
  const std::pair<double, const char*> fewest[] = {{0.0, "0"}, {-0.0, "-0"}, {1200.0, "1200"}, {0.05, "0.05"},
                                                   {-7350.5, "-7350.5"}, {0.1 + 0.2, "0.30000000000000004"},
                                                   {1e-7, "1e-07"}, {123.456789, "123.456789"}};
  for (const auto& [value, text] : fewest) {
    char buffer[40];
    // The function answers the end of what it wrote, so the text is built from the two pointers
    // and needs no terminating null.
    const char* end = VORNumberText::WriteFewestDecimals(buffer, buffer + 32, value);
    EXPECT_EQ(std::string(static_cast<const char*>(buffer), end), text) << value;
  }
}

TEST(NumberText, ReadsTheDecimalSyntaxAndValuesBeyondTheRangeOfADouble) {
  // used is the number of characters taken from the start. An exponent without digits is left
  // unread, so "1e+" takes 1, and "0x10" takes only its zero. "2e-324" is less than half the
  // smallest double, 4.9e-324, and becomes 0 with all its characters used.
  struct Case {
    const char* text;
    std::size_t used;
    double value;
  } cases[] = {
      {"12.5", 4, 12.5},      {"+.5", 3, 0.5},       {"1.", 2, 1.0},   {"-3e2x", 4, -300.0}, {"1e", 1, 1.0},
      {"1e+", 1, 1.0},        {"1,5", 1, 1.0},       {"abc", 0, -7.0}, {".", 0, -7.0},      {"-", 0, -7.0},
      {"nan", 0, -7.0},       {"inf", 0, -7.0},      {" 1", 0, -7.0},  {"0x10", 1, 0.0},    {"1e-400", 6, 0.0},
      {"2e-324", 6, 0.0},     {"-1e-400", 7, -0.0},  {"4.9e-324", 8, 4.9e-324},
      {"1e400", 5, std::numeric_limits<double>::infinity()},
  };
  for (const Case& c : cases) {
    // No expected number is -7, so finding it again shows that a text without a number leaves the
    // variable untouched.
    double value = -7.0;
    EXPECT_EQ(VORNumberText::ReadReal(c.text, value), c.used) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  double value = 0.0;
  // ParseReal wants the whole text to be a number but allows blanks around it, where ReadReal
  // stops at a leading blank.
  EXPECT_TRUE(VORNumberText::ParseReal(" 2.5\t", value));
  EXPECT_EQ(value, 2.5);
  EXPECT_FALSE(VORNumberText::ParseReal("2,5", value));
  // ReadReal takes this text as infinity; ParseReal refuses a value out of range.
  EXPECT_FALSE(VORNumberText::ParseReal("1e400", value));
  long long integer = 0;
  EXPECT_TRUE(VORNumberText::ParseInteger("+12", integer));
  EXPECT_EQ(integer, 12);
  EXPECT_FALSE(VORNumberText::ParseInteger("1.5", integer));
}

// Under a locale that writes a decimal comma, set for the C library and for the streams, every
// text is what it is under C.
TEST(NumberText, TheSameTextsUnderACommaDecimalLocale) {
  // This list must be made first, while the program is still in the C locale it started in.
  const std::vector<std::string> plain = Everything();
  // Made before either locale changes, the guard is also destroyed when FAIL leaves the test
  // early.
  VORHostStateGuard hostState;
  // setlocale answers null for an unknown locale, so the test stops here with a clear message;
  // std::locale would throw for the same name.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
    FAIL() << "the locale de_DE.UTF-8 is missing (scripts/install-deps generates it)";
  char probe[16];
  // If printf itself wrote no comma here, equal lists would prove nothing about the locale.
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  EXPECT_STREQ(probe, "1,5") << "the locale does not write a decimal comma";
  // The call above changed only the C library's locale; streams created from here on take this
  // one.
  std::locale::global(std::locale("de_DE.UTF-8"));
  const std::vector<std::string> comma = Everything();
  EXPECT_EQ(comma, plain);
}

}  // namespace
