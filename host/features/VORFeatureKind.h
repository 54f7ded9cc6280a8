// The kinds of feature a document holds, and the words the host uses for them.
#pragma once

#include "VORExport.h"

#include <optional>
#include <string_view>

enum class VORFeatureKind { Point, Line, Plane, AxisSystem, Direction, GridSet, GridSubset, GridFace };

// The base of generated names ("Point" gives "Point.1").
VORHostAPI std::string_view VORFeatureKindNameBase(VORFeatureKind kind);
// The word of the document file and of the macro language ("point", "axes", "gridset").
VORHostAPI std::string_view VORFeatureKindWord(VORFeatureKind kind);
VORHostAPI std::optional<VORFeatureKind> VORFeatureKindFromWord(std::string_view word);
