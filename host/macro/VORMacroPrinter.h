// VORMacroPrinter: the printed form of a grid set, one line for the grid set and one per face
// ordered by position:
//
//   GridSet.1 origin=Point.1 direction=Line.1 orientation=+ subsets=Grid:4,Sec:1
//     Grid.-2 -20
//
// A missing origin or direction prints as "none"; a direction given by coordinates prints its
// vector as "DX,DY,DZ". Positions are millimetres; printed in another length unit, they are in
// that unit and the grid set's line ends with it ("... subsets=Grid:4,Sec:1 unit=m").
//
// Faces print by their labels; a grid set labelled otherwise than by the command's names says how
// after its subsets ("labels=letters prefix=C- descending"). VORPrintedNames::Command prints the
// command's names instead.
//
// A point on the grid prints as one line of its own, after the grid sets: its references, where
// it stands, and, when a reference does not resolve, why:
//
//   C5 at "Col.5" "Row.2" point=30000,10000,0 broken: "Col.5": unknown face "Col.5"
#pragma once

#include "VORExport.h"
#include "features/VORGridSetFeature.h"

#include <ostream>
#include <string>

class VORDocument;
class VORGridPointFeature;

enum class VORPrintedNames { Labels, Command };

class VORHostAPI VORMacroPrinter {
public:
  // unit: empty for millimetres in the macros' form, else a symbol mm, cm, m, in or ft, shown.
  static void Print(const VORGridSetFeature& gridSet, std::ostream& out, const std::string& unit = std::string(),
                    VORPrintedNames names = VORPrintedNames::Labels);
  static void Print(const VORGridPointFeature& point, std::ostream& out, const std::string& unit = std::string());
  // Every grid set of document, in tree order, then its points on the grid; answers how many
  // grid sets were printed.
  static int PrintAll(const VORDocument& document, std::ostream& out, const std::string& unit = std::string(),
                      VORPrintedNames names = VORPrintedNames::Labels);
  // The word the printed form and "expect direction" use for the grid set's direction.
  static std::string DirectionWord(const VORGridSetFeature& gridSet);
  static std::string OriginWord(const VORGridSetFeature& gridSet);
};
