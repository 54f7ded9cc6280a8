// VORCSO: the current set of selected objects of an editor (paths to them), in selection order.
#pragma once

#include "VORExport.h"
#include "VORPathSet.h"

class VORHostAPI VORCSO : public VORPathSet {};
