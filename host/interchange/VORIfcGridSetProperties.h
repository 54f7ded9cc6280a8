// The property sets with which an IFC export tells where each grid axis and storey came from, so
// that an import gives back the same grid sets. A grid has one set per grid set it was made of,
// whose list values follow its axes in order; each storey has one set of its own. The names are
// the file's: the export writes them and the import looks for them.
#pragma once

namespace VORIfcGridSetProperties {
// The name of every such property set.
constexpr const char* SetName = "GridSet";

// Of the grid set, on the grid and on each of its storeys.
constexpr const char* GridSet = "GridSet";              // IfcLabel: the grid set's name
constexpr const char* Orientation = "Orientation";      // IfcBoolean
constexpr const char* LabelStyle = "LabelStyle";        // IfcLabel
constexpr const char* Origin = "Origin";                // list of 3 IfcLengthMeasure: model coordinates
constexpr const char* OriginName = "OriginName";        // IfcLabel: the origin point's name
constexpr const char* Direction = "Direction";          // list of 3 IfcReal: the direction's vector
constexpr const char* DirectionName = "DirectionName";  // IfcLabel
constexpr const char* Subsets = "Subsets";              // list of IfcLabel: the subsets' prefixes

// On a grid: which of its lists the grid set's faces are, and per axis in the list's order.
constexpr const char* Axes = "Axes";                // IfcLabel: U, V or W
constexpr const char* FaceNames = "FaceNames";      // list of IfcLabel: the command's names
constexpr const char* FaceSubsets = "FaceSubsets";  // list of IfcInteger: the number of each face's subset

// On a storey: its face.
constexpr const char* Face = "Face";      // IfcLabel: the command's name
constexpr const char* Subset = "Subset";  // IfcInteger: the number of the face's subset
}  // namespace VORIfcGridSetProperties
