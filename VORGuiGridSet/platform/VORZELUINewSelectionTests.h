// VORZELUINewSelectionTests: conditions over the pick of a feature agent, for transitions
// (VORStateCommand::Condition(function, agent)). The client data is the VORZELUIFeatureAgent*.
#pragma once

#include "VORExport.h"

class VORHostAPI VORZELUINewSelectionTests {
public:
  // True when the agent is valuated and its picked feature is a line.
  static bool LineSelectionneeSuivi(void* featureAgent);
  // True when the agent is valuated and its picked feature is a plane.
  static bool PlanSelectionne(void* featureAgent);
};
