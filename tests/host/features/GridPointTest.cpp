/*
 * Checks points defined by two or three grid faces: where they are placed, which references are
 * refused and how they follow the grid. The fixture builds three grid sets at right angles; the
 * tests then move, turn, edit, reverse or remove what the points depend on. A change runs from an
 * origin point or a line to its grid set, on to the grid points, and further to a grid set placed
 * by such a point. A point whose references no longer resolve or meet is broken but keeps its last
 * position, and an undo mends it.
 */
#include "FeatureTestSupport.h"

#include "features/VORDocumentFile.h"
#include "features/VORGridPointFeature.h"

#include <cmath>
#include <limits>
#include <map>

namespace {

// A building grid: columns along x every 6000 (Col.0 ... Col.5), rows along y every 5000
// (Row.0 ... Row.3), levels along z every 3000 (Lvl.0 ... Lvl.2), each from an origin point of its
// own at (0, 0, 0), each made as one committed step as the command's OK makes it.
class GridPointTest : public DocumentTest {
protected:
  // The base call comes first because it makes the document that the grids are put into.
  void SetUp() override {
    DocumentTest::SetUp();
    columns_ = Grid("Columns", "OC", "LX", {1, 0, 0}, "Col", 6000, 6);
    rows_ = Grid("Rows", "OR", "LY", {0, 1, 0}, "Row", 5000, 4);
    levels_ = Grid("Levels", "OL", "LZ", {0, 0, 1}, "Lvl", 3000, 3);
  }

  // The log position is taken after the point and the line are made, so the step committed here
  // holds the insertion and the faces. Each grid needs unused names for its point and line; having
  // its own, it can be moved or turned without the others.
  VORGridSetFeature_var Grid(const std::string& name, const std::string& origin, const std::string& line,
                             const VORMathVector& vector, const std::string& prefix, double spacing, int count) {
    VORDocumentEditor editor = Editor();
    VORFeature_var point = editor.CreatePoint(origin, {0, 0, 0}).Value();
    VORFeature_var axis = editor.CreateLine(line, {0, 0, 0}, vector).Value();
    VORIZELFactory_var factory = Document().GetFeatureFactory();
    VORGridSetFeature_var gridSet =
        factory->CreateGridSet(VORISpecObject_var(point), factory->CreateDirection(VORISpecObject_var(axis)), 1);
    gridSet->SetNameUnchecked(name);
    const std::size_t from = Document().UndoLog().Position();
    EXPECT_GE(Document().Insert(VORISpecObject_var(gridSet)), 0);
    SetFaces(*gridSet, prefix, spacing, count);
    Document().UndoLog().CommitStep(from, "Create " + name);
    return gridSet;
  }

  static void SetFaces(VORGridSetFeature& gridSet, const std::string& prefix, double spacing, int count) {
    std::vector<double> positions;
    for (int k = 0; k < count; ++k) positions.push_back(k * spacing);
    EXPECT_GE(gridSet.SetValuesAndNames(Positions(positions), Prefixes(std::vector<std::string>(count, prefix))), 0);
  }

  // A change made as one step of the undo, as a command's OK makes it.
  template <typename Change>
  void Step(Change change) {
    // An ASSERT that fails inside the change leaves only the lambda, so the step is still
    // committed.
    const std::size_t from = Document().UndoLog().Position();
    change();
    Document().UndoLog().CommitStep(from, "Change");
  }

  // For references that do meet, since the new feature is used without a further check. The caller
  // gets a plain reference, so it is good only while something such as the document holds the
  // point.
  VORGridPointFeature& PointAt(const std::string& name, std::vector<std::string> references) {
    VORResult<VORFeature_var> made = Editor().CreateGridPoint(name, references);
    EXPECT_TRUE(made) << made.Reason();
    return *dynamic_cast<VORGridPointFeature*>(made.Value().get());
  }

  static void ExpectAt(const VORPointFeature& point, double x, double y, double z) {
    EXPECT_NEAR(point.Point().x, x, 1e-6) << point.GetName().str();
    EXPECT_NEAR(point.Point().y, y, 1e-6) << point.GetName().str();
    EXPECT_NEAR(point.Point().z, z, 1e-6) << point.GetName().str();
  }

  VORGridSetFeature_var columns_, rows_, levels_;
};

TEST_F(GridPointTest, TwoFacesMeetInALineAndThePointIsItsPointNearestTheFirstOrigin) {
  // Only the height of the columns' origin changes, so the column faces keep their x: Col.2 is at
  // 12000, and 350 more gives 12350. That face meets Row.3 in a vertical line, whose point nearest
  // (0, 0, 700) is at z = 700.
  ASSERT_TRUE(Editor().Move("OC", {0, 0, 700}));
  VORGridPointFeature& two = PointAt("C", {"Col.2 + 350", "Rows:Row.3"});
  ExpectAt(two, 12350, 15000, 700);
  // The first reference's grid set gives the height: the rows' origin is at 0.
  ExpectAt(PointAt("D", {"Row.3", "Col.2+350"}), 12350, 15000, 0);
  VORGridPointFeature& three = PointAt("T", {"Col.1", "Row.1", "Lvl.2-500"});
  // Lvl.2 is at 6000, so 500 less gives 5500; with a third face the origin's height of 700 plays
  // no part.
  ExpectAt(three, 6000, 5000, 5500);
  EXPECT_FALSE(three.IsBroken());
  EXPECT_EQ(Document().UsersOf("Levels"), std::vector<std::string>{"T"});
}

TEST_F(GridPointTest, ReferencesThatDoNotMeetAreRefusedAtOnceWithTheReason) {
  // These faces stand upright like the columns and rows. No two of Col.1, Row.1 and S.1 are
  // parallel, yet together they fix no height, which is why that case has a reason of its own.
  VORGridSetFeature_var slanted = Grid("Slanted", "OS", "LS", {1, 1, 0}, "S", 1000, 2);
  const struct {
    std::vector<std::string> references;
    const char* reason;
  } cases[] = {
      {{"Col.1", "Col.3"}, "are parallel"},
      {{"Col.1", "Col.1"}, "are parallel"},
      {{"Col.1", "Row.1", "Col.2"}, "are parallel"},
      {{"Col.1", "Row.1", "S.1"}, "meet in a line, not in one point"},
      {{"Col.9", "Row.1"}, "unknown face \"Col.9\""},
      {{"Col.1"}, "two or three references"},
      {{"Col.1", "Row.1", "Lvl.1", "Lvl.2"}, "two or three references"},
  };
  const std::size_t entries = Document().UndoLog().Size();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.references.front() + " ... " + c.reason);
    VORResult<VORFeature_var> made = Editor().CreateGridPoint("P", c.references);
    EXPECT_FALSE(made);
    EXPECT_NE(made.Reason().find(c.reason), std::string::npos) << made.Reason();
  }
  EXPECT_FALSE(Document().Find("P"));
  EXPECT_EQ(Document().UndoLog().Size(), entries);
}

TEST_F(GridPointTest, MovesAndTurnsAreRefusedWithTheReasonAndChangeNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  PointAt("C", {"Col.1", "Row.1"});
  const struct {
    const char* what;
    // The calls run while the table is being filled, before the loop reads it, so anything they
    // changed shows only in the checks after the loop.
    VORResult<> result;
    const char* reason;
  } cases[] = {
      {"point not finite", Editor().Move("OC", {nan, 0, 0}), "point \"OC\" must be finite"},
      {"line point not finite", Editor().Move("LX", {0, INFINITY, 0}), "line \"LX\""},
      {"null vector", Editor().Turn("LX", {0, 0, 0}), "must be finite and not null"},
      {"point has no vector", Editor().Turn("OC", {1, 0, 0}), "point \"OC\" has no vector"},
      {"grid set has no point", Editor().Move("Columns", {1, 0, 0}), "grid set \"Columns\" has no point"},
      {"grid point", Editor().Move("C", {1, 2, 3}), "follows its references"},
      {"unknown", Editor().Move("Nothing", {1, 2, 3}), "no feature is named \"Nothing\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(c.result);
    EXPECT_NE(c.result.Reason().find(c.reason), std::string::npos) << c.result.Reason();
  }
  EXPECT_FALSE(Document().UndoLog().CanRedo());
  EXPECT_EQ(Document().UndoLog().UndoLabel(), "Create C");
}

TEST_F(GridPointTest, PointsFollowMovesTurnsAndEditionsAndUndoPutsThemBack) {
  VORGridPointFeature& c = PointAt("C", {"Col.1", "Row.1"});
  VORGridPointFeature& far = PointAt("F", {"Col.5", "Row.2"});
  std::map<std::string, int> heard;
  // Registered after the points are made, so their creation is not counted. The counts below are
  // running totals.
  Document().Observe([&heard](VORDocumentEvent event, VORFeature& feature) {
    if (event == VORDocumentEvent::Changed) ++heard[feature.GetName().str()];
  });

  ASSERT_TRUE(Editor().Move("OC", {1000, 0, 500}));
  ExpectAt(c, 7000, 5000, 500);
  EXPECT_EQ(heard["C"], 1);
  // Turned parallel to the rows, the columns' faces meet the rows' nowhere; turned back, they do.
  ASSERT_TRUE(Editor().Turn("LX", {0, -2, 0}));
  EXPECT_TRUE(c.IsBroken());
  EXPECT_NE(c.BrokenReason().find("are parallel"), std::string::npos) << c.BrokenReason();
  // The point stays where it last was. Breaking and mending are one change each, which takes the
  // count from 1 to 3.
  ExpectAt(c, 7000, 5000, 500);
  ASSERT_TRUE(Document().UndoLog().Undo());
  EXPECT_FALSE(c.IsBroken());
  EXPECT_EQ(heard["C"], 3);
  ASSERT_TRUE(Editor().Turn("LX", {1, 1, 0}));
  const double root2 = std::sqrt(2.0);
  // Only the direction of the vector counts, not its length: Col.1 is the plane 6000 from the
  // origin along (1, 1, 0), so (x - 1000) + y = 6000 * root2. With y = 5000 from Row.1, x is about
  // 4485.28.
  ExpectAt(c, 1000 + 6000 * root2 - 5000, 5000, 500);
  EXPECT_EQ(heard["C"], 4);

  // An edition of the faces, many changes in one step: each point is placed once. Col.5 goes.
  Step([this] { SetFaces(*columns_, "Col", 7000, 5); });
  EXPECT_EQ(heard["C"], 5);
  ExpectAt(c, 1000 + 7000 * root2 - 5000, 5000, 500);
  EXPECT_TRUE(far.IsBroken());
  EXPECT_NE(far.BrokenReason().find("unknown face \"Col.5\""), std::string::npos) << far.BrokenReason();
  ExpectAt(far, 1000 + 30000 * root2 - 10000, 10000, 500);
  // A reference to a face that is gone does not count as a use, so F is off the list until the
  // undo brings Col.5 back.
  EXPECT_TRUE(Document().UsersOf("Columns") == std::vector<std::string>{"C"});

  ASSERT_TRUE(Document().UndoLog().Undo());
  EXPECT_FALSE(far.IsBroken());
  ExpectAt(c, 1000 + 6000 * root2 - 5000, 5000, 500);
  // These two undo the slanting turn and the move of OC; the earlier turn was already undone.
  ASSERT_TRUE(Document().UndoLog().Undo());
  ASSERT_TRUE(Document().UndoLog().Undo());
  ExpectAt(c, 6000, 5000, 0);
  ExpectAt(far, 30000, 10000, 0);
  ASSERT_TRUE(Document().UndoLog().Redo());
  ExpectAt(c, 7000, 5000, 500);

  // Reversed, the columns count the other way; a grid set that goes breaks its points, until undo.
  Step([this] { columns_->SetOrientation(0); });
  ExpectAt(c, 1000 - 6000, 5000, 500);
  ASSERT_EQ(Editor().Remove("Rows").Reason(), "");
  EXPECT_TRUE(c.IsBroken());
  ExpectAt(c, 1000 - 6000, 5000, 500);
  ASSERT_TRUE(Document().UndoLog().Undo());
  EXPECT_FALSE(c.IsBroken());
}

TEST_F(GridPointTest, AGridSetPlacedByAGridPointFollowsItInDependencyOrderAndCannotCloseACycle) {
  // A second column grid whose origin is a point on the first grid, and a point on that one.
  VORGridPointFeature& corner = PointAt("Corner", {"Col.1", "Row.1"});
  VORGridSetFeature_var annex = Grid("Annex", "OA", "LA", {1, 0, 0}, "A", 1000, 3);
  // The annex was made on its own point OA and is now placed by Corner at (6000, 5000, 0), so A.2
  // is at 6000 + 2000 = 8000.
  Step([&] { ASSERT_GE(annex->SetOrigin(VORISpecObject_var(VORFeature_var(&corner))), 0); });
  VORGridPointFeature& onAnnex = PointAt("OnAnnex", {"A.2", "Row.2"});
  ExpectAt(onAnnex, 8000, 10000, 0);
  // Created after the point it depends on, the second point is placed after it all the same.
  ASSERT_TRUE(Editor().Move("OC", {500, 0, 0}));
  // One move runs through OC, the columns, Corner, the annex and OnAnnex. Were OnAnnex placed
  // before the annex had moved, it would stay at 8000.
  ExpectAt(corner, 6500, 5000, 0);
  ExpectAt(onAnnex, 8500, 10000, 0);
  ASSERT_TRUE(Editor().Move("OR", {0, 100, 0}));
  ExpectAt(corner, 6500, 5100, 0);
  ExpectAt(onAnnex, 8500, 10100, 0);

  // The annex's origin cannot be a point on the annex itself, nor the columns' a point that
  // follows the columns.
  EXPECT_LT(annex->SetOrigin(VORISpecObject_var(VORFeature_var(&onAnnex))), 0);
  EXPECT_LT(columns_->SetOrigin(VORISpecObject_var(VORFeature_var(&onAnnex))), 0);
  EXPECT_LT(columns_->SetOrigin(VORISpecObject_var(VORFeature_var(&corner))), 0);
  // OnAnnex depends on the annex, Corner, the columns and the rows, so the columns would close a
  // cycle through several features. Nothing in that chain depends on the levels, so they may take
  // it as their origin.
  EXPECT_GE(levels_->SetOrigin(VORISpecObject_var(VORFeature_var(&onAnnex))), 0);
}

TEST_F(GridPointTest, AGridPointIsSavedWithItsReferencesAndPlacedAgainWhenOpened) {
  PointAt("C", {"Col.2 + 350", "Row.3"});
  PointAt("F", {"Col.5", "Row.2"});
  // Leaves Col.0 to Col.4, so F is already broken when it is saved.
  Step([this] { SetFaces(*columns_, "Col", 6000, 5); });
  std::string text, error;
  ASSERT_TRUE(VORDocumentFile::Serialize(Document(), text, error)) << error;
  EXPECT_NE(text.find("\"Col.2 + 350\""), std::string::npos);
  VORDocument_var opened = VORDocumentFile::Parse(text, "grid.json", error);
  ASSERT_TRUE(opened) << error;
  auto* c = dynamic_cast<VORGridPointFeature*>(opened->Find("C").get());
  auto* f = dynamic_cast<VORGridPointFeature*>(opened->Find("F").get());
  ASSERT_TRUE(c && f);
  EXPECT_EQ(c->References(), (std::vector<std::string>{"Col.2 + 350", "Row.3"}));
  ExpectAt(*c, 12350, 15000, 0);
  EXPECT_TRUE(f->IsBroken());
  // Col.5 cannot be found in the opened document, so this position can come only from the saved
  // one.
  ExpectAt(*f, 30000, 10000, 0);
  // Placing the points again while opening must not count as a change to the document.
  EXPECT_TRUE(opened->UndoLog().IsClean());
  // The opened document's points follow as the first one's did.
  VORDocumentEditor editor(*opened);
  ASSERT_TRUE(editor.Move("OC", {0, 0, 10}));
  ExpectAt(*c, 12350, 15000, 10);

  // Too few references, an empty one, and a text where a list belongs. The rest of the feature is
  // the same each time, and the error must name the entry, counting features from 1.
  for (const char* bad : {R"("at": ["Col.1"])", R"("at": ["Col.1", ""])", R"("at": "Col.1")"}) {
    SCOPED_TRACE(bad);
    const std::string file = std::string(R"({"format": "gridset-document", "version": 2, "features": [)") +
                             R"({"kind": "point", "name": "P", "point": [0, 0, 0], )" + bad + "}]}";
    EXPECT_FALSE(VORDocumentFile::Parse(file, "bad.json", error));
    EXPECT_NE(error.find("feature 1 (\"P\").at"), std::string::npos) << error;
  }
}

}  // namespace
