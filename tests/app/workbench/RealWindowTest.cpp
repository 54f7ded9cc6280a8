// The workbench on a real X server (tests/app/workbench/xvfb-run.sh starts one of its own): the
// window mapped and active, driven by mouse and key events through the X11 platform, and its
// pixels read back from the server. A creation by clicks and typing, Escape, Delete in the tree
// with undo by its key, and a screenshot with content.
#include "WorkbenchFixture.h"

#include "commands/VORCommandEngine.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include <iostream>
#include <set>

namespace {

class RealWindow : public WorkbenchTest {
protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "these tests run on an X server (xvfb-run.sh)";
    UsePlugin();
    WorkbenchTest::SetUp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  std::string State() const { return window_->Engine()->GetStateName().str(); }
  // Clicks a menu of the menu bar, then an entry of it, as the user does.
  void ClickMenu(const QString& menuTitle, const char* actionName) {
    QMenuBar* bar = window_->menuBar();
    QAction* menuAction = nullptr;
    for (QAction* action : bar->actions())
      if (action->text().remove('&') == menuTitle) menuAction = action;
    ASSERT_NE(menuAction, nullptr) << menuTitle.toStdString();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menuAction).center());
    QMenu* menu = menuAction->menu();
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000)) << "the menu opens";
    auto* entry = window_->findChild<QAction*>(actionName);
    ASSERT_NE(entry, nullptr) << actionName;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 5000)) << "the menu closes";
    Settle();
  }
  void TypeInto(const std::string& path, const QString& text) {
    QWidget* widget = window_->Mirror()->WidgetAt(path);
    ASSERT_NE(widget, nullptr) << path;
    QLineEdit* line = widget->findChild<QLineEdit*>();
    if (auto* own = qobject_cast<QLineEdit*>(widget)) line = own;
    ASSERT_NE(line, nullptr) << path;
    // A click into the field, Ctrl+A over its text, then the new value, as a user replaces one.
    QTest::mouseClick(line, Qt::LeftButton);
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
    Settle();
  }
  void ClickButton(const std::string& path) {
    auto* button = qobject_cast<QPushButton*>(window_->Mirror()->WidgetAt(path));
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->isEnabled()) << path;
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
  }
  // The window's pixels as the X server holds them.
  QImage FromServer() {
    Settle();
    QScreen* screen = window_->screen();
    return screen ? screen->grabWindow(window_->winId()).toImage() : QImage();
  }
  std::size_t FaceCount(const std::string& name = "Grid Set.1") const {
    auto* gridSet = dynamic_cast<VORGridSetFeature*>(VORDocument::Current()->Find(name).get());
    return gridSet ? gridSet->Table().Size() : 0;
  }
};

TEST_F(RealWindow, ACreationByClicksAndTypingThenEscapeCancelsTheNext) {
  MakePart();
  ClickMenu("Insert", "InsertGridSet");
  ASSERT_TRUE(window_->Engine()->IsRunning()) << "Insert > Grid Set starts the command";
  ASSERT_TRUE(QTest::qWaitFor([this] { return window_->PanelDock()->isVisible(); }, 5000));
  EXPECT_EQ(window_->findChild<QLabel*>("PromptLabel")->text().toStdString().rfind("Select a line", 0), 0u);
  ClickInTree("Line.1");
  ASSERT_EQ(State(), "State01");
  ClickInView("Point.1");
  ASSERT_EQ(State(), "State02");
  TypeInto("_FrmCartRegPriSub/SpnSpacing", "25");
  TypeInto("_FrmCartRegNbFaces/SpnNbFacesAftOrg", "2");
  ClickButton("OK");
  EXPECT_FALSE(window_->Engine()->IsRunning());
  EXPECT_EQ(FaceCount(), 5u);
  EXPECT_EQ(window_->Scene().FaceCount(), 5u);

  ClickMenu("Insert", "InsertGridSet");
  ASSERT_TRUE(window_->Engine()->IsRunning());
  ClickInTree("Line.1");
  QTest::keyClick(window_->Tree()->viewport(), Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(window_->Engine()->IsRunning()) << "Escape cancels the command";
  EXPECT_FALSE(VORDocument::Current()->Find("Grid Set.2")) << "and leaves nothing";
}

TEST_F(RealWindow, DeleteInTheTreeThenItsUndoByKey) {
  MakePart();
  ASSERT_TRUE(MakeGridSet(2, 10));
  ClickInTree("Grid Set.1");
  QTest::keyClick(window_->Tree()->viewport(), Qt::Key_Delete);
  Settle();
  ASSERT_FALSE(VORDocument::Current()->Find("Grid Set.1"));
  EXPECT_EQ(window_->Tree()->ItemOf("Grid Set.1"), nullptr);
  QTest::keyClick(window_->Tree()->viewport(), Qt::Key_Z, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(FaceCount(), 5u) << "Ctrl+Z brings the grid set back";
  EXPECT_NE(window_->Tree()->ItemOf("Grid Set.1"), nullptr);
}

TEST_F(RealWindow, TheServersPictureOfTheWindowHasContent) {
  MakePart();
  ASSERT_TRUE(MakeGridSet(3, 20));
  window_->View()->FitAll();
  const QImage picture = FromServer();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), window_->size() * window_->devicePixelRatio());
  picture.save(QString::fromStdString(std::string(VOR_TEST_BINARY_DIR) + "/tests/app/workbench/real-window.png"), "PNG");
  // The view, the tree's texts and the menu bar make many colours; a blank or black window has one or two.
  std::set<QRgb> colours;
  for (int y = 0; y < picture.height(); y += 3)
    for (int x = 0; x < picture.width(); x += 3) colours.insert(picture.pixel(x, y));
  EXPECT_GT(colours.size(), 50u);
  const QRect view(window_->View()->mapTo(window_.get(), QPoint(0, 0)), window_->View()->size());
  EXPECT_GT(DrawnShare(picture.copy(view)), 0.02) << "the 3D view draws the part and the faces";
}

}  // namespace
