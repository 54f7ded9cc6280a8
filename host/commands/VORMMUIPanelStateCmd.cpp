/*
 * Gives panel names to the state-building calls it inherits. Both forward unchanged, so states
 * made under either name belong to the same command and share one initial state.
 */
#include "VORMMUIPanelStateCmd.h"

#include "VORMetaClass.h"

VORMetaClass* VORMMUIPanelStateCmd::MetaObject() {
  static VORMetaClass* meta = fct_RetrieveMetaObject("VORMMUIPanelStateCmd", 0, VORMMUIStateCommand::MetaObject(), "",
                                                     "", sizeof(VORMMUIPanelStateCmd));
  return meta;
}

VORMMUIPanelStateCmd::VORMMUIPanelStateCmd(const VORString& name, std::uint64_t behaviour, VORCommandMode mode)
    : VORMMUIStateCommand(name, behaviour, mode) {}

VORMMUIPanelStateCmd::~VORMMUIPanelStateCmd() = default;

VORMetaClass* VORMMUIPanelStateCmd::GetMetaObject() const { return MetaObject(); }

// Once an initial state exists it is returned as it is, and the name passed is ignored.
VORDialogState* VORMMUIPanelStateCmd::GetInitialPanelState(const VORString& name) { return GetInitialState(name); }

VORDialogState* VORMMUIPanelStateCmd::AddPanelState(const VORString& name) { return AddDialogState(name); }

bool VORMMUIPanelStateCmd::PreviewAction(void* /*data*/) { return true; }
