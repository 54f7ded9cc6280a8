// The four roads by which the host's engine reaches the library's command: the factory by name,
// the tree's edit of a grid set, and the run-command adapter in creation and in edition.
#include "PluginLibrary.h"
#include "VORGuiUtilitiesServices.h"
#include "VORIMechanicalFeature.h"
#include "VORIZELFactory.h"
#include "VORPathElement.h"
#include "commands/VORCommandEngine.h"
#include "features/VORDocument.h"
#include "runtime/VORTransaction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every test gets its own engine and records the names of the commands that the engine reports as
// started.
class EngineRoads : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(PluginLibrary(), nullptr);
    VORDocument::MakeNewCurrent();
    // Only start events are kept, so the list shows the order of the starts and nothing of how
    // commands end.
    engine_.AddObserver([this](const VORCommandEngineEvent& event) {
      if (event.kind == VORCommandEngineEvent::Kind::Started) started_.push_back(event.command);
    });
  }
  void TearDown() override {
    // A test may end with its command still running; it is cancelled before the flush, so that
    // whatever its end leaves for delayed destruction goes too.
    if (engine_.IsRunning()) engine_.PressCancel();
    VORTransaction::Flush();
  }

  // Makes three faces at -10, 0 and 10 under one prefix, a grid set that has an origin and a
  // single subset and can therefore be edited.
  static VORIZELGridSet_var MakeGridSet() {
    VORIZELFactory_var factory = VORGuiUtilitiesServices::GetCurrentZELFactory();
    if (!factory) return {};
    VORISpecObject_var origin = factory->CreatePoint(0.0, 0.0, 0.0);
    VORGuiUtilitiesServices::InsertInCurrentContext(origin);
    VORIZELDirection_var direction = factory->CreateDirection(VORISpecObject_var());
    direction->SetVector(1.0, 0.0, 0.0);
    VORIZELGridSet_var gridSet = factory->CreateGridSet(origin, direction, 1);
    VORGuiUtilitiesServices::InsertInCurrentContext(VORISpecObject_var(gridSet));
    gridSet->SetValuesAndNames(VORRawColldouble{-10.0, 0.0, 10.0},
                               VORListValVORUnicodeString{VORUnicodeString("Grid"), VORUnicodeString("Grid"),
                                                          VORUnicodeString("Grid")});
    return gridSet;
  }

  VORCommandEngine engine_;
  std::vector<std::string> started_;
};

TEST_F(EngineRoads, EveryRoadStartsTheGridSetCommand) {
  engine_.StartCommand("VORZELUIGridSet");
  engine_.StartRunCreate("ZELGridSet", "VORZELUIGridSet");
  // Compares the whole list, so a start that is missing or reported twice fails as well.
  ASSERT_EQ(started_, (std::vector<std::string>{"VORZELUIGridSet", "VORZELUIGridSet"}));
}

TEST_F(EngineRoads, EditionRoadsWorkOnTheGridSet) {
  VORIZELGridSet_var gridSet = MakeGridSet();
  ASSERT_TRUE(gridSet);
  VORIMechanicalFeature_var feature(gridSet);
  ASSERT_TRUE(feature);
  // The path comes with a reference that the handle takes over; the engine below only gets the
  // plain pointer.
  VORHandle<VORPathElement> path = VORHandle<VORPathElement>::Adopt(feature->GetPath(0, 0));
  ASSERT_TRUE(path);

  engine_.StartEdit(path.get());
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0], "VORZELUIGridSet");
  EXPECT_TRUE(engine_.GetWorkedFeature() == gridSet);
  // Ends the first edition, so that the worked feature read further down belongs to the second
  // one.
  if (engine_.IsRunning()) engine_.PressCancel();

  // This road takes the command's name from the caller. A name other than the class name shows
  // that it is passed through, while the tree's edit above starts under the class name.
  engine_.StartRunEdit(VORBaseUnknown_var(gridSet), "GridSetEdition");
  ASSERT_EQ(started_.size(), 2u);
  EXPECT_EQ(started_[1], "GridSetEdition");
  EXPECT_TRUE(engine_.GetWorkedFeature() == gridSet);
}

}  // namespace
