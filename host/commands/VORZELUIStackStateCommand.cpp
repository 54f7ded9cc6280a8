/*
 * Adds a feature update to the panel command, carried out by the GUI services, whose status goes
 * back to the caller unchanged.
 */
#include "VORZELUIStackStateCommand.h"

#include "VORGuiUtilitiesServices.h"
#include "VORISpecObject.h"
#include "VORMetaClass.h"

VORMetaClass* VORZELUIStackStateCommand::MetaObject() {
  static VORMetaClass* meta = fct_RetrieveMetaObject("VORZELUIStackStateCommand", 0, VORMMUIPanelStateCmd::MetaObject(),
                                                     "", "", sizeof(VORZELUIStackStateCommand));
  return meta;
}

VORZELUIStackStateCommand::VORZELUIStackStateCommand(const VORString& name, std::uint64_t behaviour, VORCommandMode mode)
    : VORMMUIPanelStateCmd(name, behaviour, mode) {}

VORZELUIStackStateCommand::~VORZELUIStackStateCommand() = default;

VORMetaClass* VORZELUIStackStateCommand::GetMetaObject() const { return MetaObject(); }

VORStatus VORZELUIStackStateCommand::UpdateCurrentFeature(const VORISpecObject_var& feature, int /*option1*/,
                                                          int /*option2*/) {
  // An empty handle is refused here, before the services see it. The two options have no influence
  // on the result.
  if (!feature) return VOR_E_INVALIDARG;
  return VORGuiUtilitiesServices::UpdateFeature(feature);
}
