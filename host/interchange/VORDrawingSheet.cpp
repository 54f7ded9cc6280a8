/*
 * Works out which scale a drawing gets and where it sits on its paper. Make resets the sheet,
 * looks the paper up, lays the grid sets out at the scale asked for or at each standard scale in
 * turn, then records whether the result fits and the shift that centres it. A drawing that is too
 * large is no failure here: Overflow tells it from fits, and the caller decides whether that
 * matters. The other Make only fetches the grid sets from the document first.
 */
#include "interchange/VORDrawingSheet.h"

#include "drawing/VORDrawingLayout.h"
#include "interchange/VORCairoTextMetrics.h"
#include "runtime/VORNumberText.h"

#include <utility>

namespace {
struct Paper {
  const char* name;
  double width, height;  // landscape, millimetres
};
constexpr Paper Papers[] = {{"A4", 297, 210}, {"A3", 420, 297}, {"A2", 594, 420}, {"A1", 841, 594}, {"A0", 1189, 841}};

// The room the drawing has on a sheet: inside the frame, above the title block.
void Room(double width, double height, double& roomWidth, double& roomHeight) {
  // An A3 sheet, 420 by 297, leaves 420 - 20 = 400 by 297 - 20 - 24 - 4 = 249 millimetres; the 4
  // keeps the drawing clear of the title block. The same 4 stands in Make's shiftY and must change
  // with it.
  roomWidth = width - 2 * VORDrawingSheet::Margin;
  roomHeight = height - 2 * VORDrawingSheet::Margin - VORDrawingSheet::TitleHeight - 4.0;
}

bool Fits(const VORDrawing& drawing, double roomWidth, double roomHeight) {
  return drawing.bounds.Width() <= roomWidth && drawing.bounds.Height() <= roomHeight;
}

// Scale divides here, so it must not be 0: a request's 0 has to be turned into a real scale first.
// 1:50 is passed on as 0.02.
VORDrawing Lay(const std::vector<VORDrawingGridSet>& sets, const VORDrawingRequest& request, long scale) {
  VORDrawingStyle style;
  style.unit = request.unit;
  return VORDrawingLayout::Make(sets, VORDrawingViews::Axes(request.view), 1.0 / static_cast<double>(scale), style,
                                VORCairoTextMetrics::Shared());
}
}  // namespace

bool VORDrawingSheet::PaperSize(const std::string& name, double& width, double& height) {
  for (const Paper& paper : Papers)
    if (name == paper.name) {
      width = paper.width;
      height = paper.height;
      return true;
    }
  return false;
}

std::string VORDrawingSheet::PaperNames(const char* separator) {
  std::string names;
  for (const Paper& paper : Papers) names += (names.empty() ? "" : separator) + std::string(paper.name);
  return names;
}

// Rises from 1 to 5'000'000, as Make relies on when it stops at the first that fits: 1, 2, 5, 10,
// 20, 25, 50, 100, 200, 250, 500 and so on. The first decade has no 25 step, since 25 * 1 / 10
// would be a second 2 in whole numbers.
std::vector<long> VORDrawingSheet::StandardScales() {
  std::vector<long> scales;
  for (long decade = 1; decade <= 1'000'000; decade *= 10)
    for (long step : {1L, 2L, 5L}) {
      scales.push_back(step * decade);
      // 1:25 and 1:250 and their like are standard too, as 1:1250 is.
      if (step == 2 && decade >= 10) scales.push_back(25 * decade / 10);
    }
  return scales;
}

// The "1:" may be left out: "1:100" and "100" both give 100. "1:0" gives 0, which in a request's
// scale means the largest that fits, so a caller must check for 0 before passing it on. The upper
// bound also keeps the value within a 32-bit long.
long VORDrawingSheet::ParseScale(const std::string& text) {
  std::string number = text;
  if (number.rfind("1:", 0) == 0) number = number.substr(2);
  long long value = 0;
  if (!VORNumberText::ParseInteger(number, value) || value < 1 || value > 100'000'000) return 0;
  return static_cast<long>(value);
}

std::string VORDrawingSheet::Overflow() const {
  if (fits) return std::string();
  return "the " + std::string(VORDrawingViews::Word(request.view)) + " view does not fit " + paper + " at 1:" +
         VORNumberText::Integer(scale) + ": nothing was drawn (choose a smaller scale or a larger paper)";
}

std::vector<std::string> VORDrawingSheet::TitleLines() const {
  return {request.title.empty() ? std::string("grid sets") : request.title,
          std::string(VORDrawingViews::Word(request.view)) + " view",
          "scale 1:" + VORNumberText::Integer(scale) + " on " + paper, "lengths in " + request.unit};
}

std::string VORDrawingSheet::Make(const VORDocument& document, const VORDrawingRequest& request, VORDrawingSheet& sheet) {
  std::string problem;
  const std::vector<VORDrawingGridSet> sets = VORDrawingGridSet::Of(document, request.grids, problem);
  if (!problem.empty()) return problem + ": nothing was drawn";
  return Make(sets, request, sheet);
}

std::string VORDrawingSheet::Make(const std::vector<VORDrawingGridSet>& sets, const VORDrawingRequest& request,
                                  VORDrawingSheet& sheet) {
  sheet = VORDrawingSheet();
  sheet.request = request;
  sheet.paper = request.paper;
  if (!PaperSize(request.paper, sheet.width, sheet.height))
    return "there is no paper " + request.paper + " (" + PaperNames(", ") + "): nothing was drawn";
  const std::string view = VORDrawingViews::Word(request.view);
  double roomWidth = 0.0, roomHeight = 0.0;
  Room(sheet.width, sheet.height, roomWidth, roomHeight);
  // A negative scale is treated like 0 and goes to the search.
  if (request.scale > 0) {
    sheet.scale = request.scale;
    sheet.drawing = Lay(sets, request, request.scale);
  } else {
    // The drawing's texts keep their size on paper: the drawing shrinks less than the scale does.
    for (long scale : StandardScales()) {
      sheet.scale = scale;
      sheet.drawing = Lay(sets, request, scale);
      // An empty drawing ends the search at once and is refused below. When no scale fits, the
      // sheet keeps the last one tried, 1:5'000'000, and fits comes out false.
      if (sheet.drawing.Empty() || Fits(sheet.drawing, roomWidth, roomHeight)) break;
    }
  }
  if (sheet.drawing.Empty()) return "no grid set is seen edge-on in the " + view + " view: nothing was drawn";
  sheet.fits = Fits(sheet.drawing, roomWidth, roomHeight);
  // Centred in the room above the title block.
  sheet.shiftX = Margin + (roomWidth - sheet.drawing.bounds.Width()) / 2 - sheet.drawing.bounds.left;
  // Measured up from the sheet's bottom edge, as the drawing's y runs up; OnSheet turns it over.
  // On A3, bounds from -20 to 129 are 149 high: 38 + (249 - 149) / 2 + 20 = 108, which puts the
  // bottom at 88, 50 above the room's lower edge.
  sheet.shiftY = Margin + TitleHeight + 4.0 + (roomHeight - sheet.drawing.bounds.Height()) / 2 - sheet.drawing.bounds.bottom;
  return std::string();
}
