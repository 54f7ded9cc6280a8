// VORSheetPainter: what a drawing on a sheet is made of, for the writers that put it on a page
// (SVG, and PDF and PNG through cairo): each writer draws these few things its own way, and Paint
// walks the sheet once for all of them, so that every page shows the same drawing.
#pragma once

#include "interchange/VORDrawingSheet.h"

#include <string>

enum class VORSheetPen { GridLine, OriginLine, Bubble, Dimension, Frame };
enum class VORSheetAnchor { Middle, Left };

class VORSheetPainter {
public:
  virtual ~VORSheetPainter() = default;
  // Everything of one grid set comes between these two.
  virtual void BeginSet(const std::string& name) = 0;
  virtual void EndSet() = 0;
  // Sheet millimetres, y down.
  virtual void Line(VORDrawingPoint from, VORDrawingPoint to, VORSheetPen pen) = 0;
  virtual void Rectangle(double left, double top, double width, double height, VORSheetPen pen) = 0;
  // A circle, or a slot whose straight sides reach straight to either side of the centre, turned
  // by angle (degrees, counter-clockwise as the sheet is seen).
  virtual void Bubble(VORDrawingPoint centre, double radius, double straight, double angle) = 0;
  // Middle: centred on the point, the capitals' middle on it. Left: starting at it, on its
  // baseline. Turned by angle about that point.
  virtual void Text(VORDrawingPoint at, double size, const std::string& text, VORSheetAnchor anchor, double angle) = 0;

  // The sheet: its frame and title block, then each grid set's lines, dimensions and bubbles.
  static void Paint(const VORDrawingSheet& sheet, VORSheetPainter& painter);
  // How far a text's baseline lies below the middle of its capitals, in sizes.
  static constexpr double CapitalMiddle = 0.3645;
  // A grid line's dash and dot, in millimetres on the sheet.
  static constexpr double Dash = 8.0, DashGap = 1.5, Dot = 1.0;
};
