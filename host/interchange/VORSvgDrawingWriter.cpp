/*
 * Turns a drawing sheet into one SVG string. The text is built front to back: prologue, title,
 * style rules and white background, then whatever the shared sheet painter draws, then the closing
 * tag. The painting step calls back into a painter object that appends each shape to that same
 * string, so the order of calls is the stacking order and later shapes cover earlier ones. Shapes
 * carry only a class name; line widths, dashes and fills come from the style rules.
 */
#include "interchange/VORSvgDrawingWriter.h"

#include "interchange/VORCairoTextMetrics.h"
#include "interchange/VORSheetPainter.h"
#include "interchange/VORUtf8.h"
#include "runtime/VORNumberText.h"

namespace {
// Millimetres to a thousandth, trailing zeros dropped.
std::string Number(double value) { return VORNumberText::Trimmed(value, 3); }

// Text for XML: the markup's characters escaped, characters XML cannot hold replaced, and bytes
// that are no UTF-8 read as Latin-1.
std::string Escaped(const std::string& text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    char32_t c = VORUtf8::Next(text, at);
    switch (c) {
      // Here continue resumes the for loop, so an escaped character skips the append below.
      case '&': out += "&amp;"; continue;
      case '<': out += "&lt;"; continue;
      case '>': out += "&gt;"; continue;
      case '"': out += "&quot;"; continue;
      default: break;
    }
    // The decoder can yield values XML forbids: bytes ED A0 80 decode to 0xD800, a surrogate.
    // These, and control characters other than tab, line breaks included, become U+FFFD.
    if ((c < 0x20 && c != '\t') || (c >= 0xD800 && c < 0xE000) || c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF) c = 0xFFFD;
    VORUtf8::Append(out, c);
  }
  return out;
}

// The names returned must match the class selectors in the style element that Text writes.
const char* PenClass(VORSheetPen pen) {
  switch (pen) {
    case VORSheetPen::GridLine: return "grid";
    case VORSheetPen::OriginLine: return "origin";
    case VORSheetPen::Bubble: return "bubble";
    case VORSheetPen::Dimension: return "dimension";
    case VORSheetPen::Frame: return "frame";
  }
  return "frame";
}

class SvgPainter : public VORSheetPainter {
public:
  explicit SvgPainter(std::string& out) : out_(out) {}
  void BeginSet(const std::string& name) override { out_ += "<g data-grid-set=\"" + Escaped(name) + "\">\n"; }
  void EndSet() override { out_ += "</g>\n"; }
  void Line(VORDrawingPoint from, VORDrawingPoint to, VORSheetPen pen) override {
    out_ += "<line class=\"" + std::string(PenClass(pen)) + "\" x1=\"" + Number(from.x) + "\" y1=\"" + Number(from.y) +
            "\" x2=\"" + Number(to.x) + "\" y2=\"" + Number(to.y) + "\"/>\n";
  }
  void Rectangle(double left, double top, double width, double height, VORSheetPen pen) override {
    out_ += "<rect class=\"" + std::string(PenClass(pen)) + "\" x=\"" + Number(left) + "\" y=\"" + Number(top) +
            "\" width=\"" + Number(width) + "\" height=\"" + Number(height) + "\"/>\n";
  }
  void Bubble(VORDrawingPoint c, double r, double s, double angle) override {
    // Without a straight part the outline is a circle, which a turn about its own centre leaves
    // unchanged, so angle is not used.
    if (s <= 0.0) {
      out_ += "<circle class=\"bubble\" cx=\"" + Number(c.x) + "\" cy=\"" + Number(c.y) + "\" r=\"" + Number(r) + "\"/>\n";
      return;
    }
    // Two straight edges of length 2s joined by half circles: centre (50, 20), r 4, s 3 runs from
    // 47 to 53 along y 16, round to y 24 and back, spanning x 43 to 57.
    const std::string radius = Number(r) + " " + Number(r);
    out_ += "<path class=\"bubble\"" + Turn(c, angle) + " d=\"M" + Number(c.x - s) + " " + Number(c.y - r) + "H" + Number(c.x + s) + "A" + radius +
            " 0 0 1 " + Number(c.x + s) + " " + Number(c.y + r) + "H" + Number(c.x - s) + "A" + radius + " 0 0 1 " +
            Number(c.x - s) + " " + Number(c.y - r) + "Z\"/>\n";
  }
  void Text(VORDrawingPoint at, double size, const std::string& text, VORSheetAnchor anchor, double angle) override {
    const bool middle = anchor == VORSheetAnchor::Middle;
    // SVG places text by its baseline, so middle-anchored text is moved down to centre on the
    // point; the turn still pivots on the point itself.
    const double baseline = middle ? at.y + CapitalMiddle * size : at.y;
    out_ += "<text x=\"" + Number(at.x) + "\" y=\"" + Number(baseline) + "\" font-size=\"" + Number(size) + "\"" +
            (middle ? " text-anchor=\"middle\"" : "") + Turn(at, angle) + ">" + Escaped(text) + "</text>\n";
  }

private:
  // The sheet's y runs down: a turn counter-clockwise as seen is a negative rotation.
  static std::string Turn(VORDrawingPoint about, double angle) {
    // 90 degrees about (10, 20) gives rotate(-90 10 20).
    if (angle == 0.0) return std::string();
    return " transform=\"rotate(" + Number(-angle) + " " + Number(about.x) + " " + Number(about.y) + ")\"";
  }

  // Not owned: the string must outlive the painter.
  std::string& out_;
};
}  // namespace

std::string VORSvgDrawingWriter::Text(const VORDrawingSheet& sheet) {
  // The viewBox repeats the millimetre size, making one user unit one millimetre, so coordinates
  // and font sizes need no scaling.
  const std::string width = Number(sheet.width), height = Number(sheet.height);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " +
         width + " " + height + "\">\n";
  // Needs at least one title line, as front() on an empty list is undefined.
  out += "<title>" + Escaped(sheet.TitleLines().front()) + "</title>\n";
  // Class rules outrank the element rule, so bubbles get a white fill that hides lines drawn
  // beneath them.
  out += "<style>line,rect,circle,path{fill:none;stroke:#000;stroke-width:0.25}"
         ".grid{stroke-width:0.18;stroke-dasharray:" + Number(VORSheetPainter::Dash) + " " +
         Number(VORSheetPainter::DashGap) + " " + Number(VORSheetPainter::Dot) + " " + Number(VORSheetPainter::DashGap) +
         "}.origin{stroke-width:0.35;stroke-dasharray:" + Number(VORSheetPainter::Dash) + " " +
         Number(VORSheetPainter::DashGap) + " " + Number(VORSheetPainter::Dot) + " " + Number(VORSheetPainter::DashGap) +
         "}.bubble{fill:#fff;stroke-width:0.35}.dimension{stroke-width:0.13}.frame{stroke-width:0.5}"
         "text{font-family:'" + std::string(VORCairoTextMetrics::Family) + "';fill:#000}</style>\n";
  // The inline style overrides the rect rule, which would leave the background unfilled and
  // outlined.
  out += "<rect x=\"0\" y=\"0\" width=\"" + width + "\" height=\"" + height + "\" style=\"fill:#fff;stroke:none\"/>\n";
  SvgPainter painter(out);
  VORSheetPainter::Paint(sheet, painter);
  out += "</svg>\n";
  return out;
}
