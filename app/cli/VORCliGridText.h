// What the grid text subcommands (locate, where, spacing) share: the unit lengths are shown in.
#pragma once

#include <string>

struct VORCliShownUnit {
  std::string symbol;           // the --unit in force
  double millimetres = 1.0;     // in one unit
  // A length in millimetres written in the unit, without symbol, rounded to a millionth.
  std::string Number(double millimetres) const;
  // The same with its sign always written.
  std::string Signed(double millimetres) const;
  static VORCliShownUnit Current();
};
