// VORMMUIPanelStateCmd: a part-design state command whose states work with a panel.
#pragma once

#include "VORExport.h"
#include "VORMMUIStateCommand.h"

class VORHostAPI VORMMUIPanelStateCmd : public VORMMUIStateCommand {
public:
  VOR_DECLARE_CLASS(VORMMUIPanelStateCmd)

  explicit VORMMUIPanelStateCmd(const VORString& name, std::uint64_t behaviour = 0, VORCommandMode mode = VORExclusiveMode);
  ~VORMMUIPanelStateCmd() override;

  VORMetaClass* GetMetaObject() const override;

  // The initial state, made on first call (the same state for later calls).
  VORDialogState* GetInitialPanelState(const VORString& name);
  // A further state.
  VORDialogState* AddPanelState(const VORString& name);

  // The panel's Preview button was pressed. The base does nothing more and answers true.
  virtual bool PreviewAction(void* data);
};
