/*
 * Checks how a text such as "Col.2 + 350" is turned into a position along a grid set and a point
 * in the model, and how a point is turned back into the nearest face and offset. Most tests build
 * a VORGridReferences from the fixture's document after all changes to its grid sets, then resolve
 * tables of texts and compare the location or the error. Refusals are checked by column and by a
 * part of the message. Other tests cover labels, duplicate names, overflow, grid sets without an
 * origin, and the instance the document keeps until it changes.
 */
#include "gridtext/VORGridReferences.h"

#include "GridDocument.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Frames along x from the origin, Fr.-3 to Fr.5 every 600 mm, with Fr.4 renamed "Main deck";
// Columns from (100, 0, 0) along y reversed, Col.0 to Col.3 every 1000 mm; "Deck A" from
// (0, 0, 1000) along z, Col.0 and Col.1 at 0 and 500 (its Col.1 shares the name with Columns').
class GridReferencesTest : public GridDocumentTest {
protected:
  // The base SetUp must run first because it creates the document that AddGridSet writes to. The
  // vector of Columns has length 2 on purpose: positions are lengths in millimetres whatever the
  // vector's length, so position 1000 lies at y = -1000, not -2000.
  void SetUp() override {
    GridDocumentTest::SetUp();
    frames_ = AddGridSet("Frames", {0, 0, 0}, {1, 0, 0}, true, Every(600, -3, 5), "Fr");
    ASSERT_GE(frames_->RenameFace(FaceNamed(*frames_, "Fr.4"), "Main deck"), 0);
    AddGridSet("Columns", {100, 0, 0}, {0, 2, 0}, false, Every(1000, 0, 3), "Col");
    AddGridSet("Deck A", {0, 0, 1000}, {0, 0, 1}, true, {0, 500}, "Col");
  }
  // Kept for the tests that rename a face of Frames or take away its origin.
  VORGridSetFeature_var frames_;
};

// A text and what it must resolve to. The position is signed and runs along the grid set's
// direction from its origin, while the point is in model coordinates; the face is the name shown
// for it, which is the label where one is set.
struct Resolved {
  std::string text;
  std::string gridSet;
  std::string face;
  double position;
  VORMathPoint point;
};

TEST_F(GridReferencesTest, ResolvesReferencesToPositionsAndPoints) {
  // The offset is converted to millimetres and added to the face's position. "Col.3 - 1in" is 3000
  // - 25.4 = 2974.6, and as Columns runs along y reversed from x = 100, its point is (100,
  // -2974.6, 0). "Fr.-3-200" is -1800 - 200 = -2000.
  const Resolved cases[] = {
      {"Col.2 + 350", "Columns", "Col.2", 2350, {100, -2350, 0}},
      {"Col.2+350", "Columns", "Col.2", 2350, {100, -2350, 0}},
      {"Col.2 +350mm", "Columns", "Col.2", 2350, {100, -2350, 0}},
      {"Col.2 + 0.35 m", "Columns", "Col.2", 2350, {100, -2350, 0}},
      {"Col.3 - 1in", "Columns", "Col.3", 2974.6, {100, -2974.6, 0}},
      {"Col.3-.5ft", "Columns", "Col.3", 2847.6, {100, -2847.6, 0}},
      // The face is the longest leading part that names one: minus signs belong to it first.
      {"Fr.-3-200", "Frames", "Fr.-3", -2000, {-2000, 0, 0}},
      {"Fr.-3", "Frames", "Fr.-3", -1800, {-1800, 0, 0}},
      {"Fr.-3 -  0", "Frames", "Fr.-3", -1800, {-1800, 0, 0}},
      {"  Fr.0\t", "Frames", "Fr.0", 0, {0, 0, 0}},
      {"Fr.5-1e3", "Frames", "Fr.5", 2000, {2000, 0, 0}},
      // Names with blanks, quoted or not; qualified names, quoted where they hold blanks.
      {"Main deck + 10", "Frames", "Main deck", 2410, {2410, 0, 0}},
      {"\"Main deck\"+10", "Frames", "Main deck", 2410, {2410, 0, 0}},
      {"Columns:Col.1", "Columns", "Col.1", 1000, {100, -1000, 0}},
      {"Columns : Col.1 - 5", "Columns", "Col.1", 995, {100, -995, 0}},
      {"\"Deck A\":Col.1 - 5", "Deck A", "Col.1", 495, {0, 0, 1495}},
      {"\"Deck A\" : \"Col.1\"", "Deck A", "Col.1", 500, {0, 0, 1500}},
  };
  VORGridReferences references(*document_);
  for (const Resolved& c : cases) {
    VORGridLocation location;
    VORGridTextError error;
    ASSERT_TRUE(references.Resolve(c.text, location, error)) << c.text << ": " << error.Describe();
    EXPECT_EQ(location.gridSet, c.gridSet) << c.text;
    EXPECT_EQ(location.face, c.face) << c.text;
    EXPECT_NEAR(location.position, c.position, 1e-9) << c.text;
    // Ties the three numbers together: the position is the face's position plus the signed offset.
    EXPECT_NEAR(location.position - location.offset, location.facePosition, 1e-9) << c.text;
    ASSERT_TRUE(location.placed) << c.text;
    EXPECT_NEAR(location.point.x, c.point.x, 1e-9) << c.text;
    EXPECT_NEAR(location.point.y, c.point.y, 1e-9) << c.text;
    EXPECT_NEAR(location.point.z, c.point.z, 1e-9) << c.text;
  }
}

// The normal has unit length and includes the reversal: (0, 2, 0) with orientation off gives (0,
// -1, 0).
TEST_F(GridReferencesTest, ThePlaneOfAReferenceFollowsTheOrientation) {
  VORGridReferences references(*document_);
  VORGridLocation location;
  VORGridTextError error;
  ASSERT_TRUE(references.Resolve("Columns:Col.1", location, error)) << error.Describe();
  EXPECT_DOUBLE_EQ(location.normal.x, 0.0);
  EXPECT_DOUBLE_EQ(location.normal.y, -1.0);
  EXPECT_DOUBLE_EQ(location.normal.z, 0.0);
}

// The column counts from 1 and points at the part that is wrong, or one past the end when
// something is missing: "Col.2 +" has 7 characters and reports 8. The last field need only occur
// somewhere in the message.
struct Refused {
  std::string text;
  std::size_t column;
  std::string says;
};

TEST_F(GridReferencesTest, RefusalsNameWhatIsWrongAndWhere) {
  // The column depends on how far the text could be understood. "Columns:Fr.1" reports 9, the
  // start of the face, because the grid set was found; "Nope:Col.2" reports 1, because nothing
  // was. An ambiguous name is reported at its start, even when an offset follows.
  const Refused cases[] = {
      {"", 1, "empty reference"},
      {"   ", 4, "empty reference"},
      {"Col.9", 1, "unknown face \"Col.9\""},
      // Fr.4 was renamed; texts that spell a number no face is named with.
      {"Fr.4", 1, "unknown face \"Fr.4\""},
      {"Fr.-0", 1, "unknown face \"Fr.-0\""},
      {"Fr.-4", 1, "unknown face \"Fr.-4\""},
      {"Fr.99999999999999999999999", 1, "unknown face"},
      {"Col.9 + 5", 1, "unknown face \"Col.9\""},
      {"Col.1", 1, "ambiguous face \"Col.1\": grid sets Columns, Deck A have it"},
      {"Col.1 + 5", 1, "write GRIDSET:Col.1"},
      {"Col.2 + 3x", 10, "unknown unit \"x\""},
      {"Col.2 + 3 km", 11, "unknown unit \"km\""},
      {"Col.2 350", 7, "unexpected \"350\" after the face Col.2"},
      {"Col.2 +", 8, "a number is expected after \"+\""},
      {"Col.2 - m", 9, "a number is expected after \"-\""},
      {"Col.2 + 350 mm extra", 16, "unexpected \"extra\" after the offset"},
      {"Col.2 + 1e999", 9, "out of range"},
      {"Nope:Col.2", 1, "unknown face or grid set \"Nope:Col.2\""},
      {"Columns:Fr.1", 9, "grid set Columns has no face \"Fr.1\""},
      {"\"Deck A:Col.1", 1, "not closed"},
      {"\"Nope\":Col.1", 1, "unknown grid set \"Nope\""},
      {"Frames:\"Fr.9\"", 8, "grid set Frames has no face \"Fr.9\""},
      {"Frames: ", 9, "a face of grid set Frames is expected"},
  };
  VORGridReferences references(*document_);
  for (const Refused& c : cases) {
    VORGridLocation location;
    VORGridTextError error;
    ASSERT_FALSE(references.Resolve(c.text, location, error)) << c.text;
    EXPECT_EQ(error.column, c.column) << c.text << ": " << error.message;
    EXPECT_NE(error.message.find(c.says), std::string::npos) << c.text << ": " << error.message;
  }
}

// Finite numbers that sum to no length: the position or a coordinate of the point overflows.
TEST_F(GridReferencesTest, AReferenceBeyondTheLargestLengthIsRefused) {
  // The largest double is about 1.797e308. In Far the position itself overflows: 1.7e308 + 1e308.
  // In Out the position 1e308 is still finite, but adding it to the origin's x of 1.7e308 is not.
  AddGridSet("Far", {0, 0, 0}, {1, 1, 0}, true, {0, 1.7e308}, "Far");
  AddGridSet("Out", {1.7e308, 0, 0}, {1, 0, 0}, true, {0, 1e308}, "Out");
  VORGridReferences references(*document_);
  for (const char* text : {"Far.1+1e308", "Far.1 + 1e307 cm", "Out.1", "Out.0 + 1e308"}) {
    VORGridLocation location;
    // A marker that shows a refused text leaves the caller's location as it was.
    location.gridSet = "untouched";
    VORGridTextError error;
    EXPECT_FALSE(references.Resolve(text, location, error)) << text << " gave " << location.position;
    EXPECT_NE(error.message.find("beyond the largest length"), std::string::npos) << text << ": " << error.message;
    EXPECT_EQ(location.gridSet, "untouched") << text;
  }
  VORGridLocation location;
  VORGridTextError error;
  // The same sizes with the opposite sign stay finite, 1.7e308 - 1e308 = 0.7e308, so large numbers
  // alone are no reason to refuse.
  EXPECT_TRUE(references.Resolve("Far.1 - 1e308", location, error)) << error.Describe();
  EXPECT_TRUE(references.Resolve("Out.0 - 1e308", location, error)) << error.Describe();
}

TEST_F(GridReferencesTest, ANameTwoFacesOfOneGridSetBearIsAmbiguousEvenQualified) {
  // Renaming accepts a name that another face already has. Naming the grid set cannot settle which
  // of the two is meant, but the other faces, such as Fr.3, must still resolve.
  ASSERT_GE(frames_->RenameFace(FaceNamed(*frames_, "Fr.1"), "Fr.2"), 0);
  VORGridReferences references(*document_);
  VORGridLocation location;
  VORGridTextError error;
  EXPECT_FALSE(references.Resolve("Frames:Fr.2", location, error));
  EXPECT_NE(error.message.find("2 faces of Frames"), std::string::npos) << error.message;
  EXPECT_TRUE(references.Resolve("Fr.3", location, error)) << error.Describe();
}

// Prefixes that hold what a face's number is written with: dots, minus signs, digits.
TEST_F(GridReferencesTest, PrefixesThatLookLikeNumbersStillNameTheirFaces) {
  AddGridSet("Odd", {0, 0, 0}, {1, 0, 0}, true, Every(10, -2, 2), "P.-");
  AddGridSet("Odder", {0, 0, 0}, {1, 0, 0}, true, Every(10, -1, 1), "B2.");
  // A face name is the prefix, a dot and the number, so prefix "P.-" gives "P.-.2" and prefix
  // "B2." gives "B2..1". In "P.-.0-1" the name ends at the 0 and the rest is an offset of -1.
  const Resolved cases[] = {
      {"P.-.2", "Odd", "P.-.2", 20, {20, 0, 0}},   {"P.-.-2", "Odd", "P.-.-2", -20, {-20, 0, 0}},
      {"P.-.0-1", "Odd", "P.-.0", -1, {-1, 0, 0}}, {"B2..1", "Odder", "B2..1", 10, {10, 0, 0}},
      {"B2..-1", "Odder", "B2..-1", -10, {-10, 0, 0}},
  };
  VORGridReferences references(*document_);
  for (const Resolved& c : cases) {
    VORGridLocation location;
    VORGridTextError error;
    ASSERT_TRUE(references.Resolve(c.text, location, error)) << c.text << ": " << error.Describe();
    EXPECT_EQ(location.gridSet, c.gridSet) << c.text;
    EXPECT_EQ(location.face, c.face) << c.text;
    EXPECT_NEAR(location.position, c.position, 1e-9) << c.text;
  }
  VORGridLocation location;
  VORGridTextError error;
  // Near misses: numbers outside the range of faces ("P.-.3", "B2..-2") and names that lack part
  // of the prefix or the dot after it ("P.2", "P.-2", "B2.1").
  for (const char* unknown : {"P.-.3", "P.2", "P.-2", "B2.1", "B2..-2"})
    EXPECT_FALSE(references.Resolve(unknown, location, error)) << unknown;
}

// Every front end asks the document: one set of references until the document changes, then
// one that sees the change (a face renamed, undone, a grid set added or losing its origin).
TEST_F(GridReferencesTest, TheDocumentKeepsItsReferencesUntilItChanges) {
  // Asks the document for its references on each call, so it sees the state at that moment. It
  // also demands a placed location, which makes the loss of an origin count as a failure.
  auto resolves = [this](const std::string& text) {
    VORGridLocation location;
    VORGridTextError error;
    return VORGridReferences::Of(*document_)->Resolve(text, location, error) && location.placed;
  };
  // Holding this pointer keeps the first instance alive, so a later one cannot get the same
  // address and make the comparison after the rename meaningless.
  const std::shared_ptr<const VORGridReferences> first = VORGridReferences::Of(*document_);
  ASSERT_TRUE(resolves("Fr.2"));
  EXPECT_EQ(VORGridReferences::Of(*document_), first);
  // Taken before the rename, so that going back to this position undoes the rename and nothing
  // earlier.
  const std::size_t before = document_->UndoLog().Position();
  ASSERT_GE(frames_->RenameFace(FaceNamed(*frames_, "Fr.2"), "Aft"), 0);
  EXPECT_NE(VORGridReferences::Of(*document_), first);
  EXPECT_TRUE(resolves("Aft"));
  EXPECT_FALSE(resolves("Fr.2"));
  document_->UndoLog().UndoTo(before);
  EXPECT_TRUE(resolves("Fr.2"));
  EXPECT_FALSE(resolves("Aft"));
  AddGridSet("Decks", {0, 0, 0}, {0, 0, 1}, true, {0, 3000}, "Dk");
  EXPECT_TRUE(resolves("Dk.1"));
  ASSERT_GE(frames_->SetOrigin(VORISpecObject_var()), 0);
  // The text still has a position without an origin; it is the placed flag that turns this false.
  EXPECT_FALSE(resolves("Fr.2"));
}

// Labels are names like the command's: the longest leading text that names a face wins, "3" and
// "-1" included, and a label two grid sets share needs its grid set.
TEST_F(GridReferencesTest, LabelsAndCommandNamesBothLeadToTheirFaces) {
  VORDocumentEditor editor(*document_);
  VORGridLabelStyle given;
  given.kind = VORGridLabelKind::Given;
  // Labels go to the faces in order of position: Col.0 is A, Col.1 is C, Col.2 is C-1 and Col.3 is
  // D. C and C-1 are chosen so that one label begins with the other.
  given.names = {"A", "C", "C-1", "D"};
  ASSERT_EQ(editor.SetLabels("Columns", given).Reason(), "");
  VORGridLabelStyle numbers;
  numbers.kind = VORGridLabelKind::Numbers;
  numbers.start = -4;
  ASSERT_EQ(editor.SetLabels("Frames", numbers).Reason(), "");  // Fr.-3 … Fr.5 are -4 … 4
  VORGridLabelStyle letters;
  letters.kind = VORGridLabelKind::Letters;
  ASSERT_EQ(editor.SetLabels("Deck A", letters).Reason(), "");  // A, B: A is Columns' too
  // "C-1-500" takes the longest label, C-1 at 2000, and gives 1500, while the blanks in "C - 500"
  // end the label at C and give 1000 - 500 = 500. "-1" is the label of Fr.0, not an offset.
  // Command names still work, but the face comes back under its label: "Col.2+10" reports C-1.
  const Resolved cases[] = {
      {"C", "Columns", "C", 1000, {100, -1000, 0}},
      {"C-1", "Columns", "C-1", 2000, {100, -2000, 0}},
      {"C-1-500", "Columns", "C-1", 1500, {100, -1500, 0}},
      {"C - 500", "Columns", "C", 500, {100, -500, 0}},
      {"Col.2+10", "Columns", "C-1", 2010, {100, -2010, 0}},
      {"-1", "Frames", "-1", 0, {0, 0, 0}},
      {"-1-1", "Frames", "-1", -1, {-1, 0, 0}},
      {"3 + 1m", "Frames", "3", 3400, {3400, 0, 0}},
      {"Fr.-3", "Frames", "-4", -1800, {-1800, 0, 0}},
      {"Columns:A", "Columns", "A", 0, {100, 0, 0}},
      {"\"Deck A\":A+1", "Deck A", "A", 1, {0, 0, 1001}},
  };
  VORGridReferences references(*document_);
  for (const Resolved& c : cases) {
    VORGridLocation location;
    VORGridTextError error;
    ASSERT_TRUE(references.Resolve(c.text, location, error)) << c.text << ": " << error.Describe();
    EXPECT_EQ(location.gridSet, c.gridSet) << c.text;
    EXPECT_EQ(location.face, c.face) << c.text;
    EXPECT_NEAR(location.position, c.position, 1e-9) << c.text;
    EXPECT_NEAR(location.point.x, c.point.x, 1e-9) << c.text;
    EXPECT_NEAR(location.point.y, c.point.y, 1e-9) << c.text;
    EXPECT_NEAR(location.point.z, c.point.z, 1e-9) << c.text;
  }
  VORGridLocation location;
  VORGridTextError error;
  EXPECT_FALSE(references.Resolve("A", location, error));
  EXPECT_NE(error.message.find("grid sets Columns, Deck A have it"), std::string::npos) << error.message;
  // Grid set 0 is Frames. The face nearest to 1300 is Fr.2 at 1200, the sixth face, so counting
  // from -4 its label is 1.
  EXPECT_EQ(references.NearestAt(0, 1300).face, "1");
}

TEST(GridReferencesNearest, TiesGoToTheLowerPosition) {
  const std::vector<double> positions{-20, -10, 0, 10, 20};
  struct Case {
    double at;
    std::size_t face;
  };
  // -15 lies halfway between -20 and -10 and goes to index 0; -14.9 is already nearer to -10.
  // Values beyond either end go to the end face, however far away they are.
  const Case cases[] = {{-1e9, 0}, {-20, 0}, {-15, 0}, {-14.9, 1}, {-5, 1},  {-4.9, 2}, {0, 2},
                        {4.9, 2},  {5, 2},   {5.1, 3}, {15, 3},    {15.1, 4}, {1e9, 4}};
  for (const Case& c : cases) EXPECT_EQ(VORGridReferences::NearestFace(positions, c.at), c.face) << c.at;
  // No faces means no result, which differs from index 0; a single face is the nearest to
  // everything.
  EXPECT_EQ(VORGridReferences::NearestFace({}, 3.0), std::nullopt);
  EXPECT_EQ(VORGridReferences::NearestFace({7.0}, -3.0), 0u);
}

TEST_F(GridReferencesTest, WhereGivesEveryGridSetsNearestFaceAndOffset) {
  // A grid set without faces still gets an entry in the result, marked by hasFaces, so it is not
  // dropped from the list.
  AddGridSet("Empty", {0, 0, 0}, {1, 0, 0}, true, {}, "E");
  VORGridReferences references(*document_);
  // The point is measured along each grid set's own direction from its own origin. For Columns, y
  // = -2350 against the direction (0, -1, 0) gives 2350, which is Col.2 at 2000 plus 350. For Deck
  // A, z = 0 lies 1000 below the origin, so the offset from Col.0 is -1000 and is not cut off at
  // the first face.
  const std::vector<VORGridNearest> where = references.Where({100, -2350, 0});
  ASSERT_EQ(where.size(), 4u);
  EXPECT_EQ(where[0].gridSet, "Frames");
  EXPECT_EQ(where[0].face, "Fr.0");
  EXPECT_DOUBLE_EQ(where[0].offset, 100.0);
  EXPECT_EQ(where[1].gridSet, "Columns");
  EXPECT_EQ(where[1].face, "Col.2");
  EXPECT_DOUBLE_EQ(where[1].offset, 350.0);
  EXPECT_DOUBLE_EQ(where[1].position, 2350.0);
  EXPECT_EQ(where[2].gridSet, "Deck A");
  EXPECT_EQ(where[2].face, "Col.0");
  EXPECT_DOUBLE_EQ(where[2].offset, -1000.0);
  EXPECT_EQ(where[3].gridSet, "Empty");
  EXPECT_FALSE(where[3].hasFaces);
  // Halfway between Fr.1 and Fr.2: the lower one.
  const VORGridNearest half = references.NearestAt(0, 900.0);
  EXPECT_EQ(half.face, "Fr.1");
  EXPECT_DOUBLE_EQ(half.offset, 300.0);
}

// Every face and offset short of half a spacing comes back from the point it leads to.
TEST_F(GridReferencesTest, WhereReadsBackWhatAReferenceLocates) {
  VORGridReferences references(*document_);
  const std::size_t columns = *references.FindGridSet("Columns");
  for (int k = 0; k <= 3; ++k)
    for (double offset : {-499.0, -12.5, 0.0, 0.25, 499.0}) {
      // The sign is written as the operator and the size without it. The grid set is named because
      // Deck A also has a Col.0 and a Col.1. For k = 2 and -12.5 the text is "Columns:Col.2 -
      // 12.500000", which lies at 1987.5 and must read back as Col.2 with -12.5.
      const std::string text = "Columns:Col." + std::to_string(k) + (offset < 0 ? " - " : " + ") +
                               std::to_string(std::fabs(offset));
      VORGridLocation location;
      VORGridTextError error;
      ASSERT_TRUE(references.Resolve(text, location, error)) << text << ": " << error.Describe();
      const VORGridNearest nearest = references.NearestTo(columns, location.point);
      EXPECT_EQ(nearest.face, "Col." + std::to_string(k)) << text;
      EXPECT_NEAR(nearest.offset, offset, 1e-9) << text;
    }
}

TEST_F(GridReferencesTest, AGridSetWithoutOriginResolvesToAPositionOnly) {
  VORGridSetFeature_var frames = frames_;
  // Passing a null handle takes the origin away and is accepted. The faces keep their positions,
  // so "Fr.2+5" is still 1200 + 5 = 1205, but there is no point to give.
  ASSERT_GE(frames->SetOrigin(VORISpecObject_var()), 0);
  VORGridReferences references(*document_);
  VORGridLocation location;
  VORGridTextError error;
  ASSERT_TRUE(references.Resolve("Fr.2+5", location, error)) << error.Describe();
  EXPECT_FALSE(location.placed);
  EXPECT_DOUBLE_EQ(location.position, 1205.0);
  const std::vector<VORGridNearest> where = references.Where({0, 0, 0});
  // The grid set keeps its place in the list and reports that it has faces; a caller must check
  // placed as well before relying on the nearest face.
  EXPECT_TRUE(where[0].hasFaces);
  EXPECT_FALSE(where[0].placed);
}

}  // namespace
