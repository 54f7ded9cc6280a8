// gridset run on macros that ask for what the command refuses: each refusal stops the macro with
// status 2 and a reason, and leaves nothing behind.
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kGridset = std::string(VOR_TEST_BINARY_DIR) + "/bin/gridset";

class Refusals : public ::testing::Test {
protected:
  void SetUp() override {
    static int counter = 0;
    folder = fs::temp_directory_path() /
             ("gridset-refusals-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::create_directories(folder / "home");
    fs::create_directories(folder / "config");
    fs::create_directories(folder / "runtime");
    fs::permissions(folder / "runtime", fs::perms::owner_all);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // Runs the macro text from the test's folder, with the user's folders inside it.
  CliResult Run(const std::string& text) {
    const fs::path macro = folder / "m.macro";
    std::ofstream(macro) << text;
    return RunCli({"env", "HOME=" + (folder / "home").string(), "XDG_CONFIG_HOME=" + (folder / "config").string(),
                   "XDG_RUNTIME_DIR=" + (folder / "runtime").string(),
                   "GRIDSET_DEFAULTS=" + (folder / "defaults.json").string(), kGridset, "run", macro.string()});
  }

  fs::path folder;
};

const char* const Start =
    "line L1 0 0 0 1 0 0\n"
    "point P1 0 0 0\n"
    "create\n"
    "pick L1\n"
    "pick P1\n";

// The value file's path is shown by the frame; only the browse button sets it.
TEST_F(Refusals, ThePathOfTheValueFileCannotBeTyped) {
  const CliResult result = Run(std::string(Start) + "mode 4\ntype _FrmCartIrreg/EdtFilePath foo.tsv\nok\n");
  EXPECT_EQ(result.status, 2) << result.err;
  EXPECT_NE(result.err.find("m.macro:7: type _FrmCartIrreg/EdtFilePath: the field only shows its text"),
            std::string::npos)
      << result.err;
}

// Saving while a command runs would write what it previews: refused, and no file is written,
// whether the macro saves or --save asks for it at the end.
TEST_F(Refusals, SavingWhileACommandRunsIsRefused) {
  CliResult result = Run(std::string(Start) + "preview\nsave during.json\n");
  EXPECT_EQ(result.status, 2) << result.err;
  EXPECT_NE(result.err.find("m.macro:7: save: finish or cancel the running command before saving"), std::string::npos)
      << result.err;
  EXPECT_FALSE(fs::exists(folder / "during.json"));

  result = Run(std::string(Start) + "ok\nsave after.json\n");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(fs::exists(folder / "after.json"));
}

// gridset has no view, yet the dimensions line changes the document as the workbench does: the
// setting is saved. A word other than on or off, a line inside a command's work and a name that
// is no grid set are refused, and nothing is saved.
TEST_F(Refusals, TheDimensionsLineChangesTheDocumentAndRefusesWhatItCannotDo) {
  CliResult result = Run(std::string(Start) + "ok\ndimensions on\nsave on.json\n");
  ASSERT_EQ(result.status, 0) << result.err;
  std::ifstream saved(folder / "on.json");
  const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"dimensions\": true"), std::string::npos) << text;

  struct Case {
    const char* tail;
    const char* reason;
  };
  const Case cases[] = {
      {"ok\ndimensions \"Grid Set.1\" maybe\nsave bad.json\n", "m.macro:7: dimensions takes on or off, not \"maybe\""},
      {"preview\ndimensions on\nsave bad.json\n", "m.macro:7: dimensions while a command runs"},
      {"ok\ndimensions L1 on\nsave bad.json\n", "m.macro:7: L1 is no grid set"},
  };
  for (const Case& c : cases) {
    result = Run(std::string(Start) + c.tail);
    EXPECT_EQ(result.status, 2) << c.tail << result.err;
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(folder / "bad.json")) << c.tail;
  }
}

// A refused edition says which rule the grid set breaks when the macro goes on as if it ran.
TEST_F(Refusals, ARefusedEditionNamesTheRuleThatFailed) {
  const char* const threeSubsets =
      "file three.tsv\n-10\\tC\n0\\tA\n10\\tB\nend\n"
      "mode 4\nclick _FrmCartIrreg/PshFileBrowse\nchoose three.tsv\nok\n";
  struct Case {
    const char* title;
    std::string tail;
    const char* reason;
  };
  const Case cases[] = {
      {"three subsets, then a panel line", std::string(threeSubsets) + "edit \"Grid Set.1\"\nmode 1\n",
       "no command runs, so there is no panel (Grid Set.1 cannot be edited: it has 3 subsets; the panel shows one or "
       "two)"},
      {"three subsets through the adapter, then a state", std::string(threeSubsets) + "run-edit \"Grid Set.1\"\n"
       "expect state State02\n",
       "saw no command running (Grid Set.1 cannot be edited: it has 3 subsets; the panel shows one or two)"},
      // A null direction alone is editable: the three subsets are what the command refused.
      {"three subsets and a null direction",
       "cancel\nfile null.json\n{\"features\": [{\"kind\": \"point\", \"name\": \"P1\", \"point\": [0, 0, 0]}, "
       "{\"direction\": {\"name\": \"D\", \"vector\": [0, 0, 0]}, \"faces\": {\"names\": [\"C.-1\", \"A.0\", "
       "\"B.1\"], \"positions\": [-10, 0, 10], \"subsets\": [1, 0, 2]}, \"kind\": \"gridset\", \"name\": \"N\", "
       "\"orientation\": true, \"origin\": \"P1\", \"subsets\": [\"A\", \"C\", \"B\"]}], \"format\": "
       "\"gridset-document\", \"version\": 1}\nend\nopen null.json\nedit N\nmode 1\n",
       "no command runs, so there is no panel (N cannot be edited: it has 3 subsets; the panel shows one or two)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const CliResult result = Run(std::string(Start) + c.tail);
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
  }
}

}  // namespace

// An import adds grid sets while a command may hold one half made: refused with the policy's
// reason, and nothing comes in; a word other than no-storeys after the file is refused too.
TEST_F(Refusals, AnImportOfIfcWhileACommandRunsIsRefused) {
  std::ofstream(folder / "grid.ifc")
      << "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('grid.ifc','',(''),(''),'','','');\n"
         "FILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n#1=IFCCARTESIANPOINT((0.,0.));\n#2=IFCCARTESIANPOINT((0.,5000.));\n"
         "#3=IFCPOLYLINE((#1,#2));\n#4=IFCGRIDAXIS('1',#3,.T.);\n#5=IFCGRID('3kTvXnbbzCWw8lcMd1dR4o',$,'G',$,$,$,$,(#4),(),$);\n"
         "ENDSEC;\nEND-ISO-10303-21;\n";
  CliResult result = Run(std::string(Start) + "import-ifc grid.ifc\n");
  EXPECT_EQ(result.status, 2) << result.err;
  EXPECT_NE(result.err.find("m.macro:6: import-ifc while a command runs: "), std::string::npos) << result.err;

  result = Run(std::string(Start) + "cancel\nimport-ifc grid.ifc storeys\n");
  EXPECT_EQ(result.status, 2) << result.err;
  EXPECT_NE(result.err.find("m.macro:7: import-ifc takes no-storeys after the file, not \"storeys\""), std::string::npos)
      << result.err;

  result = Run(std::string(Start) + "cancel\nimport-ifc grid.ifc\nexpect count gridset 1\nexpect labels \"G U\" 1:0\n");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("1 grid, 1 grid set, 1 face, 0 storeys"), std::string::npos) << result.out;
}
