// gridset locate, where and spacing, run as a user runs them.
#include "CliFolderTest.h"
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const std::string kGridset = std::string(VOR_TEST_BINARY_DIR) + "/bin/gridset";
// "Grid Set.1" along x from the origin: Sec.-2 -2000, Grid.-1 -1000, Grid.0 0, Grid.1 1000,
// Sec.2 2000, Grid.3 3000; "Levels" along z reversed: Deck.0 0, Deck.1 2800, Deck.2 5600.
const std::string kDocument = std::string(VOR_TEST_SOURCE_DIR) + "/examples/documents/two-grid-sets.json";

// Gives each run a home, configuration and runtime folder inside the test's own folder, so that
// the settings of whoever runs the tests neither affect the results nor get changed.
class GridTextCliTest : public CliFolderTest {
protected:
  GridTextCliTest() : CliFolderTest("gridset-gridtext") {}
  // The base class must set up first, as the two folders are made inside folder_. Run passes them
  // on under the same names.
  void SetUp() override {
    CliFolderTest::SetUp();
    fs::create_directories(folder_ / "config");
    fs::create_directories(folder_ / "runtime");
  }

  CliResult Run(std::vector<std::string> words) {
    const std::string home = folder_.string();
    // env takes the assignments first and then the program, so these words go in front of the
    // caller's. The vector is taken by value because it is changed here.
    words.insert(words.begin(), {"env", "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
                                 "XDG_RUNTIME_DIR=" + home + "/runtime", kGridset});
    return RunCli(words);
  }
};

TEST_F(GridTextCliTest, LocatePrintsTheGridSetPositionAndPointOfEachReference) {
  // The four references cover an offset without a unit, one with a unit, a negative face number
  // and a quoted grid set name. Deck.1-1m is 2800 - 1000 = 1800, and the point has z = -1800
  // because Levels runs in the reversed direction.
  const CliResult result = Run({"locate", kDocument, "Grid.1 + 5", "Deck.1-1m", "Sec.-2", "\"Grid Set.1\":Grid.0"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "Grid.1 + 5: Grid Set.1, position 1005 mm, point (1005, 0, 0) mm\n"
            "Deck.1-1m: Levels, position 1800 mm, point (0, 0, -1800) mm\n"
            "Sec.-2: Grid Set.1, position -2000 mm, point (-2000, 0, 0) mm\n"
            "\"Grid Set.1\":Grid.0: Grid Set.1, position 0 mm, point (0, 0, 0) mm\n");
  // The unit written in a reference and the unit of the output are separate: 1000 mm + 25.4 mm =
  // 1025.4 mm, which is 40.370079 in.
  const CliResult inches = Run({"locate", kDocument, "Grid.1+1in", "--unit", "in"});
  ASSERT_EQ(inches.status, 0) << inches.err;
  EXPECT_EQ(inches.out, "Grid.1+1in: Grid Set.1, position 40.370079 in, point (40.370079, 0, 0) in\n");
}

TEST_F(GridTextCliTest, LocateNamesWhatDoesNotResolveAndEndsWithOne) {
  // The good reference comes last to show that failures do not stop the run: it is still printed,
  // and the status is 1 all the same. Column 12 is the k of "km", counted from 1 within the
  // reference.
  const CliResult result = Run({"locate", kDocument, "Grid.9", "Grid.1 + 5 km", "Grid.0"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "Grid.0: Grid Set.1, position 0 mm, point (0, 0, 0) mm\n");
  EXPECT_EQ(result.err,
            "gridset locate: \"Grid.9\": column 1: unknown face \"Grid.9\"\n"
            "gridset locate: \"Grid.1 + 5 km\": column 12: unknown unit \"km\" (units: mm, cm, m, in, ft)\n");
  // A document that cannot be read is a failure of the work, as for every subcommand.
  EXPECT_EQ(Run({"locate", (folder_ / "missing.json").string(), "Grid.0"}).status, 1);
}

TEST_F(GridTextCliTest, WherePrintsTheNearestFaceAndOffsetOfEveryGridSet) {
  // Coordinates without a unit are millimetres, and -1.4m must be taken as a length although it
  // starts with a dash. On the reversed Levels, z = -1400 is position +1400.
  const CliResult result = Run({"where", kDocument, "1500", "0", "-1.4m"});
  ASSERT_EQ(result.status, 0) << result.err;
  // 1500 lies halfway between Grid.1 and Sec.2, 1400 halfway between Deck.0 and Deck.1: the
  // lower faces.
  EXPECT_EQ(result.out, "Grid Set.1: Grid.1 +500 mm\nLevels: Deck.0 +1400 mm\n");
  // --unit changes only the output, and the inputs are still millimetres. -2100 is 100 mm below
  // Sec.-2, printed as -10 cm, and z = -5601 is 1 mm past Deck.2.
  const CliResult centimetres = Run({"where", kDocument, "-2100", "0", "-5601", "--unit", "cm"});
  ASSERT_EQ(centimetres.status, 0) << centimetres.err;
  EXPECT_EQ(centimetres.out, "Grid Set.1: Sec.-2 -10 cm\nLevels: Deck.2 +0.1 cm\n");
  // A malformed coordinate counts as wrong usage, status 2, while a reference that locate cannot
  // resolve ends with 1.
  const CliResult bad = Run({"where", kDocument, "1", "2", "3km"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("\"3km\" is no length"), std::string::npos) << bad.err;
}

TEST_F(GridTextCliTest, SpacingPrintsTheTextRowsAndPositions) {
  // The bar marks the origin. Equal neighbours are merged, so 8 + 1 + 1 intervals of 700 become
  // 10*700. The 2 + 10 + 4 + 1 = 17 intervals give 18 positions, and the row before the origin is
  // counted outwards, from 0 to -2.
  const CliResult result = Run({"spacing", "2*600 | 8*700  700 700 4*750 650"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "text: 2*600 | 10*700 4*750 650\n"
            "rows (start end spacing, mm):\n"
            "  0 -2 600\n"
            "  0 10 700\n"
            "  10 14 750\n"
            "  14 15 650\n"
            "positions (mm): -1200 -600 0 700 1400 2100 2800 3500 4200 4900 5600 6300 7000 7750 8500 9250 10000 "
            "10650\n");
}

TEST_F(GridTextCliTest, SpacingRefusesABadTextWithItsColumn) {
  // Column 13 is the k of "km". The caret line has the same indent of two as the echoed text, so
  // the caret stands right under it.
  const CliResult result = Run({"spacing", "2*600 | 8*70km"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "gridset spacing: column 13: unknown unit \"km\" (units: mm, cm, m, in, ft)\n"
            "  2*600 | 8*70km\n"
            "              ^\n");
  // A spacing that rounds to nothing beside its neighbours would give two faces at one place.
  const CliResult tiny = Run({"spacing", "2*5m | 3*1in 1e-320"});
  EXPECT_EQ(tiny.status, 1);
  EXPECT_EQ(tiny.out, "");
  EXPECT_NE(tiny.err.find("column 14: a spacing of 1e-320 mm parts its planes by less than the model's tolerance (0.001 mm)"),
            std::string::npos)
      << tiny.err;
  // The count is the largest unsigned 64-bit value, where adding one wraps to 0. It has to be
  // refused by the limit of 1000 intervals and not be expanded.
  const CliResult huge = Run({"spacing", "| 18446744073709551615*1"});
  EXPECT_EQ(huge.status, 1);
  EXPECT_NE(huge.err.find("column 3: more than 1000 intervals after the origin"), std::string::npos) << huge.err;
}

}  // namespace
