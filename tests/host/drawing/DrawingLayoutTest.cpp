// The grid drawing's layout: shared fields, bubbles at both ends of every line and outside the
// field, two rows at most, even thinning, dimension chains and their summaries.
#include "DrawingFixture.h"

#include "drawing/VORDrawingLayout.h"
#include "drawing/VORDrawingOutline.h"
#include "drawing/VORDrawingView.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numbers>
#include <set>

namespace {

const VORDrawingAxes Plan = VORDrawingViews::Axes(VORDrawingView::Top);
const VORMathVector X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

VORDrawing Lay(const std::vector<VORDrawingGridSet>& sets, double scale = 100.0, const std::string& unit = "mm",
               const VORDrawingAxes& axes = Plan) {
  VORDrawingStyle style;
  style.unit = unit;
  return VORDrawingLayout::Make(sets, axes, 1.0 / scale, style, EvenFont());
}

// Bubbles per face of a set: how many each face has.
std::map<std::string, int> BubblesPerFace(const VORDrawing& drawing, const std::string& set) {
  std::map<std::string, int> count;
  for (const VORDrawingBubble& bubble : drawing.bubbles)
    if (bubble.owner == set) ++count[drawing.texts[bubble.text].text];
  return count;
}

std::vector<std::string> Texts(const VORDrawing& drawing, VORDrawingTextKind kind, const std::string& owner) {
  std::vector<std::string> texts;
  for (const VORDrawingText& text : drawing.texts)
    if (text.kind == kind && text.owner == owner) texts.push_back(text.text);
  return texts;
}

struct CrossingCase {
  const char* what;
  std::vector<VORDrawingGridSet> sets;
};

class CrossingSets : public testing::TestWithParam<CrossingCase> {};

// Every line of crossing sets runs across the one field; every face has its two bubbles.
TEST_P(CrossingSets, ShareOneFieldWithEveryBubbleOutsideIt) {
  const VORDrawing drawing = Lay(GetParam().sets);
  ASSERT_EQ(drawing.fields.size(), 1u);
  const VORDrawingBox& field = drawing.fields.front().box;
  // Neither end of a line lies inside the field: each crosses it whole.
  const VORDrawingBox inner{field.left + 1e-9, field.bottom + 1e-9, field.right - 1e-9, field.top - 1e-9};
  for (const VORDrawingLine& line : drawing.lines) {
    EXPECT_FALSE(inner.Contains(line.from)) << line.face;
    EXPECT_FALSE(inner.Contains(line.to)) << line.face;
  }
  ExpectSound(drawing);
  for (const VORDrawingGridSet& set : GetParam().sets) {
    const auto count = BubblesPerFace(drawing, set.name);
    EXPECT_EQ(count.size(), set.names.size()) << set.name;
    for (const auto& [face, bubbles] : count) EXPECT_EQ(bubbles, 2) << face;
  }
}

VORDrawingGridSet Reversed(VORDrawingGridSet set) {
  set.unit = {-set.unit.x, -set.unit.y, -set.unit.z};
  set.square = VORFaceSquare(set.origin, set.unit, set.square.Half());
  return set;
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, CrossingSets,
    testing::Values(
        CrossingCase{"short", {MakeSet("Grid", "G", {0, 0, 0}, X, 5, 1000.0, 2), MakeSet("Row", "R", {0, 0, 0}, Y, 7, 1000.0, 3)}},
        CrossingCase{"long", {MakeSet("Grid", "Axis line", {0, 0, 0}, X, 6, 1500.0),
                              MakeSet("Row", "Row line", {0, 0, 0}, Y, 5, 2000.0, 1)}},
        CrossingCase{"reversed", {Reversed(MakeSet("Grid", "G", {0, 0, 0}, X, 5, 1000.0, 2)),
                                  MakeSet("Row", "R", {0, 0, 0}, Y, 4, 1200.0)}},
        CrossingCase{"offset", {MakeSet("Columns", "Col", {-3000, 500, 0}, X, 8, 1200.0),
                                MakeSet("Bays", "Bay", {0, -2000, 0}, Y, 3, 2500.0, 1)}},
        CrossingCase{"three", {MakeSet("A", "A", {0, 0, 0}, X, 5, 1000.0), MakeSet("B", "B", {0, 0, 0}, Y, 5, 1000.0),
                               MakeSet("C", "C", {0, 0, 0}, VORMathVector(0.6, 0.8, 0), 3, 2000.0)}}),
    [](const testing::TestParamInfo<CrossingCase>& info) { return std::string(info.param.what); });

TEST(DrawingLayout, SetsThatDoNotMeetKeepFieldsOfTheirOwn) {
  // The second X set lies far above the first pair, crossing nothing.
  const VORDrawing drawing = Lay({MakeSet("A", "A", {0, 0, 0}, X, 4, 1000.0), MakeSet("B", "B", {0, 0, 0}, Y, 4, 1000.0),
                                  MakeSet("C", "C", {0, 90000, 0}, X, 4, 1000.0)});
  ASSERT_EQ(drawing.fields.size(), 2u);
  EXPECT_EQ(drawing.fields[0].sets, (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(drawing.fields[0].box.Overlaps(drawing.fields[1].box));
  ExpectSound(drawing);
}

TEST(DrawingLayout, BubblesAreCirclesForShortNamesAndSlotsForLongOnes) {
  VORDrawingGridSet set = MakeSet("Grid", "G", {0, 0, 0}, X, 2, 3000.0);
  set.names = {"B.12", "Long name.1"};
  const VORDrawing drawing = Lay({set});
  ASSERT_EQ(drawing.bubbles.size(), 4u);
  for (const VORDrawingBubble& bubble : drawing.bubbles) {
    const VORDrawingText& text = drawing.texts[bubble.text];
    if (text.text == "B.12") {
      EXPECT_EQ(bubble.straight, 0.0);
    } else {
      EXPECT_GT(bubble.straight, 0.0);
      // Along its upright line, the name reading from the bottom up, and inside it.
      EXPECT_NEAR(bubble.direction.y, 1.0, 1e-12);
      EXPECT_NEAR(text.angle, 90.0, 1e-9);
      EXPECT_LT(text.box.Height() / 2, bubble.straight + bubble.radius);
      EXPECT_LE(text.box.Width(), 2 * bubble.radius);
    }
  }
}

TEST(DrawingLayout, TheBubbleSettingChoosesTheEnds) {
  for (const auto& [bubbles, perFace, atStart] :
       {std::tuple{VORGridBubbles::Start, 1, true}, std::tuple{VORGridBubbles::End, 1, false},
        std::tuple{VORGridBubbles::None, 0, false}}) {
    VORDrawingGridSet set = MakeSet("Grid", "G", {0, 0, 0}, X, 4, 1000.0);
    set.bubbles = static_cast<unsigned char>(bubbles);
    const VORDrawing drawing = Lay({set});
    EXPECT_EQ(drawing.bubbles.size(), 4u * perFace) << VORGridBubblesWord(bubbles);
    for (const VORDrawingBubble& bubble : drawing.bubbles) EXPECT_EQ(bubble.atStart, atStart);
    EXPECT_EQ(drawing.lines.size(), 4u);
    ExpectSound(drawing);
  }
}

// Spacing s between lines, circles 6.5 wide at 1:100 (radius 3.25 paper mm): one row above 7.5,
// two rows down to about 4, then every other face, then every fourth.
TEST(DrawingLayout, CloseNeighboursStaggerInTwoRowsThenThinEvenly) {
  struct Case {
    double spacing;
    std::size_t rows;     // rows taken
    std::size_t every;    // every k-th face keeps its bubble
  };
  for (const Case& c : {Case{800.0, 1, 1}, Case{500.0, 2, 1}, Case{300.0, 2, 2}, Case{120.0, 2, 4}}) {
    VORDrawingGridSet set = MakeSet("Grid", "G", {0, 0, 0}, X, 33, c.spacing, 16);
    for (std::size_t k = 0; k < set.names.size(); ++k) set.names[k] = std::to_string(k);
    const VORDrawing drawing = Lay({set});
    ExpectSound(drawing);
    std::set<double> rows;
    std::set<std::size_t> kept;
    for (const VORDrawingBubble& bubble : drawing.bubbles)
      if (!bubble.atStart) {
        rows.insert(std::round(bubble.centre.y * 1000.0));
        kept.insert(bubble.faceIndex);
      }
    EXPECT_EQ(rows.size(), c.rows) << c.spacing;
    // The origin face (16) and the ends stay; the others every k-th counted from the origin face.
    EXPECT_TRUE(kept.count(16) && kept.count(0) && kept.count(32)) << c.spacing;
    for (std::size_t face = 1; face < 32; ++face)
      EXPECT_EQ(kept.count(face) == 1, (face > 16 ? face - 16 : 16 - face) % c.every == 0)
          << "spacing " << c.spacing << " face " << face;
  }
}

// Where the room past the lines' ends (a view's) holds one row only, the faces kept are chosen
// for one row: the origin face and the ends first, then every second face; none stands outside.
TEST(DrawingLayout, RoomForOneRowKeepsTheEndsAndEverySecondFaceInside) {
  VORDrawingGridSet set = MakeSet("Grid", "G", {0, 0, 0}, X, 33, 500.0, 16);
  for (std::size_t k = 0; k < set.names.size(); ++k) set.names[k] = std::to_string(k);
  const VORDrawing free = Lay({set});
  // Up to the outer side of the nearer row at each end.
  VORDrawingStyle style;
  style.within = free.bounds;
  style.within.top = -std::numeric_limits<double>::infinity();
  style.within.bottom = -style.within.top;
  for (const VORDrawingBubble& bubble : free.bubbles) {
    const VORDrawingLine* line = LineOf(free, bubble);
    ASSERT_TRUE(line);
    const double nearEnd = bubble.atStart ? line->from.y : line->to.y;
    if (Distance(bubble.centre, bubble.atStart ? line->from : line->to) > bubble.Box().Height() / 2 + 0.5) continue;
    if (bubble.atStart) style.within.bottom = std::min(style.within.bottom, nearEnd - bubble.Box().Height() - 0.1);
    else style.within.top = std::max(style.within.top, nearEnd + bubble.Box().Height() + 0.1);
  }
  const VORDrawing drawing = VORDrawingLayout::Make({set}, Plan, 1.0 / 100.0, style, EvenFont());
  ExpectSound(drawing);
  EXPECT_TRUE(drawing.oneRow);
  std::set<std::size_t> kept;
  for (const VORDrawingBubble& bubble : drawing.bubbles) {
    const VORDrawingBox box = bubble.Box();
    EXPECT_TRUE(box.bottom >= style.within.bottom && box.top <= style.within.top) << bubble.faceIndex;
    if (!bubble.atStart) kept.insert(bubble.faceIndex);
  }
  EXPECT_EQ(drawing.bubbles.size(), 2 * kept.size()) << "both ends";
  for (std::size_t face = 0; face <= 32; ++face)
    EXPECT_EQ(kept.count(face) == 1, face % 2 == 0) << "face " << face;
}

TEST(DrawingLayout, ADenseSetKeepsItsBubblesAtItsOwnLinesAndSummarisesItsChain) {
  // 3,001 faces 10 mm apart beside a 5 x 7 site, their squares reaching over it: the dense set
  // crosses the rows and shares the site's rows of bubbles, where the site keeps all of its.
  VORDrawingGridSet dense = MakeSet("Dense", "T", {0, 20000, 0}, X, 3001, 10.0, 0, 25000.0);
  const VORDrawing drawing = Lay({dense, MakeSet("Site", "S", {0, 0, 0}, X, 5, 1000.0),
                                  MakeSet("Rows", "Row line", {0, 0, 0}, Y, 7, 1000.0)});
  ExpectSound(drawing);
  const auto dense_bubbles = BubblesPerFace(drawing, "Dense");
  EXPECT_LT(dense_bubbles.size(), 100u);
  // Its origin face's line is the site's first: the site keeps its bubble there.
  EXPECT_TRUE(dense_bubbles.count("T.3000") && dense_bubbles.count("T.1024")) << testing::PrintToString(dense_bubbles);
  EXPECT_EQ(Texts(drawing, VORDrawingTextKind::Spacing, "Dense"), (std::vector<std::string>{"3000 \xC3\x97 10 = 30000"}));
  EXPECT_EQ(Texts(drawing, VORDrawingTextKind::Overall, "Dense"), (std::vector<std::string>{"30000"}));
  // The site keeps every bubble.
  EXPECT_EQ(BubblesPerFace(drawing, "Site").size(), 5u);
  EXPECT_EQ(BubblesPerFace(drawing, "Rows").size(), 7u);
}

TEST(DrawingLayout, ChainsWriteTheCurrentUnitWithItsDecimalsAndItsSymbolOnce) {
  VORDrawingGridSet set = MakeSet("Grid", "G", {0, 0, 0}, X, 3, 1000.0);
  set.positions = {0.0, 1500.0, 4500.0};
  EXPECT_EQ(Texts(Lay({set}), VORDrawingTextKind::Spacing, "Grid"), (std::vector<std::string>{"1500", "3000"}));
  EXPECT_EQ(Texts(Lay({set}, 100.0, "ft"), VORDrawingTextKind::Spacing, "Grid"),
            (std::vector<std::string>{"4.921", "9.843"}));
  EXPECT_EQ(Texts(Lay({set}, 100.0, "ft"), VORDrawingTextKind::Overall, "Grid"), (std::vector<std::string>{"14.764 ft"}));
  EXPECT_EQ(Texts(Lay({set}, 100.0, "m"), VORDrawingTextKind::Overall, "Grid"), (std::vector<std::string>{"4.5 m"}));
}

TEST(DrawingLayout, TheChainLiesBetweenTheFieldAndTheBubblesAtTheStartEnds) {
  const VORDrawing drawing = Lay({MakeSet("Grid", "G", {0, 0, 0}, X, 4, 1000.0)});
  const VORDrawingBox& field = drawing.fields.front().box;
  double lowestText = 0.0, highestBubble = -1e300;
  bool first = true;
  for (const VORDrawingText& text : drawing.texts)
    if (text.kind != VORDrawingTextKind::Bubble) {
      EXPECT_LT(text.box.top, field.bottom) << text.text;
      lowestText = first ? text.box.bottom : std::min(lowestText, text.box.bottom);
      first = false;
    }
  for (const VORDrawingBubble& bubble : drawing.bubbles)
    if (bubble.atStart) highestBubble = std::max(highestBubble, bubble.Box().top);
  EXPECT_LT(highestBubble, lowestText);
}

TEST(DrawingLayout, OnlySetsSeenEdgeOnAreDrawn) {
  const std::vector<VORDrawingGridSet> sets = {MakeSet("Grid", "G", {0, 0, 0}, X, 4, 1000.0),
                                               MakeSet("Levels", "L", {0, 0, 0}, Z, 3, 3000.0)};
  std::set<std::string> top, front;
  for (const VORDrawingLine& line : Lay(sets).lines) top.insert(line.owner);
  for (const VORDrawingLine& line : Lay(sets, 100.0, "mm", VORDrawingViews::Axes(VORDrawingView::Front)).lines)
    front.insert(line.owner);
  EXPECT_EQ(top, (std::set<std::string>{"Grid"}));
  EXPECT_EQ(front, (std::set<std::string>{"Grid", "Levels"}));
  EXPECT_TRUE(Lay(sets, 100.0, "mm", VORDrawingViews::Axes(VORDrawingView::Left)).lines.size() == 3u);
}

}  // namespace

namespace {
// Slots along oblique lines are kept apart by their outlines: close lines at 30, 45 and 60
// degrees keep every face's two bubbles, where upright boxes round the slots would have left
// most faces out.
TEST(DrawingLayout, SlotsOnObliqueLinesKeepEveryFaceByTheirOutlines) {
  for (double degrees : {30.0, 45.0, 60.0, 135.0})
    for (int faces : {7, 25}) {
      SCOPED_TRACE(std::to_string(degrees) + " degrees, " + std::to_string(faces) + " faces");
      const double a = degrees * std::numbers::pi / 180.0;
      // Lines 1.6 text sizes apart on the sheet at 1:100 beside names of 12 characters.
      const VORDrawingGridSet set =
          MakeSet("Frames", "Bulkhead", {0, 0, 0}, {std::cos(a), std::sin(a), 0}, faces, 400.0, faces / 2);
      const VORDrawing drawing = Lay({set});
      ExpectSound(drawing);
      const std::map<std::string, int> bubbles = BubblesPerFace(drawing, "Frames");
      EXPECT_EQ(bubbles.size(), set.names.size());
      for (const auto& [name, count] : bubbles) EXPECT_EQ(count, 2) << name;
      for (const VORDrawingBubble& bubble : drawing.bubbles) EXPECT_TRUE(bubble.Oblique());
    }
}

// Where there is room, a slot on an oblique line is written across the page or up it, as the
// other names read and as tools taking the text out of a drawing find it; its line still ends at
// its outline. Alone and among crossing sets.
TEST(DrawingLayout, SlotsOnObliqueLinesWithRoomAreWrittenSquareToThePage) {
  for (double degrees : {30.0, 45.0, 60.0, 135.0}) {
    SCOPED_TRACE(std::to_string(degrees) + " degrees");
    const double a = degrees * std::numbers::pi / 180.0;
    const VORDrawingGridSet skew = MakeSet("Skew", "Diagonal", {0, 0, 0}, {std::cos(a), std::sin(a), 0}, 5, 6000.0, 2);
    const VORDrawingGridSet columns = MakeSet("Columns", "Col", {0, 0, 0}, {1, 0, 0}, 7, 6000.0, 3);
    const VORDrawingGridSet rows = MakeSet("Rows", "Row line", {0, 0, 0}, {0, 1, 0}, 6, 6000.0, 2);
    for (const std::vector<VORDrawingGridSet>& sets : {std::vector{skew}, std::vector{columns, rows, skew}}) {
      const VORDrawing drawing = Lay(sets);
      ExpectSound(drawing);
      const std::map<std::string, int> bubbles = BubblesPerFace(drawing, "Skew");
      EXPECT_EQ(bubbles.size(), skew.names.size());
      for (const auto& [name, count] : bubbles) EXPECT_EQ(count, 2) << name;
      for (const VORDrawingBubble& bubble : drawing.bubbles) {
        EXPECT_FALSE(bubble.Oblique()) << drawing.texts[bubble.text].text;
        const double angle = drawing.texts[bubble.text].angle;
        EXPECT_TRUE(angle == 0.0 || angle == 90.0) << drawing.texts[bubble.text].text << " at " << angle;
      }
    }
  }
}

TEST(DrawingOutline, OutlinesOverlapByTheirDistanceNotTheirBoxes) {
  struct Case {
    const char* what;
    VORDrawingOutline a, b;
    bool overlap;
  };
  // Two slots along a 45-degree line, 3 apart across it: their boxes overlap, they do not.
  const double d = 3.0 / std::sqrt(2.0);
  const Case cases[] = {
      {"parallel oblique slots", {{0, 0}, {10, 10}, 1.0}, {{d, -d}, {10 + d, 10 - d}, 1.0}, false},
      {"the same, closer", {{0, 0}, {10, 10}, 1.6}, {{d, -d}, {10 + d, 10 - d}, 1.6}, true},
      {"crossing slots", {{0, 0}, {10, 10}, 0.5}, {{0, 10}, {10, 0}, 0.5}, true},
      {"circles apart", {{0, 0}, {0, 0}, 1.0}, {{2.5, 0}, {2.5, 0}, 1.0}, false},
      {"circles touching within the gap", {{0, 0}, {0, 0}, 1.0}, {{2.2, 0}, {2.2, 0}, 1.0}, true},
      {"end to end", {{0, 0}, {10, 0}, 1.0}, {{12.5, 0}, {20, 0}, 1.0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.Overlaps(c.b, 0.3), c.overlap) << c.what;
    EXPECT_EQ(c.b.Overlaps(c.a, 0.3), c.overlap) << c.what;
  }
  // Against a text's box: a slot passing its corner, one running through it, one beside it.
  const VORDrawingBox box{0, 0, 4, 2};
  EXPECT_FALSE((VORDrawingOutline{{5, 4}, {8, 1}, 0.5}.Overlaps(box, 0.1)));
  EXPECT_TRUE((VORDrawingOutline{{-3, 1}, {9, 1}, 0.5}.Overlaps(box, 0.1)));
  EXPECT_TRUE((VORDrawingOutline{{4.5, 3}, {7, 5}, 1.2}.Overlaps(box, 0.1)));
  EXPECT_FALSE((VORDrawingOutline{{6, -3}, {6, 5}, 1.0}.Overlaps(box, 0.1)));
}
}  // namespace
