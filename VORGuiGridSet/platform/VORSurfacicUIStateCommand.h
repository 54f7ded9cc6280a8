// VORSurfacicUIStateCommand: a shape-design state command that either creates a feature or edits
// an existing one, with resource files looked up by level.
#pragma once

#include "VORExport.h"
#include "VORZELUIStackStateCommand.h"

// Whether a command creates a new feature or edits one.
enum class VORCommandRoad { Creation, Edition };

class VORHostAPI VORSurfacicUIStateCommand : public VORZELUIStackStateCommand {
public:
  VOR_DECLARE_CLASS(VORSurfacicUIStateCommand)

  VORSurfacicUIStateCommand(const VORString& name, std::uint64_t behaviour, VORCommandMode mode, VORCommandRoad road);
  ~VORSurfacicUIStateCommand() override;

  VORMetaClass* GetMetaObject() const override;

  // True when the command edits an existing feature.
  bool IsEditModeOn() const { return road_ == VORCommandRoad::Edition; }

  // The resource file / class holding the command's texts at a level: level 0 (or below) the
  // class's own, level n the base's answer for level n - 1; empty past the last base.
  virtual VORString GetResourceFilename(int level) const;
  virtual VORString GetResourceClass(int level) const;

private:
  VORCommandRoad road_;
};
