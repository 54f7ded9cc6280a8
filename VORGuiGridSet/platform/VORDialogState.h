// VORDialogState: a state of a state command: the agents that listen while it is current and
// the action run when it is entered. Owned by its command.
#pragma once

#include "VORExport.h"
#include "VORString.h"

#include <vector>

class VORAction;
class VORDialogAgent;

class VORHostAPI VORDialogState {
public:
  explicit VORDialogState(const VORString& name);
  ~VORDialogState();
  VORDialogState(const VORDialogState&) = delete;
  VORDialogState& operator=(const VORDialogState&) = delete;

  const VORString& GetName() const { return name_; }

  // Agents listen in the order they were added. The state holds a reference to each.
  void AddDialogAgent(VORDialogAgent* agent);
  const std::vector<VORDialogAgent*>& GetDialogAgents() const { return agents_; }

  // The action run each time the state is entered (null: none). Owned by the command.
  VORAction* GetStateAction() const { return action_; }
  void SetStateAction(VORAction* action) { action_ = action; }

private:
  VORString name_;
  std::vector<VORDialogAgent*> agents_;
  VORAction* action_ = nullptr;
};
