/*
 * Exercises the document model through its editor, the factory and the services for the current
 * document: naming, links between features, undo, observers and refusals. Several tests take a
 * text snapshot, make changes, then roll back or provoke refusals and compare the snapshots. For a
 * rollback the position of the undo log has to be read before the first change, since UndoTo
 * returns to that mark. Changes made through the editor are undo steps of their own, while those
 * made directly on features are grouped by CommitStep or taken back by position.
 */
#include "FeatureTestSupport.h"

#include "VORGuiUtilitiesServices.h"
#include "VORIAlias.h"
#include "VORIZELPoint.h"

#include <map>
#include <utility>

namespace {
using DocumentModelTest = DocumentTest;

// Everything a user could see of a document: names and kinds in tree order, the grid sets'
// links, orientation and faces.
std::string Snapshot(const VORDocument& document) {
  std::string text;
  for (const VORFeature_var& feature : document.Features()) {
    text += std::string(VORFeatureKindWord(feature->Kind())) + " " + feature->GetName().str();
    // The conversion gives null for a feature of another kind, so only grid sets add their links
    // and faces to the line.
    if (VORGridSetFeature_var gridSet = feature) {
      VORISpecObject_var origin;
      gridSet->GetOrigin(origin);
      // A missing link is written as "-", so a link that is dropped or restored changes the text.
      text += " origin=" + (origin ? origin->GetName().str() : std::string("-"));
      VORIZELDirection_var direction;
      gridSet->GetDirection(direction);
      VORISpecObject_var element = direction->GetElement();
      text += " element=" + (element ? element->GetName().str() : std::string("-"));
      text += gridSet->Orientation() ? " +" : " -";
      VORListValVORISpecObject_var faces;
      VORRawColldouble positions;
      gridSet->GetFaces(faces, positions);
      // Both collections count from 1. to_string writes six decimals, so 5 appears as 5.000000 and
      // differences smaller than that do not show.
      for (int i = 1; i <= faces.Size(); ++i) text += " " + faces[i]->GetName().str() + ":" + std::to_string(positions[i]);
    }
    text += "\n";
  }
  return text;
}

TEST_F(DocumentModelTest, GeneratedNamesAreUniqueAndFollowTheHighestNumber) {
  VORDocumentEditor editor = Editor();
  EXPECT_EQ(editor.CreatePoint("", {0, 0, 0}).Value()->GetName().str(), "Point.1");
  EXPECT_EQ(editor.CreatePoint("Point.7", {0, 0, 0}).Value()->GetName().str(), "Point.7");
  // The next number follows the highest in use and gaps stay open: with Point.1 and Point.7
  // present it is 8, not 2. Each kind counts separately, as the axis system and the plane show.
  EXPECT_EQ(editor.CreatePoint("", {0, 0, 0}).Value()->GetName().str(), "Point.8");
  EXPECT_EQ(editor.CreateAxisSystem("", {0, 0, 0}).Value()->GetName().str(), "Axis System.1");
  EXPECT_EQ(editor.CreatePlane("", {0, 0, 0}, {0, 0, 1}, VORPlaneOriginPoint::Own).Value()->GetName().str(),
            "Plane.1");

  VORGridSetFeature_var gridSet = MakeGridSet();
  EXPECT_EQ(gridSet->GetName().str(), "Grid Set.1");
  // The direction gets its name along with its grid set and takes part in the same check for
  // duplicates, though it was not inserted separately.
  EXPECT_EQ(VORFeature_var(gridSet->Direction())->GetName().str(), "Direction.1");
  EXPECT_EQ(MakeGridSet()->GetName().str(), "Grid Set.2");

  VORResult<VORFeature_var> taken = editor.CreatePoint("Point.1", {1, 1, 1});
  EXPECT_FALSE(taken);
  EXPECT_NE(taken.Reason().find("\"Point.1\""), std::string::npos);
  // The direction's name is taken too.
  EXPECT_FALSE(editor.CreateLine("Direction.1", {0, 0, 0}, {1, 0, 0}));
  // Names are unique across kinds: a point cannot take the name of a grid set. An empty reason
  // means that the rename succeeded.
  EXPECT_NE(editor.Rename("Point.1", "Grid Set.1").Reason(), "");
  EXPECT_EQ(editor.Rename("Point.1", "Start").Reason(), "");
  EXPECT_TRUE(editor.Find("Start"));
  EXPECT_FALSE(editor.Find("Point.1"));
}

TEST_F(DocumentModelTest, ARolledBackCommandLeavesTheDocumentExactlyAsItWas) {
  VORDocumentEditor editor = Editor();
  (void)editor.CreatePoint("", {0, 0, 0});
  (void)editor.CreateLine("", {0, 0, 0}, {1, 0, 0});
  (void)editor.CreatePlane("", {0, 0, 0}, {0, 0, 1}, VORPlaneOriginPoint::None);
  const std::string before = Snapshot(Document());
  VORUndoLog& log = Document().UndoLog();
  // This mark comes after the three features above, so the rollback must keep them and remove only
  // what follows.
  const std::size_t start = log.Position();

  // What a creation does: a direction and a grid set, a default origin point, the picks, the
  // faces with their names, a reverse, and a rename in the tree.
  VORIZELFactory_var factory = VORGuiUtilitiesServices::GetCurrentZELFactory();
  // The null object leaves the direction without an element until SetElement gives it one below.
  VORIZELDirection_var direction = factory->CreateDirection(VORISpecObject_var());
  VORIZELGridSet_var gridSet = factory->CreateGridSet(VORISpecObject_var(), direction, 1);
  ASSERT_EQ(VORGuiUtilitiesServices::InsertInCurrentContext(VORISpecObject_var(gridSet)), VOR_S_OK);
  VORISpecObject_var origin = factory->CreatePoint(0, 0, 0);
  ASSERT_EQ(VORGuiUtilitiesServices::InsertInCurrentContext(origin), VOR_S_OK);
  EXPECT_EQ(origin->GetName().str(), "Point.2");
  direction->SetElement(VORISpecObject_var(editor.Find("Plane.1")));
  gridSet->SetOrigin(origin);
  gridSet->SetValuesAndNames(Positions({-10, 0, 10}), Prefixes({"G", "G", "G"}));
  VORListValVORISpecObject_var faces;
  VORRawColldouble positions;
  gridSet->GetFaces(faces, positions);
  VORIAlias_var(faces[1])->SetAlias("Low");
  gridSet->SetOrientation(0);
  editor.Find("Line.1")->SetName("Axis");
  // Without this check the comparison after the rollback would also pass if none of the calls had
  // changed anything.
  ASSERT_NE(Snapshot(Document()), before);

  // No CommitStep has closed these changes, so they are taken back by log position and not with
  // Undo.
  log.UndoTo(start);
  log.Truncate();
  EXPECT_EQ(Snapshot(Document()), before);
  EXPECT_EQ(Document().Features().size(), 3u);
  // The variables still hold both objects, so they live on; a null part shows that they no longer
  // belong to the document.
  EXPECT_FALSE(VORISpecObject_var(gridSet)->GetPart());
  EXPECT_FALSE(origin->GetPart());
  // The names the command used are free again.
  EXPECT_EQ(Document().NextName(VORFeatureKind::Point), "Point.2");
  // Numbers come from the features present, not from a running counter. Point.1 remains, so the
  // next point is 2 again; no grid set remains, so that kind starts at 1.
  EXPECT_EQ(Document().NextName(VORFeatureKind::GridSet), "Grid Set.1");
}

TEST_F(DocumentModelTest, AFeaturesUsersAreTheGridSetsThatTakeItAsOriginOrDirection) {
  VORDocumentEditor editor = Editor();
  (void)editor.CreatePoint("Corner", {0, 0, 0});
  (void)editor.CreatePoint("Alone", {1, 0, 0});
  (void)editor.CreateLine("Axis", {0, 0, 0}, {1, 0, 0});
  VORIZELFactory_var factory = VORGuiUtilitiesServices::GetCurrentZELFactory();
  for (const char* name : {"Columns", "Rows"}) {
    // Each grid set gets a direction of its own, and both directions refer to the same line. That
    // makes "Axis" a feature with two users.
    VORIZELDirection_var direction = factory->CreateDirection(VORISpecObject_var());
    VORIZELGridSet_var gridSet = factory->CreateGridSet(VORISpecObject_var(), direction, 1);
    ASSERT_EQ(VORGuiUtilitiesServices::InsertInCurrentContext(VORISpecObject_var(gridSet)), VOR_S_OK);
    VORISpecObject_var(gridSet)->SetName(name);
    direction->SetElement(VORISpecObject_var(editor.Find("Axis")));
    // Only one of the two sets gets the origin, so "Corner" must report a single user.
    if (std::string(name) == "Columns") gridSet->SetOrigin(VORISpecObject_var(editor.Find("Corner")));
  }
  using Names = std::vector<std::string>;
  EXPECT_EQ(Document().UsersOf("Corner"), Names{"Columns"}) << "the origin, taken by the grid set itself";
  // The answer names the grid sets and not their directions, in the order in which they were
  // inserted.
  EXPECT_EQ(Document().UsersOf("Axis"), (Names{"Columns", "Rows"})) << "through the direction each owns";
  EXPECT_EQ(Document().UsersOf("Alone"), Names{});
  EXPECT_EQ(Document().UsersOf("Columns"), Names{});
  // An unknown name gives an empty list, the same answer as for a feature without users.
  EXPECT_EQ(Document().UsersOf("nothing"), Names{});
}

TEST_F(DocumentModelTest, UndoAndRedoOfOneStepReplayEveryChange) {
  VORUndoLog& log = Document().UndoLog();
  const std::string empty = Snapshot(Document());
  std::size_t start = log.Position();
  VORGridSetFeature_var gridSet = MakeGridSet();
  gridSet->SetValuesAndNames(Positions({0, 5}), Prefixes({"G", "G"}));
  gridSet->SetOrientation(0);
  // Inserting the grid set, filling in its faces and flipping it become one labelled step, so a
  // single Undo removes the set and a single Redo brings back faces and orientation as well.
  log.CommitStep(start, "Grid Set");
  const std::string after = Snapshot(Document());

  ASSERT_TRUE(log.Undo());
  // The point and line made by MakeGridSet were their own steps; the grid set is gone.
  EXPECT_EQ(Document().FeaturesOfKind(VORFeatureKind::GridSet).size(), 0u);
  ASSERT_TRUE(log.Redo());
  EXPECT_EQ(Snapshot(Document()), after);
  EXPECT_NE(after, empty);
}

TEST_F(DocumentModelTest, RemovingAFeatureDropsTheLinksToItUntilUndone) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  VORUndoLog& log = Document().UndoLog();
  // Taken after MakeGridSet, so that UndoTo reverts the two removals and leaves the grid set in
  // place.
  std::size_t start = log.Position();
  const std::string before = Snapshot(Document());

  // "O" is the grid set's origin and "Z" the element of its direction. One goes through the
  // services and the other through the editor, as both routes have to clear the links.
  ASSERT_EQ(VORGuiUtilitiesServices::Remove(VORISpecObject_var(Editor().Find("O"))), VOR_S_OK);
  ASSERT_EQ(Editor().Remove("Z").Reason(), "");
  VORISpecObject_var origin;
  gridSet->GetOrigin(origin);
  EXPECT_FALSE(origin);
  EXPECT_FALSE(gridSet->Direction()->IsDefined());
  EXPECT_FALSE(Editor().Find("O"));

  log.UndoTo(start);
  // The snapshot holds the origin and element names, so equality proves that the links came back
  // along with the features.
  EXPECT_EQ(Snapshot(Document()), before);
  EXPECT_TRUE(gridSet->Direction()->IsDefined());

  // A grid set's own direction cannot be removed on its own.
  EXPECT_NE(Editor().Remove("Direction.1").Reason(), "");
  EXPECT_EQ(VORGuiUtilitiesServices::Remove(VORISpecObject_var(gridSet->Direction())), VOR_E_INVALIDARG);
}

TEST_F(DocumentModelTest, ObserversHearEachRealChangeOnce) {
  std::map<VORDocumentEvent, int> heard;
  // The callback keeps a reference to the local map, while the document belongs to the fixture and
  // outlives this test body. Unobserve therefore has to come before the map goes out of scope.
  int identifier = Document().Observe([&heard](VORDocumentEvent event, VORFeature&) { ++heard[event]; });
  VORGridSetFeature_var gridSet = MakeGridSet();  // a point, a line, a grid set
  // The grid set's direction is not announced separately, otherwise this would be 4.
  EXPECT_EQ(heard[VORDocumentEvent::Added], 3);

  heard.clear();
  gridSet->SetOrientation(1);  // unchanged
  gridSet->SetName(gridSet->GetName());
  // empty() works here because nothing has indexed the map since clear(); even reading heard[...]
  // would add an entry with 0.
  EXPECT_TRUE(heard.empty());
  gridSet->SetOrientation(0);
  EXPECT_EQ(heard[VORDocumentEvent::Changed], 1);
  gridSet->SetName("Grid");
  EXPECT_EQ(heard[VORDocumentEvent::Renamed], 1);
  // One position back is exactly the rename, the last entry in the log. Undoing it is heard as a
  // rename too, which brings the count to 2.
  Document().UndoLog().UndoTo(Document().UndoLog().Position() - 1);
  EXPECT_EQ(heard[VORDocumentEvent::Renamed], 2);
  EXPECT_EQ(gridSet->GetName().str(), "Grid Set.1");

  heard.clear();
  (void)Editor().Remove("O").Reason();
  EXPECT_EQ(heard[VORDocumentEvent::Removed], 1);
  EXPECT_EQ(heard[VORDocumentEvent::Changed], 1);  // the grid set lost its origin
  Document().Unobserve(identifier);
  (void)Editor().CreatePoint("", {0, 0, 0});
  EXPECT_EQ(heard[VORDocumentEvent::Added], 0);
}

TEST_F(DocumentModelTest, EditorRefusalsSayWhatIsWrongAndChangeNothing) {
  MakeGridSet();  // O, Z, Grid Set.1 with Direction.1
  const std::string before = Snapshot(Document());
  // The snapshot alone would miss a change that was made and then reversed; the log size shows
  // that nothing was recorded at all.
  const std::size_t logSize = Document().UndoLog().Size();
  VORDocumentEditor editor = Editor();
  struct Case {
    const char* what;
    std::string error;
    const char* expected;
  } cases[] = {
      {"rename a missing feature", editor.Rename("Nothing", "X").Reason(), "\"Nothing\""},
      {"rename to an empty name", editor.Rename("O", "").Reason(), "empty"},
      {"rename to a taken name", editor.Rename("O", "Z").Reason(), "\"Z\" already exists"},
      {"rename to a direction's name", editor.Rename("O", "Direction.1").Reason(), "already exists"},
      {"remove a missing feature", editor.Remove("Nothing").Reason(), "\"Nothing\""},
      {"remove a grid set's direction", editor.Remove("Direction.1").Reason(), "belongs to \"Grid Set.1\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NE(c.error.find(c.expected), std::string::npos) << c.error;
  }
  EXPECT_EQ(Snapshot(Document()), before);
  EXPECT_EQ(Document().UndoLog().Size(), logSize);
  // Renaming to the same name is no change and no error.
  EXPECT_EQ(editor.Rename("O", "O").Reason(), "");
  EXPECT_EQ(Document().UndoLog().Size(), logSize);
}

TEST_F(DocumentModelTest, EachEditorChangeIsOneStepOfTheUsersUndo) {
  VORDocumentEditor editor = Editor();
  (void)editor.CreatePoint("P", {0, 0, 0});
  (void)editor.Rename("P", "Q").Reason();
  (void)editor.Remove("Q").Reason();
  VORUndoLog& log = Document().UndoLog();
  // The label is that of the latest step, and the undos below run backwards: the deletion, then
  // the rename, then the creation.
  EXPECT_EQ(log.UndoLabel(), "Delete Q");
  ASSERT_TRUE(log.Undo());
  EXPECT_TRUE(editor.Find("Q"));
  ASSERT_TRUE(log.Undo());
  EXPECT_TRUE(editor.Find("P"));
  ASSERT_TRUE(log.Undo());
  EXPECT_TRUE(Document().Features().empty());
  EXPECT_FALSE(log.CanUndo());
  ASSERT_TRUE(log.Redo());
  // One Redo replays only the creation, so the point is back under its first name "P".
  EXPECT_TRUE(editor.Find("P"));
}

TEST_F(DocumentModelTest, InsertionIsRefusedForEmptyOrAlreadyInsertedFeatures) {
  VORFeature_var point = Editor().CreatePoint("P", {0, 0, 0}).Value();
  EXPECT_EQ(Document().Insert(VORISpecObject_var(point)), VOR_E_INVALIDARG);
  EXPECT_EQ(Document().Insert(VORISpecObject_var()), VOR_E_INVALIDARG);
  VORDocument_var other = VORNew<VORDocument, VORDocument>();
  // Belonging to any document is enough for a refusal: the point is new to this one, but it has
  // not left the first.
  EXPECT_EQ(other->Insert(VORISpecObject_var(point)), VOR_E_INVALIDARG);
  EXPECT_EQ(Document().Features().size(), 1u);
}

TEST_F(DocumentModelTest, ADocumentLetsItsFeaturesGoWhenItGoes) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  // The current-document setting and the fixture's member both hold the document, so both have to
  // let go before it can be destroyed.
  VORDocument::SetCurrent(VORDocument_var());
  document_ = nullptr;
  // The features outlive the document they were in, which they no longer name.
  EXPECT_FALSE(VORISpecObject_var(gridSet)->GetPart());
  // Without a current document the code is VOR_E_FAIL, distinct from the VOR_E_INVALIDARG given
  // for a feature that cannot be inserted.
  EXPECT_EQ(VORGuiUtilitiesServices::InsertInCurrentContext(VORISpecObject_var(gridSet)), VOR_E_FAIL);
}
}  // namespace
