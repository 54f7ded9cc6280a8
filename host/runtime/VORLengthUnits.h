// VORLengthUnits: the length units the host offers, in the order it lists them, each with how
// many millimetres one is and how many decimals a length drawn in the 3D view shows in it. The
// settings, the command lines, the macros, the parameters' unit objects, the Python module and
// the workbench's drawing all take the units from here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct VORLengthUnitInfo {
  const char* symbol;     // "mm"
  double millimetres;     // in one unit
  int displayDecimals;    // of a length drawn in the view (a dimension's text)
};

namespace VORLengthUnits {

inline constexpr std::array<VORLengthUnitInfo, 5> All = {{
    {"mm", 1.0, 1},
    {"cm", 10.0, 2},
    {"m", 1000.0, 3},
    {"in", 25.4, 2},
    {"ft", 304.8, 3},
}};

// The unit whose symbol is symbol (case matters), or null.
inline const VORLengthUnitInfo* Find(std::string_view symbol) {
  for (const VORLengthUnitInfo& unit : All)
    if (symbol == unit.symbol) return &unit;
  return nullptr;
}

// Millimetres in one unit of symbol; nothing for a symbol that is no unit.
inline std::optional<double> MillimetresPer(std::string_view symbol) {
  const VORLengthUnitInfo* unit = Find(symbol);
  return unit ? std::optional<double>(unit->millimetres) : std::nullopt;
}

inline std::vector<std::string> Symbols() {
  std::vector<std::string> symbols;
  for (const VORLengthUnitInfo& unit : All) symbols.emplace_back(unit.symbol);
  return symbols;
}

// The symbols in order, separated by separator, the last one by last when given:
// Joined("|") is "mm|cm|m|in|ft", Joined(", ", " or ") is "mm, cm, m, in or ft".
inline std::string Joined(std::string_view separator, std::string_view last = {}) {
  std::string text;
  for (std::size_t k = 0; k < All.size(); ++k) {
    if (k > 0) text += k + 1 == All.size() && !last.empty() ? last : separator;
    text += All[k].symbol;
  }
  return text;
}

}  // namespace VORLengthUnits
