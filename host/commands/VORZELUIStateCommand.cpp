/*
 * Common ground for commands that create or edit a feature, where the constructor chosen fixes the
 * road. The Ok and Cancel actions become end requests, resource lookups put this class ahead of
 * its parent's chain, and the other hooks answer neutrally: an empty graph, no panel, no
 * manipulators.
 */
#include "VORZELUIStateCommand.h"

#include "VORGuiUtilitiesServices.h"
#include "VORISpecObject.h"
#include "VORMetaClass.h"

VORMetaClass* VORZELUIStateCommand::MetaObject() {
  static VORMetaClass* meta = fct_RetrieveMetaObject("VORZELUIStateCommand", 0, VORSurfacicUIStateCommand::MetaObject(),
                                                     "", "", sizeof(VORZELUIStateCommand));
  return meta;
}

// Opens the command on the creation road, with the info and up to two starting elements kept for
// later use.
VORZELUIStateCommand::VORZELUIStateCommand(VORZELUIStateCmdInfo* info, const VORString& name, std::uint64_t behaviour,
                                           VORCommandMode mode, VORPathElement* firstElement,
                                           VORPathElement* secondElement, int option)
    : VORSurfacicUIStateCommand(name, behaviour, mode, VORCommandRoad::Creation),
      info_(info),
      firstElement_(firstElement),
      secondElement_(secondElement),
      option_(option) {}

// Opens the command on the edition road, which takes neither an info nor starting elements.
VORZELUIStateCommand::VORZELUIStateCommand(const VORString& name, std::uint64_t behaviour, VORCommandMode mode,
                                           int option)
    : VORSurfacicUIStateCommand(name, behaviour, mode, VORCommandRoad::Edition), option_(option) {}

VORZELUIStateCommand::~VORZELUIStateCommand() = default;

VORMetaClass* VORZELUIStateCommand::GetMetaObject() const { return MetaObject(); }

VORStatusChangeRC VORZELUIStateCommand::Cancel(VORCommand* from, VORNotification* notification) {
  return VORSurfacicUIStateCommand::Cancel(from, notification);
}

VORString VORZELUIStateCommand::GetResourceFilename(int level) const {
  if (level <= 0) return VORString("VORZELUIStateCommand");
  // Moves the parent's chain down by one: level 1 here is its level 0, VORSurfacicUIStateCommand,
  // level 2 is VORZELUIStackStateCommand, and level 3 gives an empty string.
  return VORSurfacicUIStateCommand::GetResourceFilename(level - 1);
}

VORString VORZELUIStateCommand::GetResourceClass(int level) const {
  // Must stay in step with GetResourceFilename, so that a level means the same class in both.
  if (level <= 0) return VORString("VORZELUIStateCommand");
  return VORSurfacicUIStateCommand::GetResourceClass(level - 1);
}

int VORZELUIStateCommand::IsOtherResourceFile(int /*level*/) const { return 0; }

void VORZELUIStateCommand::BuildGraph() {}

VORISpecObject_var VORZELUIStateCommand::GiveMyFeature() { return VORSurfacicUIStateCommand::GiveMyFeature(); }

VORList<VORISpecObject_var> VORZELUIStateCommand::GiveMyFeatures() {
  return VORSurfacicUIStateCommand::GiveMyFeatures();
}

bool VORZELUIStateCommand::OkAction(void* /*data*/) {
  // This only asks for the end; the true returned says nothing about how the request turns out.
  RequestEnd(VORCommandEndRequest::Ok);
  return true;
}

bool VORZELUIStateCommand::CancelAction(void* /*data*/) {
  RequestEnd(VORCommandEndRequest::Cancel);
  return true;
}

// Accepts without doing any work, and does not call UpdateOK.
bool VORZELUIStateCommand::UpdateOKAction(void* /*data*/) { return true; }

bool VORZELUIStateCommand::PreviewAction(void* data) { return VORSurfacicUIStateCommand::PreviewAction(data); }

void VORZELUIStateCommand::UpdateOK() {}

// Null means the command has no panel, so a caller has to test the result before using it.
VORDlgDialog* VORZELUIStateCommand::GetPanel() { return nullptr; }

VORCommandMode VORZELUIStateCommand::GetMode() { return GetCommandMode(); }

VORString VORZELUIStateCommand::GiveMyClassIconName() { return VORString(); }

// Null stands for no manipulators, rather than an empty list; the surfacic variant below does the
// same.
VORListPtrVORAuiBasicHandle* VORZELUIStateCommand::GiveMyManipulators() { return nullptr; }

VORListPtrVORSurfacicManipulator* VORZELUIStateCommand::GiveMySurfacicManipulators() { return nullptr; }

void VORZELUIStateCommand::RefreshMultiList() {}

int VORZELUIStateCommand::UseMultiList() { return 0; }

VORStatus VORZELUIStateCommand::InsertInCurrentContext(const VORISpecObject_var& feature,
                                                       const VORBaseUnknown_var& /*where*/, int /*option*/) {
  // An empty feature is refused before the services are called. The position and the option are
  // accepted but do not affect where the feature goes.
  if (!feature) return VOR_E_INVALIDARG;
  // The feature model makes an inserted feature the current one.
  return VORGuiUtilitiesServices::InsertInCurrentContext(feature);
}
