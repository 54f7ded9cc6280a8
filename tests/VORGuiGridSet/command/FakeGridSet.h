// The command tests' grid set made by hand, from the tests' one family of fakes: faces at given
// positions in given subsets, with switches that make single reads fail, and a plain feature to
// stand for a point or for anything that is not a grid set.
#pragma once

#include "VORTestFakes.h"

namespace fake {
using Switches = VORTestGridSetSwitches;
using GridSet = VORTestGridSet;
using Point = VORTestFeature;
}  // namespace fake
