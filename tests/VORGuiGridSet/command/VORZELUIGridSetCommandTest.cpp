// The command object of the loaded library, before any graph is built: its members, its
// resource levels, its manipulator lists and its release.
#include "PluginLibrary.h"
#include "VORDialogAgent.h"
#include "VORDictionary.h"
#include "VORHostStateGuard.h"
#include "VORListPtrVORAuiBasicHandle.h"
#include "VORListPtrVORSurfacicManipulator.h"
#include "VORSurfacicUIStateCommand.h"
#include "VORZELUIGridSet.h"
#include "runtime/VORTransaction.h"
#include "services/VORSettings.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A creation command as the host's factory makes it; released with its reference.
struct Made {
  // The command is null when the factory makes none, and the cast keeps it null, so each test
  // asserts it first.
  Made() : command(AsGridSetCommand(VORDictionary::CreateCommand("VORZELUIGridSet", nullptr))) {}
  ~Made() {
    if (command) command->Release();
    // Empties the delayed destruction after the release, so that nothing pending is carried over
    // to the next command.
    VORTransaction::Flush();
  }
  VORZELUIGridSet* command;
};

// The tests need the loaded library; a failed assertion in SetUp keeps the test body from running.
class Command : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_NE(PluginLibrary(), nullptr); }

private:
  // Lives as long as the fixture, which is made anew for each test, and so spans the changes a
  // test makes to the settings.
  VORHostStateGuard hostState_;
};

TEST_F(Command, CancelledBeforeItsGraphReleasesNothing) {
  Made made;
  ASSERT_NE(made.command, nullptr);
  // Taken before Cancel, so the check is on what Cancel adds and not on an empty queue.
  const int pending = VORTransaction::PendingCount();
  EXPECT_EQ(made.command->Cancel(nullptr, nullptr), VORStatusChangeRCCompleted);
  EXPECT_TRUE(made.command->IsCancelled()) << "the base's Cancel ran";
  EXPECT_EQ(VORTransaction::PendingCount(), pending) << "nothing was handed to delayed destruction";
  EXPECT_EQ(made.command->GetGridSetPanel(), nullptr);
  EXPECT_EQ(made.command->GetDefaultValues(), nullptr);
  EXPECT_TRUE(!made.command->GiveMyFeature());
}

TEST_F(Command, ManipulatorListsFollowTheStyle) {
  for (bool newStyle : {false, true}) {
    SCOPED_TRACE(newStyle ? "newer style" : "older style");
    // Set before the command is made, so that the style already holds while it is constructed.
    VORSettings::Current().newManipulatorStyle = newStyle;
    Made made;
    ASSERT_NE(made.command, nullptr);
    EXPECT_EQ(made.command->UsesNewManipulatorStyle(), newStyle);

    // The caller owns the list it gets, so the unique_ptr deletes it.
    std::unique_ptr<VORListPtrVORAuiBasicHandle> handles(made.command->GiveMyManipulators());
    ASSERT_NE(handles, nullptr) << "the invertor's list exists in both styles";
    ASSERT_EQ(handles->Size(), 1);
    EXPECT_EQ((*handles)[1], nullptr) << "no invertor before the set-up";

    std::unique_ptr<VORListPtrVORSurfacicManipulator> surfacic(made.command->GiveMySurfacicManipulators());
    // In the older style there is no surfacic list at all, which is different from a list with an
    // empty slot.
    if (!newStyle) {
      EXPECT_EQ(surfacic, nullptr);
      continue;
    }
    ASSERT_NE(surfacic, nullptr);
    ASSERT_EQ(surfacic->Size(), 1);
    EXPECT_EQ((*surfacic)[1], nullptr) << "no translator before the set-up";
  }
}

TEST_F(Command, ResourceLevels) {
  Made made;
  ASSERT_NE(made.command, nullptr);
  // What the surfacic base answers itself, level by level.
  VORBaseUnknown_var base = VORNew<VORBaseUnknown, VORSurfacicUIStateCommand>(
      VORString("Base"), std::uint64_t{0}, VORExclusiveMode, VORCommandRoad::Creation);
  ASSERT_TRUE(base);
  // A plain base command to compare with, so the expected names are asked for and not written down
  // here.
  const auto& surfacic = dynamic_cast<const VORSurfacicUIStateCommand&>(*base);

  // Zero and the negative levels all answer with the command's own resource.
  for (int level : {-2, -1, 0}) {
    EXPECT_EQ(made.command->GetResourceFilename(level), "VORZELUIGridSet") << level;
    EXPECT_EQ(made.command->GetResourceClass(level), "VORZELUIGridSet") << level;
  }
  // The command takes up one level itself, so the rest is shifted by one: level 1 is the base's
  // level 0, level 3 its level 2.
  for (int level : {1, 2, 3}) {
    EXPECT_EQ(made.command->GetResourceFilename(level), surfacic.GetResourceFilename(level - 1)) << level;
    EXPECT_EQ(made.command->GetResourceClass(level), surfacic.GetResourceClass(level - 1)) << level;
  }
  EXPECT_FALSE(made.command->GetResourceFilename(1) == "VORZELUIStateCommand")
      << "the level above the command's own skips the shape-design base";

  for (int level : {-1, 0, 1, 2}) EXPECT_EQ(made.command->IsOtherResourceFile(level), 0) << level;
  // Here the shift is three: level 3 asks the dialog agent for 0, level 4 for 1, level 7 for 4.
  // Below 3 the answer is 0.
  for (int level : {3, 4, 7})
    EXPECT_EQ(made.command->IsOtherResourceFile(level), VORDialogAgent::IsOtherResourceFile(level - 3)) << level;
}

TEST_F(Command, WithoutPanelTheButtonsOnlyCallTheBase) {
  Made made;
  ASSERT_NE(made.command, nullptr);
  EXPECT_EQ(made.command->GetPanel(), nullptr);
  EXPECT_TRUE(made.command->UpdateOKAction(nullptr));
  // Has to be read before CancelAction, which changes the end request; it shows that OK alone asks
  // for no end.
  EXPECT_EQ(made.command->GetEndRequest(), VORCommandEndRequest::None);
  EXPECT_TRUE(made.command->CancelAction(nullptr));
  EXPECT_EQ(made.command->GetEndRequest(), VORCommandEndRequest::Cancel) << "the base asked to end";
  EXPECT_EQ(made.command->UseMultiList(), 0);
  made.command->Cancel(nullptr, nullptr);
}

}  // namespace
