// The clear-text exchange encoding both the STEP and the IFC export write: escaped strings,
// reals that read back exactly, the commas and brackets between values.
#include "interchange/VORStepText.h"

#include "VORHostStateGuard.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(StepText, StringsAreEscapedAsTheEncodingAsks) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"Grid.1", "Grid.1"},
      {"O'Brien", "O''Brien"},
      {"A\\B", "A\\\\B"},
      {"Façade", "Fa\\X2\\00E7\\X0\\ade"},
      {"Élévation", "\\X2\\00C9\\X0\\l\\X2\\00E9\\X0\\vation"},
      {"東京", "\\X2\\67714EAC\\X0\\"},
      {"😀", "\\X4\\0001F600\\X0\\"},
      {"a\tb\n", "a\\X2\\0009\\X0\\b\\X2\\000A\\X0\\"},
      // A byte that is not UTF-8 stands for itself, as Latin-1.
      {"A\xe9", "A\\X2\\00E9\\X0\\"},
      {"\xe6\x9d", "\\X2\\00E6009D\\X0\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(VORStepText::Escaped(c.in), c.out) << c.in;
}

TEST(StepText, RealsAreTheShortestTextThatReadsBackInEveryLocale) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0.0, "0."}, {-0.0, "0."}, {1000.0, "1000."}, {0.5, "0.5"}, {-2.5e-7, "-2.5E-7"},
               {1e100, "1.E100"}, {0.1 + 0.2, "0.30000000000000004"}, {-12000.5, "-12000.5"}};
  for (const auto& c : cases) {
    const std::string text = VORStepText::RealText(c.value);
    EXPECT_EQ(text, c.text) << c.value;
  }
  // A locale with a decimal comma changes nothing (when the machine has one).
  VORHostStateGuard hostState;
  const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> exponent(-300, 300);
  for (int k = 0; k < 2000; ++k) {
    const double value = std::pow(10.0, exponent(random)) * (k % 2 ? -1 : 1);
    const std::string text = VORStepText::RealText(value);
    EXPECT_NE(text.find('.'), std::string::npos) << text;
    EXPECT_EQ(text.find(','), std::string::npos) << text;
    std::string c = text;
    if (const std::size_t e = c.find('E'); e != std::string::npos) c[e] = 'e';
    if (comma) std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(std::strtod(c.c_str(), nullptr), value) << text;
    if (comma) std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  }
}

TEST(StepText, EntitiesAreNumberedAndTheirValuesSeparated) {
  std::string text;
  VORStepText::Id first = 0, reserved = 0, second = 0;
  {
    VORStepText out(text);
    first = out.Begin("A");
    out.Str("x").Open().Real(1).Real(2).Close().Unset().Derived().Enum("T").Typed("M").Real(1e-7).Close();
    out.End();
    reserved = out.Reserve();
    second = out.Begin("B");
    out.Ref(first).Ref(reserved).Open().Close().Int(-3);
    out.End();
    out.Begin("C", reserved);
    out.End();
    out.Begin("");
    out.Partial("P").Ref(first).Close().Partial("Q").Close();
    out.End();
  }
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(reserved, 2u);
  EXPECT_EQ(second, 3u);
  EXPECT_EQ(text, "#1=A('x',(1.,2.),$,*,.T.,M(1.E-7));\n#3=B(#1,#2,(),-3);\n#2=C();\n#4=(P(#1)Q());\n");
}

// The text is the same whether it is kept or streamed, through every way a value reaches the
// file: reals that repeat (their texts are kept by bits) among ones that do not, strings and
// lists far longer than a piece, entities of another text put in whole.
TEST(StepText, StreamedTextIsTheKeptTextAcrossLongValuesAndRepeatedReals) {
  std::mt19937_64 random(5);
  std::vector<double> reals;
  for (int k = 0; k < 20000; ++k) {
    const std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) value = static_cast<double>(k);
    reals.push_back(k % 3 == 0 ? 1200.5 : k % 3 == 1 ? value : -0.25 * (k % 17));
  }
  const std::string longName(70000, 'n');
  const std::string quoted = "O'Brien " + std::string(5000, 'q');
  // Entities of another text too long to be gathered with the rest.
  std::string longRaw;
  while (longRaw.size() < 600000) longRaw += "#2=PART();\n";
  const auto write = [&](VORStepText& out) {
    out.Header("d", "f.step", "S");
    out.Begin("LIST");
    out.Str(longName).Open();
    for (double value : reals) out.Real(value);
    out.Close().Str(quoted);
    out.End();
    out.Raw("#2=OTHER();\n");
    out.Raw(longRaw);
    out.SkipTo(3);
    out.Begin("AFTER");
    out.Ref(2);
    out.End();
    out.Finish();
  };
  std::string kept;
  {
    VORStepText out(kept);
    write(out);
  }
  std::string streamed, piece;
  std::size_t pieces = 0;
  {
    VORStepText out(piece, [&](std::string_view text) {
      streamed += text;
      ++pieces;
      return true;
    });
    write(out);
  }
  EXPECT_EQ(streamed, kept);
  EXPECT_GT(pieces, 1u);
  std::string expected = "(";
  for (std::size_t k = 0; k < reals.size(); ++k) expected += (k ? "," : "") + VORStepText::RealText(reals[k]);
  EXPECT_NE(kept.find(expected + "),'O''Brien q"), std::string::npos);
  EXPECT_NE(kept.find("'" + longName + "'"), std::string::npos);
  EXPECT_NE(kept.find(";\n#2=OTHER();\n" + longRaw + "#3=AFTER(#2);\nENDSEC;"), std::string::npos);
}

}  // namespace
