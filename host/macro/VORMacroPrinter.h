// VORMacroPrinter: the printed form of a grid set, one line for the grid set and one per face
// ordered by position:
//
//   GridSet.1 origin=Point.1 direction=Line.1 orientation=+ subsets=Grid:4,Sec:1
//     Grid.-2 -20
//
// A missing origin or direction prints as "none"; a direction given by coordinates prints its
// vector as "DX,DY,DZ".
#pragma once

#include "VORExport.h"
#include "features/VORGridSetFeature.h"

#include <ostream>
#include <string>

class VORDocument;

class VORHostAPI VORMacroPrinter {
public:
  static void Print(const VORGridSetFeature& gridSet, std::ostream& out);
  // Every grid set of document, in tree order; answers how many were printed.
  static int PrintAll(const VORDocument& document, std::ostream& out);
  // The word the printed form and "expect direction" use for the grid set's direction.
  static std::string DirectionWord(const VORGridSetFeature& gridSet);
  static std::string OriginWord(const VORGridSetFeature& gridSet);
};
