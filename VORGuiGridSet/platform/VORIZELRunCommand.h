// VORIZELRunCommand: starts a shape-design command in creation or in edition, for code that
// does not go through the command factory. Offered by run-command adapters registered for a
// component. The caller owns the command it gets.
#pragma once

#include "VORBaseUnknown.h"
#include "VORCommandMode.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"
#include "VORString.h"

#include <cstdint>

class VORZELUIStateCmdInfo;
class VORZELUIStateCommand;

class VORHostAPI VORIZELRunCommand : public virtual VORBaseUnknown {
public:
  VOR_DECLARE_INTERFACE(VORIZELRunCommand)

  VORIZELRunCommand();
  ~VORIZELRunCommand() override;

  // Answers VORIZELRunCommand, then what VORBaseUnknown answers.
  VORStatus QueryInterface(const VORIID& iid, void** out) override;

  // A creation command; null when none can be made.
  virtual VORZELUIStateCommand* CreateCommand(VORZELUIStateCmdInfo* info, const VORString& name,
                                              std::uint64_t behaviour, VORCommandMode mode) = 0;
  // A command that edits feature; null when the feature cannot be edited.
  virtual VORZELUIStateCommand* CreateEditCommand(const VORBaseUnknown_var& feature, const VORString& name,
                                                  std::uint64_t behaviour, VORCommandMode mode) = 0;
};

using VORIZELRunCommand_var = VORHandle<VORIZELRunCommand>;
