#include "panel/VORZELUIGridSetPlaneList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PlaneList = VORZELUIGridSetPlaneList;
using Rule = PlaneList::NamingRule;

std::vector<double> ValuesOf(const PlaneList::Values& values) { return values.Items(); }

std::vector<std::string> NamesOf(const PlaneList::Names& names) {
  std::vector<std::string> out;
  for (const VORUnicodeString& name : names) out.push_back(name.str());
  return out;
}

PlaneList::Values Positions(std::vector<double> values) { return PlaneList::Values(std::move(values)); }

PlaneList::Names Texts(const std::vector<std::string>& texts) {
  PlaneList::Names names;
  for (const std::string& text : texts) names.Append(VORUnicodeString(text));
  return names;
}

TEST(PlaneListNamingRule, SecondaryPrefixOnMultiplesOfTheStepOnBothSides) {
  const Rule rule("P", "S", true, 2);
  const std::vector<std::pair<long long, std::string>> cases = {
      {0, "P"}, {1, "P"}, {2, "S"}, {3, "P"}, {4, "S"}, {-1, "P"}, {-2, "S"}, {-4, "S"}};
  for (const auto& [k, expected] : cases) EXPECT_EQ(rule.NameAt(k).str(), expected) << "k = " << k;
  EXPECT_TRUE(rule.HasSecondary());
}

TEST(PlaneListNamingRule, DisabledOrUnusableStepLeavesThePrimaryName) {
  struct Case {
    bool enabled;
    int step;
    bool secondary;
  };
  const std::vector<Case> cases = {{false, 2, false}, {true, 0, false}, {true, -1, false}, {true, -3, false},
                                   {true, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << " step " << c.step);
    const Rule rule("P", "S", c.enabled, c.step);
    EXPECT_EQ(rule.HasSecondary(), c.secondary);
    for (long long k = -3; k <= 3; ++k) {
      const std::string expected = (c.secondary && k != 0) ? "S" : "P";
      EXPECT_EQ(rule.NameAt(k).str(), expected) << "k = " << k;
    }
  }
}

TEST(PlaneListRegular, PositionsFromCountsAndSpacing) {
  struct Case {
    const char* label;
    double spacing;
    int before, after;
    PlaneList::BeforeOrigin beforeOrigin;
    std::vector<double> expected;
  };
  const std::vector<Case> cases = {
      {"asymmetric 2/1 spacing 5", 5.0, 2, 1, PlaneList::BeforeOrigin::Include, {-10, -5, 0, 5}},
      {"before count ignored when omitted", 10.0, 7, 3, PlaneList::BeforeOrigin::Omit, {0, 10, 20, 30}},
      {"no face but the origin", 10.0, 0, 0, PlaneList::BeforeOrigin::Include, {0}},
      {"missing counts (-1) give no face", 10.0, -1, -1, PlaneList::BeforeOrigin::Include, {0}},
      {"only before", 2.5, 3, 0, PlaneList::BeforeOrigin::Include, {-7.5, -5, -2.5, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PlaneList::Values values = Positions({99});
    PlaneList::Names names = Texts({"stale"});
    PlaneList::Regular(c.spacing, c.before, c.after, c.beforeOrigin, Rule("Grid", "Sec", false, 2), values, names);
    EXPECT_EQ(ValuesOf(values), c.expected);
    ASSERT_EQ(names.Size(), values.Size());
    for (const VORUnicodeString& name : names) EXPECT_EQ(name.str(), "Grid");
  }
}

TEST(PlaneListRegular, NamesCountOutwardFromTheOriginOnEachSide) {
  PlaneList::Values values;
  PlaneList::Names names;
  PlaneList::Regular(1.0, 4, 4, PlaneList::BeforeOrigin::Include, Rule("P", "S", true, 2), values, names);
  EXPECT_EQ(ValuesOf(values), (std::vector<double>{-4, -3, -2, -1, 0, 1, 2, 3, 4}));
  EXPECT_EQ(NamesOf(names), (std::vector<std::string>{"S", "P", "S", "P", "P", "P", "S", "P", "S"}));
}

TEST(PlaneListSymmetric, RegularHalfMirrored) {
  PlaneList::Values values;
  PlaneList::Names names;
  PlaneList::Regular(10.0, 5, 3, PlaneList::BeforeOrigin::Omit, Rule("P", "S", true, 2), values, names);
  PlaneList::MakeSymmetric(values, names);
  EXPECT_EQ(ValuesOf(values), (std::vector<double>{-30, -20, -10, 0, 10, 20, 30}));
  EXPECT_EQ(NamesOf(names), (std::vector<std::string>{"P", "S", "P", "P", "P", "S", "P"}));
}

TEST(PlaneListSymmetric, FileValuesMirrored) {
  struct Case {
    const char* label;
    std::vector<double> values;
    std::vector<std::string> names;
    std::vector<double> expectedValues;
    std::vector<std::string> expectedNames;
  };
  const std::vector<Case> cases = {
      {"negatives dropped, origin kept once",
       {-5, 0, 4, 8},
       {"m", "o", "a", "b"},
       {-8, -4, 0, 4, 8},
       {"b", "a", "o", "a", "b"}},
      {"no origin: every value mirrored", {3, 6}, {"a", "b"}, {-6, -3, 3, 6}, {"b", "a", "a", "b"}},
      {"only the origin", {0}, {"o"}, {0}, {"o"}},
      {"every value negative: nothing left", {-3, -1}, {"a", "b"}, {}, {}},
      {"empty", {}, {}, {}, {}},
      {"several negatives dropped", {-9, -4, -1, 2}, {"x", "y", "z", "a"}, {-2, 2}, {"a", "a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PlaneList::Values values = Positions(c.values);
    PlaneList::Names names = Texts(c.names);
    PlaneList::MakeSymmetric(values, names);
    EXPECT_EQ(ValuesOf(values), c.expectedValues);
    EXPECT_EQ(NamesOf(names), c.expectedNames);
  }
}

TEST(PlaneListSemiRegular, NamesByDistanceFromTheOriginPlane) {
  struct Case {
    const char* label;
    std::vector<double> values;
    Rule rule;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"both sides, step 2", {-60, -40, -20, 0, 30, 60, 90}, Rule("P", "S", true, 2),
       {"P", "S", "P", "P", "P", "S", "P"}},
      {"origin only", {0}, Rule("P", "S", true, 1), {"P"}},
      {"no secondary", {0, 30, 60}, Rule("P", "S", false, 1), {"P", "P", "P"}},
      {"step 1 names every plane but the origin", {-20, 0, 30}, Rule("P", "S", true, 1), {"S", "P", "S"}},
      // Without a plane at 0.0 the lists must still be parallel: every plane counts as lying after
      // the origin, the first one at one place from it.
      {"no origin plane", {10, 20, 30, 40}, Rule("P", "S", true, 2), {"P", "S", "P", "S"}},
      {"empty", {}, Rule("P", "S", true, 2), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PlaneList::Names names = Texts({"stale"});
    PlaneList::NameAroundOrigin(Positions(c.values), c.rule, names);
    EXPECT_EQ(NamesOf(names), c.expected);
  }
}

}  // namespace
