// VORIfcWriter: the grid sets of a document as one IFC4 file (the building and ship world's
// exchange format), written as text by the project's own encoder.
//
// The document's Z axis is up. A grid set whose direction is horizontal gives grid axes: two
// crossing sets make one grid, the first its U axes and the second its V axes, a third crossing
// both its W axes; each face is an axis tagged with the face's name, a straight line in the grid's
// plane across the other sets' extent plus a margin. A grid set whose direction is vertical gives
// one storey per face, named after the face, at its height. The spatial structure is the least a
// reader needs: a project in millimetres, a site, a building, its storeys; the grids stand in the
// storey at elevation 0, else the lowest one.
#pragma once

#include "features/VORDocument.h"
#include "features/VORGridSetFeature.h"
#include "interchange/VORGridSetExport.h"

#include <string>
#include <vector>

class VORIfcWriter {
public:
  // What goes into the file: grids of two or three horizontal grid sets, and vertical grid sets
  // whose faces are storeys.
  struct Plan {
    std::vector<std::vector<VORGridSetFeature_var>> grids;
    std::vector<VORGridSetFeature_var> levels;
  };

  // Pairs every grid set of document in tree order: each horizontal set not yet in a grid with
  // the first later one not parallel to it, then a third crossing both, if any, as W axes.
  // Answers why the document cannot be exported (each grid set that cannot be placed, by name
  // and why), or an empty text once plan is filled.
  static std::string PlanAll(const VORDocument& document, Plan& plan);

  // The grids as named: each group two or three crossing horizontal grid sets, or a single
  // vertical one (storeys). Answers why not, as PlanAll does.
  static std::string PlanNamed(const VORDocument& document, const std::vector<std::vector<std::string>>& groups,
                               Plan& plan);

  // Fills text with the file. documentName gives the project its name and, with the feature
  // names, every GlobalId; fileName goes into the header. Answers why it cannot be written
  // (coordinates that are not finite, a cancel through progress), or an empty text.
  static std::string Text(const Plan& plan, const std::string& documentName, const std::string& fileName,
                          std::string& text, const VORExportProgress& progress = VORExportProgress());

  // Beyond this sine of the angle a direction is no longer horizontal (or vertical), and two
  // directions no longer parallel.
  static constexpr double AngularTolerance = 1e-9;
  // The axes run past the extent of the grid sets they cross by a tenth of it, at least a metre.
  static constexpr double SmallestMargin = 1000.0;
};
