#include "gridtext/VORSpacingText.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<VORSpacingRow>;

struct ReadCase {
  std::string text;
  Rows rows;
};

class SpacingTextRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SpacingTextRead, GivesTheChainRows) {
  const ReadCase& c = GetParam();
  Rows rows{{9, 9, 9.0}};
  VORGridTextError error;
  ASSERT_TRUE(VORSpacingText::Parse(c.text, rows, error)) << error.Describe();
  EXPECT_EQ(rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpacingTextRead,
    ::testing::Values(
        ReadCase{"2*600 | 8*700 4*750 650", {{0, -2, 600}, {0, 8, 700}, {8, 12, 750}, {12, 13, 650}}},
        ReadCase{"", {}}, ReadCase{"   ", {}}, ReadCase{"|", {}}, ReadCase{" | ", {}},
        ReadCase{"600 |", {{0, -1, 600}}}, ReadCase{"| 600", {{0, 1, 600}}}, ReadCase{"600", {{0, 1, 600}}},
        // Before the origin the tokens run leftward from "|": the last one is innermost.
        ReadCase{"100 2*600 |", {{-2, -3, 100}, {0, -2, 600}}},
        ReadCase{"2*600 100 | 50", {{-1, -3, 600}, {0, -1, 100}, {0, 1, 50}}},
        // Equal neighbours are one row, on either side; across the origin they stay two.
        ReadCase{"700 700 2*700", {{0, 4, 700}}}, ReadCase{"3*5 5 | 5 2*5", {{0, -4, 5}, {0, 3, 5}}},
        ReadCase{"700 750 700", {{0, 1, 700}, {1, 2, 750}, {2, 3, 700}}},
        // Units, with or without a blank before them; blanks around "*" and "|".
        ReadCase{"2*0.5m|3*20cm", {{0, -2, 500}, {0, 3, 200}}}, ReadCase{"2 * 1in", {{0, 2, 25.4}}},
        ReadCase{"650 mm 1ft", {{0, 1, 650}, {1, 2, 304.8}}}, ReadCase{"\t.5\t", {{0, 1, 0.5}}},
        ReadCase{"1e3 2E2", {{0, 1, 1000}, {1, 2, 200}}},
        // The chain's ends, on both sides at once.
        ReadCase{"1000*1 | 999*2 1*3", {{0, -1000, 1}, {0, 999, 2}, {999, 1000, 3}}},
        ReadCase{"500*1 | 501*2", {{0, -500, 1}, {0, 501, 2}}}));

struct ErrorCase {
  std::string text;
  std::size_t column;
  std::string says;
};

class SpacingTextRefuse : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(SpacingTextRefuse, NamesWhatAndWhere) {
  const ErrorCase& c = GetParam();
  const Rows kept{{0, 1, 5.0}};
  Rows rows = kept;
  VORGridTextError error;
  ASSERT_FALSE(VORSpacingText::Parse(c.text, rows, error)) << c.text;
  EXPECT_EQ(error.column, c.column) << error.message;
  EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
  EXPECT_EQ(rows, kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpacingTextRefuse,
    ::testing::Values(ErrorCase{"2*600 | 8*700 | 5", 15, "second \"|\""}, ErrorCase{"0*600", 1, "count of 0"},
                      ErrorCase{"2.5*600", 1, "no whole number"}, ErrorCase{"1e2*600", 1, "no whole number"},
                      ErrorCase{"2*", 3, "spacing is expected"}, ErrorCase{"2* x", 4, "spacing is expected"},
                      ErrorCase{"600km", 4, "unknown unit \"km\""}, ErrorCase{"600 mmm", 5, "unknown unit"},
                      ErrorCase{"| -600", 3, "no sign"}, ErrorCase{"+600", 1, "no sign"},
                      ErrorCase{"50 0", 4, "spacing of 0"}, ErrorCase{"600,700", 4, "unexpected \",700\""},
                      ErrorCase{"abc", 1, "not \"abc\""}, ErrorCase{"2*600x", 6, "unknown unit \"x\""},
                      ErrorCase{"3x600 |", 2, "unknown unit \"x\" (units: mm, cm, m, in, ft); N intervals of S are written N*S: \"3*600\""},
                      ErrorCase{"| 2 X1.5m", 5, "written N*S: \"2*1.5m\""},
                      ErrorCase{"1e999", 1, "out of range"}, ErrorCase{"1e308m", 1, "out of range"},
                      ErrorCase{"600*", 5, "spacing is expected"},
                      ErrorCase{"1e300 | 1e308 1e308", 15, "after the origin reach beyond the largest length"},
                      // A spacing that parts no two planes by the model's tolerance: tiny, or lost
                      // beside a far plane.
                      ErrorCase{"2*5m | 3*1in 1e-320", 14, "parts its planes by less than the model's tolerance"},
                      ErrorCase{"1e-320 |", 1, "parts its planes"}, ErrorCase{"0.0009", 1, "parts its planes"},
                      ErrorCase{"| 1e15 3*0.001", 8, "parts its planes"},
                      // Huge counts are refused as they are read, before anything is laid out.
                      ErrorCase{"1001*1", 1, "more than 1000"}, ErrorCase{"| 500*1 501*2", 9, "more than 1000"},
                      ErrorCase{"500*1 500*1 1", 13, "more than 1000"},
                      ErrorCase{"4000000000*1 |", 1, "more than 1000"},
                      ErrorCase{"99999999999999999999999*1", 1, "more than the chain holds"}));

// A chain that already has rows leaves less room on each side; the token that does not fit is named.
TEST(SpacingText, RefusesWhatDoesNotFitTheRoomLeft) {
  Rows rows;
  VORGridTextError error;
  EXPECT_TRUE(VORSpacingText::Parse("2*5 | 5*1", rows, error, {2, 5})) << error.Describe();
  EXPECT_FALSE(VORSpacingText::Parse("1 2*5 | 5*1", rows, error, {2, 5}));
  EXPECT_EQ(error.column, 1u);
  EXPECT_NE(error.message.find("room for (2)"), std::string::npos) << error.message;
  EXPECT_FALSE(VORSpacingText::Parse("2*5 | 5*1 1", rows, error, {2, 5}));
  EXPECT_EQ(error.column, 11u);
  EXPECT_FALSE(VORSpacingText::Parse("1", rows, error, {5, 0}));
  EXPECT_EQ(error.column, 1u);
}

TEST(SpacingText, PositionsAreTheSumsOutwardOnEachSide) {
  Rows rows;
  VORGridTextError error;
  ASSERT_TRUE(VORSpacingText::Parse("2*600 | 8*700 4*750 650", rows, error));
  const std::vector<double> expected{-1200, -600, 0,    700,  1400, 2100, 2800, 3500,
                                     4200,  4900, 5600, 6350, 7100, 7850, 8600, 9250};
  EXPECT_EQ(VORSpacingText::Positions(rows), expected);
  EXPECT_EQ(VORSpacingText::Positions({}), std::vector<double>{0.0});
  ASSERT_TRUE(VORSpacingText::Parse("100 2*600 |", rows, error));
  EXPECT_EQ(VORSpacingText::Positions(rows), (std::vector<double>{-1300, -1200, -600, 0}));
}

TEST(SpacingText, FormatsTheShortestTextOfAChain) {
  struct Case {
    Rows rows;
    std::string text;
  };
  const Case cases[] = {
      {{{0, -2, 600}, {0, 8, 700}, {8, 12, 750}, {12, 13, 650}}, "2*600 | 8*700 4*750 650"},
      {{}, ""},
      {{{0, -2, 600}}, "2*600 |"},
      {{{-2, -3, 100}, {0, -2, 600}}, "100 2*600 |"},
      {{{0, 1, 0.1}}, "0.1"},
      {{{0, 1, 25.4}, {1, 3, 1.0 / 3.0}}, "25.4 2*0.3333333333333333"},
      // Unmerged equal neighbours read back as one row: they are written as one token.
      {{{0, 2, 5}, {2, 5, 5}}, "5*5"},
      {{{-1, -3, 7}, {0, -1, 7}}, "3*7 |"},
  };
  for (const Case& c : cases) {
    std::string text, reason;
    ASSERT_TRUE(VORSpacingText::Format(c.rows, text, reason)) << reason;
    EXPECT_EQ(text, c.text);
  }
}

TEST(SpacingText, RefusesToFormatWhatIsNoChain) {
  const Rows broken[] = {
      {{1, 3, 5}},                 // does not start at the origin
      {{0, 2, 5}, {3, 4, 6}},      // a gap
      {{0, 2, 5}, {0, -2, 6}},     // a row before the origin after one after it
      {{0, 0, 5}},                 // spans nothing
      {{0, 2, 0}},                 // no spacing
      {{0, 2, -1}},                // negative spacing
      {{0, 2, 1e-320}},            // a spacing its text would not read back
      {{0, 1001, 5}},              // beyond the chain's range
      {{0, -2, 5}, {-2, -3, 6}},   // before the origin, inner row first
  };
  for (const Rows& rows : broken) {
    std::string text = "kept", reason;
    EXPECT_FALSE(VORSpacingText::Format(rows, text, reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(text, "kept");
  }
}

// Any chain written as text reads back to the same rows, and no token of the text is "1*S".
TEST(SpacingText, EveryChainReadsBackFromItsText) {
  std::mt19937 random(20261224);
  std::uniform_int_distribution<int> rowCount(0, 6), span(1, 40), pick(0, 4);
  const double spacings[] = {600.0, 0.1 + 0.2, 1.0 / 7.0, 12.5, 1e-3};
  for (int round = 0; round < 300; ++round) {
    Rows rows;
    for (int side : {-1, 1}) {
      Rows sideRows;
      int index = 0;
      for (int r = rowCount(random); r > 0; --r) {
        double spacing = spacings[pick(random)];
        if (!sideRows.empty() && sideRows.back().spacing == spacing) continue;
        const int next = index + side * span(random);
        sideRows.push_back({index, next, spacing});
        index = next;
      }
      if (side < 0) rows.insert(rows.end(), sideRows.rbegin(), sideRows.rend());
      else rows.insert(rows.end(), sideRows.begin(), sideRows.end());
    }
    std::string text, reason;
    ASSERT_TRUE(VORSpacingText::Format(rows, text, reason)) << reason;
    std::istringstream tokens(text);
    for (std::string token; tokens >> token;) EXPECT_NE(token.rfind("1*", 0), 0u) << text;
    Rows back;
    VORGridTextError error;
    ASSERT_TRUE(VORSpacingText::Parse(text, back, error)) << text << ": " << error.Describe();
    EXPECT_EQ(back, rows) << text;
  }
}

}  // namespace
