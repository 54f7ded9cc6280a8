// Rows of the semi-regular chain computed from plane positions.
#include "valuelists/VORZELUIGridSetSemiRegRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Rows = VORZELUIGridSetSemiRegRows;

// A list whose texts keep every digit.
std::pair<VORUnicodeString, double> Exact(double mm) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", mm);
  return {VORUnicodeString(text), mm};
}

// A list whose texts round to a resolution (in millimetres).
Rows::RoundTrip RoundedTo(double resolution) {
  return [resolution](double mm) {
    const double shown = std::round(mm / resolution) * resolution;
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", shown);
    return std::pair<VORUnicodeString, double>(VORUnicodeString(text), shown);
  };
}

struct Shape {
  int start;
  int end;
  double spacing;
  friend bool operator==(const Shape&, const Shape&) = default;
};

std::vector<Shape> ShapesOf(const Rows& rows) {
  std::vector<Shape> shapes;
  for (const Rows::Row& row : rows.Lines()) shapes.push_back({row.start, row.end, row.spacing});
  return shapes;
}

// The positions the list gives back, computed the way the frame's GetValues walks the rows.
std::vector<double> PositionsOf(const Rows& rows) {
  std::vector<double> negative, positive;
  double p = 0.0;
  int r0 = -1;
  for (int i = 0; i < static_cast<int>(rows.Lines().size()); ++i)
    if (rows.Lines()[static_cast<std::size_t>(i)].start == 0) {
      r0 = i;
      break;
    }
  int firstPositive = 0;
  if (r0 >= 0 && rows.Lines()[static_cast<std::size_t>(r0)].end <= 0) {
    firstPositive = r0 + 1;
    for (int i = r0; i >= 0; --i) {
      const Rows::Row& row = rows.Lines()[static_cast<std::size_t>(i)];
      for (int k = 0; k < row.start - row.end; ++k) negative.push_back(-(p += row.spacing));
    }
  }
  p = 0.0;
  for (std::size_t i = static_cast<std::size_t>(firstPositive); i < rows.Lines().size(); ++i) {
    const Rows::Row& row = rows.Lines()[i];
    for (int k = 0; k < row.end - row.start; ++k) positive.push_back(p += row.spacing);
  }
  std::vector<double> all(negative.rbegin(), negative.rend());
  all.push_back(0.0);
  all.insert(all.end(), positive.begin(), positive.end());
  return all;
}

TEST(SemiRegRows, Table) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* title;
    std::vector<double> positions;
    std::vector<Shape> rows;
  };
  const std::vector<Case> cases = {
      {"nothing", {}, {}},
      {"the origin alone", {0.0}, {}},
      {"both sides, in list order", {-40, -20, 0, 30, 60, 100}, {{0, -2, 20}, {0, 2, 30}, {2, 3, 40}}},
      {"unsorted with repeats", {30, 0, -20, 30, 60, -40, 100, 0, -0.0}, {{0, -2, 20}, {0, 2, 30}, {2, 3, 40}}},
      {"no origin, after it only", {10, 20, 40}, {{0, 2, 10}, {2, 3, 20}}},
      {"no origin, both sides: the origin is a plane", {-20, -10, 10}, {{0, -2, 10}, {0, 1, 10}}},
      {"negative side with several rows", {-100, -70, -40, -20, 0}, {{-2, -4, 30}, {0, -2, 20}}},
      {"values that are not numbers are left out", {nan, 10, 20}, {{0, 2, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(ShapesOf(Rows::FromPositions(c.positions, Exact)), c.rows);
  }
}

TEST(SemiRegRows, PositionsOfTheRowsAreWhatTheListShows) {
  const Rows rows = Rows::FromPositions({-40, -20, 0, 30, 60, 100}, Exact);
  ASSERT_EQ(rows.Lines().size(), 3u);
  EXPECT_EQ(rows.Lines()[0].startPosition, 0.0);
  EXPECT_EQ(rows.Lines()[0].endPosition, -40.0);
  EXPECT_EQ(rows.Lines()[2].startPosition, 60.0);
  EXPECT_EQ(rows.Lines()[2].endPosition, 100.0);
  EXPECT_EQ(rows.Lines()[2].spacingText.str(), "40");
}

TEST(SemiRegRows, PlanesTooCloseForTheTextsAreLeftOut) {
  const Rows rows = Rows::FromPositions({0, 10, 10.001, 20}, RoundedTo(0.01));
  EXPECT_EQ(ShapesOf(rows), (std::vector<Shape>{{0, 2, 10}}));
}

// Each spacing is the difference of two neighbouring positions as its text reads back, not the
// distance from where the rows put the previous plane: a regular grid whose spacing the texts
// round stays one interval instead of alternating between two roundings.
TEST(SemiRegRows, EachSpacingComesFromTwoNeighbouringPositions) {
  const Rows rows = Rows::FromPositions({-20, -10, 0, 10, 20, 30, 40, 50, 60}, RoundedTo(0.3));
  ASSERT_EQ(rows.Lines().size(), 2u);
  EXPECT_EQ(rows.Lines()[0].start, 0);
  EXPECT_EQ(rows.Lines()[0].end, -2);
  EXPECT_EQ(rows.Lines()[1].start, 0);
  EXPECT_EQ(rows.Lines()[1].end, 6);
  EXPECT_NEAR(rows.Lines()[1].spacing, 9.9, 1e-12);
  EXPECT_EQ(PositionsOf(rows).size(), 9u);
  // A plane left out for being too close: the next step is measured from the plane kept.
  const double kept = RoundedTo(0.01)(20.008 - 10.0).second;
  EXPECT_EQ(ShapesOf(Rows::FromPositions({0, 10, 10.004, 20.008}, RoundedTo(0.01))),
            (std::vector<Shape>{{0, 1, 10}, {1, 2, kept}}));
}

// Planes of a regular grid computed as k times the spacing merge into one interval per side even
// though their differences are not all exactly the spacing.
TEST(SemiRegRows, RegularPlanesMergeUnderRoundedTexts) {
  std::vector<double> positions;
  for (int k = -300; k <= 700; ++k) positions.push_back(k * 0.1);
  const std::vector<Shape> shapes = ShapesOf(Rows::FromPositions(positions, RoundedTo(1e-6)));
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[0].start, 0);
  EXPECT_EQ(shapes[0].end, -300);
  EXPECT_NEAR(shapes[0].spacing, 0.1, 1e-12);
  EXPECT_EQ(shapes[1].start, 0);
  EXPECT_EQ(shapes[1].end, 700);
  EXPECT_NEAR(shapes[1].spacing, 0.1, 1e-12);
}

}  // namespace
