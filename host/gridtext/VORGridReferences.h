// Grid references: places in the model named by the faces of the document's grid sets.
//
// A reference is FACE (a face's label or the name the command gave it), optionally followed by a
// signed offset with an optional unit ("Col.2 + 350", "Fr.12 - 1.2m", "Sec.10+0.5in", "C-1-500";
// millimetres without unit); blanks may stand around the sign. Face names may hold dots, minus
// signs and blanks: the face is the longest leading part of the text that names a face
// ("Fr.-3-200" is Fr.-3 minus 200). A name that faces
// of two grid sets bear is refused unless the reference is qualified, GRIDSET:FACE; either name
// may be written in double quotes ("Grid A":Col.1, "Col 2" + 10), where \" and \\ stand for a
// quote and a backslash.
//
// A reference resolves to a signed position along its grid set (from the origin, in the sense of
// the grid set's direction and orientation) and to a point and a plane of the model. The reverse,
// for a point or a position, is the nearest face of a grid set and the signed offset from it,
// ties going to the face at the lower position, in O(log n) for n faces.
//
// VORGridReferences reads the document's grid sets when it is made: it stands for them as they
// were then, and must be made again once they change. Of(document) gives the one the document
// keeps until it changes, shared by every front end: its index of face names is built once.
// The index is built in time linear in the faces and mostly holds nothing per face: a name that
// follows its subset's pattern (PREFIX.N on the positive side, PREFIX.-N on the negative side,
// PREFIX.0 for the origin face) is found from the prefix and the number it spells; only the
// other names (faces renamed, files that name faces otherwise) are kept in a table.
#pragma once

#include "VORExport.h"
#include "VORMath.h"
#include "features/VORDocument.h"
#include "features/VORGridSetFeature.h"
#include "gridtext/VORSpacingText.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where a reference leads.
struct VORGridLocation {
  std::string gridSet;       // the grid set's name
  std::string face;          // the face's label (whichever of its names the reference used)
  std::size_t faceIndex = 0; // in the grid set's faces, ordered by position
  double facePosition = 0.0; // millimetres along the grid set
  double offset = 0.0;       // millimetres, as written in the reference
  double position = 0.0;     // facePosition + offset
  bool placed = false;       // false when the grid set has no usable origin or direction
  VORMathPoint point;        // the point at position on the grid set's axis
  VORMathVector normal;      // the plane's unit normal: the grid set's direction of counting
};

// The nearest face of one grid set.
struct VORGridNearest {
  std::string gridSet;
  bool hasFaces = false;     // false: the grid set has no face (nothing below is set)
  bool placed = false;       // false: no usable origin or direction (for a point: nothing below)
  std::string face;          // its label
  std::size_t faceIndex = 0;
  double facePosition = 0.0;
  double position = 0.0;     // the point's or the given position along the grid set
  double offset = 0.0;       // position - facePosition
};

class VORHostAPI VORGridReferences {
public:
  explicit VORGridReferences(const VORDocument& document);
  ~VORGridReferences();
  // The references of document as it is now: the same object until the document changes.
  static std::shared_ptr<const VORGridReferences> Of(const VORDocument& document);
  VORGridReferences(const VORGridReferences&) = delete;
  VORGridReferences& operator=(const VORGridReferences&) = delete;

  std::size_t GridSetCount() const { return sets_.size(); }
  const std::string& GridSetName(std::size_t index) const { return sets_[index].name; }
  // The grid set of that name; nullopt when there is none.
  std::optional<std::size_t> FindGridSet(std::string_view name) const;

  // Resolves text; false with what is wrong and where when it does not name a face or leads
  // beyond the largest length (location then untouched).
  bool Resolve(std::string_view text, VORGridLocation& location, VORGridTextError& error) const;

  // The nearest face of each grid set to point, in the document's tree order.
  std::vector<VORGridNearest> Where(const VORMathPoint& point) const;
  // The nearest face of grid set `index` to point, or to a position along it.
  VORGridNearest NearestTo(std::size_t index, const VORMathPoint& point) const;
  VORGridNearest NearestAt(std::size_t index, double position) const;

  // The index of the face nearest position among ascending positions; ties go to the lower
  // one. nullopt for no positions.
  static std::optional<std::size_t> NearestFace(const std::vector<double>& positions, double position);

private:
  struct GridSet {
    VORGridSetFeature_var feature;  // keeps its faces alive
    std::string name;
    bool placed = false;
    VORMathPoint origin;
    VORMathVector unit;
  };
  struct Hit {
    std::uint32_t set = 0;
    std::uint32_t face = 0;
  };
  struct NameIndex;

  const VORGridFaceTable& Table(std::size_t set) const { return sets_[set].feature->Table(); }
  const NameIndex& Names() const;
  // The faces named name (in grid set `only` when given).
  std::vector<Hit> FacesNamed(std::string_view name, std::optional<std::size_t> only) const;
  VORGridNearest Nearest(std::size_t index, double position) const;

  std::vector<GridSet> sets_;
  mutable std::unique_ptr<NameIndex> names_;  // made on the first reference resolved
};
