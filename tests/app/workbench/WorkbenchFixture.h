// The workbench fixture: a fresh document with a small part (points, lines, planes, an axis
// system), the real window shown offscreen, and helpers that act as a user would: clicks in the
// 3D view and in the tree, typing into the panel's Qt widgets.
#pragma once

#include "VORHostStateGuard.h"
#include "VORWbFeatureTree.h"
#include "VORWbMainWindow.h"
#include "VORWbPanelMirror.h"
#include "VORWbParmEditor.h"
#include "VORWbView3D.h"
#include "features/VORDocument.h"
#include "features/VORDocumentEditor.h"
#include "features/VORGridSetFeature.h"
#include "VORList.h"
#include "runtime/VORPluginLoader.h"
#include "runtime/VORTransaction.h"
#include "services/VORSettings.h"
#include "toolkit/VORMainWindow.h"
#include "toolkit/VORMessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <stdlib.h>

// Watches for the window's progress dialog of a name: whether it showed (window-modal, with the
// busy cursor up), and, when asked, cancels it the moment it shows, as a user's quickest click
// would, however fast the work goes.
class ProgressWatch : public QObject {
public:
  ProgressWatch(const char* name, bool cancel) : name_(name), cancel_(cancel) { qApp->installEventFilter(this); }
  ~ProgressWatch() override { qApp->removeEventFilter(this); }
  bool Shown() const { return shown_; }
  bool WasModalAndBusy() const { return modalAndBusy_; }
  QString Label() const { return label_; }
  void Reset() { shown_ = modalAndBusy_ = false; }

protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Show || object->objectName() != name_) return false;
    auto* dialog = qobject_cast<QProgressDialog*>(object);
    if (!dialog) return false;
    shown_ = true;
    label_ = dialog->labelText();
    modalAndBusy_ = dialog->windowModality() == Qt::WindowModal && QApplication::overrideCursor() &&
                    QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    if (cancel_) dialog->cancel();
    return false;
  }

private:
  QString name_;
  bool cancel_;
  bool shown_ = false;
  bool modalAndBusy_ = false;
  QString label_;
};

class WorkbenchTest : public ::testing::Test {
protected:
  // For tests that start the plug-in's command: its library is loaded once a process, and the
  // settings name its folder.
  static void UsePlugin() {
    static const bool loaded = [] {
      VORPluginLoader::LoadDirectory(VOR_TEST_PLUGIN_DIR, std::cerr);
      return true;
    }();
    (void)loaded;
    VORSettings::Current().pluginDirectory = VOR_TEST_PLUGIN_DIR;
  }

  // Typing into a panel's Qt line edit (a parameter editor's or a text editor's), then Enter.
  void TypeInto(const std::string& path, const QString& text) {
    QWidget* widget = window_->Mirror()->WidgetAt(path);
    ASSERT_NE(widget, nullptr) << path;
    auto* line = qobject_cast<QLineEdit*>(widget);
    if (auto* parm = qobject_cast<VORWbParmEditor*>(widget)) line = parm->Editor();
    ASSERT_NE(line, nullptr) << path;
    line->setFocus();
    line->selectAll();
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
    Settle();
  }
  // A click on a panel's push button, which must be enabled.
  void Click(const std::string& path) {
    auto* button = qobject_cast<QPushButton*>(window_->Mirror()->WidgetAt(path));
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->isEnabled()) << path;
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
  }

  void SetUp() override {
    // A folder of the test's own for what it writes, and a defaults store in it: a test never
    // reads what another test, or the user, left in a shared place.
    std::string pattern = (std::filesystem::temp_directory_path() / "gridset-workbench-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << "cannot make a temporary folder from " << pattern;
    root_ = pattern;
    folder_ = root_ / "files";
    std::filesystem::create_directory(folder_);
    VORSettings::Current().defaultsFile = (root_ / "defaults.json").string();
    VORDocument::MakeNewCurrent();
    window_ = std::make_unique<VORWbMainWindow>();
    // The toolbar takes its row above the view: the view keeps the height it had without one.
    window_->resize(1200, 800);
    window_->show();
    Settle();
    StartModalWatch();
  }

  void TearDown() override {
    // An answer arranged for a dialog that never came would answer a later one.
    for (QPointer<QTimer>& pending : PendingAnswers()) {
      if (pending && pending->isActive()) ADD_FAILURE() << "an answer was arranged for a dialog that did not open";
      delete pending.data();
    }
    PendingAnswers().clear();
    delete watch_.data();
    window_.reset();
    VORMainWindow::Destroy();
    VORTransaction::Flush();
    QApplication::processEvents();
    VORDocument::MakeNewCurrent();
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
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

  // A menu entry of the window by its object name.
  QAction* Action(const char* name) {
    auto* action = window_->findChild<QAction*>(name);
    EXPECT_NE(action, nullptr) << name;
    return action;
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

  // Runs answer on the next modal dialog (a message box, a file dialog, any dialog) once it is
  // ready for the user: shown, the active window, and the keyboard focus inside it when it has
  // something to focus. So an answer always meets the dialog in the state a user meets it in: a
  // file dialog, for one, takes a name given by selectFile into its name field only while that
  // field has no focus, and keeps its own default name after (TypeFileName types it, as a user
  // does). The dialog may be open already (a window-modal one; see WaitForAnswers); when this is
  // called from another answer, it is the dialog that comes after the one being answered.
  // A dialog that does not open, or is not ready, within kModalWait fails the test, and so does
  // one that the answer leaves open; such a dialog is closed, so that the test does not hang.
  static void WhenModal(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer;
    PendingAnswers().push_back(timer);
    QPointer<QWidget> previous = Answering();
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, previous, clock] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal && modal == previous.data()) modal = nullptr;
      const bool ready = modal && IsReady(modal);
      if (!ready && clock->elapsed() < kModalWait) return;
      timer->stop();
      timer->deleteLater();
      if (!modal) {
        ADD_FAILURE() << "no dialog opened within " << kModalWait << " ms";
        return;
      }
      if (!ready) ADD_FAILURE() << Describe(modal) << " was not ready within " << kModalWait << " ms";
      const QPointer<QWidget> answered = modal;
      if (ready) {
        const QPointer<QWidget> outer = Answering();
        Answering() = modal;
        answer(modal);
        Answering() = outer;
      }
      if (answered && answered->isVisible()) {
        if (ready) ADD_FAILURE() << "the answer left " << Describe(answered) << " open";
        Close(answered);
      }
    });
    timer->start(10);
  }

  // Lets the event loop run until every answer arranged by WhenModal has been given: for a dialog
  // that opens without blocking the test (a window-modal one).
  static void WaitForAnswers() {
    EXPECT_TRUE(QTest::qWaitFor([] { return !HasPending(); }, kModalWait + 1000)) << "an answer was not given";
  }

  // Types path into a file dialog's name field, as the user does once the dialog is ready, and
  // checks that the dialog now holds that file (with the dialog's default suffix when path has
  // none); the caller then presses Save or Open.
  static void TypeFileName(QFileDialog* dialog, const std::string& path) {
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr) << "the file dialog's name field";
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QString::fromStdString(path));
    QString expected = QString::fromStdString(path);
    if (QFileInfo(expected).suffix().isEmpty() && !dialog->defaultSuffix().isEmpty())
      expected += "." + dialog->defaultSuffix();
    ASSERT_EQ(dialog->selectedFiles().value(0), expected) << "the file dialog holds another file";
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
    const std::string path = std::string(VOR_TEST_BINARY_DIR) + "/tests/app/workbench/" + name + ".png";
    image.save(QString::fromStdString(path), "PNG");
    return image;
  }

  // First, so that it puts the host's state back after everything else of the fixture is gone.
  VORHostStateGuard hostState_;
  std::unique_ptr<VORWbMainWindow> window_;
  std::filesystem::path folder_;  // the test's own, empty at the start, removed when it ends

private:
  static constexpr qint64 kModalWait = 20000;  // ms: generous, for a loaded machine

  static std::vector<QPointer<QTimer>>& PendingAnswers() {
    static std::vector<QPointer<QTimer>> pending;
    return pending;
  }
  // The modal whose answer runs now: an answer arranged from it is for the next dialog.
  static QPointer<QWidget>& Answering() {
    static QPointer<QWidget> modal;
    return modal;
  }
  static bool HasPending() {
    for (const QPointer<QTimer>& timer : PendingAnswers())
      if (timer && timer->isActive()) return true;
    return false;
  }

  static bool IsReady(QWidget* modal) {
    if (!modal->isVisible() || !modal->isActiveWindow()) return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == modal || modal->isAncestorOf(focus))) return true;
    // A dialog without anything to focus is ready once it is shown and active.
    for (QWidget* child : modal->findChildren<QWidget*>())
      if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus)) return false;
    return true;
  }
  static std::string Describe(QWidget* modal) {
    return std::string(modal->metaObject()->className()) + " \"" + modal->windowTitle().toStdString() + "\"";
  }
  static void Close(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    else modal->close();
  }

  // A modal dialog that stays open with no answer arranged (a confirmation the test did not
  // expect) fails the test and is closed instead of waiting forever. A progress dialog asks
  // nothing: it goes when its work ends, which on a loaded machine may take longer than any
  // wait for an answer.
  void StartModalWatch() {
    watch_ = new QTimer;
    auto since = std::make_shared<QElapsedTimer>();
    auto seen = std::make_shared<QPointer<QWidget>>();
    QObject::connect(watch_.data(), &QTimer::timeout, watch_.data(), [since, seen] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || HasPending() || qobject_cast<QProgressDialog*>(modal)) {
        *seen = nullptr;
        return;
      }
      if (seen->data() != modal) {
        *seen = modal;
        since->start();
        return;
      }
      if (since->elapsed() < kModalWait) return;
      ADD_FAILURE() << Describe(modal) << " opened with no answer arranged for it";
      *seen = nullptr;
      Close(modal);
    });
    watch_->start(100);
  }

  QPointer<QTimer> watch_;
  std::filesystem::path root_;  // holds folder_ and the defaults store
};
