/*
 * Writes a drawing as DXF text in model millimetres, undoing the paper scale. Text first gives the
 * grid sets of the drawing's lines their layers, because the tables come before the entities that
 * use them. It then writes the header, the tables of line types, layers and text style, and the
 * entities: lines, dimensions, their texts, and bubbles with theirs. Everything goes through
 * Groups, which appends to one string, so the order of the calls is the order of the file.
 */
#include "interchange/VORDxfDrawingWriter.h"

#include "interchange/VORSheetPainter.h"
#include "interchange/VORUtf8.h"
#include "runtime/VORNumberText.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <map>
#include <set>
#include <vector>

namespace {
// A DXF file is pairs of lines: a group code, then its value.
class Groups {
public:
  explicit Groups(std::string& out) : out_(out) {}
  // Whole-number values are passed as text, such as "4": a bare int would pick the double overload
  // and be written as "4.0".
  void Put(int code, const std::string& value) {
    out_ += VORNumberText::Integer(code);
    out_ += '\n';
    out_ += value;
    out_ += '\n';
  }
  void Put(int code, double value) {
    // Trims the six decimals but keeps one: 12.500000 becomes "12.5", and 3.000000 becomes "3."
    // and then "3.0". A tiny negative such as -0.0000001 trims to "-0.0" and is written as "0.0".
    std::string text = VORNumberText::Fixed(value, 6);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text += '0';
    if (text == "-0.0") text = "0.0";
    Put(code, text);
  }
  // Y and z go 10 and 20 above the code of x: code 11 writes 11, 21 and 31.
  void Point(int code, const VORDrawingPoint& p) {
    Put(code, p.x);
    Put(code + 10, p.y);
    Put(code + 20, 0.0);
  }

private:
  std::string& out_;
};

// Text in the drawing's code page (ANSI_1252): Latin-1 characters as themselves, others as
// \U+XXXX, which readers of every version turn back into the character.
std::string Encoded(const std::string& text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = VORUtf8::Next(text, at);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else if (c >= 0xA0 && c <= 0xFF) {
      out += static_cast<char>(static_cast<unsigned char>(c));
    } else if (c >= 0x20) {
      static const char hex[] = "0123456789ABCDEF";
      out += "\\U+";
      // Four hex digits, highest first: U+0151 becomes \U+0151.
      for (int shift = 12; shift >= 0; shift -= 4) out += hex[(c >> shift) & 0xF];
    }
  }
  return out;
}

struct Layer {
  std::string name;
  int colour;
  const char* lineType;
};
}  // namespace

std::string VORDxfDrawingWriter::LayerBase(const std::string& gridSet) {
  std::string name;
  // Works byte by byte, so a character outside ASCII gives one underscore for each of its UTF-8
  // bytes: "Grid-1" becomes "GRID_1", and "é" becomes "__".
  for (unsigned char c : gridSet) name += std::isalnum(c) && c < 0x80 ? static_cast<char>(std::toupper(c)) : '_';
  if (name.size() > BaseLength) name.resize(BaseLength);
  return name.empty() ? std::string("_") : name;
}

std::string VORDxfDrawingWriter::Text(const VORDrawing& drawing) {
  // A paperPerMillimetre of 0.01 gives 100, so a bubble radius of 4 on paper is 400 in the model.
  // It must not be 0.
  const double toModel = 1.0 / drawing.paperPerMillimetre;
  auto model = [&](const VORDrawingPoint& p) { return VORDrawingPoint{p.x * toModel, p.y * toModel}; };
  // Each set's layers, named after it; two sets whose names read the same get a number.
  std::map<std::string, std::string> setLayer;
  std::vector<Layer> layers;
  std::set<std::string> taken;
  // Names a set's layers at its first call and answers from the map afterwards. The returned
  // reference stays good while more sets are added, as a std::map does not move its entries.
  auto layerOf = [&](const std::string& set) -> const std::string& {
    auto found = setLayer.find(set);
    if (found != setLayer.end()) return found->second;
    const std::string own = LayerBase(set);
    std::string base = own;
    for (int count = 2; taken.count(base); ++count) {
      const std::string number = "_" + VORNumberText::Integer(count);
      // Shortens the name before adding the number, so the result stays within BaseLength. "A-1"
      // and "A 1" both read "A_1"; the second to come becomes "A_1_2".
      base = own.substr(0, BaseLength - number.size()) + number;
    }
    taken.insert(base);
    layers.push_back({base + "-LINES", 5, "DASHDOT"});
    layers.push_back({base + "-BUBBLES", 7, "CONTINUOUS"});
    layers.push_back({base + "-DIMENSIONS", 3, "CONTINUOUS"});
    return setLayer.emplace(set, base).first->second;
  };
  // Must run before the output starts: the LAYER table is counted and written from layers.
  for (const VORDrawingLine& line : drawing.lines) layerOf(line.owner);

  std::string out;
  out.reserve(drawing.lines.size() * 160 + drawing.texts.size() * 200 + 4096);
  Groups g(out);
  const VORDrawingBox& b = drawing.bounds;
  g.Put(0, "SECTION");
  g.Put(2, "HEADER");
  g.Put(9, "$ACADVER");
  g.Put(1, "AC1009");
  g.Put(9, "$DWGCODEPAGE");
  g.Put(3, "ANSI_1252");
  g.Put(9, "$INSUNITS");
  g.Put(70, "4");
  g.Put(9, "$EXTMIN");
  g.Point(10, model({b.left, b.bottom}));
  g.Put(9, "$EXTMAX");
  g.Point(10, model({b.right, b.top}));
  g.Put(0, "ENDSEC");

  g.Put(0, "SECTION");
  g.Put(2, "TABLES");
  g.Put(0, "TABLE");
  g.Put(2, "LTYPE");
  g.Put(70, "2");
  g.Put(0, "LTYPE");
  g.Put(2, "CONTINUOUS");
  g.Put(70, "0");
  g.Put(3, "Solid line");
  g.Put(72, "65");
  g.Put(73, "0");
  g.Put(40, 0.0);
  // The grid lines' dash and dot, as long in the model as they are on paper.
  const double dash = VORSheetPainter::Dash * toModel, gap = VORSheetPainter::DashGap * toModel,
               dot = VORSheetPainter::Dot * toModel;
  g.Put(0, "LTYPE");
  g.Put(2, "DASHDOT");
  g.Put(70, "0");
  g.Put(3, "Dash dot");
  g.Put(72, "65");
  g.Put(73, "4");
  // The pattern's full length, which has to equal the sum of the four elements below taken without
  // their signs; a negative element is a gap.
  g.Put(40, dash + gap + dot + gap);
  for (double element : {dash, -gap, dot, -gap}) g.Put(49, element);
  g.Put(0, "ENDTAB");
  g.Put(0, "TABLE");
  g.Put(2, "LAYER");
  // One more than the sets' own layers, for layer "0" written ahead of them.
  g.Put(70, VORNumberText::Integer(static_cast<long long>(layers.size()) + 1));
  g.Put(0, "LAYER");
  g.Put(2, "0");
  g.Put(70, "0");
  g.Put(62, "7");
  g.Put(6, "CONTINUOUS");
  for (const Layer& layer : layers) {
    g.Put(0, "LAYER");
    g.Put(2, layer.name);
    g.Put(70, "0");
    g.Put(62, VORNumberText::Integer(layer.colour));
    g.Put(6, layer.lineType);
  }
  g.Put(0, "ENDTAB");
  g.Put(0, "TABLE");
  g.Put(2, "STYLE");
  g.Put(70, "1");
  g.Put(0, "STYLE");
  g.Put(2, "STANDARD");
  g.Put(70, "0");
  g.Put(40, 0.0);
  g.Put(41, 1.0);
  g.Put(50, 0.0);
  g.Put(71, "0");
  g.Put(42, 2.5);
  g.Put(3, "txt");
  g.Put(4, "");
  g.Put(0, "ENDTAB");
  g.Put(0, "ENDSEC");

  g.Put(0, "SECTION");
  g.Put(2, "ENTITIES");
  auto line = [&](const std::string& layer, const VORDrawingPoint& from, const VORDrawingPoint& to) {
    g.Put(0, "LINE");
    g.Put(8, layer);
    g.Point(10, model(from));
    g.Point(11, model(to));
  };
  auto arc = [&](const std::string& layer, const VORDrawingPoint& centre, double radius, double start, double end) {
    g.Put(0, "ARC");
    g.Put(8, layer);
    g.Point(10, model(centre));
    g.Put(40, radius * toModel);
    g.Put(50, start);
    g.Put(51, end);
  };
  auto text = [&](const std::string& layer, const VORDrawingText& t) {
    g.Put(0, "TEXT");
    g.Put(8, layer);
    g.Point(10, model(t.centre));
    // A TEXT's height is that of its capitals.
    g.Put(40, 2.0 * VORSheetPainter::CapitalMiddle * t.size * toModel);
    g.Put(1, Encoded(t.text));
    if (t.angle != 0.0) g.Put(50, t.angle);
    g.Put(72, "1");
    // Codes 72 and 73 centre the text both ways on this second point, so the text's middle lands
    // on t.centre.
    g.Point(11, model(t.centre));
    g.Put(73, "2");
  };
  // Plain indexing finds an entry here, since the loop over these same lines has already named
  // each owner.
  for (const VORDrawingLine& l : drawing.lines) line(setLayer[l.owner] + "-LINES", l.from, l.to);
  for (const VORDrawingSegment& s : drawing.dimensions) line(layerOf(s.owner) + "-DIMENSIONS", s.from, s.to);
  // Bubble texts are left out here: each is written with its bubble below, through the index the
  // bubble holds.
  for (const VORDrawingText& t : drawing.texts)
    if (t.kind != VORDrawingTextKind::Bubble) text(layerOf(t.owner) + "-DIMENSIONS", t);
  for (const VORDrawingBubble& bubble : drawing.bubbles) {
    const std::string layer = layerOf(bubble.owner) + "-BUBBLES";
    const VORDrawingPoint& c = bubble.centre;
    const double r = bubble.radius, s = bubble.straight;
    // n is d turned a quarter to the left. Both serve as unit vectors in at, so a direction not of
    // length 1 would stretch the outline.
    const VORDrawingPoint d = bubble.direction, n{-d.y, d.x};
    const double angle = std::atan2(d.y, d.x) * 180.0 / std::numbers::pi;
    // Without a straight part the bubble is a circle; otherwise it is two parallel lines, each 2 *
    // s long, closed by two half circles.
    if (s <= 0.0) {
      g.Put(0, "CIRCLE");
      g.Put(8, layer);
      g.Point(10, model(c));
      g.Put(40, r * toModel);
    } else {
      const auto at = [&](double along, double across) {
        return VORDrawingPoint{c.x + d.x * along + n.x * across, c.y + d.y * along + n.y * across};
      };
      line(layer, at(-s, r), at(s, r));
      line(layer, at(-s, -r), at(s, -r));
      // An ARC runs anticlockwise from start to end, here from angle - 90 to angle + 90. A full
      // turn is added first because fmod keeps the sign of a negative angle. For a direction
      // straight up, angle 90, this gives 0 to 180, the upper half; the other end gets 180 to 0.
      arc(layer, at(s, 0.0), r, std::fmod(angle + 270.0, 360.0), std::fmod(angle + 450.0, 360.0));
      arc(layer, at(-s, 0.0), r, std::fmod(angle + 450.0, 360.0), std::fmod(angle + 630.0, 360.0));
    }
    text(layer, drawing.texts[bubble.text]);
  }
  g.Put(0, "ENDSEC");
  g.Put(0, "EOF");
  return out;
}
