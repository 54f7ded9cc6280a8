// The 3D view: picking by a click within the pixel tolerance (small things before planes, the
// nearest plane first), grid set faces drawn and picked as their grid set, the tree following a
// click while no command runs, and pictures of the view with drawn content.
#include "WorkbenchFixture.h"

#include "VORWbGeometry.h"
#include "VORWbScene.h"

#include <QSignalSpy>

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

}  // namespace
