/*
 * Defines the info type's destructor out of line, in one translation unit.
 */
#include "VORZELUIStateCmdInfo.h"

VORZELUIStateCmdInfo::~VORZELUIStateCmdInfo() = default;
