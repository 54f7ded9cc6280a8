// VORMMUIStateCommand: a state command of the part-design user interface: it works on one
// feature of the current document, the one it makes current.
#pragma once

#include "VORExport.h"
#include "VORHandle.h"
#include "VORList.h"
#include "VORStateCommand.h"

class VORISpecObject;
using VORISpecObject_var = VORHandle<VORISpecObject>;

class VORHostAPI VORMMUIStateCommand : public VORStateCommand {
public:
  VOR_DECLARE_CLASS(VORMMUIStateCommand)

  explicit VORMMUIStateCommand(const VORString& name, std::uint64_t behaviour = 0, VORCommandMode mode = VORExclusiveMode);
  ~VORMMUIStateCommand() override;

  VORMetaClass* GetMetaObject() const override;

  // The feature the command works on; empty in this base.
  virtual VORISpecObject_var GiveMyFeature();
  // All the features the command works on: in this base, the one of GiveMyFeature when there is one.
  virtual VORList<VORISpecObject_var> GiveMyFeatures();

  // Makes the feature the current feature of the document (where new features are placed).
  VORStatus SetCurrentFeature(const VORISpecObject_var& feature);
};
