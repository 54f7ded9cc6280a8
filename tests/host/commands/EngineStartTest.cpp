// The ways a command starts (factory, edit extension, run-command adapter) and the panel's
// buttons reaching the command.
#include "EngineFixture.h"

#include "VORDictionary.h"
#include "VORDlgDialog.h"
#include "VORExtIEdit.h"
#include "VORIZELRunCommand.h"

namespace enginetest {
namespace {

using Graph = DirectionOriginCommand::Graph;

// Starts the same test command by the different routes the engine offers: a name in the factory,
// an edit extension found through a path, and a run-command adapter found by component name. The
// registrations at file scope connect these routes to creator functions, which get no document
// passed in and so read this pointer. The fixture must therefore set it before a test starts a
// command. The last test sends a panel's buttons to the running command.
Document* theDocument = nullptr;

// The component name is the one both metaclasses below are declared for, and it is how the engine
// gets from a grid to its edit extension and its adapter.
class FakeGrid : public FakeFeature {
public:
  explicit FakeGrid(std::string name) : FakeFeature(std::move(name), "TestGridKind") {}
  const char* GetComponentName() const override { return "TestGrid"; }
};

// A static inside a function is made on first use, so the registrations at file scope can call
// this during start-up whatever the order of initialization.
VORMetaClass* EditMeta() {
  static VORMetaClass* meta =
      fct_RetrieveMetaObject("TestGridEdit", 2, VORExtIEdit::MetaObject(), "TestGrid", "Test", 0);
  return meta;
}
VORMetaClass* RunMeta() {
  static VORMetaClass* meta =
      fct_RetrieveMetaObject("TestGridRunCmd", 4, VORIZELRunCommand::MetaObject(), "TestGrid", "Test", 0);
  return meta;
}

class TestGridEdit : public VORExtIEdit {
public:
  VORMetaClass* GetMetaObject() const override { return EditMeta(); }
  VORCommand* Activate(VORPathElement* path) override {
    // The leaf is the last object in the path. With a grid followed by Line.1 the name checked is
    // Line.1, so the edition goes ahead; a path holding just the grid named Refused gives no
    // command.
    if (!path || NameOf(VORBaseUnknown_var(path->GetLeaf())) == "Refused") return nullptr;
    return new DirectionOriginCommand(theDocument, Graph::Full, DirectionOriginCommand::Edition{});
  }
};

class TestGridRunCmd : public VORIZELRunCommand {
public:
  VORMetaClass* GetMetaObject() const override { return RunMeta(); }
  VORZELUIStateCommand* CreateCommand(VORZELUIStateCmdInfo*, const VORString&, std::uint64_t, VORCommandMode) override {
    return new DirectionOriginCommand(theDocument, Graph::Full);
  }
  // The edition constructor is what puts the command in edit mode. Returning null refuses the
  // edition, and the engine then reports a failed start.
  VORZELUIStateCommand* CreateEditCommand(const VORBaseUnknown_var& feature, const VORString&, std::uint64_t,
                                          VORCommandMode) override {
    if (!feature || NameOf(feature) == "Refused") return nullptr;
    return new DirectionOriginCommand(theDocument, Graph::Full, DirectionOriginCommand::Edition{});
  }
};

VORBaseUnknown* MakeEdit() { return new TestGridEdit(); }
VORBaseUnknown* MakeRun() { return new TestGridRunCmd(); }
// The meta object and class id passed here must agree with those in the registration below, since
// both describe the same extension.
VORBaseUnknown* CreateBOAEdit(VORBaseUnknown* extended, VORBaseUnknown* outer) {
  return ToCreateBOA(extended, outer, EditMeta(), VORIEdit::ClassId(), &MakeEdit);
}
VORBaseUnknown* CreateBOARun(VORBaseUnknown* extended, VORBaseUnknown* outer) {
  return ToCreateBOA(extended, outer, RunMeta(), VORIZELRunCommand::ClassId(), &MakeRun);
}
// The document pointer is read when the command is made, not when this function is registered, so
// it may still be null at start-up.
VORCommand* CreateFromFactory(void*) { return new DirectionOriginCommand(theDocument, Graph::Full); }

VORFillDictionary registerFactory("TestDirectionOrigin", &CreateFromFactory);
VORFillDictionary registerEdit(EditMeta(), VORIEdit::MetaObject(), &CreateBOAEdit, nullptr, 1);
VORFillDictionary registerRun(RunMeta(), VORIZELRunCommand::MetaObject(), &CreateBOARun, nullptr, 1);

struct StartTest : EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    // The fixture and its document are new for each test, so the pointer has to be set again here.
    theDocument = &document;
  }
  // With no command running the cast yields null and the answer is false.
  bool IsEditing() const {
    auto* command = dynamic_cast<VORSurfacicUIStateCommand*>(engine->GetCommand());
    return command && command->IsEditModeOn();
  }
};

TEST_F(StartTest, FromTheFactoryByName) {
  EXPECT_TRUE(engine->StartCommand("TestDirectionOrigin"));
  EXPECT_EQ(State(), "State00");
  EXPECT_FALSE(IsEditing());
  EXPECT_FALSE(engine->StartCommand("NoSuchCommand"));
  EXPECT_FALSE(engine->IsRunning()) << "asking for another command ended the running one";
}

TEST_F(StartTest, FromTheEditExtensionOfTheObjectInThePath) {
  VORBaseUnknown_var grid = VORNew<VORBaseUnknown, FakeGrid>("Grid.1");
  // The grid comes first and the line is the leaf. The line has no edit extension, so success
  // shows that the engine looks beyond the leaf.
  VORHandle<VORPathElement> path = VORNew<VORPathElement, VORPathElement>(std::vector<VORBaseUnknown_var>{grid, line});
  EXPECT_TRUE(engine->StartEdit(path.get())) << "the grid, not the leaf, offers the edition";
  EXPECT_TRUE(IsEditing());
  EXPECT_EQ(State(), "State00");

  EXPECT_FALSE(engine->StartEdit(PathTo(line).get())) << "nothing in the path can be edited";
  EXPECT_FALSE(engine->IsRunning());
  VORBaseUnknown_var refused = VORNew<VORBaseUnknown, FakeGrid>("Refused");
  EXPECT_FALSE(engine->StartEdit(PathTo(refused).get()));
  EXPECT_FALSE(engine->StartEdit(nullptr));
}

TEST_F(StartTest, FromTheRunCommandAdapter) {
  EXPECT_TRUE(engine->StartRunCreate("TestGrid", "DirectionOrigin"));
  EXPECT_FALSE(IsEditing());
  // The failed lookup also ends the creation started above, as the next check shows.
  EXPECT_FALSE(engine->StartRunCreate("NoSuchComponent", "DirectionOrigin"));
  EXPECT_FALSE(engine->IsRunning());

  VORBaseUnknown_var grid = VORNew<VORBaseUnknown, FakeGrid>("Grid.1");
  EXPECT_TRUE(engine->StartRunEdit(grid, "DirectionOrigin"));
  EXPECT_TRUE(IsEditing());
  VORBaseUnknown_var refused = VORNew<VORBaseUnknown, FakeGrid>("Refused");
  EXPECT_FALSE(engine->StartRunEdit(refused, "DirectionOrigin"));
  EXPECT_FALSE(engine->IsRunning()) << "a refused edition leaves no command running";
  EXPECT_FALSE(engine->StartRunEdit(line, "DirectionOrigin")) << "a line has no adapter";
  EXPECT_FALSE(engine->StartRunEdit(VORBaseUnknown_var(), "DirectionOrigin"));
}

TEST_F(StartTest, ThePanelsButtonsReachTheCommandAndOthersDoNot) {
  DirectionOriginCommand* command = Start();
  ASSERT_NE(command, nullptr);
  auto* panel = new VORDlgDialog(nullptr, "Panel");
  auto* otherBox = new VORDlgDialog(nullptr, "Other");
  // The command hands this box out through GetPanel, which is how the engine can tell its buttons
  // from those of otherBox.
  command->panel = panel;

  EXPECT_EQ(panel->PressPreview(), 1);
  EXPECT_EQ(command->previews, 1);
  EXPECT_EQ(otherBox->PressOK(), 1);
  EXPECT_EQ(otherBox->PressCancel(), 1);
  EXPECT_TRUE(engine->IsRunning()) << "another box's OK and Cancel are not the command's";
  EXPECT_EQ(command->oks, 0);

  ASSERT_TRUE(Pick(plane));
  {
    // The OK ends the command, and the open transaction keeps it alive for the read of its
    // counter.
    VORTransaction event;
    EXPECT_EQ(panel->PressOK(), 1);
    EXPECT_EQ(command->oks, 1);
  }
  EXPECT_FALSE(engine->IsRunning());
  EXPECT_EQ(events.back(), "end ok");
  EXPECT_TRUE(log.CanUndo());

  ASSERT_TRUE(engine->StartCommand("TestDirectionOrigin"));
  auto* second = dynamic_cast<DirectionOriginCommand*>(engine->GetCommand());
  ASSERT_NE(second, nullptr);
  // The same box now serves a new command, so its buttons must reach this one and not the command
  // that has ended.
  second->panel = panel;
  ASSERT_TRUE(Pick(line));
  EXPECT_EQ(panel->Close(), 1);
  EXPECT_FALSE(engine->IsRunning()) << "closing the panel's window cancels";
  EXPECT_EQ(events.back(), "end cancel");
  // The line pick had set the direction to Line.1, and the cancel took it back to the value
  // committed by the first command.
  EXPECT_EQ(document.direction, "Plane.1") << "the cancelled command left the committed one alone";

  // The test made both boxes itself and gives up its references once no command uses them.
  panel->Release();
  otherBox->Release();
}

}  // namespace
}  // namespace enginetest
