// A plug-in for the loader's tests: registers one command and one extension when loaded.
#include "VORCommand.h"
#include "VORDictionary.h"
#include "VORExport.h"
#include "VORMetaClass.h"

namespace {
class LoadedCommand : public VORCommand {};

VORCommand* CreateLoadedCommand(void*) { return new LoadedCommand(); }

VORMetaClass* ExtensionMeta() {
  static VORMetaClass* meta =
      fct_RetrieveMetaObject("TestLoadedExtension", 2, VORCommand::MetaObject(), "TestLoadedComponent", "Test", 0);
  return meta;
}
// The tests only look up the extension's entry and never cast to it, so this function has nothing
// to create.
VORBaseUnknown* CreateBOALoaded(VORBaseUnknown*, VORBaseUnknown*) { return nullptr; }

// These constructors run while the library is being loaded, so the loader needs no entry point to
// call for the registrations.
VORFillDictionary registerCommand("TestLoadedCommand", &CreateLoadedCommand);
VORFillDictionary registerExtension(ExtensionMeta(), VORCommand::MetaObject(), &CreateBOALoaded, nullptr, 1);
}  // namespace

VORPluginExport int VORTestPluginMarker() { return 1; }
