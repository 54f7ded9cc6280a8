// VORPyLine: one of the host's lines as a script gives it, its words texts, numbers or features.
// A feature is named inside the host's lock, once the document has been found to still hold that
// very feature: a handle kept from before is never taken for another feature that has its name.
#pragma once

#include "features/VORFeature.h"

#include <pybind11/pybind11.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class VORPyLine {
public:
  explicit VORPyLine(const pybind11::args& args);
  // Runs the line against the host's current document; raises on failure, or the error a
  // handler of its message boxes raised. Answers what the line printed.
  std::string Run();

private:
  std::vector<std::string> words_;
  std::vector<std::pair<std::size_t, VORFeature_var>> features_;  // word index, feature
};
