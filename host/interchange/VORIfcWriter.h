// VORIfcWriter: the grid sets of a document as one IFC4 file (the building and ship world's
// exchange format), written as text by the project's own encoder.
//
// The document's Z axis is up. A grid set whose direction is horizontal gives grid axes: two
// crossing sets make one grid, the first its U axes and the second its V axes, a third crossing
// both its W axes; each face is an axis tagged with the face's name, a straight line in the grid's
// plane across the other sets' extent plus a margin. A grid set whose direction is vertical gives
// one storey per face, named after the face, at its height. The spatial structure is the least a
// reader needs: a project in millimetres, a site, a building, its storeys; the grids stand in the
// storey at elevation 0, else the lowest one. Property sets (VORIfcGridSetProperties.h) carry
// what an import needs to give back the same grid sets.
#pragma once

#include "features/VORDocument.h"
#include "features/VORGridSetFeature.h"
#include "interchange/VORGridSetExport.h"
#include "interchange/VORStepText.h"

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

  // What names the file and its objects: the project's name, the document's identity (every
  // GlobalId is derived from it and the names of what an object comes from), the file's name and
  // the time of writing for the header.
  struct Naming {
    std::string project;
    std::string identity;
    std::string fileName;
    std::string timeStamp;
  };

  // Fills text with the file. Answers why it cannot be written (a label longer than IFC allows,
  // coordinates that are not finite, a cancel through progress), or an empty text.
  static std::string Text(const Plan& plan, const Naming& naming, std::string& text,
                          const VORExportProgress& progress = VORExportProgress());
  // The same text handed to sink as it is made, a mebibyte at a time, so that the file never
  // stands whole in memory; WriteFailed once the sink failed.
  static std::string Write(const Plan& plan, const Naming& naming, const VORStepText::Sink& sink,
                           const VORExportProgress& progress = VORExportProgress());
  static constexpr const char* WriteFailed = "the file could not be written";

  // The header's time: now, or the time SOURCE_DATE_EPOCH gives when it is set (the convention
  // of reproducible builds), in UTC as 2026-01-01T00:00:00. Answers why not (a variable that is
  // not a whole number of seconds), or an empty text.
  static std::string TimeStamp(std::string& stamp);

  // Why plan cannot be written with project as the project's name: each name of a grid set, a
  // subset, a face, a label, an origin or a direction longer than an IFC label may be; empty
  // when every one fits.
  static std::string LabelRefusal(const Plan& plan, const std::string& project);
  // The characters of text as the file holds them (UTF-8, or each byte one when it is not).
  static std::size_t Characters(const std::string& text);
  // text itself when it fits in a label, else cut to fit with "..." at its end.
  static std::string FittingLabel(const std::string& text);

  // What each face is called where a person reads it (the axes' tags, the storeys' names), and
  // the style it comes from.
  static std::vector<std::string> Labels(const VORGridSetFeature& gridSet);
  static std::string LabelStyle(const VORGridSetFeature& gridSet);

  // Where a grid set's faces come from: its origin point and direction, with their names.
  struct Source {
    VORMathPoint origin;
    std::string originName;
    VORMathVector direction;
    std::string directionName;
  };
  static Source SourceOf(const VORGridSetFeature& gridSet);

  // The most characters an IFC label holds.
  static constexpr std::size_t LongestLabel = 255;
  // Beyond this sine of the angle a direction is no longer horizontal (or vertical), and two
  // directions no longer parallel.
  static constexpr double AngularTolerance = 1e-9;
  // The axes run past the extent of the grid sets they cross by a tenth of it, at least a metre.
  static constexpr double SmallestMargin = 1000.0;
};
