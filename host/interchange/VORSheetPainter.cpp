/*
 * Draws the frame and title block, then gathers the drawing's parts by the grid set that owns them
 * and hands the sets over one by one between BeginSet and EndSet. The drawing holds lines,
 * dimensions, texts and bubbles in separate lists, so they are first collected per owner as
 * pointers into the sheet, used only during the call. OnSheet turns drawing points into sheet
 * points; frame and title are given in sheet millimetres directly.
 */
#include "interchange/VORSheetPainter.h"

#include <map>
#include <vector>

namespace {
// Everything of each set, in the order the sets come.
struct SetParts {
  std::vector<const VORDrawingLine*> lines;
  std::vector<const VORDrawingSegment*> dimensions;
  std::vector<const VORDrawingText*> texts;
  std::vector<const VORDrawingBubble*> bubbles;
};
}  // namespace

void VORSheetPainter::Paint(const VORDrawingSheet& sheet, VORSheetPainter& painter) {
  const double m = VORDrawingSheet::Margin;
  painter.Rectangle(m, m, sheet.width - 2 * m, sheet.height - 2 * m, VORSheetPen::Frame);
  const double left = sheet.width - m - VORDrawingSheet::TitleWidth;
  const double top = sheet.height - m - VORDrawingSheet::TitleHeight;
  painter.Rectangle(left, top, VORDrawingSheet::TitleWidth, VORDrawingSheet::TitleHeight, VORSheetPen::Frame);
  const std::vector<std::string> title = sheet.TitleLines();
  // The first baseline lies 6 mm below the block's top, the third at 6 + 2 * 5.5 = 17 mm.
  for (std::size_t k = 0; k < title.size(); ++k)
    painter.Text({left + 3.0, top + 6.0 + 5.5 * static_cast<double>(k)}, k == 0 ? 3.5 : 2.5, title[k], VORSheetAnchor::Left, 0.0);

  const VORDrawing& drawing = sheet.drawing;
  std::vector<std::string> order;
  std::map<std::string, SetParts> parts;
  for (const VORDrawingLine& line : drawing.lines) {
    // Only owners met among the lines enter order, so a set without lines is not painted.
    if (!parts.count(line.owner)) order.push_back(line.owner);
    parts[line.owner].lines.push_back(&line);
  }
  for (const VORDrawingSegment& segment : drawing.dimensions) parts[segment.owner].dimensions.push_back(&segment);
  // Bubble texts are left out because the bubble loop below draws them, through the bubble's index
  // into drawing.texts.
  for (const VORDrawingText& text : drawing.texts)
    if (text.kind != VORDrawingTextKind::Bubble) parts[text.owner].texts.push_back(&text);
  for (const VORDrawingBubble& bubble : drawing.bubbles) parts[bubble.owner].bubbles.push_back(&bubble);
  for (const std::string& name : order) {
    const SetParts& set = parts[name];
    painter.BeginSet(name);
    for (const VORDrawingLine* line : set.lines)
      painter.Line(sheet.OnSheet(line->from), sheet.OnSheet(line->to),
                   line->originFace ? VORSheetPen::OriginLine : VORSheetPen::GridLine);
    for (const VORDrawingSegment* segment : set.dimensions)
      painter.Line(sheet.OnSheet(segment->from), sheet.OnSheet(segment->to), VORSheetPen::Dimension);
    for (const VORDrawingText* text : set.texts)
      painter.Text(sheet.OnSheet(text->centre), text->size, text->text, VORSheetAnchor::Middle, text->angle);
    for (const VORDrawingBubble* bubble : set.bubbles) {
      const VORDrawingText& text = drawing.texts[bubble->text];
      painter.Bubble(sheet.OnSheet(bubble->centre), bubble->radius, bubble->straight, text.angle);
      painter.Text(sheet.OnSheet(text.centre), text.size, text.text, VORSheetAnchor::Middle, text.angle);
    }
    painter.EndSet();
  }
}
