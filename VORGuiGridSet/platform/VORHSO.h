// VORHSO: the highlighted set of objects of an editor (paths to them): what the 3D view and the
// tree show highlighted, for instance the pick an agent holds.
#pragma once

#include "VORExport.h"
#include "VORPathSet.h"

class VORHostAPI VORHSO : public VORPathSet {};
