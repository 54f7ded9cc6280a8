// VORDrawingGridSet: what a drawing needs of one grid set, taken from the document once: where
// its faces lie, their names, subsets and the origin face, and its drawing settings (bubbles,
// dimension chain). The workbench's scene keeps these too, so that the view lays them out
// without going back to the document.
#pragma once

#include "VORExport.h"
#include "VORMath.h"
#include "features/VORFaceSquare.h"

#include <cstddef>
#include <string>
#include <vector>

class VORDocument;
class VORGridSetFeature;

struct VORDrawingGridSet {
  static constexpr std::size_t NoFace = static_cast<std::size_t>(-1);

  std::string name;
  VORMathPoint origin;
  VORMathVector unit;         // faces lie at origin + position * unit
  VORFaceSquare square;       // each face's square, the host's: the one the STEP export writes
  std::vector<double> positions;
  std::vector<std::string> names;   // the faces' labels: what the bubbles show
  std::vector<unsigned> subsetOf;
  std::size_t originFace = NoFace;  // index of the face at 0, if any
  unsigned char bubbles = 0;  // a VORGridBubbles
  bool dimensions = false;    // its dimension chain is switched on

  // What a drawing needs of gridSet (which may have no faces yet); false when its origin or
  // direction is not usable.
  VORHostAPI static bool From(const VORGridSetFeature& gridSet, VORDrawingGridSet& set);
  // The shown grid sets of document with faces, origin and direction, in tree order; those
  // named when names is not empty (in that order). Empty, with problem set, when a name is no
  // grid set of the document.
  VORHostAPI static std::vector<VORDrawingGridSet> Of(const VORDocument& document, const std::vector<std::string>& names,
                                                      std::string& problem);
};
