// The workbench fixture: a fresh document with a small part (points, lines, planes, an axis
// system), the real window shown offscreen, and helpers that act as a user would: clicks in the
// 3D view and in the tree, typing into the panel's Qt widgets.
#pragma once

#include "VORWbFeatureTree.h"
#include "VORWbMainWindow.h"
#include "VORWbPanelMirror.h"
#include "VORWbView3D.h"
#include "features/VORDocument.h"
#include "features/VORDocumentEditor.h"
#include "features/VORGridSetFeature.h"
#include "VORList.h"
#include "runtime/VORTransaction.h"
#include "services/VORSettings.h"
#include "toolkit/VORMainWindow.h"
#include "toolkit/VORMessageBoxes.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class WorkbenchTest : public ::testing::Test {
protected:
  void SetUp() override {
    saved_ = VORSettings::Current();
    VORMessageBoxes::ClearAnswers();
    VORMessageBoxes::ClearLog();
    VORDocument::MakeNewCurrent();
    window_ = std::make_unique<VORWbMainWindow>();
    window_->resize(1200, 760);
    window_->show();
    Settle();
  }

  void TearDown() override {
    window_.reset();
    VORMainWindow::Destroy();
    VORTransaction::Flush();
    QApplication::processEvents();
    VORDocument::MakeNewCurrent();
    VORMessageBoxes::ClearAnswers();
    VORMessageBoxes::ClearLog();
    VORSettings::Current() = saved_;
  }

  // The small part most tests work on; its creation is not part of what they check.
  void MakePart() {
    VORDocumentEditor editor(*VORDocument::Current());
    ASSERT_TRUE(editor.CreatePoint("Point.1", {0, 0, 0}));
    ASSERT_TRUE(editor.CreatePoint("Point.2", {50, 40, 0}));
    ASSERT_TRUE(editor.CreateLine("Line.1", {0, 0, 0}, {1, 0, 0}));
    ASSERT_TRUE(editor.CreatePlane("Plane.1", {0, 0, 0}, {0, 0, 1}, VORPlaneOriginPoint::Own));
    ASSERT_TRUE(editor.CreateAxisSystem("Axes.1", {-100, -100, 0}));
    Settle();
    window_->View()->FitAll();
  }

  // A grid set along Line.1 from Point.1 with faces every spacing mm, count on each side, named
  // by the feature model's rule from prefix; made directly in the model, as a finished command leaves it.
  VORGridSetFeature_var MakeGridSet(int count, double spacing, const std::string& prefix = "Grid") {
    VORDocument& document = *VORDocument::Current();
    VORIZELFactory_var factory = document.GetFeatureFactory();
    VORIZELDirection_var direction = factory->CreateDirection(VORISpecObject_var(document.Find("Line.1")));
    VORGridSetFeature_var gridSet = factory->CreateGridSet(VORISpecObject_var(document.Find("Point.1")), direction, 1);
    EXPECT_TRUE(gridSet);
    if (!gridSet) return gridSet;
    EXPECT_GE(document.Insert(VORISpecObject_var(gridSet)), 0);
    std::vector<double> positions;
    VORListValVORUnicodeString prefixes;
    for (int k = -count; k <= count; ++k) {
      positions.push_back(k * spacing);
      prefixes.Append(VORUnicodeString(prefix));
    }
    EXPECT_EQ(gridSet->SetValuesAndNames(VORRawColldouble(positions), prefixes), VOR_S_OK);
    Settle();
    return gridSet;
  }

  void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    window_->Refresh();
  }

  // A click of the left button at a model feature's place in the 3D view.
  void ClickInView(const std::string& name) {
    QPointF point;
    ASSERT_TRUE(window_->View()->ScreenPointOf(name, point)) << name << " is not drawn";
    QTest::mouseClick(window_->View(), Qt::LeftButton, Qt::NoModifier, point.toPoint());
    Settle();
  }

  void ClickInTree(const std::string& name) {
    QTreeWidgetItem* item = window_->Tree()->ItemOf(name);
    ASSERT_NE(item, nullptr) << name << " is not in the tree";
    QWidget* viewport = window_->Tree()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, window_->Tree()->visualItemRect(item).center());
    Settle();
  }

  // Runs answer on the next modal widget that appears (a message box, a dialog), then closes
  // whatever is still open so that a test that went wrong does not hang.
  static void WhenModal(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(300);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, tries] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal && --*tries > 0) return;
      timer->stop();
      timer->deleteLater();
      if (modal) answer(modal);
    });
    timer->start(10);
  }

  // The share of the view's pixels that are not the background: a picture with drawn content.
  static double DrawnShare(const QImage& image) {
    const QRgb background = image.pixel(2, 2);
    long drawn = 0;
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2)
        if (image.pixel(x, y) != background) ++drawn;
    return drawn / (image.width() / 2.0 * image.height() / 2.0);
  }

  // Writes a screenshot of the whole window where the test outputs go.
  QImage Screenshot(const std::string& name) {
    Settle();
    const QImage image = window_->grab().toImage();
    const std::string path = std::string(VOR_TEST_BINARY_DIR) + "/tests/workbench/" + name + ".png";
    image.save(QString::fromStdString(path), "PNG");
    return image;
  }

  std::unique_ptr<VORWbMainWindow> window_;
  VORSettings saved_;
};
