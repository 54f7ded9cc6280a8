// Widget state: what each setter keeps, and the change events a view mirrors (one per kind of
// change, only on a real change).
#include "ToolkitTestSupport.h"

#include "VORDlgCheckButton.h"
#include "VORDlgCombo.h"
#include "VORDlgDialog.h"
#include "VORDlgEditor.h"
#include "VORDlgFrame.h"
#include "VORDlgLabel.h"
#include "VORDlgMultiList.h"
#include "VORDlgSelectorList.h"
#include "VORDlgSpinner.h"
#include "VORDlgStyles.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using WidgetState = ToolkitTest;

// Owns a root frame for the widgets of one test.
struct Root {
  // A frame without a parent, so nobody else releases it. Declare Root first in a test: spies and
  // counters declared later are then destroyed before the widgets they watch.
  VORDlgFrame* frame = new VORDlgFrame(nullptr, "Root", 0);
  ~Root() { frame->Release(); }
};

TEST_F(WidgetState, CommonStateChangesPublishOncePerRealChange) {
  Root root;
  VORDlgLabel* label = new VORDlgLabel(root.frame, "Lbl", 0);
  // Subscribed after the label is built, so events from its construction are not counted.
  EventSpy spy(label);

  // Only the first of the three calls changes anything: the second repeats the value and the third
  // is refused.
  label->SetVisibility(VORDlg::Hidden);
  label->SetVisibility(VORDlg::Hidden);
  label->SetVisibility(3);  // not a visibility value
  EXPECT_EQ(label->GetVisibility(), VORDlg::Hidden);
  EXPECT_EQ(spy.Count(VORDialog::VisibilityChanged), 1);

  label->SetSensitivity(VORDlg::Insensitive);
  label->SetSensitivity(VORDlg::Insensitive);
  // 0 is no sensitivity value, so it neither switches the label back on nor publishes.
  label->SetSensitivity(0);
  EXPECT_EQ(label->GetSensitivity(), VORDlg::Insensitive);
  EXPECT_EQ(spy.Count(VORDialog::SensitivityChanged), 1);

  label->SetTitle("A");
  label->SetTitle("A");
  label->SetTitle("B");
  EXPECT_EQ(label->GetTitle(), VORUnicodeString("B"));
  // Three calls, two changes: to "A" and to "B".
  EXPECT_EQ(spy.Count(VORDialog::TitleChanged), 2);

  // The column is the second argument and the justification the fifth, as the getters below
  // confirm.
  label->SetGridConstraints(1, 2, 1, 1, 30);
  label->SetGridConstraints(1, 2, 1, 1, 30);
  label->SetVisibleTextWidth(4);
  label->SetVisibleTextWidth(4);
  // Grid constraints and text width share one event kind, so this is one change from each pair of
  // calls.
  EXPECT_EQ(spy.Count(VORDialog::LayoutChanged), 2);
  EXPECT_EQ(label->GetGridConstraints().column, 2);
  EXPECT_EQ(label->GetGridConstraints().justification, 30);
  EXPECT_EQ(label->GetVisibleTextWidth(), 4);
  // 1 visibility + 1 sensitivity + 2 title + 2 layout = 6. The total also rules out that a setter
  // publishes a second kind of event on the side.
  EXPECT_EQ(spy.Total(), 6);
}

TEST_F(WidgetState, EditorSpinnerComboListCheckPublishOnlyRealChanges) {
  Root root;
  auto* editor = new VORDlgEditor(root.frame, "Edt", 0);
  auto* spinner = new VORDlgSpinner(root.frame, "Spn", 0);
  auto* combo = new VORDlgCombo(root.frame, "Cmb", 0);
  auto* list = new VORDlgMultiList(root.frame, "List", 0);
  auto* check = new VORDlgCheckButton(root.frame, "Chk", 0);
  // One spy per widget, because the spies count by event kind and would otherwise mix up the
  // sources.
  EventSpy editorSpy(editor), spinnerSpy(spinner), comboSpy(combo), listSpy(list), checkSpy(check);

  editor->SetText("a", 0);
  editor->SetText("a", 1);  // notified, but no change to mirror
  EXPECT_EQ(editorSpy.Count(VORDialog::TextChanged), 1);

  spinner->SetRange(0, 10, 10);
  spinner->SetRange(0, 10, 10);
  spinner->SetValue(5, 0);
  spinner->SetValue(5, 0);
  spinner->SetFormat("%.2f");
  spinner->SetFormat("%.2f");
  EXPECT_EQ(spinnerSpy.Count(VORDialog::RangeChanged), 1);
  // The one event belongs to SetValue(5); setting the range must not add a value event of its own.
  EXPECT_EQ(spinnerSpy.Count(VORDialog::ValueChanged), 1);
  EXPECT_EQ(spinnerSpy.Count(VORDialog::FormatChanged), 1);

  combo->SetLine(VORUnicodeString("x"));
  combo->SetSelect(0, 0);
  combo->SetSelect(0, 0);
  EXPECT_EQ(comboSpy.Count(VORDialog::LinesChanged), 1);
  EXPECT_EQ(comboSpy.Count(VORDialog::SelectionChanged), 1);

  list->AppendLine({VORUnicodeString("c0")});
  list->SetColumnItem(0, "c0", 0, VORDlg::Replace);  // the same text
  list->SetSelect(0, 0);
  list->SetSelect(0, 0);
  // The one event is that of AppendLine; writing the text a cell already holds is not a change of
  // lines.
  EXPECT_EQ(listSpy.Count(VORDialog::LinesChanged), 1);
  EXPECT_EQ(listSpy.Count(VORDialog::SelectionChanged), 1);

  check->SetState(VORDlg::Ticked, 0);
  check->SetState(VORDlg::Ticked, 0);
  check->SetState(12345, 0);  // not a state
  // A number that is no state leaves the button ticked instead of falling back to a default.
  EXPECT_TRUE(check->IsTicked());
  EXPECT_EQ(checkSpy.Count(VORDialog::StateChanged), 1);
}

TEST_F(WidgetState, SpinnerKeepsItsValueInsideItsRange) {
  Root root;
  auto* spinner = new VORDlgSpinner(root.frame, "Spn", 0x40000);
  spinner->SetRange(-1000, 1000, 2000);
  // The step is the width of the range divided by the number of steps: (1000 - -1000) / 2000 = 1.
  EXPECT_EQ(spinner->GetStep(), 1.0);
  // A finite value outside the range is not refused but moved to the nearest end, here 1500 to
  // 1000.
  spinner->SetValue(1500, 0);
  EXPECT_EQ(spinner->GetValue(), 1000.0);
  // Inside the present range but below the next one, so that the new minimum has something to
  // correct: -4 becomes 5.
  spinner->SetValue(-4, 0);
  // A new range that leaves the value outside brings it to the nearest end.
  spinner->SetRange(5, 1000, 995);
  EXPECT_EQ(spinner->GetValue(), 5.0);
  EXPECT_EQ(spinner->GetMinimum(), 5.0);
  EXPECT_EQ(spinner->GetMaximum(), 1000.0);
  EXPECT_EQ(spinner->GetStepCount(), 995);
  // A reversed range or a value that is no number is refused.
  spinner->SetRange(10, 0, 10);
  // The whole call is refused, so neither end of the old range may have moved.
  EXPECT_EQ(spinner->GetMinimum(), 5.0);
  // NaN compares false with both ends, so limiting to the range would let it through; it needs a
  // check of its own.
  spinner->SetValue(std::numeric_limits<double>::quiet_NaN(), 0);
  // Infinity is refused as well, not limited: the value stays 5 and does not jump to the maximum
  // of 1000.
  spinner->SetValue(std::numeric_limits<double>::infinity(), 0);
  EXPECT_EQ(spinner->GetValue(), 5.0);
}

TEST_F(WidgetState, SpinnerArrowsStepWithinTheRangeAndNotifyEachRealStep) {
  Root root;
  auto* spinner = new VORDlgSpinner(root.frame, "Spn", 0);
  int notified = 0;
  root.frame->AddAnalyseNotificationCB(spinner, spinner->GetModifyNotification(),
                                       [&](VORCommand*, VORNotification*, VORCBArg) { ++notified; }, nullptr);
  struct Case {
    double minimum, maximum;
    int steps;
    double start;
    // Signed number of clicks handed over in one call; negative steps downwards.
    int arrows;
    double expected;
    // Serves twice, as the expected return value of StepBy and as the expected number of
    // notifications. It is 1 for a call that moved the value, however many clicks it held, and 0
    // otherwise.
    int changed;
  };
  // Worked examples: from 3 in 0..4, five clicks would reach 8 and stop at 4, which still counts
  // as a change. In 0..1 with ten steps a click is 0.1, so three clicks give 0.3. The one-point
  // range has zero steps, so there is no width to divide by and the value has to stay at 5.
  const Case cases[] = {
      {-1000, 1000, 2000, 1, -1, 0, 1},     // down from 1 lands on 0
      {-1000, 1000, 2000, 0, -3, -3, 1},    // several clicks at once
      {0, 4, 4, 4, 1, 4, 0},                // at the top: nothing happens
      {0, 4, 4, 0, -1, 0, 0},               // at the bottom: nothing happens
      {0, 4, 4, 3, 5, 4, 1},                // stops at the top
      {0, 1, 10, 0, 3, 0.3, 1},             // tenths add up without drift
      {5, 5, 0, 5, 1, 5, 0},                // a one-point range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "range " << c.minimum << ".." << c.maximum << " from " << c.start << " by "
                                    << c.arrows);
    // The range goes first: one spinner serves all the cases, and the start value would otherwise
    // be limited by the range of the case before.
    spinner->SetRange(c.minimum, c.maximum, c.steps);
    spinner->SetValue(c.start, 0);
    // Reset after the setup, so that only what StepBy itself notifies is counted.
    notified = 0;
    // The whole call notifies once here, unlike the user action StepSpinner, which makes every
    // click an event of its own.
    EXPECT_EQ(spinner->StepBy(c.arrows, 1), c.changed);
    // Compared with a small tolerance, because 0.3 has no exact binary form.
    EXPECT_DOUBLE_EQ(spinner->GetValue(), c.expected);
    EXPECT_EQ(notified, c.changed);
  }
  // Ten clicks of a tenth are exactly one.
  spinner->SetRange(0, 1, 10);
  spinner->SetValue(0, 0);
  for (int i = 0; i < 10; ++i) spinner->StepBy(1, 0);
  // Compared exactly on purpose. Adding 0.1 ten times in double arithmetic ends at
  // 0.9999999999999999, so a spinner that merely sums its steps fails here.
  EXPECT_EQ(spinner->GetValue(), 1.0);
}

TEST_F(WidgetState, SpinnerShowsItsValueWithACheckedFormat) {
  Root root;
  auto* spinner = new VORDlgSpinner(root.frame, "Spn", 0);
  spinner->SetRange(-1000, 1000, 2000);
  spinner->SetValue(-12, 0);
  // Without a format of its own the spinner shows a whole value without decimals.
  EXPECT_EQ(spinner->GetDisplayText(), VORUnicodeString("-12"));
  // SetFormat returns 1 when it takes the format and 0 when it refuses it.
  EXPECT_EQ(spinner->SetFormat("%.1f mm"), 1);
  EXPECT_EQ(spinner->GetDisplayText(), VORUnicodeString("-12.0 mm"));
  // Formats that would read other arguments, write memory or overflow the text are refused.
  for (const char* bad : {"%s", "%d", "%n", "%g %g", "%999g", "%.999f", "no conversion", "%", "%*g"}) {
    SCOPED_TRACE(bad);
    // Only one double is there to be printed. %s and %d expect another type, %n writes through a
    // pointer, "%g %g" and "%*g" need a further argument, the large width and precision make the
    // text too long, and the remaining two contain no complete conversion.
    EXPECT_EQ(spinner->SetFormat(bad), 0);
    // A refused format must leave the last accepted one in force.
    EXPECT_EQ(spinner->GetFormat(), VORString("%.1f mm"));
  }
  EXPECT_EQ(spinner->SetFormat("%g"), 1);
  // The doubled percent sign is literal text and does not count as a conversion, so exactly one
  // remains. The l before e changes nothing for a double.
  EXPECT_EQ(spinner->SetFormat("100%% %le"), 1);
  EXPECT_EQ(spinner->SetFormat(nullptr), 0);
}

TEST_F(WidgetState, ComboLinesAreSetInOneCallAddedOrReplaced) {
  Root root;
  auto* combo = new VORDlgCombo(root.frame, "Cmb", 0x40000);
  const VORUnicodeString five[] = {"a", "b", "c", "d", "e"};
  // The arguments are the lines, their count, the position and the option. With 64 the lines are
  // added, and position -1 means at the end; with 128 they replace what is there.
  combo->SetLine(five, 5, -1, 64);
  ASSERT_EQ(combo->GetLineCount(), 5);
  EXPECT_EQ(combo->GetLine(4), VORUnicodeString("e"));
  EXPECT_EQ(combo->GetSelect(), -1);
  // Selects "c", whose text the selection has to follow below.
  combo->SetSelect(2, 0);

  // Adding before the selected line keeps the selection on its text.
  combo->SetLine(VORUnicodeString("first"), 0, 64);
  EXPECT_EQ(combo->GetLine(0), VORUnicodeString("first"));
  // The new line at 0 pushes "c" from 2 to 3, and the index moves with it.
  EXPECT_EQ(combo->GetSelect(), 3);
  EXPECT_EQ(combo->GetLine(combo->GetSelect()), VORUnicodeString("c"));

  const VORUnicodeString two[] = {"X", "Y"};
  combo->SetLine(two, 2, 5, 128);  // replaces the last line and adds one
  EXPECT_EQ(combo->GetLineCount(), 7);
  EXPECT_EQ(combo->GetLine(5), VORUnicodeString("X"));
  EXPECT_EQ(combo->GetLine(6), VORUnicodeString("Y"));
  // With the replace option, position -1 stands for the whole content: all seven lines go and two
  // remain.
  combo->SetLine(two, 2, -1, 128);  // replaces every line
  EXPECT_EQ(combo->GetLineCount(), 2);
  EXPECT_EQ(combo->GetSelect(), -1) << "the selected line went";

  // Out of range positions, unknown options, missing lines and selections are refused.
  combo->SetLine(two, 2, 9, 64);
  // 32 is neither the add nor the replace option, so even a valid position does not help.
  combo->SetLine(two, 2, 0, 32);
  combo->SetLine(nullptr, 2, -1, 64);
  EXPECT_EQ(combo->GetLineCount(), 2);
  combo->SetSelect(1, 0);
  combo->SetSelect(2, 0);
  combo->SetSelect(-2, 0);
  EXPECT_EQ(combo->GetSelect(), 1);
  // Reading past the end yields an empty text, not an error.
  EXPECT_EQ(combo->GetLine(2), VORUnicodeString());
  combo->ClearLine();
  EXPECT_EQ(combo->GetLineCount(), 0);
  // With its line gone, the selection has to fall back to none.
  EXPECT_EQ(combo->GetSelect(), -1);
}

// Builds the cells of one list row from left to right.
VORListValVORUnicodeString Cells(std::initializer_list<const char*> texts) {
  VORListValVORUnicodeString cells;
  for (const char* t : texts) cells.Append(VORUnicodeString(t));
  return cells;
}

// Reads one column from top to bottom, which makes the order of the rows visible in a single
// comparison. A cell that was not filled comes back as an empty text.
std::vector<std::string> Column(const VORDlgMultiList& list, int column) {
  std::vector<std::string> texts;
  for (int line = 0; line < list.GetLineCount(); ++line) texts.push_back(list.GetCell(line, column).str());
  return texts;
}

TEST_F(WidgetState, MultiListInsertsAppendsRemovesAndMovesTheSelectionWithItsLine) {
  Root root;
  auto* list = new VORDlgMultiList(root.frame, "MultiList", 0);
  list->SetVisibleColumnCount(5);
  list->SetVisibleLineCount(8);
  list->AppendLine(Cells({"0", "4", "30mm", "0mm", "120mm"}));
  // Inserted at 0, it goes ahead of the row appended first, hence "-2" before "4" in column 1.
  list->InsertLine(0, Cells({"0", "-2", "20mm", "0mm", "-40mm"}));
  list->AppendLine(Cells({"4", "6", "50mm", "120mm", "220mm"}));
  EXPECT_EQ(Column(*list, 1), (std::vector<std::string>{"-2", "4", "6"}));

  list->SetSelect(1, 0);  // the row (0, 4)
  // Created after the selection is made, so it sees only the shift caused by the insertion.
  EventSpy spy(list);
  list->InsertLine(0, Cells({"-2", "-3", "10mm", "-40mm", "-50mm"}));
  EXPECT_EQ(list->GetFirstSelected(), 2);
  EXPECT_EQ(list->GetCell(2, 1), VORUnicodeString("4"));
  // The same row stays selected, but its index went from 1 to 2. A view that mirrors indexes has
  // to hear of that.
  EXPECT_EQ(spy.Count(VORDialog::SelectionChanged), 1);

  // Removing a line before the selection moves it; removing the selected line clears it.
  list->RemoveLine(0);
  // The line removed lay above the selection, so the index drops from 2 back to 1.
  EXPECT_EQ(list->GetFirstSelected(), 1);
  list->RemoveLine(1);
  // No neighbour takes over when the selected row is removed.
  EXPECT_EQ(list->GetFirstSelected(), -1);
  EXPECT_EQ(list->GetSelectCount(), 0);
  EXPECT_EQ(Column(*list, 1), (std::vector<std::string>{"-2", "6"}));
  // Removing at 5 and inserting at 7 both lie outside the two remaining rows; each returns 0 and
  // changes nothing.
  EXPECT_EQ(list->RemoveLine(5), 0);
  EXPECT_EQ(list->InsertLine(7, Cells({"x"})), 0);
  EXPECT_EQ(list->GetLineCount(), 2);
}

TEST_F(WidgetState, MultiListCellsAreAddedOrReplacedByOption) {
  Root root;
  auto* list = new VORDlgMultiList(root.frame, "MultiList", 0);
  list->SetVisibleColumnCount(3);
  // The arguments are the column, the text, the line and the option. The line is a position for
  // adding, where -1 means the end, and an existing line for replacing.
  EXPECT_EQ(list->SetColumnItem(0, "a", -1, VORDlg::AddLine), 1);  // a new line at the end
  EXPECT_EQ(list->SetColumnItem(0, "b", 0, VORDlg::AddLine), 1);   // a new line at the top
  EXPECT_EQ(list->SetColumnItem(2, "b2", 0, VORDlg::Replace), 1);
  EXPECT_EQ(list->SetColumnItem(1, "a1", 1, VORDlg::Replace), 1);
  EXPECT_EQ(Column(*list, 0), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(Column(*list, 2), (std::vector<std::string>{"b2", ""}));
  EXPECT_EQ(list->GetCell(1, 1), VORUnicodeString("a1"));

  EXPECT_EQ(list->SetColumnItem(0, "z", 2, VORDlg::Replace), 0);  // no such line
  EXPECT_EQ(list->SetColumnItem(0, "z", 0, 0), 0);               // no such option
  EXPECT_EQ(list->SetColumnItem(-1, "z", 0, VORDlg::Replace), 0);
  // Filled beforehand, to show that a failed read empties the caller's text and does not leave the
  // old content standing.
  VORUnicodeString text("kept?");
  EXPECT_EQ(list->GetColumnItem(0, text, 9), 0);
  EXPECT_TRUE(text.IsEmpty());

  const VORUnicodeString titles[] = {"Start", "End", "Spacing"};
  list->SetColumnTitles(3, titles);
  list->SetColumnTextWidth(2, 5);
  EXPECT_EQ(list->GetColumnTitle(2), VORUnicodeString("Spacing"));
  // Column 3 has no title and reads as empty; a column whose width was not set reads as 0.
  EXPECT_EQ(list->GetColumnTitle(3), VORUnicodeString());
  EXPECT_EQ(list->GetColumnTextWidth(2), 5);
  EXPECT_EQ(list->GetColumnTextWidth(0), 0);
}

TEST_F(WidgetState, MultiListSelectionIgnoresMissingLinesAndReportsAscendingLines) {
  Root root;
  auto* list = new VORDlgMultiList(root.frame, "MultiList", 0);
  for (const char* t : {"a", "b", "c", "d"}) list->AppendLine(Cells({t}));
  const int wanted[] = {3, 9, 1, -1, 3};
  list->SetSelect(wanted, 5, 0);
  // Filled with a value that is no line number, which shows how far GetSelect writes.
  int lines[4] = {-7, -7, -7, -7};
  // Returns the number of selected lines and writes only that many entries, lowest line first. The
  // rest of the array stays as it was.
  EXPECT_EQ(list->GetSelect(lines, 4), 2);
  EXPECT_EQ(lines[0], 1);
  EXPECT_EQ(lines[1], 3);
  EXPECT_EQ(lines[2], -7);
  // The lowest selected line counts, not the one asked for first.
  EXPECT_EQ(list->GetFirstSelected(), 1);
  // Selecting one line that does not exist keeps the selection and runs no reaction.
  int notified = 0;
  root.frame->AddAnalyseNotificationCB(list, list->GetSelectNotification(),
                                       [&](VORCommand*, VORNotification*, VORCBArg) { ++notified; }, nullptr);
  list->SetSelect(4, 1);
  // On the widget itself -1 does not clear the selection, as it does in the user action SelectRow;
  // ClearSelect is the way to do that.
  list->SetSelect(-1, 1);
  EXPECT_EQ(list->GetSelectCount(), 2);
  EXPECT_EQ(notified, 0);
  list->ClearSelect(0);
  EXPECT_EQ(list->GetFirstSelected(), -1);
}

TEST_F(WidgetState, DialogBoxStartsHiddenWithOKAndPreviewOnAndPublishesButtonChanges) {
  // The box has no parent, so the test has to release it itself at the end.
  auto* box = new VORDlgDialog(nullptr, "Box", 0);
  EXPECT_EQ(box->GetVisibility(), VORDlg::Hidden);
  EXPECT_EQ(box->GetOKSensitivity(), VORDlg::Sensitive);
  EXPECT_EQ(box->GetPREVIEWSensitivity(), VORDlg::Sensitive);
  EventSpy spy(box);
  box->SetOKSensitivity(16);
  box->SetOKSensitivity(16);
  box->SetPREVIEWSensitivity(16);
  // 7 is not a sensitivity value, so 16 stays in place and no event follows.
  box->SetPREVIEWSensitivity(7);
  EXPECT_EQ(box->GetOKSensitivity(), 16);
  EXPECT_EQ(box->GetPREVIEWSensitivity(), 16);
  // Both buttons share one event kind: one change from OK and one from Preview.
  EXPECT_EQ(spy.Count(VORDialog::ButtonsChanged), 2);
  box->Release();
}

TEST_F(WidgetState, DialogBoxButtonsHaveTheHostsTextsUnlessTheBoxClassSaysOtherwise) {
  auto* box = new VORDlgDialog(nullptr, "Box", 0);
  EXPECT_EQ(box->GetButtonTitle(VORDlgButton::OK).str(), "OK");
  EXPECT_EQ(box->GetButtonTitle(VORDlgButton::Preview).str(), "Preview");
  EXPECT_EQ(box->GetButtonTitle(VORDlgButton::Cancel).str(), "Cancel");
  box->Release();
}

TEST_F(WidgetState, SelectorFieldShowsAFeatureAndNotifiesAClick) {
  Root root;
  auto* field = new VORDlgSelectorList(root.frame, "SelOrg", 0x80000);
  EventSpy spy(field);
  field->SetFieldText("Point.1");
  field->SetFieldText("Point.1");
  field->SetHighlighted(true);
  field->SetHighlighted(true);
  EXPECT_EQ(field->GetFieldText(), VORUnicodeString("Point.1"));
  EXPECT_TRUE(field->IsHighlighted());
  EXPECT_EQ(spy.Count(VORDialog::TextChanged), 1);
  // The text and the highlight are published as different kinds, so a view can refresh one without
  // the other.
  EXPECT_EQ(spy.Count(VORDialog::StateChanged), 1);
  int clicks = 0;
  root.frame->AddAnalyseNotificationCB(field, field->GetSelectNotification(),
                                       [&](VORCommand*, VORNotification*, VORCBArg) { ++clicks; }, nullptr);
  // Click takes no notify argument; it sends the select notification to the frame each time it is
  // called.
  field->Click();
  EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

TEST_F(WidgetState, ShownTextIsWhatTheUserReadsOnEachKindOfWidget) {
  Root root;
  auto* label = new VORDlgLabel(root.frame, "Lbl", 0);
  auto* editor = new VORDlgEditor(root.frame, "Edt", 0);
  auto* combo = new VORDlgCombo(root.frame, "Cmb", 0);
  auto* spinner = new VORDlgSpinner(root.frame, "Spn", 0);
  auto* field = new VORDlgSelectorList(root.frame, "Sel", 0);
  label->SetTitle("Spacing:");
  // An editor's title is not what the user reads on it, so the text set next has to win.
  editor->SetTitle("not shown");
  editor->SetText("Grid", 0);
  combo->SetLine(VORUnicodeString("Regular symmetric"));
  combo->SetLine(VORUnicodeString("Semi-regular"));
  spinner->SetRange(-1000, 1000, 2000);
  spinner->SetValue(-3, 0);
  field->SetFieldText("Line.1");
  EXPECT_EQ(label->GetShownText().str(), "Spacing:");
  EXPECT_EQ(editor->GetShownText().str(), "Grid");
  // Having lines is not enough; until one is selected the combo shows nothing.
  EXPECT_EQ(combo->GetShownText().str(), "") << "no line selected";
  combo->SetSelect(1, 0);
  EXPECT_EQ(combo->GetShownText().str(), "Semi-regular");
  // The shown text is the value after formatting, the same text a view would display.
  EXPECT_EQ(spinner->GetShownText().str(), "-3");
  EXPECT_EQ(field->GetShownText().str(), "Line.1");
}

}  // namespace
