// The panel mirror: a toolkit dialog box shown by the host becomes the window's dock of real Qt
// widgets, laid out by the grid places and attachments of the model; every change of the model
// shows at once; every gesture on a Qt widget reaches the model through its user-action entry
// and runs the widget's reaction.
#include "WorkbenchFixture.h"

#include "VORDlgCheckButton.h"
#include "VORDlgCombo.h"
#include "VORDlgEditor.h"
#include "VORDlgFrame.h"
#include "VORDlgLabel.h"
#include "VORDlgMultiList.h"
#include "VORDlgPushButton.h"
#include "VORDlgSelectorList.h"
#include "VORDlgSpinner.h"
#include "VORDlgStyles.h"
#include "VORFrmDialog.h"
#include "VORWbParmEditor.h"
#include "VORWbSelectorField.h"
#include "VORWbSpinBox.h"
#include "VORZELUISelector.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include <map>

namespace {

// One list row in column order: Cells("25mm", "1") puts "25mm" under column 0 and "1" under column
// 1, matching the two titles given to the list below.
VORListValVORUnicodeString Cells(const char* first, const char* second) {
  VORListValVORUnicodeString cells;
  cells.Append(VORUnicodeString(first));
  cells.Append(VORUnicodeString(second));
  return cells;
}

// A panel with one widget of each kind, and reactions that count what reaches the panel.
struct TestPanel {
  // These plain pointers do not own the widgets: the struct has no destructor, so dropping a
  // TestPanel deletes none of them. A test that wants a widget gone asks the widget itself for its
  // destruction.
  VORFrmDialog* dialog = nullptr;
  VORDlgFrame* common = nullptr;
  VORDlgLabel* label = nullptr;
  VORDlgEditor* editor = nullptr;
  VORDlgSpinner* spinner = nullptr;
  VORDlgCombo* combo = nullptr;
  VORDlgFrame* first = nullptr;
  VORDlgFrame* second = nullptr;
  VORDlgCheckButton* check = nullptr;
  VORDlgPushButton* push = nullptr;
  VORDlgMultiList* list = nullptr;
  VORZELUISelector* selector = nullptr;
  // An entry appears when a reaction first runs, so empty() means that none ran. Reading with
  // reached["x"] also inserts a zero entry, so a test that checks empty() must do so before any
  // such read.
  std::map<std::string, int> reached;

  void Count(VORCommand* sender, const char* what) {
    (void)sender;
    ++reached[what];
  }

  TestPanel() {
    dialog = new VORFrmDialog(VORMainWindow::Instance(), "_FrmTestPanel", 0);
    common = new VORDlgFrame(dialog, "FrmCommon", 0);
    label = new VORDlgLabel(common, "LblName", 0);
    label->SetTitle("Name:");
    editor = new VORDlgEditor(common, "EdtName", 0);
    spinner = new VORDlgSpinner(common, "SpnCount", 0);
    // The third number counts steps, not their size: 0 to 20 in 20 steps makes one step 1. The
    // gesture test relies on this and on the start value 5 when two arrow presses must give 7.
    spinner->SetRange(0, 20, 20);
    spinner->SetFormat("%.0f");
    spinner->SetValue(5);
    combo = new VORDlgCombo(common, "CmbKind", 0);
    const VORUnicodeString lines[] = {"alpha", "beta", "gamma"};
    combo->SetLine(lines, 3, -1, VORDlg::AddLine);
    combo->SetSelect(0);
    // The arguments run row, column, then the number of columns spanned. The combo's (2, 0, 2, 1)
    // is therefore row 2, column 0, across both columns, and the layout test expects exactly these
    // places.
    label->SetGridConstraints(0, 0, 1, 1, 30);
    editor->SetGridConstraints(0, 1, 1, 1, 30);
    spinner->SetGridConstraints(1, 1, 1, 1, 30);
    combo->SetGridConstraints(2, 0, 2, 1, 30);
    common->SetGridColumnResizable(1);

    first = new VORDlgFrame(dialog, "_FrmFirst", 0);
    check = new VORDlgCheckButton(first, "ChkOn", 0);
    check->SetTitle("Enabled");
    push = new VORDlgPushButton(first, "PshGo", 0);
    push->SetTitle("Go");
    list = new VORDlgMultiList(first, "LstRows", 0);
    list->SetVisibleColumnCount(2);
    const VORUnicodeString titles[] = {"Spacing", "Count"};
    list->SetColumnTitles(2, titles);
    second = new VORDlgFrame(dialog, "_FrmSecond", 0);
    selector = new VORZELUISelector(second, "SelPick", 0, 0, 0, VORGuiContextualMenuData(), 0, 0, 0);
    // Stacked second before first, whatever the order they were made in.
    dialog->SetVerticalAttachment(0, 1, common, second, first);

    // A function that makes reactions: each call returns a callback holding this panel's address
    // and the key to count under. The keys are string literals, so the stored pointers stay valid,
    // but the panel must keep its address; the fixture holds it on the heap for the whole test.
    auto counter = [this](const char* what) {
      return [this, what](VORCommand* sender, VORNotification*, VORCBArg) { Count(sender, what); };
    };
    // The reactions are attached after the starting values are set, so the setup calls above
    // cannot add to the counts.
    dialog->AddAnalyseNotificationCB(editor, editor->GetModifyNotification(), counter("editor"), nullptr);
    dialog->AddAnalyseNotificationCB(spinner, spinner->GetModifyNotification(), counter("spinner"), nullptr);
    dialog->AddAnalyseNotificationCB(combo, combo->GetSelectNotification(), counter("combo"), nullptr);
    dialog->AddAnalyseNotificationCB(check, check->GetModifyNotification(), counter("check"), nullptr);
    dialog->AddAnalyseNotificationCB(push, push->GetActivateNotification(), counter("push"), nullptr);
    dialog->AddAnalyseNotificationCB(list, list->GetSelectNotification(), counter("list"), nullptr);
    // The selector's gesture is heard on its inner editor, the same part that the tests find under
    // the path SelPick/Field.
    dialog->AddAnalyseNotificationCB(selector->GetEditor(), selector->GetEditor()->GetSelectNotification(),
                                     counter("field"), nullptr);
    dialog->AddAnalyseNotificationCB(dialog, dialog->GetOKNotification(), counter("ok"), nullptr);
  }
};

class PanelMirror : public WorkbenchTest {
protected:
  // The base fixture goes first because the tests reach the mirror through its window_. The panel
  // is built completely before it is shown, and Settle() runs before a test looks at the Qt side.
  void SetUp() override {
    WorkbenchTest::SetUp();
    panel_ = std::make_unique<TestPanel>();
    panel_->dialog->SetVisibility(VORDlg::Shown);
    Settle();
  }
  void TearDown() override {
    panel_.reset();
    WorkbenchTest::TearDown();
  }
  // Finds a mirrored widget by the model's names joined with '/', starting below the dialog, and
  // checks its class. The checks do not stop the test: on a missing or wrong widget both the
  // failure and a null pointer come back, so a caller that dereferences the result goes no
  // further. Qt::Key_Up and the like still mean the namespace, since name lookup before :: ignores
  // functions.
  template <class W>
  W* Qt(const std::string& path) {
    QWidget* widget = window_->Mirror()->WidgetAt(path);
    EXPECT_NE(widget, nullptr) << path;
    auto* typed = qobject_cast<W*>(widget);
    EXPECT_NE(typed, nullptr) << path << " is not the expected kind of Qt widget";
    return typed;
  }
  std::unique_ptr<TestPanel> panel_;
};

TEST_F(PanelMirror, AShownDialogBoxBecomesTheDockWithItsWidgetsLaidOutByTheModel) {
  ASSERT_TRUE(window_->PanelDock()->isVisible());
  EXPECT_EQ(window_->Mirror()->Dialog(), panel_->dialog);
  EXPECT_EQ(Qt<QLabel>("FrmCommon/LblName")->text(), "Name:");
  // The results are dropped on purpose: the call itself checks that the widget exists and has the
  // expected class.
  Qt<QLineEdit>("FrmCommon/EdtName");
  Qt<VORWbSpinBox>("FrmCommon/SpnCount");
  Qt<QComboBox>("FrmCommon/CmbKind");
  Qt<QCheckBox>("_FrmFirst/ChkOn");
  Qt<QPushButton>("_FrmFirst/PshGo");
  Qt<QTreeView>("_FrmFirst/LstRows");
  Qt<VORWbSelectorField>("_FrmSecond/SelPick/Field");
  // TestPanel makes none of these three buttons; they belong to the dialog and sit at the top
  // level, so their paths have no frame name.
  for (const char* button : {"OK", "PREVIEW", "CANCEL"}) Qt<QPushButton>(button);

  // Grid places.
  auto* grid = qobject_cast<QGridLayout*>(window_->Mirror()->WidgetAt("FrmCommon")->layout());
  ASSERT_NE(grid, nullptr);
  struct Place {
    const char* path;
    int row, column, columns;
  };
  for (const Place& p : {Place{"FrmCommon/LblName", 0, 0, 1}, Place{"FrmCommon/EdtName", 0, 1, 1},
                         Place{"FrmCommon/SpnCount", 1, 1, 1}, Place{"FrmCommon/CmbKind", 2, 0, 2}}) {
    const int index = grid->indexOf(window_->Mirror()->WidgetAt(p.path));
    // indexOf() gives -1 for a widget that is not directly in this grid. Stopping here matters,
    // because getItemPosition() would then leave the four numbers unset.
    ASSERT_GE(index, 0) << p.path;
    int row, column, rows, columns;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    EXPECT_EQ(row, p.row) << p.path;
    EXPECT_EQ(column, p.column) << p.path;
    EXPECT_EQ(columns, p.columns) << p.path;
  }
  EXPECT_EQ(grid->columnStretch(1), 1) << "the resizable column stretches";

  // The attachment's order, not the order of making: common, second, first from top to bottom.
  const int common = window_->Mirror()->WidgetAt("FrmCommon")->geometry().top();
  // geometry() is relative to the parent widget, so comparing the tops relies on the three frames
  // sharing one parent.
  const int second = window_->Mirror()->WidgetAt("_FrmSecond")->geometry().top();
  const int first = window_->Mirror()->WidgetAt("_FrmFirst")->geometry().top();
  EXPECT_LT(common, second);
  EXPECT_LT(second, first);
}

TEST_F(PanelMirror, ChangesOfTheModelShowAtOnce) {
  TestPanel& p = *panel_;
  // No Settle() stands between a change and its check in this test: the mirror has to follow
  // within the model's own call.
  p.editor->SetText("Grid");
  EXPECT_EQ(Qt<QLineEdit>("FrmCommon/EdtName")->text(), "Grid");
  p.spinner->SetRange(2, 8, 6);
  p.spinner->SetValue(7);
  auto* spin = Qt<VORWbSpinBox>("FrmCommon/SpnCount");
  EXPECT_EQ(spin->minimum(), 2);
  EXPECT_EQ(spin->maximum(), 8);
  EXPECT_EQ(spin->text(), "7");
  p.combo->SetSelect(2);
  EXPECT_EQ(Qt<QComboBox>("FrmCommon/CmbKind")->currentText(), "gamma");
  p.check->SetState(VORDlg::Ticked);
  EXPECT_TRUE(Qt<QCheckBox>("_FrmFirst/ChkOn")->isChecked());
  p.push->SetTitle("Go on");
  EXPECT_EQ(Qt<QPushButton>("_FrmFirst/PshGo")->text(), "Go on");
  p.list->AppendLine(Cells("10mm", "3"));
  p.list->AppendLine(Cells("25mm", "1"));
  p.list->SetSelect(1);
  auto* tree = Qt<QTreeView>("_FrmFirst/LstRows");
  ASSERT_EQ(tree->model()->rowCount(), 2);
  EXPECT_EQ(tree->model()->index(1, 0).data().toString(), "25mm");
  EXPECT_EQ(tree->model()->headerData(1, Qt::Horizontal).toString(), "Count");
  // The empty QModelIndex names the root, the parent of every row in a flat list.
  EXPECT_TRUE(tree->selectionModel()->isRowSelected(1, QModelIndex()));
  // Removing row 0 moves the "25mm" row up from 1 to 0, which the next two checks confirm.
  p.list->RemoveLine(0);
  ASSERT_EQ(tree->model()->rowCount(), 1);
  EXPECT_EQ(tree->model()->index(0, 0).data().toString(), "25mm");
  p.selector->GetEditor()->SetFieldText("Point.7");
  p.selector->SetSelect();
  auto* field = Qt<VORWbSelectorField>("_FrmSecond/SelPick/Field");
  EXPECT_EQ(field->text(), "Point.7");
  EXPECT_TRUE(field->IsHighlighted()) << "the field that asks for a pick is highlighted";
  p.selector->ClearSelect();
  EXPECT_FALSE(field->IsHighlighted());

  p.first->SetVisibility(VORDlg::Hidden);
  EXPECT_FALSE(window_->Mirror()->WidgetAt("_FrmFirst")->isVisible());
  p.first->SetVisibility(VORDlg::Shown);
  // isVisible() also needs every ancestor to be shown, so this holds only while the dock itself is
  // open.
  EXPECT_TRUE(window_->Mirror()->WidgetAt("_FrmFirst")->isVisible());
  p.common->SetSensitivity(VORDlg::Insensitive);
  EXPECT_FALSE(Qt<QLineEdit>("FrmCommon/EdtName")->isEnabled()) << "an insensitive frame takes its widgets along";
  p.dialog->SetOKSensitivity(VORDlg::Insensitive);
  EXPECT_FALSE(Qt<QPushButton>("OK")->isEnabled());
  EXPECT_TRUE(Qt<QPushButton>("PREVIEW")->isEnabled());
  // This stands last so that it covers every change made above.
  EXPECT_TRUE(p.reached.empty()) << "the program's own changes run no reaction";
}

TEST_F(PanelMirror, GesturesOnTheQtWidgetsReachTheModelAndRunItsReactions) {
  TestPanel& p = *panel_;
  auto* edit = Qt<QLineEdit>("FrmCommon/EdtName");
  edit->setFocus();
  QTest::keyClicks(edit, "Row");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(p.editor->GetText().str(), "Row");
  // Three letters and Return count as one: the reaction runs for the finished text, not for each
  // key.
  EXPECT_EQ(p.reached["editor"], 1);

  auto* spin = Qt<VORWbSpinBox>("FrmCommon/SpnCount");
  spin->setFocus();
  QTest::keyClick(spin, Qt::Key_Up);
  QTest::keyClick(spin, Qt::Key_Up);
  EXPECT_EQ(p.spinner->GetValue(), 7.0) << "each arrow is one step of the model";
  EXPECT_EQ(spin->text(), "7");
  // With the old text selected, "50" replaces the 7 instead of being added to it.
  spin->Line()->selectAll();
  QTest::keyClicks(spin, "50");
  QTest::keyClick(spin, Qt::Key_Return);
  EXPECT_EQ(p.spinner->GetValue(), 20.0) << "a typed value is brought into the range by the model";
  EXPECT_EQ(spin->text(), "20");
  // Two arrows, 5 to 6 to 7, and one typed entry, 50 brought down to 20, make three; the single
  // digits do not count.
  EXPECT_EQ(p.reached["spinner"], 3);

  auto* combo = Qt<QComboBox>("FrmCommon/CmbKind");
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(p.combo->GetSelect(), 1);
  EXPECT_EQ(p.reached["combo"], 1);

  Qt<QCheckBox>("_FrmFirst/ChkOn")->setFocus();
  QTest::keyClick(Qt<QCheckBox>("_FrmFirst/ChkOn"), Qt::Key_Space);
  EXPECT_TRUE(p.check->IsTicked());
  QTest::mouseClick(Qt<QPushButton>("_FrmFirst/PshGo"), Qt::LeftButton);
  EXPECT_EQ(p.reached["push"], 1);

  p.list->AppendLine(Cells("10mm", "3"));
  p.list->AppendLine(Cells("25mm", "1"));
  auto* tree = Qt<QTreeView>("_FrmFirst/LstRows");
  // An item view takes its mouse events in the viewport, and visualRect() is given in the
  // viewport's coordinates, so the click must go there.
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                    tree->visualRect(tree->model()->index(1, 0)).center());
  EXPECT_EQ(p.list->GetFirstSelected(), 1);
  EXPECT_EQ(p.reached["list"], 1);

  QTest::mouseClick(Qt<VORWbSelectorField>("_FrmSecond/SelPick/Field"), Qt::LeftButton);
  EXPECT_EQ(p.reached["field"], 1);

  QTest::mouseClick(Qt<QPushButton>("OK"), Qt::LeftButton);
  EXPECT_EQ(p.reached["ok"], 1);
  p.dialog->SetOKSensitivity(VORDlg::Insensitive);
  QTest::mouseClick(Qt<QPushButton>("OK"), Qt::LeftButton);
  EXPECT_EQ(p.reached["ok"], 1) << "an insensitive OK cannot be pressed";

  // An insensitive widget takes no gesture.
  p.check->SetSensitivity(VORDlg::Insensitive);
  // The box was ticked above, so a Space that got through would untick it; still being ticked
  // shows that the key was ignored.
  QTest::keyClick(Qt<QCheckBox>("_FrmFirst/ChkOn"), Qt::Key_Space);
  EXPECT_TRUE(p.check->IsTicked());
}

TEST_F(PanelMirror, NewAndDestroyedWidgetsFollowAndTheDockGoesWithTheDialog) {
  // Made while the dialog is already shown, so the mirror has to add a widget to a frame that it
  // has laid out before.
  auto* extra = new VORDlgLabel(panel_->second, "LblExtra", 0);
  extra->SetTitle("More");
  Settle();
  ASSERT_NE(window_->Mirror()->WidgetAt("_FrmSecond/LblExtra"), nullptr);
  EXPECT_EQ(Qt<QLabel>("_FrmSecond/LblExtra")->text(), "More");
  // The destruction is a delayed one, so the flush and Settle() come before the mirror is asked
  // again. The pointer must not be used after this.
  extra->RequestDelayedDestruction();
  VORTransaction::Flush();
  Settle();
  EXPECT_EQ(window_->Mirror()->WidgetAt("_FrmSecond/LblExtra"), nullptr);

  panel_->dialog->SetVisibility(VORDlg::Hidden);
  Settle();
  EXPECT_FALSE(window_->PanelDock()->isVisible());
  panel_->dialog->SetVisibility(VORDlg::Shown);
  Settle();
  ASSERT_TRUE(window_->PanelDock()->isVisible());
  // From here the widget pointers in panel_ must not be followed; the remaining checks use only
  // window_, and TearDown() drops the struct without touching the widgets.
  panel_->dialog->RequestDelayedDestruction();
  VORTransaction::Flush();
  Settle();
  EXPECT_FALSE(window_->PanelDock()->isVisible());
  EXPECT_EQ(window_->Mirror()->Dialog(), nullptr);
}

}  // namespace
