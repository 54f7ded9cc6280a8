// VORDrawingView: the six standard views a grid drawing is made in, their words ("top",
// "front", ...) and the model directions that run right, up and into the paper in each, the same
// as the workbench's standard views.
#pragma once

#include "VORExport.h"
#include "VORMath.h"

#include <string>

enum class VORDrawingView { Top, Bottom, Front, Back, Left, Right };

struct VORDrawingAxes {
  VORMathVector right{1.0, 0.0, 0.0};
  VORMathVector up{0.0, 1.0, 0.0};
  VORMathVector forward{0.0, 0.0, -1.0};  // from the viewer into the paper
};

namespace VORDrawingViews {
VORHostAPI const char* Word(VORDrawingView view);
// False, view untouched, for a word that names no view.
VORHostAPI bool FromWord(const std::string& word, VORDrawingView& view);
// "top|bottom|front|back|left|right"
VORHostAPI std::string Words(const char* separator);
VORHostAPI VORDrawingAxes Axes(VORDrawingView view);
}  // namespace VORDrawingViews
