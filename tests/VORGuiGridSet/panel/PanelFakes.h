// The panel tests' features, from the tests' one family of fakes: a direction that offers the
// host's frame-direction component, as the feature model's directions do, and a point to show
// in the origin field.
#pragma once

#include "VORTestFakes.h"

using PanelFakeFeature = VORTestFeature;
using PanelFakeDirection = VORTestFramedDirection;
