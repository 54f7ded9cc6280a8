// The shape-design widgets' tests' features, from the tests' one family of fakes: a named
// feature, a direction that follows an element or stands for itself, an axis system with chosen
// axes.
#pragma once

#include "VORTestFakes.h"

using FakeFeature = VORTestFeature;
using FakeDirection = VORTestDirection;
using FakeAxisSystem = VORTestAxisSystem;
