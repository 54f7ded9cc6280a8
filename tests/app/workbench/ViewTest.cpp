// The 3D view: picking by a click within the pixel tolerance (small things before planes, the
// nearest plane first), grid set faces drawn and picked as their grid set, the tree following a
// click while no command runs, and pictures of the view with drawn content.
#include "WorkbenchFixture.h"

#include "VORWbGeometry.h"
#include "VORWbScene.h"

#include "VORWbViewDump.h"
#include "services/VORSettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>

#include <random>

namespace {

using View = WorkbenchTest;

TEST_F(View, AClickPicksWithinThePixelToleranceAndNotBeyond) {
  MakePart();
  VORWbView3D* view = window_->View();
  QPointF point;
  ASSERT_TRUE(view->ScreenPointOf("Point.2", point));
  struct Case {
    QPointF offset;
    const char* expected;
  };
  const double inside = VORWbView3D::PickTolerancePixels - 1.5;
  const Case cases[] = {
      {{0, 0}, "Point.2"},
      {{inside, 0}, "Point.2"},
      {{0, -inside}, "Point.2"},
      // Point.2 lies on Plane.1: a click near it but beyond the tolerance falls on the plane.
      {{VORWbView3D::PickTolerancePixels + 4, 0}, "Plane.1"},
  };
  for (const Case& c : cases) {
    const VORWbPick pick = view->PickAt(point + c.offset);
    EXPECT_EQ(pick.kind, VORWbPick::Kind::Feature) << c.offset.x() << "," << c.offset.y();
    EXPECT_EQ(pick.name, c.expected) << c.offset.x() << "," << c.offset.y();
  }
  // Point.1 lies on Line.1 and Plane.1: a click a little off it still takes the point, not
  // the line that passes nearer to the cursor.
  ASSERT_TRUE(view->ScreenPointOf("Point.1", point));
  for (QPointF offset : {QPointF(0.5, 0.5), QPointF(-2.0, 1.0), QPointF(1.0, -3.0)})
    EXPECT_EQ(view->PickAt(point + offset).name, "Point.1") << offset.x() << "," << offset.y();
  // Far outside everything: nothing.
  EXPECT_EQ(view->PickAt(QPointF(3, 3)).kind, VORWbPick::Kind::Nothing);
}

TEST_F(View, AClickWhileNoCommandRunsSelectsTheFeatureInTheTreeAndHighlightsIt) {
  MakePart();
  QSignalSpy clicked(window_->View(), &VORWbView3D::FeatureClicked);
  ClickInView("Point.2");
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked.front().front().toString(), "Point.2");
  EXPECT_EQ(window_->Tree()->SelectedFeature(), "Point.2");
  // The selection is drawn in its own colour where the point is.
  QPointF point;
  ASSERT_TRUE(window_->View()->ScreenPointOf("Point.2", point));
  const QImage image = window_->View()->grab().toImage();
  bool highlighted = false;
  for (int dy = -2; dy <= 2 && !highlighted; ++dy)
    for (int dx = -2; dx <= 2 && !highlighted; ++dx) {
      const QColor c = image.pixelColor(point.toPoint() + QPoint(dx, dy));
      highlighted = c.red() > 200 && c.green() > 120 && c.green() < 200 && c.blue() < 100;
    }
  EXPECT_TRUE(highlighted) << "the selected point is drawn in the selection colour";
}

TEST_F(View, GridFacesAreDrawnWithNamesAndAClickOnOnePicksItsGridSet) {
  MakePart();
  VORGridSetFeature_var gridSet = MakeGridSet(3, 50.0);
  ASSERT_TRUE(gridSet);
  window_->View()->SetStandardView(VORWbStandardView::Iso);
  ASSERT_EQ(window_->Scene().GridSets().size(), 1u);
  EXPECT_EQ(window_->Scene().FaceCount(), 7u);

  // The face at +150 mm along Line.1 (the X axis): aim at a point inside its square, away from
  // the other features.
  const VORWbSceneGridSet& set = window_->Scene().GridSets().front();
  const VORMathPoint inFace = VORWb::Add(VORWb::Add({150, 0, 0}, set.square.HalfSideA(), 0.7), set.square.HalfSideB(), 0.7);
  const QPointF aim = window_->View()->Camera().Project(inFace);
  const VORWbPick pick = window_->View()->PickAt(aim);
  EXPECT_EQ(pick.kind, VORWbPick::Kind::Feature);
  EXPECT_EQ(pick.name, gridSet->GetName().str());
  ASSERT_GE(pick.face, 0);
  EXPECT_EQ(set.names[static_cast<std::size_t>(pick.face)], "Grid.3");

  const QImage image = Screenshot("view-grid-set");
  EXPECT_GT(DrawnShare(window_->View()->grab().toImage()), 0.05) << "the faces fill part of the view";
  EXPECT_FALSE(image.isNull());
}

TEST_F(View, TheTreeListsGridSetsWithSubsetsAndFacesByName) {
  MakePart();
  VORGridSetFeature_var gridSet = MakeGridSet(2, 10.0, "Row");
  ASSERT_TRUE(gridSet);
  QTreeWidgetItem* item = window_->Tree()->ItemOf(gridSet->GetName().str());
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->childCount(), 1);
  QTreeWidgetItem* subset = item->child(0);
  EXPECT_TRUE(subset->text(0).startsWith("Row"));
  item->setExpanded(true);
  subset->setExpanded(true);
  ASSERT_EQ(subset->childCount(), 5);
  QStringList names;
  for (int i = 0; i < subset->childCount(); ++i) names << subset->child(i)->text(0);
  EXPECT_EQ(names, (QStringList{"Row.-2", "Row.-1", "Row.0", "Row.1", "Row.2"}));
  // A change of the grid set keeps what the user opened.
  gridSet->SetValuesAndNames(VORRawColldouble(std::vector<double>{0, 10}),
                             [] {
                               VORListValVORUnicodeString p;
                               p.Append(VORUnicodeString("Row"));
                               p.Append(VORUnicodeString("Row"));
                               return p;
                             }());
  Settle();
  item = window_->Tree()->ItemOf(gridSet->GetName().str());
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isExpanded());
  ASSERT_TRUE(item->child(0)->isExpanded());
  EXPECT_EQ(item->child(0)->childCount(), 2);
}

TEST_F(View, OrbitPanAndZoomChangeThePictureAndFitAllBringsEverythingBack) {
  MakePart();
  VORWbView3D* view = window_->View();
  QPointF before;
  ASSERT_TRUE(view->ScreenPointOf("Point.2", before));
  const QPoint centre = view->rect().center();
  // Left drag orbits, Shift + left drag pans.
  QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, centre);
  QTest::mouseMove(view, centre + QPoint(60, 20));
  QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, centre + QPoint(60, 20));
  QPointF orbited;
  ASSERT_TRUE(view->ScreenPointOf("Point.2", orbited));
  EXPECT_GT(std::hypot(orbited.x() - before.x(), orbited.y() - before.y()), 5.0);
  EXPECT_EQ(window_->Tree()->SelectedFeature(), "") << "a drag is no click";

  view->SetStandardView(VORWbStandardView::Top);
  ASSERT_TRUE(view->ScreenPointOf("Point.2", before));
  QWheelEvent wheel(QPointF(centre), view->mapToGlobal(QPointF(centre)), QPoint(), QPoint(0, 240), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view, &wheel);
  QPointF zoomed;
  ASSERT_TRUE(view->ScreenPointOf("Point.2", zoomed));
  EXPECT_GT(std::hypot(zoomed.x() - centre.x(), zoomed.y() - centre.y()),
            1.3 * std::hypot(before.x() - centre.x(), before.y() - centre.y()))
      << "zooming in moves things away from the cursor";

  view->FitAll();
  for (const char* name : {"Point.1", "Point.2", "Line.1", "Axes.1"}) {
    QPointF p;
    ASSERT_TRUE(view->ScreenPointOf(name, p));
    EXPECT_TRUE(view->rect().contains(p.toPoint())) << name;
  }
}

// Resting the mouse on a face (no button) draws it in the highlight colour and puts its grid set,
// name and position, with the unit and a point for decimals, in the status bar and the view's
// dump; moving off the faces or out of the view clears both.
// A move of the mouse without a button, as the window system delivers it.
void Hover(QWidget* view, QPoint point) {
  QTest::mouseMove(view, point);
  QMouseEvent move(QEvent::MouseMove, QPointF(point), view->mapToGlobal(QPointF(point)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(view, &move);
}

TEST_F(View, HoveringAFaceHighlightsItAndDescribesItInTheStatusBar) {
  MakePart();
  VORGridSetFeature_var gridSet = MakeGridSet(3, 50.0);
  ASSERT_TRUE(gridSet);
  VORWbView3D* view = window_->View();
  view->SetStandardView(VORWbStandardView::Iso);
  Settle();
  const VORWbSceneGridSet& set = window_->Scene().GridSets().front();
  const VORMathPoint inFace = VORWb::Add(VORWb::Add({150, 0, 0}, set.square.HalfSideA(), 0.7), set.square.HalfSideB(), 0.7);
  const QPoint aim = view->Camera().Project(inFace).toPoint();
  const QImage before = view->grab().toImage();
  const std::string name = gridSet->GetName().str();
  // The unit's drawing decimals, as the dimensions write lengths; the position as it is in the
  // tooltip.
  for (const auto& [unit, position, full] : {std::tuple{"mm", "150 mm", "150 mm"}, std::tuple{"m", "0.15 m", "0.15 m"},
                                             std::tuple{"ft", "0.492 ft", "0.49212598425196846 ft"}}) {
    VORSettings::Current().unit = unit;
    Hover(view, QPoint(3, 3));
    Hover(view, aim);
    Settle();
    ASSERT_EQ(view->Hovered().kind, VORWbPick::Kind::Feature);
    EXPECT_EQ(view->Hovered().name, name);
    const QString expected = QString::fromStdString("Face Grid.3 of " + name + " at " + position);
    EXPECT_TRUE(window_->StatusState().contains(expected)) << window_->StatusState().toStdString();
    const QJsonObject dump =
        QJsonDocument::fromJson(VORWbViewDump::Json(*view, window_->StatusMessage(), window_->StatusState())).object();
    EXPECT_TRUE(dump["status"].toString().startsWith(expected)) << dump["status"].toString().toStdString();
    auto* label = window_->findChild<QLabel*>("HoverLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->toolTip().endsWith(QString::fromStdString(std::string(" at ") + full))) << label->toolTip().toStdString();
  }
  // The face is drawn in the highlight colour where it was not before.
  Screenshot("view-hover");
  const QImage hovered = view->grab().toImage();
  int changed = 0, yellow = 0;
  for (int y = 0; y < hovered.height(); y += 2)
    for (int x = 0; x < hovered.width(); x += 2) {
      const QColor c = hovered.pixelColor(x, y);
      if (c != before.pixelColor(x, y)) ++changed;
      if (c.red() > 200 && c.green() > 200 && c.blue() < 150) ++yellow;
    }
  EXPECT_GT(changed, 50);
  EXPECT_GT(yellow, 20) << "the face's outline in the highlight colour";

  Hover(view, QPoint(3, 3));
  Settle();
  EXPECT_EQ(view->Hovered().kind, VORWbPick::Kind::Nothing);
  EXPECT_FALSE(window_->StatusState().contains("Face Grid.3"));
  Hover(view, aim);
  Settle();
  EXPECT_TRUE(window_->StatusState().contains("Face Grid.3"));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(view, &leave);
  EXPECT_EQ(view->Hovered().kind, VORWbPick::Kind::Nothing);
  EXPECT_FALSE(window_->StatusState().contains("Face Grid.3")) << "leaving the view clears it";
  // The text has a place of its own: the command's prompt stays in view beside it (a passing
  // message of the status bar would hide the prompt).
  auto* prompt = window_->findChild<QLabel*>("PromptLabel");
  ASSERT_NE(prompt, nullptr);
  ASSERT_TRUE(prompt->isVisible());
  Hover(view, aim);
  Settle();
  EXPECT_TRUE(prompt->isVisible());
  EXPECT_EQ(window_->StatusMessage(), "");
  VORSettings::Current().unit = "mm";
}

// Faces are found by their order along the axis instead of one by one: at random points of the
// view, in views where the faces are squares, nearly edge-on and edge-on, the face picked is one
// whose square (widened by the tolerance) holds the point, none nearer to the viewer holds it,
// and a point inside some face's square always picks a face.
TEST_F(View, AFacePickedByItsPlaceAlongTheAxisIsTheOneAFaceByFaceSearchFinds) {
  VORDocumentEditor editor(*VORDocument::Current());
  ASSERT_TRUE(editor.CreateLine("Slant", {0, 0, 0}, {1, 0.4, 0.25}));
  ASSERT_TRUE(editor.CreatePoint("Start", {0, 0, 0}));
  Settle();
  VORDocument& document = *VORDocument::Current();
  VORIZELFactory_var factory = document.GetFeatureFactory();
  VORGridSetFeature_var gridSet = factory->CreateGridSet(
      VORISpecObject_var(document.Find("Start")), factory->CreateDirection(VORISpecObject_var(document.Find("Slant"))), 1);
  ASSERT_TRUE(gridSet);
  ASSERT_GE(document.Insert(VORISpecObject_var(gridSet)), 0);
  // Uneven spacing: a search that assumes even steps goes wrong.
  std::vector<double> positions;
  VORListValVORUnicodeString prefixes;
  for (int k = -20; k <= 40; ++k) {
    positions.push_back(k * 120.0 + (k % 3) * 35.0);
    prefixes.Append(VORUnicodeString("G"));
  }
  ASSERT_EQ(gridSet->SetValuesAndNames(VORRawColldouble(positions), prefixes), VOR_S_OK);
  Settle();
  VORWbView3D* view = window_->View();
  const double tolerance = VORWbView3D::PickTolerancePixels;
  std::mt19937 random(11);
  for (VORWbStandardView standard : {VORWbStandardView::Iso, VORWbStandardView::Top, VORWbStandardView::Front,
                                     VORWbStandardView::Right}) {
    view->SetStandardView(standard);
    view->grab();
    const VORWbSceneGridSet& set = window_->Scene().GridSets().front();
    auto square = [&](std::size_t i) {
      QPolygonF polygon;
      for (const VORMathPoint& corner : set.square.Corners(set.positions[i])) polygon << view->Camera().Project(corner);
      return polygon;
    };
    auto near = [&](const QPolygonF& polygon, QPointF p, double reach) {
      if (polygon.containsPoint(p, Qt::OddEvenFill)) return true;
      for (int e = 0; e < 4; ++e) {
        const QPointF a = polygon[e], b = polygon[(e + 1) % 4];
        const QPointF ab = b - a;
        const double length2 = QPointF::dotProduct(ab, ab);
        const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
        const QPointF d = p - (a + t * ab);
        if (std::hypot(d.x(), d.y()) <= reach) return true;
      }
      return false;
    };
    std::uniform_real_distribution<double> x(0, view->width()), y(0, view->height());
    int hits = 0;
    for (int trial = 0; trial < 400; ++trial) {
      const QPointF p(x(random), y(random));
      const VORWbPick pick = view->PickAt(p);
      if (pick.kind == VORWbPick::Kind::Feature && pick.face < 0) continue;  // the line or the point
      double nearest = std::numeric_limits<double>::infinity();
      bool inside = false;
      for (std::size_t i = 0; i < set.positions.size(); ++i)
        if (square(i).containsPoint(p, Qt::OddEvenFill)) {
          inside = true;
          nearest = std::min(nearest, view->Camera().Depth(VORWb::Add(set.origin, set.unit, set.positions[i])));
        }
      if (inside) {
        EXPECT_GE(pick.face, 0) << VORWbViewDump::Word(standard) << " at " << p.x() << "," << p.y();
      }
      if (pick.face < 0) continue;
      ++hits;
      const auto face = static_cast<std::size_t>(pick.face);
      EXPECT_TRUE(near(square(face), p, tolerance * 1.5)) << VORWbViewDump::Word(standard) << " face " << face;
      EXPECT_LE(view->Camera().Depth(VORWb::Add(set.origin, set.unit, set.positions[face])), nearest + 1e-6)
          << VORWbViewDump::Word(standard) << " face " << face;
    }
    EXPECT_GT(hits, 10) << VORWbViewDump::Word(standard);
  }
}

}  // namespace
