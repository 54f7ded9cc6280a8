// What the 3D view draws as a grid drawing: bubbles at the ends of the grid lines seen edge-on,
// per grid set, kept with the document; texts that never overlap, names of dense grid sets
// evenly spread; dimension chains in the current unit; framing that fits an opened document and
// survives the panel docking in. Checked on the texts the view reports it drew.
#include "WorkbenchFixture.h"
#include "TempFolder.h"

#include "VORWbGeometry.h"
#include "VORWbScene.h"
#include "VORWbViewDump.h"
#include "features/VORDocumentFile.h"

#include <QAction>
#include <QDockWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

class ViewDrawing : public WorkbenchTest {
protected:
  // A grid set along line from point, faces at k * spacing for k in [-before, after], every
  // secondaryEvery-th face (when not 0) in a second subset named "Main".
  VORGridSetFeature_var MakeSet(const std::string& line, const std::string& point, int before, int after,
                                double spacing, const std::string& prefix, int secondaryEvery = 0) {
    VORDocument& document = *VORDocument::Current();
    VORIZELFactory_var factory = document.GetFeatureFactory();
    VORIZELDirection_var direction = factory->CreateDirection(VORISpecObject_var(document.Find(line)));
    VORGridSetFeature_var gridSet = factory->CreateGridSet(VORISpecObject_var(document.Find(point)), direction, 1);
    EXPECT_TRUE(gridSet);
    if (!gridSet) return gridSet;
    EXPECT_GE(document.Insert(VORISpecObject_var(gridSet)), 0);
    std::vector<double> positions;
    VORListValVORUnicodeString prefixes;
    for (int k = -before; k <= after; ++k) {
      positions.push_back(k * spacing);
      const bool secondary = secondaryEvery > 0 && k != 0 && k % secondaryEvery == 0;
      prefixes.Append(VORUnicodeString(secondary ? std::string("Main") : prefix));
    }
    EXPECT_EQ(gridSet->SetValuesAndNames(VORRawColldouble(positions), prefixes), VOR_S_OK);
    Settle();
    return gridSet;
  }

  // Sets the standard view (fitted), repaints and answers what the view drew.
  std::vector<VORWbDrawnText> Draw(VORWbStandardView standard, const std::map<std::string, std::string>& tags = {}) {
    Settle();
    if (!tags.empty()) window_->View()->SetLabels(tags);
    window_->View()->SetStandardView(standard);
    window_->View()->grab();
    return window_->View()->DrawnTexts();
  }

  static void ExpectNoOverlap(const std::vector<VORWbDrawnText>& texts, const QRect& view) {
    for (std::size_t a = 0; a < texts.size(); ++a) {
      EXPECT_TRUE(QRectF(view).contains(texts[a].rect)) << texts[a].text;
      for (std::size_t b = a + 1; b < texts.size(); ++b)
        EXPECT_FALSE(texts[a].rect.intersects(texts[b].rect)) << texts[a].text << " over " << texts[b].text;
    }
  }

  // How many texts of that kind each name has, for one grid set (or feature).
  static std::map<std::string, int> Count(const std::vector<VORWbDrawnText>& texts, VORWbTextKind kind,
                                          const std::string& owner) {
    std::map<std::string, int> count;
    for (const VORWbDrawnText& text : texts)
      if (text.kind == kind && text.owner == owner) ++count[text.text];
    return count;
  }

  void MakeCrossingPart() {
    MakePart();
    VORDocumentEditor editor(*VORDocument::Current());
    ASSERT_TRUE(editor.CreateLine("Line.Y", {0, 0, 0}, {0, 1, 0}));
    ASSERT_TRUE(editor.CreatePoint("Corner", {0, 0, 0}));  // on Point.1: both names are drawn
    Settle();
  }
};

TEST_F(ViewDrawing, InThePlanEveryFaceOfCrossingSetsHasABubbleAtEachEndAndNoTextsOverlap) {
  MakeCrossingPart();
  // 17 faces across x, every fourth a main one, 13 along y, and the tags at the crossing.
  VORGridSetFeature_var columns = MakeSet("Line.1", "Point.1", 8, 8, 1200.0, "Col", 4);
  VORGridSetFeature_var rows = MakeSet("Line.Y", "Point.1", 6, 6, 3000.0, "Row");
  ASSERT_TRUE(columns && rows);
  const std::vector<VORWbDrawnText> texts = Draw(VORWbStandardView::Top, {{"Point.1", "Origin"}, {"Line.Y", "Direction"}});
  ExpectNoOverlap(texts, window_->View()->rect());
  for (const VORGridSetFeature_var& set : {columns, rows}) {
    const std::map<std::string, int> bubbles = Count(texts, VORWbTextKind::Bubble, set->GetName().str());
    EXPECT_EQ(bubbles.size(), set->Table().Size()) << set->GetName().str();
    for (const std::string& name : set->Table().Names()) {
      auto found = bubbles.find(name);
      EXPECT_TRUE(found != bubbles.end() && found->second == 2) << name << " has not two bubbles";
    }
  }
  // Each bubble stands at an end of its own line, and no line of the crossing set runs through it.
  const std::vector<VORWbDrawnLine>& lines = window_->View()->DrawnLines();
  for (const VORWbDrawnText& bubble : texts) {
    if (bubble.kind != VORWbTextKind::Bubble) continue;
    const QRectF near = bubble.rect.adjusted(-1.5, -1.5, 1.5, 1.5);
    bool atItsLine = false;
    for (const VORWbDrawnLine& line : lines) {
      if (line.owner == bubble.owner && line.face == bubble.text) atItsLine = near.contains(line.from) || near.contains(line.to);
      if (line.owner == bubble.owner) continue;
      for (int k = 0; k <= 200; ++k)
        EXPECT_FALSE(bubble.rect.contains(line.from + (line.to - line.from) * (k / 200.0)))
            << bubble.text << " is crossed by " << line.face;
    }
    EXPECT_TRUE(atItsLine) << bubble.text << " is not at its line's end";
  }
  // Names of features at the same place are both drawn, apart; the tag too.
  EXPECT_EQ(Count(texts, VORWbTextKind::Feature, "Point.1").size(), 1u);
  EXPECT_EQ(Count(texts, VORWbTextKind::Feature, "Corner").size(), 1u);
  EXPECT_EQ(Count(texts, VORWbTextKind::Tag, "Point.1").count("Origin"), 1u);
  // No text covers a point.
  QPointF point;
  ASSERT_TRUE(window_->View()->ScreenPointOf("Point.1", point));
  for (const VORWbDrawnText& text : texts) EXPECT_FALSE(text.rect.contains(point)) << text.text;
  Screenshot("view-plan-bubbles");
}

TEST_F(ViewDrawing, LongNamesGetBubblesThatFitThemInThePlanAndTheElevation) {
  MakePart();
  VORDocumentEditor editor(*VORDocument::Current());
  ASSERT_TRUE(editor.CreateLine("Up", {0, 0, 0}, {0, 0, 1}));
  VORGridSetFeature_var levels = MakeSet("Up", "Point.1", 3, 8, 3200.0, "Level.Basement.North.Wing");
  VORGridSetFeature_var bays = MakeSet("Line.1", "Point.1", 5, 5, 6000.0, "Bay.Of.The.Long.Hall");
  ASSERT_TRUE(levels && bays);
  for (VORWbStandardView standard : {VORWbStandardView::Top, VORWbStandardView::Front, VORWbStandardView::Iso}) {
    const std::vector<VORWbDrawnText> texts = Draw(standard);
    ExpectNoOverlap(texts, window_->View()->rect());
    // The levels lie flat: seen edge-on from the front only; the bays from the top and the front.
    const bool levelsEdgeOn = standard == VORWbStandardView::Front;
    const bool baysEdgeOn = standard != VORWbStandardView::Iso;
    for (const auto& [set, edgeOn] : {std::pair{levels, levelsEdgeOn}, std::pair{bays, baysEdgeOn}}) {
      const std::map<std::string, int> bubbles = Count(texts, VORWbTextKind::Bubble, set->GetName().str());
      // Slots along the lines; where even two rows of them cannot hold every face, faces are
      // left out evenly, the ends kept.
      EXPECT_EQ(bubbles.empty(), !edgeOn) << set->GetName().str();
      if (edgeOn) {
        EXPECT_TRUE(bubbles.count(set->Table().Name(0)) && bubbles.count(set->Table().Name(set->Table().Size() - 1)));
      }
      for (const auto& [name, count] : bubbles) EXPECT_EQ(count, 2) << name;
      for (const VORWbDrawnText& text : texts)
        if (text.kind == VORWbTextKind::Bubble && text.owner == set->GetName().str()) {
          EXPECT_GT(std::max(text.rect.width(), text.rect.height()), 100.0) << "the bubble holds its name";
        }
    }
  }
}

// Names of about 30 characters on lines closer than a name is long: the slots stand along the
// lines in two rows at most, and where those cannot hold every face, faces are left out evenly,
// the origin face and the ends kept at both ends, for a set along x or along y, reversed or not,
// of 25 or 50 faces; nothing overlaps in the plan or in the isometric view.
TEST_F(ViewDrawing, DenseSetsWithLongNamesKeepABubbleAtEachEndOfEveryFace) {
  struct Case {
    const char* line;
    int before, after;
    bool reversed;
  };
  const Case cases[] = {{"Line.1", 12, 12, false}, {"Line.1", 24, 25, false}, {"Line.Y", 24, 25, false},
                        {"Line.1", 5, 24, true}};
  window_->resize(1280, 800);
  MakeCrossingPart();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " " + std::to_string(c.before + c.after + 1) + (c.reversed ? " reversed" : ""));
    VORGridSetFeature_var set = MakeSet(c.line, "Point.1", c.before, c.after, 600.0, "Frame-Longitudinal-Bulkhead");
    ASSERT_TRUE(set);
    if (c.reversed) set->SetOrientation(0);
    Settle();
    for (VORWbStandardView standard : {VORWbStandardView::Top, VORWbStandardView::Iso}) {
      const std::vector<VORWbDrawnText> texts = Draw(standard);
      ExpectNoOverlap(texts, window_->View()->rect());
      if (standard != VORWbStandardView::Top) continue;
      if (&c == &cases[1]) Screenshot("view-plan-long-names");
      const std::map<std::string, int> bubbles = Count(texts, VORWbTextKind::Bubble, set->GetName().str());
      int complete = 0;
      for (const std::string& name : set->Table().Names()) {
        auto found = bubbles.find(name);
        complete += found != bubbles.end() && found->second == 2 ? 1 : 0;
      }
      EXPECT_GE(complete, 3) << "faces with a bubble at both ends";
      for (const std::string& end : {set->Table().Name(0), set->Table().Name(set->Table().Size() - 1)})
        EXPECT_TRUE(bubbles.count(end) && bubbles.at(end) == 2) << end;
    }
    ASSERT_EQ(VORDocumentEditor(*VORDocument::Current()).Remove(set->GetName().str()).Reason(), "");
  }
  // Crossing sets of long names, from their middles: each set's bubbles stand past its lines'
  // ends beside the other set's, which take the corners, so that staggered bubbles keep within
  // their own set's width. Two sets of 50 such names need about three quarters of the view's area
  // for their 200 bubbles alone: there, no two texts overlap, but not every face keeps both.
  struct Crossing {
    int faces;
    bool reversed;
    bool everyFace;
  };
  for (const Crossing c : {Crossing{25, false, true}, Crossing{50, false, false}, Crossing{25, true, true},
                           Crossing{50, true, false}}) {
    SCOPED_TRACE("crossing " + std::to_string(c.faces) + " x " + std::to_string(c.faces) + (c.reversed ? " reversed" : ""));
    const int before = (c.faces - 1) / 2, after = c.faces - 1 - before;
    VORGridSetFeature_var across = MakeSet("Line.1", "Point.1", before, after, 600.0, "Frame-Longitudinal-Bulkhead");
    VORGridSetFeature_var along = MakeSet("Line.Y", "Point.1", before, after, 600.0, "Deck-Transverse-Girder-Line");
    ASSERT_TRUE(across && along);
    if (c.reversed) {
      across->SetOrientation(0);
      along->SetOrientation(0);
    }
    Settle();
    for (VORWbStandardView standard : {VORWbStandardView::Top, VORWbStandardView::Iso}) {
      const std::vector<VORWbDrawnText> texts = Draw(standard);
      ExpectNoOverlap(texts, window_->View()->rect());
      if (standard != VORWbStandardView::Top) continue;
      if (!c.reversed) Screenshot("view-plan-crossing-long-names-" + std::to_string(c.faces));
      if (!c.everyFace) continue;
      for (const VORGridSetFeature_var& set : {across, along}) {
        const std::map<std::string, int> bubbles = Count(texts, VORWbTextKind::Bubble, set->GetName().str());
        int complete = 0;
        for (const std::string& name : set->Table().Names()) {
          auto found = bubbles.find(name);
          complete += found != bubbles.end() && found->second == 2 ? 1 : 0;
        }
        EXPECT_GE(complete, 3) << set->GetName().str() << ": faces with a bubble at both ends";
      }
    }
    ASSERT_EQ(VORDocumentEditor(*VORDocument::Current()).Remove(across->GetName().str()).Reason(), "");
    ASSERT_EQ(VORDocumentEditor(*VORDocument::Current()).Remove(along->GetName().str()).Reason(), "");
  }
  // Crossing sets from one corner: every bubble stands outside the field both share, the ends of
  // each set kept.
  VORGridSetFeature_var columns = MakeSet("Line.1", "Point.1", 0, 48, 800.0, "Col");
  VORGridSetFeature_var rows = MakeSet("Line.Y", "Point.1", 0, 24, 1500.0, "Row");
  ASSERT_TRUE(columns && rows);
  const std::vector<VORWbDrawnText> texts = Draw(VORWbStandardView::Top);
  ExpectNoOverlap(texts, window_->View()->rect());
  for (const VORGridSetFeature_var& set : {columns, rows}) {
    const std::map<std::string, int> bubbles = Count(texts, VORWbTextKind::Bubble, set->GetName().str());
    for (const std::string& name : {set->Table().Name(0), set->Table().Name(set->Table().Size() - 1)}) {
      auto found = bubbles.find(name);
      EXPECT_TRUE(found != bubbles.end() && found->second == 2) << name << " has not two bubbles";
    }
  }
}

TEST_F(ViewDrawing, TheBubbleSettingChoosesTheEndsIsOneUndoStepAndIsSavedWithTheDocument) {
  MakePart();
  VORGridSetFeature_var set = MakeSet("Line.1", "Point.1", 3, 3, 100.0, "Grid");
  ASSERT_TRUE(set);
  const std::string name = set->GetName().str();
  auto bubbleCentres = [&] {
    std::vector<double> y;
    for (const VORWbDrawnText& text : Draw(VORWbStandardView::Top))
      if (text.kind == VORWbTextKind::Bubble && text.text == "Grid.1") y.push_back(text.rect.center().y());
    return y;
  };
  const std::vector<double> both = bubbleCentres();
  ASSERT_EQ(both.size(), 2u);
  // A click on a bubble picks its face.
  for (const VORWbDrawnText& text : window_->View()->DrawnTexts())
    if (text.kind == VORWbTextKind::Bubble && text.text == "Grid.1") {
      const VORWbPick pick = window_->View()->PickAt(text.rect.center());
      EXPECT_EQ(pick.name, name);
      ASSERT_GE(pick.face, 0);
      EXPECT_EQ(set->Table().Name(static_cast<std::size_t>(pick.face)), "Grid.1");
    }
  struct Case {
    VORGridBubbles bubbles;
    std::size_t perFace;
    bool faceNames;
  };
  for (const Case c : {Case{VORGridBubbles::Start, 1, false}, Case{VORGridBubbles::End, 1, false},
                       Case{VORGridBubbles::None, 0, false}, Case{VORGridBubbles::Both, 2, false}}) {
    SCOPED_TRACE(VORGridBubblesWord(c.bubbles));
    std::string error;
    ASSERT_TRUE(window_->SetBubbles(name, c.bubbles, error)) << error;
    const std::vector<VORWbDrawnText> texts = Draw(VORWbStandardView::Top);
    EXPECT_EQ(Count(texts, VORWbTextKind::Bubble, name).size(), c.perFace ? 7u : 0u);
    for (const auto& [text, count] : Count(texts, VORWbTextKind::Bubble, name)) EXPECT_EQ(count, c.perFace) << text;
    EXPECT_EQ(Count(texts, VORWbTextKind::Face, name).empty(), !c.faceNames);
    // The start of an upright grid line in the plan is its lower end.
    const std::vector<double> y = bubbleCentres();
    if (c.bubbles == VORGridBubbles::Start) {
      EXPECT_EQ(y, std::vector<double>{std::max(both[0], both[1])});
    } else if (c.bubbles == VORGridBubbles::End) {
      EXPECT_EQ(y, std::vector<double>{std::min(both[0], both[1])});
    }
  }
  // Seen along their normal the faces are squares: no bubbles there, their names instead.
  EXPECT_TRUE(Count(Draw(VORWbStandardView::Left), VORWbTextKind::Bubble, name).empty());

  // View > Bubbles acts on the grid set selected in the tree and is recorded as its macro line,
  // which replays.
  window_->Recorder().Start();
  ClickInTree(name);
  auto* none = window_->findChild<QAction*>("ViewBubblesnone");
  ASSERT_NE(none, nullptr);
  none->trigger();
  Settle();
  EXPECT_EQ(set->Bubbles(), VORGridBubbles::None);
  EXPECT_EQ(window_->Recorder().Lines().back(), "bubbles \"" + name + "\" none");
  window_->Recorder().Stop();
  const TempFolder macrosFolder;
  const std::filesystem::path macros = macrosFolder.Path();
  std::ofstream((macros / "start.macro").string()) << "bubbles \"" << name << "\" start\n";
  std::ofstream((macros / "bad.macro").string()) << "bubbles \"" << name << "\" sometimes\n";
  std::string error;
  EXPECT_TRUE(window_->RunMacro((macros / "start.macro").string(), error)) << error;
  EXPECT_EQ(set->Bubbles(), VORGridBubbles::Start);
  EXPECT_FALSE(window_->RunMacro((macros / "bad.macro").string(), error));
  EXPECT_NE(error.find("sometimes"), std::string::npos) << error;
  std::filesystem::remove_all(macros);

  // The tree's context menu on the grid set offers the same, and the dimension chain.
  QTreeWidgetItem* item = window_->Tree()->ItemOf(name);
  ASSERT_NE(item, nullptr);
  bool offered = false;
  QTimer::singleShot(50, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    offered = true;
    auto* end = menu->findChild<QAction*>("ViewBubblesend");
    auto* dimensions = menu->findChild<QAction*>("TreeDimensions");
    if (end) end->trigger();
    if (dimensions) dimensions->trigger();
    menu->close();
  });
  emit window_->Tree()->customContextMenuRequested(window_->Tree()->visualItemRect(item).center());
  Settle();
  EXPECT_TRUE(offered);
  EXPECT_EQ(set->Bubbles(), VORGridBubbles::End);
  EXPECT_TRUE(set->Dimensions());
  ASSERT_TRUE(window_->SetDimensions(name, false, error)) << error;
  // Each change of the chain is a step of the undo, as the bubbles are.
  ASSERT_TRUE(window_->Undo());
  EXPECT_TRUE(set->Dimensions());
  ASSERT_TRUE(window_->Undo());
  EXPECT_FALSE(set->Dimensions());

  ASSERT_TRUE(window_->SetBubbles(name, VORGridBubbles::End, error)) << error;
  EXPECT_TRUE(window_->IsModified());
  ASSERT_TRUE(window_->Undo());
  EXPECT_EQ(set->Bubbles(), VORGridBubbles::Start) << "as the macro left it";
  ASSERT_TRUE(window_->Redo());
  EXPECT_EQ(set->Bubbles(), VORGridBubbles::End);
  const TempFolder temporary;
  const std::filesystem::path folder = temporary.Path();
  const std::string path = (folder / "part.json").string();
  ASSERT_TRUE(window_->SaveFile(path, error)) << error;
  ASSERT_TRUE(window_->OpenFile(path, error)) << error;
  Settle();
  VORGridSetFeature_var reopened = VORDocument::Current()->Find(name);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->Bubbles(), VORGridBubbles::End);
  std::filesystem::remove_all(folder);
}

TEST_F(ViewDrawing, ADenseGridSetIsNamedAtEvenlySpreadFacesWithoutOverlaps) {
  MakePart();
  VORGridSetFeature_var set = MakeSet("Line.1", "Point.1", 1500, 1500, 10.0, "T");
  ASSERT_TRUE(set);
  for (VORWbStandardView standard : {VORWbStandardView::Iso, VORWbStandardView::Top}) {
    const std::vector<VORWbDrawnText> texts = Draw(standard);
    ExpectNoOverlap(texts, window_->View()->rect());
    // The indices of the named faces, in order: the origin face's is among them, and the steps
    // between neighbours are one and the same but near the ends of the set.
    const VORWbTextKind kind = standard == VORWbStandardView::Top ? VORWbTextKind::Bubble : VORWbTextKind::Face;
    std::vector<int> named;
    for (const auto& [text, count] : Count(texts, kind, set->GetName().str())) named.push_back(std::stoi(text.substr(2)));
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    ASSERT_GE(named.size(), 8u);
    EXPECT_TRUE(std::binary_search(named.begin(), named.end(), 0));
    std::map<int, int> steps;
    for (std::size_t k = 2; k + 2 < named.size(); ++k) ++steps[named[k] - named[k - 1]];
    std::string list;
    for (int index : named) list += " " + std::to_string(index);
    EXPECT_EQ(steps.size(), 1u) << "named faces are evenly spread:" << list;
  }
}

TEST_F(ViewDrawing, TheDimensionChainGivesEachSpacingAndTheWholeInTheCurrentUnit) {
  MakePart();
  VORGridSetFeature_var set = MakeSet("Line.1", "Point.1", 2, 4, 250.0, "Grid");
  ASSERT_TRUE(set);
  const std::string name = set->GetName().str();
  EXPECT_TRUE(Count(Draw(VORWbStandardView::Top), VORWbTextKind::Dimension, name).empty()) << "off by default";
  std::string error;
  ASSERT_TRUE(window_->SetDimensions(name, true, error)) << error;
  struct Case {
    const char* unit;
    const char* spacing;
    const char* overall;
  };
  // The plan writes the unit's symbol once, with the overall length, when it is not mm.
  for (const Case c : {Case{"mm", "250", "1500"}, Case{"cm", "25", "150 cm"}, Case{"m", "0.25", "1.5 m"},
                       Case{"in", "9.84", "59.06 in"}}) {
    SCOPED_TRACE(c.unit);
    VORSettings::Current().unit = c.unit;
    for (VORWbStandardView standard : {VORWbStandardView::Top, VORWbStandardView::Iso}) {
      const std::vector<VORWbDrawnText> texts = Draw(standard);
      ExpectNoOverlap(texts, window_->View()->rect());
      const std::map<std::string, int> dimensions = Count(texts, VORWbTextKind::Dimension, name);
      EXPECT_EQ(dimensions.size(), 2u);
      EXPECT_EQ(dimensions.count(c.spacing) ? dimensions.at(c.spacing) : 0, 6) << "one per spacing";
      const std::string overall = standard == VORWbStandardView::Top ? c.overall : std::string(c.overall).substr(0, std::string(c.overall).find(' '));
      EXPECT_EQ(dimensions.count(overall), 1u) << overall;
    }
  }
  ASSERT_TRUE(window_->SetDimensions(name, false, error)) << error;
  EXPECT_TRUE(Count(Draw(VORWbStandardView::Top), VORWbTextKind::Dimension, name).empty());
}

TEST_F(ViewDrawing, AnOpenedDocumentIsFittedAndDockingThePanelKeepsItsCentreAndAllOfIt) {
  MakePart();
  ASSERT_TRUE(MakeSet("Line.1", "Point.1", 5, 5, 100.0, "Grid"));
  const TempFolder temporary;
  const std::filesystem::path folder = temporary.Path();
  const std::string path = (folder / "part.json").string();
  std::string error;
  ASSERT_TRUE(window_->SaveFile(path, error)) << error;
  window_.reset();

  // Opened before the window has its size, as the program does with a document on its line.
  window_ = std::make_unique<VORWbMainWindow>();
  ASSERT_TRUE(window_->OpenFile(path, error)) << error;
  window_->resize(1200, 760);
  window_->show();
  Settle();
  VORWbView3D* view = window_->View();
  auto frame = [&](QPointF& centre, double& share) {
    VORMathPoint low, high;
    ASSERT_TRUE(window_->Scene().Bounds(low, high));
    QRectF box;
    for (int corner = 0; corner < 8; ++corner) {
      const QPointF p = view->Camera().Project(
          {corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z});
      box = corner ? box.united(QRectF(p, QSizeF(0.01, 0.01))) : QRectF(p, QSizeF(0.01, 0.01));
    }
    EXPECT_TRUE(QRectF(view->rect()).contains(box)) << "all of the model is in view";
    centre = box.center() - QRectF(view->rect()).center();
    share = std::max(box.width() / view->width(), box.height() / view->height());
  };
  QPointF centre;
  double share = 0.0;
  frame(centre, share);
  EXPECT_GT(share, 0.5) << "fitted, not drawn at a fraction of the view";
  EXPECT_LT(std::hypot(centre.x(), centre.y()), 2.0);

  // The user zooms out a little, then the panel docks in: the centre stays, all stays in view.
  view->Camera().Zoom(0.9, QRectF(view->rect()).center());
  window_->PanelDock()->show();
  Settle();
  frame(centre, share);
  EXPECT_LT(std::hypot(centre.x(), centre.y()), 2.0);
  window_->PanelDock()->hide();
  Settle();
  frame(centre, share);
  EXPECT_GT(share, 0.45) << "taking the panel away gives the picture back";

  // A camera moved elsewhere (a pan, a reference gone to) stays where it is when the panel docks.
  view->Camera().Pan(40.0, 0.0);
  const VORMathPoint target = view->Camera().Target();
  window_->PanelDock()->show();
  Settle();
  const VORMathPoint after = view->Camera().Target();
  EXPECT_NEAR(std::hypot(after.x - target.x, after.y - target.y, after.z - target.z), 0.0, 1e-9);
  window_->PanelDock()->hide();
  std::filesystem::remove_all(folder);
}

// Fitting frames what is drawn: the lines' segments, the planes' squares and the axes as drawn,
// not only the points and origins they are sized from, and the features' names beside them.
TEST_F(ViewDrawing, FitAllKeepsEveryDrawnLinePlaneAxisSystemAndNameInView) {
  window_->resize(1280, 800);
  std::string error;
  ASSERT_TRUE(window_->OpenFile(std::string(VOR_TEST_SOURCE_DIR) + "/examples/sample.json", error)) << error;
  Settle();
  auto expectAllInView = [&](const char* what) {
    SCOPED_TRACE(what);
    const VORWbCamera& camera = window_->View()->Camera();
    const QRectF view(window_->View()->rect());
    std::vector<std::pair<std::string, VORMathPoint>> drawn;
    for (const VORWbSceneItem& item : window_->Scene().Items()) {
      drawn.push_back({item.name, item.origin});
      switch (item.kind) {
        case VORWbItemKind::Point: break;
        case VORWbItemKind::Line:
          drawn.push_back({item.name, VORWb::Add(item.origin, item.u)});
          drawn.push_back({item.name, VORWb::Add(item.origin, item.u, -1.0)});
          break;
        case VORWbItemKind::Plane:
          for (double a : {-1.0, 1.0})
            for (double b : {-1.0, 1.0}) drawn.push_back({item.name, VORWb::Add(VORWb::Add(item.origin, item.u, a), item.v, b)});
          break;
        case VORWbItemKind::AxisSystem:
          for (const VORMathVector* axis : {&item.u, &item.v, &item.w}) drawn.push_back({item.name, VORWb::Add(item.origin, *axis)});
          break;
      }
    }
    ASSERT_FALSE(drawn.empty());
    QRectF spanned;
    for (const auto& [name, point] : drawn) {
      const QPointF p = camera.Project(point);
      EXPECT_TRUE(view.contains(p)) << name << " reaches out of the view at " << p.x() << ", " << p.y();
      spanned = spanned.isNull() ? QRectF(p, QSizeF(0.01, 0.01)) : spanned.united(QRectF(p, QSizeF(0.01, 0.01)));
    }
    EXPECT_GT(std::max(spanned.width() / view.width(), spanned.height() / view.height()), 0.5)
        << "fitted, not drawn at a fraction of the view";
    // Every feature's name found its place.
    const std::vector<VORWbDrawnText>& texts = window_->View()->DrawnTexts();
    for (const VORWbSceneItem& item : window_->Scene().Items())
      EXPECT_EQ(Count(texts, VORWbTextKind::Feature, item.name).size(), 1u) << item.name;
  };
  for (VORWbStandardView standard : {VORWbStandardView::Top, VORWbStandardView::Iso, VORWbStandardView::Front}) {
    Draw(standard);
    expectAllInView(standard == VORWbStandardView::Top ? "sample, top" : standard == VORWbStandardView::Iso ? "sample, iso" : "sample, front");
  }
  // A document of lines and planes only.
  std::vector<std::string> others;
  for (const VORWbSceneItem& item : window_->Scene().Items())
    if (item.kind == VORWbItemKind::Point || item.kind == VORWbItemKind::AxisSystem) others.push_back(item.name);
  for (const std::string& name : others)
    ASSERT_EQ(VORDocumentEditor(*VORDocument::Current()).Remove(name).Reason(), "") << name;
  Settle();
  for (const VORWbSceneItem& item : window_->Scene().Items())
    ASSERT_TRUE(item.kind == VORWbItemKind::Line || item.kind == VORWbItemKind::Plane) << item.name;
  for (VORWbStandardView standard : {VORWbStandardView::Top, VORWbStandardView::Iso}) {
    Draw(standard);
    expectAllInView(standard == VORWbStandardView::Top ? "lines and planes, top" : "lines and planes, iso");
  }
}

TEST_F(ViewDrawing, TheDumpListsEveryDrawnTextWithItsKindAndRectangleAndTheStatus) {
  MakePart();
  ASSERT_TRUE(MakeSet("Line.1", "Point.1", 2, 2, 100.0, "Grid"));
  const std::vector<VORWbDrawnText> texts = Draw(VORWbStandardView::Top);
  const QJsonObject root = QJsonDocument::fromJson(VORWbViewDump::Json(*window_->View(), "Ready", "State02")).object();
  EXPECT_EQ(root["view"].toString(), "top");
  EXPECT_EQ(root["width"].toInt(), window_->View()->width());
  EXPECT_EQ(root["status"].toString(), "Ready | State02");
  const QJsonArray list = root["texts"].toArray();
  ASSERT_EQ(static_cast<std::size_t>(list.size()), texts.size());
  std::map<std::string, int> kinds;
  for (const QJsonValue& value : list) {
    const QJsonObject text = value.toObject();
    ++kinds[text["kind"].toString().toStdString()];
    ASSERT_EQ(text["rect"].toArray().size(), 4);
    EXPECT_GT(text["rect"].toArray()[2].toDouble(), 0.0);
  }
  EXPECT_EQ(kinds["bubble"], 10);
  EXPECT_GE(kinds["feature"], 4);
}

}  // namespace
