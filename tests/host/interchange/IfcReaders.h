// The two independent readers the IFC export is checked with, each giving back what the tests
// compare: the units, the storeys, the grids with their axes, and whatever the reader reported.
#pragma once

#include <string>
#include <vector>

struct IfcAxisRead {
  std::string tag;
  bool sameSense = false;
  std::vector<std::vector<double>> points;
};

struct IfcGridRead {
  std::string name;
  std::vector<IfcAxisRead> u, v, w;
};

struct IfcStoreyRead {
  std::string name;
  double elevation = 0.0;
};

struct IfcFileRead {
  bool read = false;
  std::string lengthPrefix, lengthName;  // of the project's length unit
  std::vector<IfcStoreyRead> storeys;
  std::vector<IfcGridRead> grids;
  std::vector<std::string> globalIds;
  std::vector<std::string> problems;  // what the reader reported
};

// IFC++'s STEP reader, from the file's text.
IfcFileRead ReadWithIfcPlusPlus(const std::string& path);

// web-ifc under node. Empty, with why in skipReason, when the library is not installed.
IfcFileRead ReadWithWebIfc(const std::string& path, std::string& skipReason);
