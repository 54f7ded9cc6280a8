// The real plug-in, loaded as the host loads it: its registrations make a grid set of the host's
// feature model editable through interface casts.
#include "VORDictionary.h"
#include "VORGuiUtilitiesServices.h"
#include "VORIEdit.h"
#include "VORIZELDirection.h"
#include "VORIZELFactory.h"
#include "VORIZELGridSet.h"
#include "VORIZELRunCommand.h"
#include "features/VORDocument.h"
#include "runtime/VORPluginLoader.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Loads the plug-in directory into the test's own process, makes a grid set through the current
// document's factory and casts it to two interfaces. A _var built from another interface's handle
// asks for its own interface and is null when the object does not offer it, so the direction
// serves as the counter-example. Loading must come before the casts, which depend on what the
// plug-in registered.
TEST(PluginRegistration, AGridSetOfTheDocumentFindsThePluginsExtensions) {
  std::ostringstream errors;
  // Declared first, so destroyed last: the handles to the grid set and its extensions are released
  // while this one still exists.
  VORPluginDirectory plugins = VORPluginLoader::LoadDirectory(VOR_TEST_PLUGIN_DIR, errors);
  ASSERT_TRUE(plugins.readable);
  EXPECT_EQ(errors.str(), "");
  ASSERT_NE(VORDictionary::FindCommand("VORZELUIGridSet"), nullptr);

  VORHandle<VORDocument> document = VORDocument::MakeNewCurrent();
  VORIZELFactory_var factory = VORGuiUtilitiesServices::GetCurrentZELFactory();
  ASSERT_TRUE(factory);
  VORIZELDirection_var direction = factory->CreateDirection(VORISpecObject_var());
  VORIZELGridSet_var gridSet = factory->CreateGridSet(VORISpecObject_var(), direction, true);
  ASSERT_TRUE(gridSet);

  VORIEdit_var edit(gridSet);
  EXPECT_TRUE(edit) << "the edit extension registered for the grid set's component";
  VORIZELRunCommand_var run(gridSet);
  EXPECT_TRUE(run) << "the run-command adapter registered for it";
  VORIEdit_var none(direction);
  EXPECT_FALSE(none) << "a direction is no grid set";
  VORDocument::SetCurrent(VORHandle<VORDocument>());
}

}  // namespace
