// VORDrawingSheet: a grid drawing put on paper: the sheet (A4 to A0, landscape), the scale (1:N,
// by default the largest standard scale at which the drawing fits the sheet), the drawing laid
// out at that scale in the exports' font, placed in the sheet's frame above its title block
// (document, view, scale, unit). Sheet coordinates are millimetres from the sheet's top left
// corner, y down, as the SVG and PDF pages take them.
#pragma once

#include "drawing/VORDrawing.h"
#include "drawing/VORDrawingGridSet.h"
#include "drawing/VORDrawingView.h"

#include <string>
#include <vector>

class VORDocument;

struct VORDrawingRequest {
  VORDrawingView view = VORDrawingView::Top;
  long scale = 0;                  // the N of 1:N; 0 for the largest that fits the paper
  std::string paper = "A3";
  std::vector<std::string> grids;  // the grid sets to draw; empty for every one shown
  std::string unit = "mm";         // of the dimensions
  std::string title;               // the document's name in the title block
};

struct VORDrawingSheet {
  std::string paper;
  double width = 0.0, height = 0.0;  // of the sheet, millimetres
  long scale = 0;
  VORDrawingRequest request;
  VORDrawing drawing;                // in sheet millimetres, y up, before the shift below
  double shiftX = 0.0, shiftY = 0.0;
  bool fits = false;                 // within the sheet's frame, above its title block

  // A point of the drawing on the sheet (y down).
  VORDrawingPoint OnSheet(const VORDrawingPoint& p) const { return {p.x + shiftX, height - (p.y + shiftY)}; }

  // The papers by name and the standard scales, in the order tried.
  static bool PaperSize(const std::string& name, double& width, double& height);
  static std::string PaperNames(const char* separator);
  static std::vector<long> StandardScales();
  // "1:100" to 100; 0 for a text that is no scale.
  static long ParseScale(const std::string& text);

  // Lays the grid sets of document out for the request; answers why nothing can be drawn (an
  // unknown set or paper, no set seen edge-on), else empty. A drawing too large for the paper at
  // the scale asked for is laid out all the same, with fits false (a DXF file has no paper).
  static std::string Make(const VORDocument& document, const VORDrawingRequest& request, VORDrawingSheet& sheet);
  // The same for grid sets already taken from a document.
  static std::string Make(const std::vector<VORDrawingGridSet>& sets, const VORDrawingRequest& request,
                          VORDrawingSheet& sheet);

  // Why the drawing cannot go on its paper; empty when it fits.
  std::string Overflow() const;
  // The title block's frame and its lines of text, in sheet millimetres.
  static constexpr double Margin = 10.0, TitleWidth = 110.0, TitleHeight = 24.0;
  std::vector<std::string> TitleLines() const;
};
