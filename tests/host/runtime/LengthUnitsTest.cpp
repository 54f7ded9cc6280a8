// The host's one table of length units: what a symbol finds, and the lists the messages and the
// usage texts are written from.
#include "runtime/VORLengthUnits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(LengthUnits, ASymbolFindsItsUnitOnlyWhenWrittenExactly) {
  const struct {
    const char* symbol;
    double millimetres;
    int decimals;
  } units[] = {{"mm", 1.0, 1}, {"cm", 10.0, 2}, {"m", 1000.0, 3}, {"in", 25.4, 2}, {"ft", 304.8, 3}};
  for (const auto& u : units) {
    SCOPED_TRACE(u.symbol);
    const VORLengthUnitInfo* unit = VORLengthUnits::Find(u.symbol);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->millimetres, u.millimetres);
    EXPECT_EQ(unit->displayDecimals, u.decimals);
    EXPECT_EQ(VORLengthUnits::MillimetresPer(u.symbol), u.millimetres);
  }
  for (const char* other : {"", "MM", "Mm", "mm ", " m", "km", "inch", "feet", "m\n"}) {
    SCOPED_TRACE(std::string("\"") + other + "\"");
    EXPECT_EQ(VORLengthUnits::Find(other), nullptr);
    EXPECT_FALSE(VORLengthUnits::MillimetresPer(other).has_value());
  }
  // A symbol followed by more than it (a string_view into a longer text) is not the symbol.
  const std::string text = "mmx";
  EXPECT_EQ(VORLengthUnits::Find(std::string_view(text).substr(0, 3)), nullptr);
  EXPECT_NE(VORLengthUnits::Find(std::string_view(text).substr(0, 2)), nullptr);
}

TEST(LengthUnits, ListsAreInTheTablesOrder) {
  EXPECT_EQ(VORLengthUnits::Symbols(), (std::vector<std::string>{"mm", "cm", "m", "in", "ft"}));
  EXPECT_EQ(VORLengthUnits::Joined("|"), "mm|cm|m|in|ft");
  EXPECT_EQ(VORLengthUnits::Joined(", "), "mm, cm, m, in, ft");
  EXPECT_EQ(VORLengthUnits::Joined(", ", " or "), "mm, cm, m, in or ft");
}
