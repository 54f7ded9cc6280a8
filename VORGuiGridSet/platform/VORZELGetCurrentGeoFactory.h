// The geometry factory of a container (VORGuiBasicUtilitiesServices::GetCurrentContainer).
#pragma once

#include "VORExport.h"
#include "VORGeometricFactory.h"
#include "VORHandle.h"

// Empty when container is empty or holds no part.
VORHostAPI VORGeometricFactory_var VORZELGetCurrentGeoFactory(const VORBaseUnknown_var& container);
