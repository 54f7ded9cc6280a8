// VORPyFaces: a grid set's faces as a sequence; each item is read from the model when asked for.
#pragma once

#include "features/VORGridSetFeature.h"

#include <pybind11/pybind11.h>

#include <cstddef>
#include <string>
#include <vector>

class VORPyFaces {
public:
  explicit VORPyFaces(VORGridSetFeature_var gridSet) : gridSet_(std::move(gridSet)) {}
  std::size_t Size() const;
  pybind11::tuple Item(long long index) const;
  std::vector<double> Positions() const;
  std::vector<std::string> Names() const;
  // The faces' labels, in position order (the names the command gave them unless labelled).
  std::vector<std::string> Labels() const;

private:
  VORGridSetFeature_var gridSet_;
};
