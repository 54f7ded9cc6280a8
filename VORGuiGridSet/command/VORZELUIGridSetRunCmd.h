// VORZELUIGridSetRunCmd: the run-command adapter of grid sets, through which other shape-design
// code starts the grid set command in creation or in edition without the command factory.
#pragma once

#include "VORCommandMode.h"
#include "VORHandle.h"
#include "VORIZELRunCommand.h"
#include "VORString.h"

#include <cstdint>

class VORMetaClass;
class VORZELUIStateCmdInfo;
class VORZELUIStateCommand;

class VORZELUIGridSetRunCmd : public VORIZELRunCommand {
public:
  static const char* ClassName() { return "VORZELUIGridSetRunCmd"; }
  // The class's meta-class (kind 4, extending "ZELGridSet" in "ZELUI"), made at first use.
  static VORMetaClass* MetaObject();

  VORZELUIGridSetRunCmd();
  ~VORZELUIGridSetRunCmd() override;

  VORMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* className) const override;

  // A creation command. A null info stands for the adapter's default command info, one object
  // for the whole life of the library.
  VORZELUIStateCommand* CreateCommand(VORZELUIStateCmdInfo* info, const VORString& name, std::uint64_t behaviour,
                                      VORCommandMode mode) override;
  // A command editing feature; null when the feature is no grid set the panel can show.
  VORZELUIStateCommand* CreateEditCommand(const VORBaseUnknown_var& feature, const VORString& name,
                                          std::uint64_t behaviour, VORCommandMode mode) override;
};
