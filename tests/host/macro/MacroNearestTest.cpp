// The "did you mean" hint: close words are named, far or ambiguous ones are not.
#include "macro/VORMacroNearest.h"

#include <gtest/gtest.h>

namespace {

TEST(MacroNearest, NamesACloseWordAndNothingElse) {
  const std::vector<std::string> subcommands = {"run", "print", "values", "widgets", "export-tsv", "export-step"};
  const std::vector<std::string> units = {"mm", "cm", "m", "in", "ft"};
  struct Case {
    const char* word;
    const std::vector<std::string>& candidates;
    const char* nearest;
  } cases[] = {
      {"prnt", subcommands, "print"},      // a letter missing
      {"pirnt", subcommands, "print"},     // two swapped
      {"valuess", subcommands, "values"},  // one doubled
      {"widget", subcommands, "widgets"},  // the start of one only
      {"export", subcommands, ""},         // the start of two
      {"export-tvs", subcommands, "export-tsv"},
      {"frobnicate", subcommands, ""},  // nothing like it
      {"", subcommands, ""},
      {"mn", units, "mm"},
      {"yd", units, ""},
      {"--untis", {"--unit", "--lang", "--defaults"}, "--unit"},
      {"_FrmCartRegPriSub/SpnSpacng",
       {"_FrmCartRegPriSub/SpnSpacing", "_FrmCartSemiReg/SpnSpacing"},
       "_FrmCartRegPriSub/SpnSpacing"},
  };
  for (const Case& c : cases) EXPECT_EQ(VORMacroNearest(c.word, c.candidates), c.nearest) << c.word;
}

}  // namespace
