/*
 * Holds a counted reference on each agent added to a state, taken once per distinct agent and
 * given back when the state is destroyed.
 */
#include "VORDialogState.h"

#include "VORDialogAgent.h"

#include <algorithm>

VORDialogState::VORDialogState(const VORString& name) : name_(name) {}

VORDialogState::~VORDialogState() {
  for (VORDialogAgent* agent : agents_) agent->Release();
}

void VORDialogState::AddDialogAgent(VORDialogAgent* agent) {
  if (!agent) return;
  if (std::find(agents_.begin(), agents_.end(), agent) != agents_.end()) return;
  agent->AddRef();
  agents_.push_back(agent);
}
