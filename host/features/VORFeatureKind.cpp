/*
 * Gives each feature kind two fixed texts, a capitalised base for names and a lower-case word, and
 * finds the kind again from its word. The way back has no table of its own: it runs the forward
 * mapping over a list of kinds, so a new kind must be added to both switches and to that list.
 */
#include "features/VORFeatureKind.h"

std::string_view VORFeatureKindNameBase(VORFeatureKind kind) {
  switch (kind) {
    case VORFeatureKind::Point: return "Point";
    case VORFeatureKind::Line: return "Line";
    case VORFeatureKind::Plane: return "Plane";
    case VORFeatureKind::AxisSystem: return "Axis System";
    case VORFeatureKind::Direction: return "Direction";
    case VORFeatureKind::GridSet: return "Grid Set";
    case VORFeatureKind::GridSubset: return "Subset";
    case VORFeatureKind::GridFace: return "Face";
  }
  return "Feature";
}

std::string_view VORFeatureKindWord(VORFeatureKind kind) {
  switch (kind) {
    case VORFeatureKind::Point: return "point";
    case VORFeatureKind::Line: return "line";
    case VORFeatureKind::Plane: return "plane";
    case VORFeatureKind::AxisSystem: return "axes";
    case VORFeatureKind::Direction: return "direction";
    case VORFeatureKind::GridSet: return "gridset";
    case VORFeatureKind::GridSubset: return "subset";
    case VORFeatureKind::GridFace: return "face";
  }
  return "";
}

std::optional<VORFeatureKind> VORFeatureKindFromWord(std::string_view word) {
  for (VORFeatureKind kind : {VORFeatureKind::Point, VORFeatureKind::Line, VORFeatureKind::Plane,
                              VORFeatureKind::AxisSystem, VORFeatureKind::Direction, VORFeatureKind::GridSet,
                              VORFeatureKind::GridSubset, VORFeatureKind::GridFace})
    if (VORFeatureKindWord(kind) == word) return kind;
  // The match is exact, case included: "axes" gives AxisSystem, while "Axes" and "Axis System" end
  // here.
  return std::nullopt;
}
