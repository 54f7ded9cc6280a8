// VORIfcImported: what an IFC file gives the document, read by VORIfcReader before any feature is
// made: the grid sets with their faces and labels, and what the summary tells.
#pragma once

#include "VORMath.h"

#include <cstdint>
#include <string>
#include <vector>

struct VORIfcImportedSet {
  std::string name;                 // before it is made unique in the document
  VORMathPoint origin;
  std::string originName;           // shared by the sets of one grid when it is the same
  VORMathVector direction;
  std::string directionName;
  bool orientation = true;
  std::vector<double> positions;    // increasing, mm along the direction (reversed when not orientation)
  std::vector<std::string> names;   // the command's names; empty: made from the prefix
  std::vector<std::uint32_t> subsetOf;
  std::vector<std::string> prefixes;
  std::vector<std::string> labels;  // what the file calls each face
  std::string labelStyle = "given";
  bool storeys = false;             // made of storeys
};

struct VORIfcImported {
  std::string schema;
  std::string unit;                 // the file's length unit, in words
  std::vector<VORIfcImportedSet> sets;
  std::size_t grids = 0, merged = 0, storeys = 0, leftOut = 0;
  std::vector<std::string> notes;   // one line each: left out, merged, tags made unique
};
