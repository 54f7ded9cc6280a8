// Grid text in the window: the status bar's grid references of the point under the cursor, and
// View > Go To Reference centring the 3D view on a reference.
#include "WorkbenchFixture.h"

#include "VORWbGridText.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QStatusBar>

#include <cmath>

namespace {

class GridText : public WorkbenchTest {
protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    MakePart();
    // Faces every 12.5 mm along Line.1 (the x axis) from Point.1, Grid.-2 to Grid.2.
    gridSet_ = MakeGridSet(2, 12.5);
    ASSERT_TRUE(gridSet_);
    window_->View()->SetStandardView(VORWbStandardView::Top);
    Settle();
  }
  std::string Name() const { return gridSet_->GetName().str(); }
  static double Distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

  VORGridSetFeature_var gridSet_;
};

TEST_F(GridText, ThePointUnderTheCursorIsOnTheFeatureElseOnTheViewPlaneThroughTheOrigin) {
  VORWbView3D& view = *window_->View();
  QPointF point2;
  ASSERT_TRUE(view.ScreenPointOf("Point.2", point2));
  const VORMathPoint onPoint = VORWbGridText::PointUnder(view, point2);
  EXPECT_DOUBLE_EQ(onPoint.x, 50.0);
  EXPECT_DOUBLE_EQ(onPoint.y, 40.0);
  EXPECT_DOUBLE_EQ(onPoint.z, 0.0);
  // Where nothing is drawn, the point lies where it is seen, on the plane through the origin.
  const QPointF corner(view.width() - 5.0, 5.0);
  const VORMathPoint onPlane = VORWbGridText::PointUnder(view, corner);
  EXPECT_LT(Distance(view.Camera().Project(onPlane), corner), 1e-6);
  EXPECT_NEAR(onPlane.z, 0.0, 1e-9) << "the top view's plane through the origin";
}

TEST_F(GridText, TheStatusBarShowsTheNearestFaceAndOffsetUnderTheCursor) {
  EXPECT_EQ(VORWbGridText::ReferencesAt(*VORDocument::Current(), {13, 5, 0}).toStdString(),
            Name() + ": Grid.1 +0.5 mm");
  // Halfway between two faces: the lower one; in the current unit.
  VORSettings::Current().unit = "cm";
  EXPECT_EQ(VORWbGridText::ReferencesAt(*VORDocument::Current(), {-18.75, 0, 0}).toStdString(),
            Name() + ": Grid.-2 +0.625 cm");
  VORSettings::Current().unit = "mm";

  auto* label = window_->statusBar()->findChild<QLabel*>("GridReferences");
  ASSERT_NE(label, nullptr);
  QPointF point2;
  ASSERT_TRUE(window_->View()->ScreenPointOf("Point.2", point2));
  QTest::mouseMove(window_->View(), point2.toPoint());
  Settle();
  // Point.2 lies at x = 50: 25 mm past Grid.2.
  EXPECT_EQ(label->text().toStdString(), Name() + ": Grid.2 +25 mm");
}

TEST_F(GridText, GoToReferenceCentresTheViewOnIt) {
  VORWbView3D& view = *window_->View();
  const QPointF centre(view.Camera().Viewport().width() / 2.0, view.Camera().Viewport().height() / 2.0);
  QString message;
  ASSERT_TRUE(VORWbGridText::GoTo(view, *VORDocument::Current(), "Grid.2 + 5", message)) << message.toStdString();
  EXPECT_LT(Distance(view.Camera().Project({30, 0, 0}), centre), 1e-6);
  EXPECT_EQ(message.toStdString(), "Grid.2 + 5: " + Name() + ", position 30 mm, point (30, 0, 0) mm");
  VORWbReferenceMark& mark = VORWbReferenceMark::Of(view);
  ASSERT_TRUE(mark.IsSet());
  EXPECT_DOUBLE_EQ(mark.Point().x, 30.0);
  EXPECT_TRUE(mark.isVisible());
  // The mark is drawn where the point is seen, in the mark's colour.
  Settle();
  const QImage marked = window_->View()->grab().toImage();
  const QColor seen = marked.pixelColor(centre.toPoint() + QPoint(9, 0));
  EXPECT_TRUE(seen.red() > 150 && seen.red() > seen.green() + 50 && seen.red() > seen.blue() + 50)
      << seen.name().toStdString();
  Screenshot("go-to-reference");
  EXPECT_FALSE(VORWbGridText::GoTo(view, *VORDocument::Current(), "Grid.9", message));
  EXPECT_EQ(message.toStdString(), "column 1: unknown face \"Grid.9\"");
  EXPECT_DOUBLE_EQ(mark.Point().x, 30.0) << "a refused reference leaves the mark";

  // From the menu: the reference is asked for, the result shown in the status bar.
  WhenModal([](QWidget* modal) {
    auto* input = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(input, nullptr) << "the reference is asked for";
    input->setTextValue("Grid.-1-1");
    input->accept();
  });
  auto* action = window_->findChild<QAction*>("ViewGoToReference");
  ASSERT_NE(action, nullptr);
  action->trigger();
  Settle();
  EXPECT_LT(Distance(view.Camera().Project({-13.5, 0, 0}), centre), 1e-6);
  EXPECT_TRUE(window_->statusBar()->currentMessage().contains("position -13.5 mm"))
      << window_->statusBar()->currentMessage().toStdString();
  EXPECT_DOUBLE_EQ(mark.Point().x, -13.5);
  ASSERT_TRUE(VORWbGridText::GoTo(view, *VORDocument::Current(), "  ", message));
  EXPECT_FALSE(mark.IsSet()) << "an empty reference takes the mark away";
  EXPECT_FALSE(mark.isVisible());
}

}  // namespace
