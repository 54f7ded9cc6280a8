// Editing a grid set of the document through the library's extensions, as the feature
// tree and other shape-design code do.
#include "PluginLibrary.h"
#include "VORGuiBasicUtilitiesServices.h"
#include "VORGuiUtilitiesServices.h"
#include "VORIEdit.h"
#include "VORIMechanicalFeature.h"
#include "VORIZELFactory.h"
#include "VORIZELRunCommand.h"
#include "VORPathElement.h"
#include "features/VORDocument.h"
#include "runtime/VORTransaction.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class DocumentEdit : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(PluginLibrary(), nullptr);
    VORDocument::MakeNewCurrent();
  }
  void TearDown() override {
    // Activate leaves its path as the working path, which outlasts the command; it is cleared here
    // so that the next test does not start with it.
    VORGuiBasicUtilitiesServices::SetWorkingPath(nullptr);
    VORTransaction::Flush();
  }

  // A grid set of the current document with faces at the given positions, one prefix each.
  static VORIZELGridSet_var Make(const std::vector<std::pair<double, const char*>>& planes) {
    // Gives an empty handle without a factory, which the tests catch with their own assertion.
    VORIZELFactory_var factory = VORGuiUtilitiesServices::GetCurrentZELFactory();
    if (!factory) return {};
    VORISpecObject_var origin = factory->CreatePoint(0.0, 0.0, 0.0);
    VORGuiUtilitiesServices::InsertInCurrentContext(origin);
    VORIZELDirection_var direction = factory->CreateDirection(VORISpecObject_var());
    direction->SetVector(0.0, 1.0, 0.0);
    VORIZELGridSet_var gridSet = factory->CreateGridSet(origin, direction, 1);
    VORGuiUtilitiesServices::InsertInCurrentContext(VORISpecObject_var(gridSet));
    VORRawColldouble positions;
    VORListValVORUnicodeString prefixes;
    // Positions and prefixes are parallel lists: the entry at one place in both describes one
    // face, so they are filled together.
    for (const auto& plane : planes) {
      positions.Append(plane.first);
      prefixes.Append(VORUnicodeString(plane.second));
    }
    gridSet->SetValuesAndNames(positions, prefixes);
    return gridSet;
  }
};

// Accepts null, so refused editions can be passed in as well. Cancel comes first because Release
// gives up the caller's reference, after which the command must not be used.
void End(VORZELUIStateCommand* command) {
  if (!command) return;
  command->Cancel(nullptr, nullptr);
  command->Release();
}

TEST_F(DocumentEdit, TheTreesEditOfAGridSetStartsAnEdition) {
  VORIZELGridSet_var gridSet = Make({{-10.0, "Grid"}, {0.0, "Grid"}, {10.0, "Grid"}});
  ASSERT_TRUE(gridSet);
  // The conversion looks for the edit interface on the grid set's component and leaves the handle
  // empty when no extension provides it.
  VORIEdit_var edit(gridSet);
  ASSERT_TRUE(edit) << "the document's grid sets are of the component the library extends";

  VORIMechanicalFeature_var feature(gridSet);
  ASSERT_TRUE(feature);
  // GetPath hands over a reference of its own; Adopt takes it without adding another, so the path
  // is released once.
  VORHandle<VORPathElement> path = VORHandle<VORPathElement>::Adopt(feature->GetPath(0, 0));
  ASSERT_TRUE(path);
  VORCommand* command = edit->Activate(path.get());
  ASSERT_NE(command, nullptr);
  VORZELUIGridSet* gridSetCommand = AsGridSetCommand(command);
  EXPECT_TRUE(gridSetCommand->IsEditModeOn());
  EXPECT_TRUE(gridSetCommand->GetGridSet() == gridSet);
  EXPECT_TRUE(gridSetCommand->GiveMyFeature() == gridSet);
  // Compares addresses: the working path has to be the very path that was activated, not an equal
  // one.
  EXPECT_EQ(VORGuiBasicUtilitiesServices::GetWorkingPath().get(), path.get());
  End(gridSetCommand);
}

TEST_F(DocumentEdit, TheRunCommandAdapterRefusesWhatThePanelCannotShow) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, const char*>> planes;
    // Whether a command is expected; a refusal shows as a null pointer.
    bool edited;
  } cases[] = {
      {"one subset", {{-10.0, "Grid"}, {0.0, "Grid"}, {10.0, "Grid"}}, true},
      {"secondary every second face", {{-20.0, "S"}, {-10.0, "P"}, {0.0, "P"}, {10.0, "P"}, {20.0, "S"}}, true},
      {"secondary breaking its pattern", {{-20.0, "P"}, {-10.0, "P"}, {0.0, "P"}, {10.0, "P"}, {20.0, "S"}, {30.0, "P"}, {40.0, "P"}}, false},
      {"three subsets", {{-10.0, "A"}, {0.0, "B"}, {10.0, "C"}}, false},
  };
  // With S at -20 and 20 the period is 2 and all other faces fit. In the third row S at 20 also
  // suggests 2, but the faces at -20 and 40 are P, so the pattern breaks. Three prefixes are
  // refused whatever their places.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VORIZELGridSet_var gridSet = Make(c.planes);
    ASSERT_TRUE(gridSet);
    VORIZELRunCommand_var run(gridSet);
    ASSERT_TRUE(run);
    VORZELUIStateCommand* command =
        run->CreateEditCommand(VORBaseUnknown_var(gridSet), "VORZELUIGridSet", 0, VORExclusiveMode);
    EXPECT_EQ(command != nullptr, c.edited);
    // The command is looked into only when there is one, since refused rows leave it null.
    if (command) {
      EXPECT_TRUE(AsGridSetCommand(command)->GetGridSet() == gridSet);
    }
    End(command);
  }
}

}  // namespace
