/*
 * Answers the manipulator style from the settings currently in force.
 */
#include "VORSrmEnvValueManager.h"

#include "services/VORSettings.h"

bool VORSrmEnvValueManager::UseNewManipulatorStyle() { return VORSettings::Current().newManipulatorStyle; }
