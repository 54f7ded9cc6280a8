// VORZELUIStackStateCommand: a shape-design state command that updates the features it works on.
#pragma once

#include "VORExport.h"
#include "VORMMUIPanelStateCmd.h"

class VORHostAPI VORZELUIStackStateCommand : public VORMMUIPanelStateCmd {
public:
  VOR_DECLARE_CLASS(VORZELUIStackStateCommand)

  explicit VORZELUIStackStateCommand(const VORString& name, std::uint64_t behaviour = 0,
                                     VORCommandMode mode = VORExclusiveMode);
  ~VORZELUIStackStateCommand() override;

  VORMetaClass* GetMetaObject() const override;

  // Updates the feature (recomputes it from its inputs). The two integers are the host's update
  // options; they are kept as given and do not change the update.
  VORStatus UpdateCurrentFeature(const VORISpecObject_var& feature, int option1, int option2);
};
