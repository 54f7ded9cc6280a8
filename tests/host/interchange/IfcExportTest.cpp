// IFC files of a document's grid sets, read back by two independent readers: both must see the
// same tags, axis lines, senses, length unit and storeys, and neither may report a problem.
#include "interchange/VORGridSetExport.h"
#include "interchange/VORIfcGlobalId.h"
#include "interchange/VORIfcWriter.h"

#include "IfcReaders.h"
#include "services/VORFileFaults.h"
#include "InterchangeTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>

namespace {

// Sets SOURCE_DATE_EPOCH (or unsets it, for null) for as long as it lives.
class EpochScope {
public:
  explicit EpochScope(const char* value) {
    // The value is copied at once, since the pointer getenv gives may no longer hold after setenv.
    // A variable that was not set leaves before_ empty, which differs from one set to an empty
    // text.
    if (const char* before = std::getenv("SOURCE_DATE_EPOCH")) before_ = before;
    if (value) setenv("SOURCE_DATE_EPOCH", value, 1);
    else unsetenv("SOURCE_DATE_EPOCH");
  }
  // Puts back what the constructor found, also when an assertion leaves the test early. The
  // environment belongs to the whole process, so scopes that overlap must end in the reverse order
  // of their making, as local variables do.
  ~EpochScope() {
    if (before_) setenv("SOURCE_DATE_EPOCH", before_->c_str(), 1);
    else unsetenv("SOURCE_DATE_EPOCH");
  }

private:
  std::optional<std::string> before_;
};

// A site: two crossing horizontal sets (the second reversed and off the first's origin), the
// levels as a vertical set; names with blanks.
constexpr const char* Site = R"({"format": "gridset-document", "version": 1, "features": [
  {"kind": "point", "name": "O", "point": [1000, 2000, 0]},
  {"kind": "point", "name": "P", "point": [-500, 300, 150]},
  {"kind": "gridset", "name": "Axes East West", "origin": "O", "orientation": true,
   "direction": {"name": "Direction.1", "vector": [1, 0, 0]}, "subsets": ["Axis A"],
   "faces": {"positions": [0, 6000, 12000.5], "subsets": [0, 0, 0], "names": ["Axis A.0", "Axis A.1", "Axis A.2"]}},
  {"kind": "gridset", "name": "Axes North South", "origin": "P", "orientation": false,
   "direction": {"name": "Direction.2", "vector": [3, 4, 0]}, "subsets": ["Row", "Row Sec"],
   "faces": {"positions": [-7500, 0, 7500, 15000], "subsets": [0, 0, 1, 0],
             "names": ["Row.-1", "Row.0", "Row Sec.1", "Row.2"]}},
  {"kind": "gridset", "name": "Levels", "origin": "O", "orientation": true,
   "direction": {"name": "Direction.3", "vector": [0, 0, 2]}, "subsets": ["Level"],
   "faces": {"positions": [-3000, 0, 3500], "subsets": [0, 0, 0], "names": ["Level -1", "Level 0", "Level 1"]}}]})";

using Vector2 = std::array<double, 2>;

struct Expected {
  std::vector<std::string> tags;
  std::vector<double> positions;
  Vector2 direction;  // unit, the orientation applied
  bool sameSense;
};

// Takes the labels rather than the face names, so the comparison still holds after a label style
// was set. The Z part of the direction is dropped, which makes the result fit for horizontal sets
// alone.
Expected ExpectedOf(const VORGridSetFeature& gridSet) {
  VORMathPoint origin;
  VORMathVector unit;
  EXPECT_TRUE(gridSet.GetAxis(origin, unit));
  return {gridSet.Labels(), gridSet.Table().positions, {unit.x, unit.y}, gridSet.Orientation()};
}

// The axes one reader saw against the grid set they come from: tags in order, each a straight
// line across the direction, neighbours as far apart as the faces.
void ExpectAxes(const std::vector<IfcAxisRead>& axes, const Expected& expected, const char* reader) {
  SCOPED_TRACE(reader);
  std::vector<std::string> tags;
  for (const IfcAxisRead& axis : axes) tags.push_back(axis.tag);
  EXPECT_EQ(tags, expected.tags);
  // Ends this helper if the counts differ, because the loop below uses one index for both lists.
  ASSERT_EQ(axes.size(), expected.positions.size());
  // The dot product with the unit direction is the distance of an end point along it: with the
  // direction (0.6, 0.8) the point (3, 4) lies at 5.
  const auto offset = [&](const IfcAxisRead& axis, int end) {
    return axis.points[end][0] * expected.direction[0] + axis.points[end][1] * expected.direction[1];
  };
  for (std::size_t k = 0; k < axes.size(); ++k) {
    const IfcAxisRead& axis = axes[k];
    EXPECT_EQ(axis.sameSense, expected.sameSense) << axis.tag;
    ASSERT_EQ(axis.points.size(), 2u) << axis.tag;
    ASSERT_EQ(axis.points[0].size(), 2u) << axis.tag;
    ASSERT_EQ(axis.points[1].size(), 2u) << axis.tag;
    // Both ends at the same distance along the direction: the line runs across it.
    EXPECT_NEAR(offset(axis, 0), offset(axis, 1), 1e-6) << axis.tag;
    const double length = std::hypot(axis.points[1][0] - axis.points[0][0], axis.points[1][1] - axis.points[0][1]);
    // The margin at both ends gives an axis a length even where the set it crosses has a single
    // face and so no extent of its own.
    EXPECT_GE(length, 2 * VORIfcWriter::SmallestMargin) << axis.tag;
    if (k > 0) {
      // Differences are compared, not the offsets themselves, because the origin of the set shifts
      // all its axes by the same amount. Positions 6000 and 12000.5 must give a step of 6000.5;
      // the first axis has no neighbour before it.
      EXPECT_NEAR(offset(axis, 0) - offset(axes[k - 1], 0), expected.positions[k] - expected.positions[k - 1], 1e-6)
          << axis.tag;
    }
  }
}

class IfcExport : public InterchangeTest {
protected:
  // Both readers' view of the file; the test is skipped when web-ifc is missing (the caller
  // returns then: a skip in a helper ends only the helper).
  void ReadBoth(const std::string& path) {
    // The results replace those of an earlier call, so a test has to look at them before it reads
    // another file.
    ifcpp_ = ReadWithIfcPlusPlus(path);
    EXPECT_TRUE(ifcpp_.read);
    // Compared with an empty list instead of asking for empty(), so that a failure prints the
    // problems found.
    EXPECT_EQ(ifcpp_.problems, std::vector<std::string>{}) << "IFC++";
    std::string skip;
    web_ = ReadWithWebIfc(path, skip);
    // The checks on IFC++ have been made by now: a file it finds fault with fails the test even
    // where web-ifc is missing.
    if (!skip.empty()) GTEST_SKIP() << skip;
    EXPECT_TRUE(web_.read);
    EXPECT_EQ(web_.problems, std::vector<std::string>{}) << "web-ifc";
  }

  VORExportResult Export(const VORDocument& document, const std::string& path,
                         const std::vector<std::vector<std::string>>& groups = {}) {
    // Without groups the sets are paired by the writer, in the order of the document; with groups
    // they are paired as named.
    return VORGridSetExport::ToIfc(document, "site", groups, path);
  }

  IfcFileRead ifcpp_, web_;
};

TEST_F(IfcExport, ASiteReadsBackTheSameInBothReaders) {
  VORDocument_var document = ParseDocument(Site);
  ASSERT_TRUE(document);
  const std::string path = folder_.File("site.ifc");
  const VORExportResult result = Export(*document, path);
  ASSERT_TRUE(result.Succeeded()) << result.message;
  EXPECT_EQ(Entries(folder_.Path()), std::vector<std::string>{"site.ifc"});
  // The unit's dimensions are derived from its name: "*", which a reader needs to take it as a length.
  EXPECT_NE(TempFolder::Read(path).find("=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);"), std::string::npos);
  ReadBoth(path);
  // The skip inside ReadBoth has ended just that function. Going on would compare a web_ that was
  // not read.
  if (IsSkipped()) return;

  std::string message;
  const Expected eastWest = ExpectedOf(*VORGridSetExport::FindGridSet(*document, "Axes East West", message));
  const Expected northSouth = ExpectedOf(*VORGridSetExport::FindGridSet(*document, "Axes North South", message));
  EXPECT_FALSE(northSouth.sameSense);
  // The pairs hold pointers, so the files read are not copied.
  for (const auto& [file, reader] : {std::pair{&ifcpp_, "IFC++"}, std::pair{&web_, "web-ifc"}}) {
    SCOPED_TRACE(reader);
    EXPECT_EQ(file->lengthPrefix, "MILLI");
    EXPECT_EQ(file->lengthName, "METRE");
    ASSERT_EQ(file->storeys.size(), 3u);
    const char* names[] = {"Level -1", "Level 0", "Level 1"};
    // The vertical set turns into storeys and not into axes. Its origin O lies at Z 0, so the
    // positions are the elevations as they stand.
    const double elevations[] = {-3000, 0, 3500};
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(file->storeys[k].name, names[k]);
      EXPECT_EQ(file->storeys[k].elevation, elevations[k]);
    }
    ASSERT_EQ(file->grids.size(), 1u);
    EXPECT_EQ(file->grids[0].name, "Axes East West, Axes North South");
    // The first horizontal set gives the U axes and the one that crosses it the V axes. Directions
    // (1, 0) and (3, 4) are not at right angles; it is enough that they are not parallel.
    ExpectAxes(file->grids[0].u, eastWest, reader);
    ExpectAxes(file->grids[0].v, northSouth, reader);
    EXPECT_TRUE(file->grids[0].w.empty());
  }
  // Both readers see the very same lines and identifiers.
  for (std::size_t k = 0; k < ifcpp_.grids[0].u.size(); ++k) EXPECT_EQ(ifcpp_.grids[0].u[k].points, web_.grids[0].u[k].points);
  for (std::size_t k = 0; k < ifcpp_.grids[0].v.size(); ++k) EXPECT_EQ(ifcpp_.grids[0].v[k].points, web_.grids[0].v[k].points);
  // Sorted copies, because the readers may list the identifiers in different orders. A multiset
  // keeps repetitions, so an identifier missing or doubled in one reader still shows.
  std::multiset<std::string> a(ifcpp_.globalIds.begin(), ifcpp_.globalIds.end());
  std::multiset<std::string> b(web_.globalIds.begin(), web_.globalIds.end());
  EXPECT_EQ(a, b);
}

TEST_F(IfcExport, AxisTagsAndStoreyNamesAreTheLabels) {
  VORDocument_var document = ParseDocument(Site);
  ASSERT_TRUE(document);
  VORDocumentEditor editor(*document);
  VORGridLabelStyle letters, numbers, given;
  letters.kind = VORGridLabelKind::Letters;
  // Three faces counted downwards in letters: the first gets C, the last A.
  letters.descending = true;
  numbers.kind = VORGridLabelKind::Numbers;
  // Four faces from 3 on give 3, 4, 5 and 6.
  numbers.start = 3;
  given.kind = VORGridLabelKind::Given;
  // One name for each level from the lowest up: Basement belongs to the face at -3000.
  given.names = {"Basement", "Ground", "Roof"};
  ASSERT_EQ(editor.SetLabels("Axes East West", letters).Reason(), "");
  ASSERT_EQ(editor.SetLabels("Axes North South", numbers).Reason(), "");
  ASSERT_EQ(editor.SetLabels("Levels", given).Reason(), "");
  const std::string path = folder_.File("labelled.ifc");
  ASSERT_TRUE(Export(*document, path).Succeeded());
  ReadBoth(path);
  if (IsSkipped()) return;
  for (const auto& [file, reader] : {std::pair{&ifcpp_, "IFC++"}, std::pair{&web_, "web-ifc"}}) {
    SCOPED_TRACE(reader);
    ASSERT_EQ(file->grids.size(), 1u);
    std::vector<std::string> u, v, storeys;
    for (const IfcAxisRead& axis : file->grids[0].u) u.push_back(axis.tag);
    for (const IfcAxisRead& axis : file->grids[0].v) v.push_back(axis.tag);
    for (const auto& storey : file->storeys) storeys.push_back(storey.name);
    EXPECT_EQ(u, (std::vector<std::string>{"C", "B", "A"}));
    // The set is reversed, yet its numbers rise in the order of its faces.
    EXPECT_EQ(v, (std::vector<std::string>{"3", "4", "5", "6"}));
    EXPECT_EQ(storeys, (std::vector<std::string>{"Basement", "Ground", "Roof"}));
  }
}

TEST_F(IfcExport, AThirdCrossingSetMakesWAxesAndParallelSetsMakeAnotherGrid) {
  VORGridSetFeature_var x = MakeGridSet({0, 0, 0}, {1, 0, 0}, true, VORRawColldouble(std::vector<double>{0, 10}), Texts({"X", "X"}));
  VORGridSetFeature_var y = MakeGridSet({0, 0, 0}, {0, 1, 0}, true, VORRawColldouble(std::vector<double>{0, 20}), Texts({"Y", "Y"}));
  // Parallel to x although its vector is twice as long, its origin 5 higher and its sense
  // reversed: for the pairing it is the direction that counts.
  VORGridSetFeature_var x2 = MakeGridSet({0, 0, 5}, {2, 0, 0}, false, VORRawColldouble(std::vector<double>{5}), Texts({"X2"}));
  VORGridSetFeature_var d = MakeGridSet({0, 0, 0}, {1, 1, 0}, true, VORRawColldouble(std::vector<double>{0, 7}), Texts({"D", "D"}));
  VORGridSetFeature_var y2 = MakeGridSet({0, 0, 0}, {0, -1, 0}, true, VORRawColldouble(std::vector<double>{3}), Texts({"Y2"}));
  // In tree order: x takes y, then d crosses both as W axes; x2 takes y2.
  VORIfcWriter::Plan plan;
  ASSERT_EQ(VORIfcWriter::PlanAll(Document(), plan), "");
  ASSERT_EQ(plan.grids.size(), 2u);
  EXPECT_EQ(plan.grids[0], (std::vector<VORGridSetFeature_var>{x, y, d}));
  // x2 is parallel to x, and y2, pointing the opposite way, is parallel to y. Neither can join the
  // first grid, so they make a second one.
  EXPECT_EQ(plan.grids[1], (std::vector<VORGridSetFeature_var>{x2, y2}));
  EXPECT_TRUE(plan.levels.empty());

  const std::string path = folder_.File("grids.ifc");
  ASSERT_TRUE(Export(Document(), path).Succeeded());
  ReadBoth(path);
  if (IsSkipped()) return;
  for (const IfcFileRead* file : {&ifcpp_, &web_}) {
    ASSERT_EQ(file->grids.size(), 2u);
    ExpectAxes(file->grids[0].w, ExpectedOf(*d), "W");
    // U axes (x) run up Y and V axes (y) along X, so that viewers put the start bubbles at the
    // bottom and on the left; W axes (d) turn the other way as V axes do.
    for (const IfcAxisRead& axis : file->grids[0].u) EXPECT_GT(axis.points[1][1], axis.points[0][1]) << axis.tag;
    for (const IfcAxisRead& axis : file->grids[0].v) EXPECT_GT(axis.points[1][0], axis.points[0][0]) << axis.tag;
    // The faces of d stand across (1, 1), so its axes run along (1, -1): X grows while Y falls. An
    // axis from (0, 0) to (5, -5) gives 5 - (-5) = 10; drawn the other way it would give -10.
    for (const IfcAxisRead& axis : file->grids[0].w)
      EXPECT_GT(axis.points[1][0] - axis.points[0][0], axis.points[1][1] - axis.points[0][1]) << axis.tag;
    ExpectAxes(file->grids[1].u, ExpectedOf(*x2), "U of the second grid");
    // Without vertical sets, one storey at 0 holds the grids.
    ASSERT_EQ(file->storeys.size(), 1u);
    EXPECT_EQ(file->storeys[0].elevation, 0.0);
  }

  // Named grids pair as named.
  ASSERT_EQ(VORIfcWriter::PlanNamed(Document(), {{"Grid Set.4", "Grid Set.3"}}, plan), "");
  // The default names count the sets in the order they were made, so Grid Set.4 is d and Grid
  // Set.3 is x2. The order within the group is kept, with d first although x2 comes earlier in the
  // document, and sets that no group names stay out of the plan.
  EXPECT_EQ(plan.grids, (std::vector<std::vector<VORGridSetFeature_var>>{{d, x2}}));
}

TEST_F(IfcExport, TagsWithQuotesBackslashesAndLettersBeyondAsciiComeBackWhole) {
  // Quotes and backslashes have a meaning inside a STEP string, letters beyond ASCII need an
  // escape, and the emoji lies beyond the first plane of Unicode. The last name is full of
  // characters that are syntax outside a string and must pass as plain text.
  const std::vector<std::string> names = {"O'Brien", "A\\B", "Façade 東", "Ω'\\é", "emoji 😀", "comma, semicolon; #1=$*"};
  VORGridSetFeature_var a = MakeGridSet({0, 0, 0}, {1, 0, 0}, true, VORRawColldouble(std::vector<double>{0, 1, 2, 3, 4, 5}),
                                        Texts(names));
  MakeGridSet({0, 0, 0}, {0, 1, 0}, true, VORRawColldouble(std::vector<double>{0}), Texts({"B"}));
  const std::string path = folder_.File("names.ifc");
  ASSERT_TRUE(Export(Document(), path).Succeeded());
  ReadBoth(path);
  if (IsSkipped()) return;
  ASSERT_EQ(web_.grids.size(), 1u);
  ExpectAxes(web_.grids[0].u, ExpectedOf(*a), "web-ifc");
  // IFC++ leaves doubled quotes and backslashes as they are written, and does not decode the
  // \X4\ runs of characters beyond the first plane: only the other tags there.
  ASSERT_EQ(ifcpp_.grids.size(), 1u);
  ASSERT_EQ(ifcpp_.grids[0].u.size(), names.size());
  // The names at 2 and 5 hold neither quotes, backslashes nor characters beyond the first plane.
  // The positions rise with the index, so axis k belongs to name k.
  for (std::size_t k : {2u, 5u}) EXPECT_EQ(ifcpp_.grids[0].u[k].tag, a->Table().Name(k));
}

TEST_F(IfcExport, WhatCannotBeExportedIsRefusedByNameAndNothingIsWritten) {
  const std::string grid = R"({"kind": "gridset", "name": "%s", "origin": "O", "orientation": true,
     "direction": %s, "subsets": ["G"], "faces": {"positions": [0, 10], "subsets": [0, 0], "names": ["G.0", "G.1"]}})";
  const auto gridSet = [&](const std::string& name, const std::string& direction) {
    std::string text = grid;
    // Each replacement takes the first %s still there: the name goes in first, then the direction.
    // A name must therefore not contain %s itself.
    text.replace(text.find("%s"), 2, name);
    text.replace(text.find("%s"), 2, direction);
    return text;
  };
  const auto document = [](const std::vector<std::string>& sets) {
    std::string text = R"({"format": "gridset-document", "version": 1, "features": [
      {"kind": "point", "name": "O", "point": [0, 0, 0]})";
    // The point O always comes before the sets, so each set can bring its own comma, and an empty
    // list still gives valid JSON.
    for (const std::string& set : sets) text += ",\n" + set;
    return text + "]}";
  };
  const std::string east = gridSet("East", R"({"name": "D1", "vector": [1, 0, 0]})");
  const std::string north = gridSet("North", R"({"name": "D2", "vector": [0, 1, 0]})");
  // Points the opposite way to East, which still makes the two parallel.
  const std::string east2 = gridSet("East Again", R"({"name": "D3", "vector": [-1, 0, 0]})");
  const std::string slanted = gridSet("Ramp", R"({"name": "D4", "vector": [1, 0, 1]})");
  const std::string undefined = gridSet("Nowhere", R"({"name": "D5", "element": null})");
  const std::string levels = gridSet("Levels", R"({"name": "D6", "vector": [0, 0, 1]})");
  struct Case {
    std::vector<std::string> sets;
    std::vector<std::vector<std::string>> groups;
    std::vector<std::string> says;
  };
  // Cases without groups go through the automatic pairing, the others through the named one. With
  // East and North in the first group and North and East in the second, North is the first name
  // met again, and so the one in the message.
  const Case cases[] = {
      {{east}, {}, {"\"East\" is horizontal and no grid set crosses it"}},
      {{east, east2}, {}, {"\"East\" is horizontal and no grid set crosses it", "\"East Again\""}},
      {{east, north, east2}, {}, {"\"East Again\" is horizontal and every grid set crossing it is already paired"}},
      {{east, north, slanted}, {}, {"\"Ramp\" has a direction neither horizontal nor vertical"}},
      {{east, north, undefined}, {}, {"\"Nowhere\" has no defined direction"}},
      {{}, {}, {"no grid set"}},
      {{east, north}, {{"East"}}, {"\"East\" is horizontal and alone in its grid"}},
      {{east, east2}, {{"East", "East Again"}}, {"\"East Again\" is parallel to grid set \"East\""}},
      {{east, north, levels}, {{"East", "Levels"}}, {"\"Levels\" is vertical"}},
      {{east, north}, {{"East", "North"}, {"North", "East"}}, {"\"North\" is named twice"}},
      {{east, north}, {{"East", "Missing"}}, {"no feature named \"Missing\""}},
      {{east, north}, {{"East", "O"}}, {"\"O\" is no grid set"}},
  };
  for (const Case& c : cases) {
    VORDocument_var parsed = ParseDocument(document(c.sets));
    ASSERT_TRUE(parsed);
    // Written anew for each case, so that a file changed by one case can't hide what the next one
    // does.
    const std::string before = folder_.Write("before.ifc", "what was there");
    const VORExportResult result = Export(*parsed, before, c.groups);
    EXPECT_FALSE(result.Succeeded()) << c.says[0];
    // All the texts of a case must be in the one message: two parallel sets without a partner are
    // both named, not just the first.
    for (const std::string& says : c.says) EXPECT_NE(result.message.find(says), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("nothing was exported"), std::string::npos) << result.message;
    EXPECT_EQ(TempFolder::Read(before), "what was there");
    EXPECT_EQ(Entries(folder_.Path()), std::vector<std::string>{"before.ifc"});
  }
}

TEST_F(IfcExport, AxesWithoutFiniteEndsAreRefusedNotWritten) {
  MakeGridSet({0, 0, 0}, {1, 0, 0}, true, VORRawColldouble(std::vector<double>{0, 10}), Texts({"X", "X"}));
  // The faces of this set lie 3.4e308 apart, more than a double can hold. The X axes run across
  // that extent and so have no finite end, although their own positions, 0 and 10, are harmless.
  VORGridSetFeature_var far = MakeGridSet({0, 0, 0}, {0, 1, 0}, true,
                                          VORRawColldouble(std::vector<double>{-1.7e308, 1.7e308}), Texts({"Y", "Y"}));
  const std::string path = folder_.File("far.ifc");
  const VORExportResult result = Export(Document(), path);
  EXPECT_FALSE(result.Succeeded());
  EXPECT_NE(result.message.find("no finite end"), std::string::npos) << result.message;
  EXPECT_NE(result.message.find("nothing was exported"), std::string::npos) << result.message;
  EXPECT_TRUE(Entries(folder_.Path()).empty());
  // Made in memory, the text is refused the same way, at the first axis in order (the first set's
  // run across the other's extent), and left empty.
  VORIfcWriter::Plan plan;
  ASSERT_EQ(VORIfcWriter::PlanAll(Document(), plan), "");
  // Filled beforehand, so that the refusal can be seen to clear it.
  std::string text = "before";
  const std::string refusal = VORIfcWriter::Text(plan, {"p", Document().Identity().Text(), "far.ifc", ""}, text);
  EXPECT_NE(refusal.find("gives the axis X.0 no finite end"), std::string::npos) << refusal;
  EXPECT_EQ(text, "");
}

TEST_F(IfcExport, GlobalIdsAreValidUniqueAndTheSameForTheSameDocument) {
  // The encoding at its bounds.
  std::array<std::uint8_t, 16> bytes{};
  EXPECT_EQ(VORIfcGlobalId::Encode(bytes), "0000000000000000000000");
  // Sixteen bytes are 128 bits, written as 22 digits of 6 bits. 21 digits take 126 of them, which
  // leaves 2 bits for the first: it can't go beyond 3, while the others reach 63, written as $.
  bytes.fill(0xFF);
  EXPECT_EQ(VORIfcGlobalId::Encode(bytes), "3$$$$$$$$$$$$$$$$$$$$$");
  bytes.fill(0);
  // The lowest bit of the last byte ends up in the last digit.
  bytes[15] = 1;
  EXPECT_EQ(VORIfcGlobalId::Encode(bytes), "0000000000000000000001");
  bytes[15] = 0;
  // 0x40 is 01000000 in binary. Its two highest bits, 01, make the first digit 1, and the
  // remaining bits are zero.
  bytes[0] = 0x40;
  EXPECT_EQ(VORIfcGlobalId::Encode(bytes), "1000000000000000000000");

  // The same document gives the same identifiers, even read again from the same text.
  const EpochScope epoch("1767225600");
  VORDocument_var document = ParseDocument(Site);
  VORDocument_var again = ParseDocument(Site);
  ASSERT_TRUE(document && again);
  const std::string first = folder_.File("first.ifc"), second = folder_.File("second.ifc");
  ASSERT_TRUE(VORGridSetExport::ToIfc(*document, "site", {}, first).Succeeded());
  ASSERT_TRUE(VORGridSetExport::ToIfc(*again, "site", {}, second).Succeeded());
  const IfcFileRead a = ReadWithIfcPlusPlus(first), b = ReadWithIfcPlusPlus(second);
  ASSERT_FALSE(a.globalIds.empty());
  EXPECT_EQ(a.globalIds, b.globalIds);
  const std::set<std::string> unique(a.globalIds.begin(), a.globalIds.end());
  EXPECT_EQ(unique.size(), a.globalIds.size());
  for (const std::string& id : a.globalIds) {
    ASSERT_EQ(id.size(), 22u) << id;
    // The first digit carries just two bits, so 0 to 3 are its valid values.
    EXPECT_NE(std::string("0123").find(id[0]), std::string::npos) << id;
    EXPECT_EQ(id.find_first_not_of(VORIfcGlobalId::Digits), std::string::npos) << id;
  }
  // The same file, byte for byte, apart from the name in its header.
  std::string textA = TempFolder::Read(first), textB = TempFolder::Read(second);
  // The header holds the name of the file it was written to. The 10 is the length of "second.ifc".
  textB.replace(textB.find("second.ifc"), 10, "first.ifc");
  EXPECT_EQ(textA, textB);

  // Two unrelated documents with the same content, the same name and default feature names
  // share no identifier.
  const std::string model = "model.ifc";
  std::vector<std::string> ids[2];
  for (std::vector<std::string>& file : ids) {
    // Each pass puts a new document in place of the fixture's, so the sets get the same default
    // names again. Both passes write to the same file name as well, which is why the identifiers
    // are read before the next pass overwrites it.
    document_ = VORDocument::MakeNewCurrent();
    MakeGridSet({0, 0, 0}, {1, 0, 0}, true, VORRawColldouble(std::vector<double>{0, 10}), Texts({"X", "X"}));
    MakeGridSet({0, 0, 0}, {0, 0, 1}, true, VORRawColldouble(std::vector<double>{0}), Texts({"L"}));
    MakeGridSet({0, 0, 0}, {0, 1, 0}, true, VORRawColldouble(std::vector<double>{0}), Texts({"Y"}));
    ASSERT_TRUE(VORGridSetExport::ToIfc(Document(), "model", {}, folder_.File(model)).Succeeded());
    file = ReadWithIfcPlusPlus(folder_.File(model)).globalIds;
  }
  ASSERT_FALSE(ids[0].empty());
  for (const std::string& id : ids[1]) EXPECT_EQ(std::count(ids[0].begin(), ids[0].end(), id), 0) << id;

  // Names that would read alike once joined still give different identifiers.
  VORGridSetFeature_var upper = MakeGridSet({0, 0, 0}, {0, 0, 1}, true, VORRawColldouble(std::vector<double>{0}), Texts({"C"}));
  VORGridSetFeature_var lower = MakeGridSet({0, 0, 0}, {0, 0, 1}, true, VORRawColldouble(std::vector<double>{5}), Texts({"B/C"}));
  // Joined by a slash, the set A/B with a face starting with C would read A/B/C, and so would the
  // set A with a face starting with B/C. An identifier made from such a joined text could come out
  // twice.
  ASSERT_EQ(Document().Rename(*upper, "A/B"), VOR_S_OK);
  ASSERT_EQ(Document().Rename(*lower, "A"), VOR_S_OK);
  const std::string levels = folder_.File("levels.ifc");
  ASSERT_TRUE(VORGridSetExport::ToIfc(Document(), "site", {}, levels).Succeeded());
  const IfcFileRead l = ReadWithIfcPlusPlus(levels);
  // A set drops repetitions, so equal sizes mean that no identifier occurs twice.
  EXPECT_EQ(std::set<std::string>(l.globalIds.begin(), l.globalIds.end()).size(), l.globalIds.size());
}

TEST_F(IfcExport, TheHeaderTellsTheTimeOfTheExportOrOfSourceDateEpoch) {
  VORDocument_var document = ParseDocument(Site);
  ASSERT_TRUE(document);
  const std::string path = folder_.File("site.ifc");
  // Reads the second entry of FILE_NAME. The text looked for is 22 characters long, so the time
  // starts 22 behind the match and runs to the next quote. A header that doesn't match gives an
  // empty text.
  const auto stamp = [&] {
    const std::string text = TempFolder::Read(path);
    const std::size_t at = text.find("FILE_NAME('site.ifc','");
    return at == std::string::npos ? std::string() : text.substr(at + 22, text.find('\'', at + 22) - at - 22);
  };
  {
    // 1767225600 seconds are 20454 days of 86400 seconds after the start of 1970, which is the
    // first second of 2026 in UTC.
    const EpochScope epoch("1767225600");
    ASSERT_TRUE(Export(*document, path).Succeeded());
    EXPECT_EQ(stamp(), "2026-01-01T00:00:00");
  }
  // No number, a negative one, a fraction, and one with twenty digits that is too large for 64
  // bits. A wrong value refuses the export; the clock does not step in for it.
  for (const char* wrong : {"yesterday", "-1", "12.5", "99999999999999999999"}) {
    const EpochScope epoch(wrong);
    const VORExportResult result = Export(*document, path);
    EXPECT_FALSE(result.Succeeded()) << wrong;
    EXPECT_NE(result.message.find("SOURCE_DATE_EPOCH"), std::string::npos) << result.message;
    EXPECT_EQ(stamp(), "2026-01-01T00:00:00") << "the file of before stays";
  }
  // With the variable unset, the clock gives the time.
  const EpochScope unset(nullptr);
  ASSERT_TRUE(Export(*document, path).Succeeded());
  const std::string now = stamp();
  ASSERT_EQ(now.size(), 19u) << now;
  // The parts run from year to second at fixed widths, so comparing the texts compares the times.
  // It holds on a machine whose clock is set to 2026 or later.
  EXPECT_GE(now, "2026-01-01T00:00:00");
  EXPECT_EQ(now[10], 'T');
}

TEST_F(IfcExport, LabelsLongerThanIfcAllowsAreRefusedByName) {
  const std::string fits(255, 'a');
  std::string wide;
  // This makes 510 bytes but 255 characters. The case has to pass, which shows that the limit
  // counts characters and not bytes.
  for (int k = 0; k < 255; ++k) wide += "\xc3\xa9";  // 255 characters of two bytes
  struct Case {
    std::string face, set;
    bool refused;
  };
  // 255 characters fit and 256 do not, for ASCII and for wider letters. The limit holds for the
  // name of the set as well as for that of a face.
  const Case cases[] = {
      {fits, "Columns", false}, {wide, "Columns", false}, {fits + "b", "Columns", true},
      {wide + "e", "Columns", true}, {"A", std::string(256, 's'), true}, {std::string(65600, 'x'), "Columns", true},
  };
  for (const Case& c : cases) {
    // A new document for each case, so that the sets of the one before are not exported along with
    // it.
    document_ = VORDocument::MakeNewCurrent();
    VORGridSetFeature_var columns =
        MakeGridSet({0, 0, 0}, {1, 0, 0}, true, VORRawColldouble(std::vector<double>{0}), Texts({"A"}));
    ASSERT_EQ(columns->RenameFace(0, c.face), VOR_S_OK);
    ASSERT_EQ(Document().Rename(*columns, c.set), VOR_S_OK);
    // Columns needs a set that crosses it: a horizontal set by itself would be refused for another
    // reason than the length of its name.
    MakeGridSet({0, 0, 0}, {0, 1, 0}, true, VORRawColldouble(std::vector<double>{0}), Texts({"Row"}));
    const std::string path = folder_.File("long.ifc");
    const VORExportResult result = Export(Document(), path);
    EXPECT_EQ(result.Succeeded(), !c.refused) << result.message;
    EXPECT_EQ(std::filesystem::exists(path), !c.refused);
    if (c.refused) {
      EXPECT_NE(result.message.find("more than the 255 an IFC label holds"), std::string::npos) << result.message;
      EXPECT_NE(result.message.find("nothing was exported"), std::string::npos);
      EXPECT_LT(result.message.size(), 400u) << "the message names the text, clipped";
    }
    // Removing a file that isn't there is no error, so this serves the refused cases too. The next
    // case needs the path free, as it checks whether the file exists.
    std::filesystem::remove(path);
  }
}

// The export writes the file as it makes it: what lands on the disk is the text made whole in
// memory, byte for byte, across many pieces; a write that fails in a later piece leaves the
// previous file and no temporary file.
TEST_F(IfcExport, TheFileWrittenAsItIsMadeIsTheTextMadeInMemory) {
  const EpochScope epoch("1700000000");
  std::vector<double> positions;
  std::vector<std::string> prefixes;
  // Each of the two horizontal sets gets 6000 faces, which makes the file long enough for several
  // pieces. Every seventh name holds a quote and a letter beyond ASCII, so escaped text is spread
  // over the whole file.
  for (int k = -3000; k < 3000; ++k) {
    positions.push_back(k * 1200.5);
    prefixes.push_back(k % 7 == 0 ? "Façade's" : "Grid");
  }
  VORGridSetFeature_var columns = MakeGridSet({0, 0, 0}, {1, 0, 0}, true, VORRawColldouble(positions), Texts(prefixes));
  MakeGridSet({100, 200, 0}, {0, 1, 0}, false, VORRawColldouble(positions), Texts(prefixes));
  MakeGridSet({0, 0, 0}, {0, 0, 1}, true, VORRawColldouble(std::vector<double>{0, 3500, 7000}), Texts({"L", "L", "L"}));
  ASSERT_GE(columns->RenameFace(17, "東 \\ 'A'"), 0);
  const std::string path = folder_.File("big.ifc");
  ASSERT_TRUE(VORGridSetExport::ToIfc(Document(), "site", {}, path).Succeeded());

  VORIfcWriter::Plan plan;
  ASSERT_EQ(VORIfcWriter::PlanAll(Document(), plan), "");
  // The text made here has to be given what the export takes for itself: the same project name,
  // the document's identity, the file name without its folder, and the time. The fixed epoch makes
  // the two times equal.
  VORIfcWriter::Naming naming{"site", Document().Identity().Text(), "big.ifc", std::string()};
  ASSERT_EQ(VORIfcWriter::TimeStamp(naming.timeStamp), "");
  std::string whole;
  ASSERT_EQ(VORIfcWriter::Text(plan, naming, whole), "");
  const std::string written = TempFolder::Read(path);
  EXPECT_GT(written.size(), std::size_t{2} << 20);  // three pieces
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print megabytes of text on a failure; the
  // two sizes say enough.
  EXPECT_TRUE(written == whole) << written.size() << " bytes written, " << whole.size() << " made in memory";

  // 3 << 19 is 1572864 bytes, one and a half MiB, which lies within the more than 2 MiB the file
  // was just shown to have.
  VORFileFaults::FailWrite(path, VORFileFaults::WriteStep::Write, std::int64_t{3} << 19);
  const VORExportResult failed = VORGridSetExport::ToIfc(Document(), "site", {}, path);
  // Cleared directly after the export and before any check, so that the fault can't reach a later
  // write.
  VORFileFaults::Clear();
  EXPECT_FALSE(failed.Succeeded());
  EXPECT_NE(failed.message.find("Input/output error"), std::string::npos) << failed.message;
  EXPECT_TRUE(TempFolder::Read(path) == whole);
  EXPECT_EQ(Entries(folder_.Path()), std::vector<std::string>{"big.ifc"});
}

TEST_F(IfcExport, ProgressRunsToTheEndAndACancelLeavesNothing) {
  VORDocument_var document = ParseDocument(Site);
  ASSERT_TRUE(document);
  std::vector<std::pair<std::size_t, std::size_t>> told;
  const std::string path = folder_.File("site.ifc");
  ASSERT_TRUE(VORGridSetExport::ToIfc(*document, "site", {}, path, [&](std::size_t done, std::size_t total) {
                told.emplace_back(done, total);
                return true;
              }).Succeeded());
  ASSERT_GE(told.size(), 2u);
  EXPECT_EQ(told.front(), (std::pair<std::size_t, std::size_t>{0, 10}));  // 3 storeys, 7 axes
  EXPECT_EQ(told.back(), (std::pair<std::size_t, std::size_t>{10, 10}));
  // The count may stand still between two reports but must not go back.
  for (std::size_t k = 1; k < told.size(); ++k) EXPECT_LE(told[k - 1].first, told[k].first);

  const std::string before = TempFolder::Read(path);
  // Cancels at the first report, on the way, and at the last one, when all ten parts are done.
  for (std::size_t stopAt : {0u, 4u, 10u}) {
    // The project has another name here than in the file before, so a file written in spite of the
    // cancel would differ from it and be noticed.
    const VORExportResult result = VORGridSetExport::ToIfc(
        *document, "other", {}, path, [&](std::size_t done, std::size_t) { return done < stopAt; });
    EXPECT_FALSE(result.Succeeded());
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(TempFolder::Read(path), before);
    EXPECT_EQ(Entries(folder_.Path()), std::vector<std::string>{"site.ifc"});
  }
}

}  // namespace
