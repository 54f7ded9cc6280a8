// The library as the host sees it: loaded with dlopen, found through the dictionaries, and
// reached through its exports and extension casts.
#include "FakeGridSet.h"
#include "PluginLibrary.h"
#include "VORDictionary.h"
#include "VORGuiBasicUtilitiesServices.h"
#include "VORIEdit.h"
#include "VORIZELRunCommand.h"
#include "VORMetaClass.h"
#include "VORPathElement.h"
#include "VORZELUIGridSet.h"
#include "VORZELUIStateCmdInfo.h"
#include "runtime/VORTransaction.h"
#include "services/VORSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Bound to a static inside a function, which is made on first use, so the order in which source
// files are initialised does not matter.
const std::string& kLibrary = PluginLibraryName();

void* Library() { return PluginLibrary(); }

class EntryPoints : public ::testing::Test {
protected:
  // The first call loads the library and later calls reuse the handle; without it the test body
  // does not run.
  void SetUp() override { ASSERT_NE(Library(), nullptr) << "the plug-in was not loaded"; }
  void TearDown() override { VORTransaction::Flush(); }
};

// A grid set of the document's component, so that casts find the library's extensions.
class ZELGridSet : public fake::GridSet {
public:
  using fake::GridSet::GridSet;
  // Casts find extensions by this name. The plain fake answers with a different one, which a test
  // below uses to show that it gets no extension.
  const char* GetComponentName() const override { return "ZELGridSet"; }
};

// All faces are in subset 0 whatever the count, so with subsets = 3 two of them are empty; the
// count alone is enough for a refusal.
VORIZELGridSet_var EditableGridSet(int subsets = 1) {
  std::vector<std::pair<double, int>> faces = {{-10.0, 0}, {0.0, 0}, {10.0, 0}};
  return VORNew<VORIZELGridSet, ZELGridSet>(faces, subsets);
}

// Ends a command the way the host does: Cancel, then its release.
void End(VORCommand* command) {
  if (!command) return;
  // Only state commands have a Cancel to call; any other command is just released.
  if (auto* state = dynamic_cast<VORStateCommand*>(command)) state->Cancel(nullptr, nullptr);
  command->Release();
  VORTransaction::Flush();
}

// The state of a command before any graph is built: no agents, no panel, no feature. The
// orientation is the one value that starts as true.
void ExpectNothingHeld(const VORZELUIGridSet& command) {
  EXPECT_TRUE(!command.GetGridSet());
  EXPECT_EQ(command.GetGridSetPanel(), nullptr);
  EXPECT_EQ(command.GetDefaultValues(), nullptr);
  EXPECT_TRUE(!command.GetFactory());
  EXPECT_TRUE(!command.GetDirection());
  EXPECT_EQ(command.GetReferenceAxisAgent(), nullptr);
  EXPECT_TRUE(!command.GetOrigin());
  EXPECT_FALSE(command.IsOriginCreated());
  EXPECT_TRUE(command.GetOrientation());
  EXPECT_EQ(command.GetTypeChangeAgent(), nullptr);
  EXPECT_EQ(command.GetDirectionSelectAgent(), nullptr);
  EXPECT_EQ(command.GetDirectionChangeAgent(), nullptr);
  EXPECT_EQ(command.GetOriginChangeAgent(), nullptr);
  EXPECT_EQ(command.GetReverseAgent(), nullptr);
  EXPECT_EQ(command.GetFileAgent(), nullptr);
  EXPECT_EQ(command.GetDirectionAgent(), nullptr);
  EXPECT_EQ(command.GetOriginAgent(), nullptr);
  EXPECT_EQ(command.GetInvertor(), nullptr);
  EXPECT_EQ(command.GetTranslator(), nullptr);
}

TEST_F(EntryPoints, LoadingRegistersTheCommandAndBothExtensionsInOrder) {
  const VORCommandEntry* command = VORDictionary::FindCommand("VORZELUIGridSet");
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->library, kLibrary);

  // The dictionary may hold entries of other libraries too, so only those attributed to this one
  // are gathered, in the order of registration.
  std::vector<const VORExtensionEntry*> ours;
  for (const VORExtensionEntry& entry : VORDictionary::Extensions())
    if (entry.library == kLibrary) ours.push_back(&entry);
  // Asserted before the entries are indexed, and it also shows that the library registers nothing
  // beyond the two.
  ASSERT_EQ(ours.size(), 2u);
  EXPECT_EQ(ours[0]->extensionClass, "VORZELUIGridSetEdit");
  EXPECT_EQ(ours[0]->interfaceName, "VORIEdit");
  EXPECT_EQ(ours[0]->component, "ZELGridSet");
  // The registered creator must be the exported function itself, so its address is compared with
  // what the loader finds under the export's name.
  EXPECT_EQ(ours[0]->creator, reinterpret_cast<VORExtensionCreator>(dlsym(Library(), "CreateBOAVORIEditVORZELUIGridSetEdit")));
  EXPECT_EQ(ours[1]->extensionClass, "VORZELUIGridSetRunCmd");
  EXPECT_EQ(ours[1]->interfaceName, "VORIZELRunCommand");
  EXPECT_EQ(ours[1]->component, "ZELGridSet");
  EXPECT_EQ(ours[1]->creator,
            reinterpret_cast<VORExtensionCreator>(dlsym(Library(), "CreateBOAVORIZELRunCommandVORZELUIGridSetRunCmd")));

  struct MetaCase {
    const char* className;
    int kind;
    const char* base;
  } metas[] = {{"VORZELUIGridSetEdit", 2, "VORExtIEdit"}, {"VORZELUIGridSetRunCmd", 4, "VORIZELRunCommand"}};
  // Both meta-classes have to be found by name and to lead to their base through GetBase and
  // IsAKindOf alike.
  for (const MetaCase& m : metas) {
    SCOPED_TRACE(m.className);
    VORMetaClass* meta = VORFindMetaObject(m.className);
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->GetKind(), m.kind);
    ASSERT_NE(meta->GetBase(), nullptr);
    EXPECT_STREQ(meta->GetBase()->GetClassName(), m.base);
    EXPECT_STREQ(meta->GetExtendedComponent(), "ZELGridSet");
    EXPECT_STREQ(meta->GetFramework(), "ZELUI");
    EXPECT_GT(meta->GetSize(), 0u);
    EXPECT_TRUE(meta->IsAKindOf(m.base));
  }

  // Looked up by its plain name; calling it shows that the symbol found is a working function.
  auto marker = reinterpret_cast<int (*)()>(dlsym(Library(), "VORGuiGridSetModuleMarker"));
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker(), 1);
}

TEST_F(EntryPoints, ExtensionsAreFoundByCastsAndAnswerThroughTheirMetaClass) {
  VORIZELGridSet_var gridSet = EditableGridSet();
  VORIEdit_var edit(gridSet);
  ASSERT_TRUE(edit) << "a grid set is edited through the library's extension";
  EXPECT_STREQ(edit->IsA(), "VORZELUIGridSetEdit");
  EXPECT_EQ(edit->GetMetaObject(), VORFindMetaObject("VORZELUIGridSetEdit"));
  EXPECT_TRUE(edit->IsAKindOf("VORExtIEdit"));
  EXPECT_TRUE(edit->IsAKindOf("VORIEdit"));
  // The two extensions of the component stay apart: the edit one does not claim the run-command
  // interface.
  EXPECT_FALSE(edit->IsAKindOf("VORIZELRunCommand"));

  VORIZELRunCommand_var run(gridSet);
  ASSERT_TRUE(run);
  EXPECT_STREQ(run->IsA(), "VORZELUIGridSetRunCmd");
  EXPECT_EQ(run->GetMetaObject(), VORFindMetaObject("VORZELUIGridSetRunCmd"));
  EXPECT_TRUE(run->IsAKindOf("VORIZELRunCommand"));

  // Any other component gets neither.
  VORIZELGridSet_var foreign = VORNew<VORIZELGridSet, fake::GridSet>(std::vector<std::pair<double, int>>{}, 1);
  // The foreign grid set has the same interface but another component name, so the interface alone
  // does not bring the extensions.
  EXPECT_TRUE(!VORIEdit_var(foreign));
  EXPECT_TRUE(!VORIZELRunCommand_var(foreign));
}

TEST_F(EntryPoints, FactoryCommandsAreIndependentAndStartEmpty) {
  VORCommand* first = VORDictionary::CreateCommand("VORZELUIGridSet", nullptr);
  VORCommand* second = VORDictionary::CreateCommand("VORZELUIGridSet", nullptr);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  // Both commands are alive at once while they are checked, so state shared between them could not
  // pass unseen as a reused object.
  for (VORCommand* command : {first, second}) {
    VORZELUIGridSet* gridSetCommand = AsGridSetCommand(command);
    EXPECT_EQ(gridSetCommand->GetName(), "VORZELUIGridSet");
    EXPECT_FALSE(gridSetCommand->IsEditModeOn());
    EXPECT_EQ(gridSetCommand->GetCommandInfo(), nullptr);
    EXPECT_EQ(gridSetCommand->GetBehaviour(), 0u);
    EXPECT_EQ(gridSetCommand->GetCommandMode(), VORExclusiveMode);
    ExpectNothingHeld(*gridSetCommand);
  }

  // Lives on the stack and has to outlast the command that points to it, which is why that command
  // is ended within this test.
  VORZELUIStateCmdInfo info;
  VORCommand* withInfo = VORDictionary::CreateCommand("VORZELUIGridSet", &info);
  ASSERT_NE(withInfo, nullptr);
  // Compares addresses: the command refers to the caller's info and does not work on a copy.
  EXPECT_EQ(AsGridSetCommand(withInfo)->GetCommandInfo(), &info);
  End(withInfo);
  End(first);
  End(second);
}

TEST_F(EntryPoints, RunCommandCreatesWithTheGivenOrTheOneDefaultInfo) {
  VORIZELRunCommand_var run(EditableGridSet());
  ASSERT_TRUE(run);
  VORZELUIStateCmdInfo info;
  // The name, 7 and the shared mode all differ from the values used elsewhere, so a default
  // slipping in instead of an argument would show.
  VORZELUIStateCommand* given = run->CreateCommand(&info, "Given", 7, VORSharedMode);
  ASSERT_NE(given, nullptr);
  EXPECT_EQ(given->GetCommandInfo(), &info);
  EXPECT_EQ(given->GetName(), "Given");
  EXPECT_EQ(given->GetBehaviour(), 7u);
  EXPECT_EQ(given->GetCommandMode(), VORSharedMode);
  EXPECT_FALSE(given->IsEditModeOn());
  End(given);

  // Two first uses that overlap still make one default info.
  VORZELUIStateCommand* commands[2] = {nullptr, nullptr};
  // Each thread writes its own array element, so the test itself has no data race, and both are
  // joined before the elements are read.
  std::thread a([&] { commands[0] = run->CreateCommand(nullptr, "VORZELUIGridSet", 0, VORExclusiveMode); });
  std::thread b([&] { commands[1] = run->CreateCommand(nullptr, "VORZELUIGridSet", 0, VORExclusiveMode); });
  a.join();
  b.join();
  ASSERT_NE(commands[0], nullptr);
  ASSERT_NE(commands[1], nullptr);
  // Needed before the comparison below, as two null infos would be equal too.
  EXPECT_NE(commands[0]->GetCommandInfo(), nullptr);
  EXPECT_EQ(commands[0]->GetCommandInfo(), commands[1]->GetCommandInfo());

  // Another adapter object uses the same default info too.
  VORIZELRunCommand_var other(EditableGridSet());
  // Made through an adapter of another grid set, so an info kept per adapter would fail the check
  // that follows.
  VORZELUIStateCommand* third = other->CreateCommand(nullptr, "VORZELUIGridSet", 0, VORExclusiveMode);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->GetCommandInfo(), commands[0]->GetCommandInfo());
  End(commands[0]);
  End(commands[1]);
  End(third);
}

TEST_F(EntryPoints, RunCommandEditsOnlyWhatTheAnalysisAccepts) {
  VORIZELGridSet_var editable = EditableGridSet();
  VORIZELRunCommand_var run(editable);
  ASSERT_TRUE(run);

  // Each row fails for one reason. The last has one subset and a face at the origin, so only the
  // absent origin object can cause its refusal.
  struct Case {
    const char* name;
    VORBaseUnknown_var feature;
  } refused[] = {
      {"empty handle", VORBaseUnknown_var()},
      {"not a grid set", VORBaseUnknown_var(VORNew<VORISpecObject, fake::Point>())},
      {"three subsets", VORBaseUnknown_var(EditableGridSet(3))},
      {"no origin",
       VORBaseUnknown_var(VORNew<VORIZELGridSet, ZELGridSet>(std::vector<std::pair<double, int>>{{0.0, 0}}, 1,
                                                             fake::Switches{.origin = false}))},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    // A refusal gives null and no command, so there is nothing to end in this loop.
    EXPECT_EQ(run->CreateEditCommand(c.feature, "VORZELUIGridSet", 0, VORExclusiveMode), nullptr);
  }

  // The same adapter has just refused four features and must still accept a good one; name,
  // behaviour and mode are again distinct so that each can be traced to its argument.
  VORZELUIStateCommand* command =
      run->CreateEditCommand(VORBaseUnknown_var(editable), "Edit", 3, VORUndoModeSensitive);
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->IsEditModeOn());
  EXPECT_TRUE(AsGridSetCommand(command)->GetGridSet() == editable);
  EXPECT_EQ(command->GetName(), "Edit");
  EXPECT_EQ(command->GetBehaviour(), 3u);
  EXPECT_EQ(command->GetCommandMode(), VORUndoModeSensitive);
  EXPECT_TRUE(command->GiveMyFeature() == editable);
  End(command);
}

TEST_F(EntryPoints, ActivateEditsTheGridSetOfThePathAndMakesItTheWorkingPath) {
  VORIZELGridSet_var gridSet = EditableGridSet();
  VORIEdit_var edit(gridSet);
  ASSERT_TRUE(edit);
  // Counted after the edit handle is made, so that any reference the handle itself holds is in
  // both counts.
  const unsigned long references = gridSet->GetRefCount();

  VORHandle<VORPathElement> before = VORNew<VORPathElement, VORPathElement>(
      std::vector<VORBaseUnknown_var>{VORBaseUnknown_var(VORNew<VORISpecObject, fake::Point>())});
  // Sets a known working path, so that a refused activation that changed it would be noticed.
  VORGuiBasicUtilitiesServices::SetWorkingPath(before.get());

  EXPECT_EQ(edit->Activate(nullptr), nullptr);
  VORHandle<VORPathElement> noGridSet = VORNew<VORPathElement, VORPathElement>(std::vector<VORBaseUnknown_var>{
      VORBaseUnknown_var(VORNew<VORISpecObject, fake::Point>()), VORBaseUnknown_var(VORNew<VORISpecObject, fake::Point>())});
  // A path of two points is valid but has no grid set on it, so the search through its elements
  // ends without a result.
  EXPECT_EQ(edit->Activate(noGridSet.get()), nullptr);
  EXPECT_EQ(VORGuiBasicUtilitiesServices::GetWorkingPath().get(), before.get())
      << "a refused activation leaves the working path as it was";

  // The grid set stands above the picked face in the path.
  VORHandle<VORPathElement> path = VORNew<VORPathElement, VORPathElement>(std::vector<VORBaseUnknown_var>{
      VORBaseUnknown_var(VORNew<VORISpecObject, fake::Point>()), VORBaseUnknown_var(gridSet),
      VORBaseUnknown_var(VORNew<VORISpecObject, fake::Point>())});
  // Picking a face gives a path that goes on below the grid set, so the search must not look at
  // the last element only.
  VORCommand* command = edit->Activate(path.get());
  ASSERT_NE(command, nullptr);
  VORZELUIGridSet* gridSetCommand = AsGridSetCommand(command);
  EXPECT_EQ(gridSetCommand->GetName(), "VORZELUIGridSet");
  EXPECT_TRUE(gridSetCommand->IsEditModeOn());
  EXPECT_EQ(gridSetCommand->GetBehaviour(), 0u);
  EXPECT_EQ(gridSetCommand->GetCommandMode(), VORExclusiveMode);
  EXPECT_TRUE(gridSetCommand->GetGridSet() == gridSet);
  // Only a successful activation replaces the working path, and it does so with the caller's path
  // object.
  EXPECT_EQ(VORGuiBasicUtilitiesServices::GetWorkingPath().get(), path.get());
  // The command holds the grid set, and the working path and the local handle hold the path, whose
  // elements hold the grid set as well. All three must be given up before the count can return to
  // its first value; an extra reference left by the search would keep it one too high.
  End(command);
  VORGuiBasicUtilitiesServices::SetWorkingPath(nullptr);
  path = nullptr;
  EXPECT_EQ(gridSet->GetRefCount(), references) << "the reference the search returned is given back";
}

}  // namespace
