/*
 * Links a state command to the feature it works on. The list of features is derived from the
 * single one, and making a feature current is delegated to the GUI services, whose status is
 * returned unchanged.
 */
#include "VORMMUIStateCommand.h"

#include "VORGuiUtilitiesServices.h"
#include "VORISpecObject.h"
#include "VORMetaClass.h"

VORMetaClass* VORMMUIStateCommand::MetaObject() {
  static VORMetaClass* meta = fct_RetrieveMetaObject("VORMMUIStateCommand", 0, VORStateCommand::MetaObject(), "", "",
                                                     sizeof(VORMMUIStateCommand));
  return meta;
}

VORMMUIStateCommand::VORMMUIStateCommand(const VORString& name, std::uint64_t behaviour, VORCommandMode mode)
    : VORStateCommand(name, behaviour, mode) {}

VORMMUIStateCommand::~VORMMUIStateCommand() = default;

VORMetaClass* VORMMUIStateCommand::GetMetaObject() const { return MetaObject(); }

VORISpecObject_var VORMMUIStateCommand::GiveMyFeature() { return VORISpecObject_var(); }

VORList<VORISpecObject_var> VORMMUIStateCommand::GiveMyFeatures() {
  VORList<VORISpecObject_var> features;
  // An empty handle is not appended, so the list holds one entry or none, and callers need not
  // expect an empty handle in it.
  if (VORISpecObject_var feature = GiveMyFeature()) features.Append(feature);
  return features;
}

VORStatus VORMMUIStateCommand::SetCurrentFeature(const VORISpecObject_var& feature) {
  return VORGuiUtilitiesServices::SetCurrentFeature(feature);
}
