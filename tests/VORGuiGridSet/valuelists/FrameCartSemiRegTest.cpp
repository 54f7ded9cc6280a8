// The semi-regular frame: its widgets, its two states driven as a user would (spinner arrows,
// list selection, the Add and Delete buttons, the prefix editor), and the interval chain kept in
// the rows of its list.
#include "valuelists/VORZELUIGridSetFrameCartSemiReg.h"

#include "ValueListsTestSupport.h"

#include "VORDlgEditor.h"
#include "VORDlgFrame.h"
#include "VORDlgLabel.h"
#include "VORDlgMultiList.h"
#include "VORDlgPushButton.h"
#include "VORDlgSpinner.h"
#include "VORDlgStyles.h"
#include "VORGuiDlgSeparatorWithLabel.h"
#include "knowledge/VORKvxParmEditor.h"
#include "toolkit/VORUserActions.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// Holds a built frame with its widgets looked up by name. The frame has two states: adding, in
// which a new interval continues the chain from one of its two ends, and modifying, in which the
// selected row is changed or deleted. Tests act either on the widgets or directly on the frame's
// interval methods, and read the result back through Rows and Values.
class FrameCartSemiReg : public ValueListsTest {
protected:
  void SetUp() override {
    ValueListsTest::SetUp();
    Make();
  }

  void Make() {
    panel = new VORDlgFrame(VORMainWindow::Instance(), "_FrmGridSetPanel", 0);
    panel->AddAnalyseNotificationCB(
        nullptr, "VORZELUIGridSetPrefixChangeNotif",
        [this](VORCommand*, VORNotification*, VORCBArg) { ++prefixNotifications; }, nullptr);
    frame = new VORZELUIGridSetFrameCartSemiReg(panel, VORIZELGridSet_var());
    frame->Build();
    start = dynamic_cast<VORDlgSpinner*>(frame->FindChild("EdtStart"));
    end = dynamic_cast<VORDlgSpinner*>(frame->FindChild("EdtEnd"));
    list = dynamic_cast<VORDlgMultiList*>(frame->FindChild("MultiList"));
    // The two buttons sit in a nested frame, so they are found by path and not as direct children.
    add = dynamic_cast<VORDlgPushButton*>(frame->FindByPath("FrmBtn/BtnAdd"));
    del = dynamic_cast<VORDlgPushButton*>(frame->FindByPath("FrmBtn/BtnDel"));
    prefix = dynamic_cast<VORDlgEditor*>(frame->FindChild("EdtPrefix"));
    spacing = dynamic_cast<VORKvxParmEditor*>(frame->FindChild("SpnSpacing"));
    // A widget that is missing or has another type turns up as null from the cast and fails here,
    // before a test body uses it.
    ASSERT_TRUE(start && end && list && add && del && prefix && spacing);
  }

  // The rows as "start|end|spacing in mm".
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    // The rows come in list order: the negative side first with its outermost row on top, then the
    // positive side from the origin outward.
    for (int row = 0; row < list->GetLineCount(); ++row) {
      int s = 0, e = 0;
      double mm = 0.0;
      frame->GetRow(row, s, e, mm);
      char text[96];
      std::snprintf(text, sizeof text, "%d|%d|%g", s, e, mm);
      rows.emplace_back(text);
    }
    return rows;
  }
  std::vector<double> Values() {
    // GetValues gives the plane positions in millimetres, lowest first, with the origin among
    // them.
    VORRawColldouble values;
    frame->GetValues(values);
    return values.Items();
  }
  // Adds an interval as the user does: the end in its spinner, the spacing typed, then Add.
  void UserAdds(int endIndex, double millimetres) {
    // Both inputs must be in place before the press, because adding an interval moves the start
    // and the end on for the next one.
    ASSERT_EQ(spacing->SetValue(millimetres), VOR_S_OK);
    ASSERT_EQ(VORUserActions::SetValue(end, endIndex), VOR_S_OK);
    ASSERT_EQ(VORUserActions::Press(add), VOR_S_OK);
  }
  // Values here are plane indices, not lengths, which is why the step is 1 in both spinners.
  void ExpectRange(VORDlgSpinner* spinner, double minimum, double maximum) {
    EXPECT_EQ(spinner->GetMinimum(), minimum) << spinner->GetName();
    EXPECT_EQ(spinner->GetMaximum(), maximum) << spinner->GetName();
    EXPECT_EQ(spinner->GetStep(), 1.0) << spinner->GetName();
  }

  VORDlgFrame* panel = nullptr;
  VORZELUIGridSetFrameCartSemiReg* frame = nullptr;
  VORDlgSpinner* start = nullptr;
  VORDlgSpinner* end = nullptr;
  VORDlgMultiList* list = nullptr;
  VORDlgPushButton* add = nullptr;
  VORDlgPushButton* del = nullptr;
  VORDlgEditor* prefix = nullptr;
  VORKvxParmEditor* spacing = nullptr;
  int prefixNotifications = 0;
};

TEST_F(FrameCartSemiReg, BuildMakesTheWidgetsInTheirPlaces) {
  EXPECT_EQ(frame->GetName(), "_FrmCartSemiReg");
  EXPECT_EQ(frame->GetStyle(), 0x80001);
  struct Place {
    const char* path;
    int style, row, column, columns, rows, justification;
  };
  // The spacing editor is missing from this table because its style is not checked; its place is
  // compared separately below. FrmBtn spans rows 1 and 2, and its buttons are placed in a grid of
  // their own.
  const Place places[] = {
      {"Separator", 0, 0, 0, 5, 1, 30},        {"LblStart", 0, 1, 0, 1, 1, 6},     {"EdtStart", 0x40000, 1, 1, 1, 1, 6},
      {"LblEnd", 0, 1, 2, 1, 1, 6},            {"EdtEnd", 0x40000, 1, 3, 1, 1, 6}, {"FrmBtn", 0x80001, 1, 4, 1, 2, 126},
      {"FrmBtn/BtnAdd", 0, 0, 0, 1, 1, 14},    {"FrmBtn/BtnDel", 0, 1, 0, 1, 1, 22}, {"LblSpacing", 0, 2, 0, 1, 1, 6},
      {"MultiList", 0, 4, 0, 5, 1, 30},        {"LblPrefix", 0, 5, 0, 2, 1, 6},    {"EdtPrefix", 0, 5, 2, 2, 1, 6},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.path);
    VORDialog* widget = frame->FindByPath(p.path);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->GetStyle(), p.style);
    const VORDlgGridConstraints& grid = widget->GetGridConstraints();
    EXPECT_EQ(grid.row, p.row);
    EXPECT_EQ(grid.column, p.column);
    EXPECT_EQ(grid.columns, p.columns);
    EXPECT_EQ(grid.rows, p.rows);
    EXPECT_EQ(grid.justification, p.justification);
  }
  EXPECT_NE(dynamic_cast<VORGuiDlgSeparatorWithLabel*>(frame->FindChild("Separator")), nullptr);
  const VORDlgGridConstraints& editor = spacing->GetGridConstraints();
  EXPECT_EQ(editor.row, 2);
  EXPECT_EQ(editor.column, 1);
  EXPECT_EQ(editor.columns, 3);
  for (int column = 0; column <= 4; ++column) EXPECT_TRUE(frame->IsGridColumnResizable(column)) << column;

  EXPECT_EQ(list->GetVisibleColumnCount(), 5);
  EXPECT_EQ(list->GetVisibleLineCount(), 8);
  const int widths[] = {3, 3, 5, 6, 6};
  for (int column = 0; column < 5; ++column) {
    EXPECT_EQ(list->GetColumnTitle(column).str(), "MultiList.Col." + std::to_string(column));
    EXPECT_EQ(list->GetColumnTextWidth(column), widths[column]);
  }
  for (VORDlgSpinner* spinner : {start, end}) {
    EXPECT_EQ(spinner->GetFormat(), "%g");
    EXPECT_EQ(spinner->GetVisibleTextWidth(), 3);
  }
  EXPECT_EQ(prefix->GetVisibleTextWidth(), 4);
  EXPECT_TRUE(spacing->HasSpinner());
  // The editor carries no label text of its own since LblSpacing stands beside it.
  EXPECT_TRUE(spacing->GetLabelText().IsEmpty());
}

TEST_F(FrameCartSemiReg, AfterBuildTheFrameIsInTheAddingState) {
  EXPECT_EQ(list->GetLineCount(), 0);
  // An empty list still yields one plane, the origin, which belongs to the chain without having a
  // row.
  EXPECT_EQ(Values(), std::vector<double>{0.0});
  EXPECT_EQ(start->GetValue(), 0);
  // While the chain is empty both its ends are the origin, so there is nothing to choose for the
  // start.
  EXPECT_EQ(start->GetSensitivity(), VORDlg::Insensitive);
  EXPECT_EQ(end->GetValue(), 1);
  ExpectRange(end, -1000, 1000);
  EXPECT_NEAR(spacing->GetValue(), 30.0, 1e-9);
  EXPECT_EQ(del->GetSensitivity(), VORDlg::Insensitive);
  EXPECT_EQ(add->GetTitle().str(), "FrmBtn.BtnAdd.TextA");
  EXPECT_EQ(frame->GetPrefix().str(), "EdtPrefix.Text");
}

TEST_F(FrameCartSemiReg, TheEndSkipsTheOriginWhileTheStartIsThere) {
  // The end begins at 1 and an interval from 0 to 0 would have no length, so one step down goes to
  // -1. On the way back, two steps up from -2 lead over -1 to 1.
  ASSERT_EQ(VORUserActions::StepSpinner(end, -1), VOR_S_OK);
  EXPECT_EQ(end->GetValue(), -1);
  ASSERT_EQ(VORUserActions::StepSpinner(end, -1), VOR_S_OK);
  EXPECT_EQ(end->GetValue(), -2);
  ASSERT_EQ(VORUserActions::StepSpinner(end, 2), VOR_S_OK);
  EXPECT_EQ(end->GetValue(), 1);
}

// The sequence a user goes through: add (0, 4), step the start, select the line, modify it, clear
// the selection.
TEST_F(FrameCartSemiReg, AddingSelectingAndModifyingAsAUserDoes) {
  UserAdds(4, 30.0);
  EXPECT_EQ(Rows(), std::vector<std::string>{"0|4|30"});
  EXPECT_EQ(start->GetSensitivity(), VORDlg::Sensitive);
  // The start's range covers the chain from its lower end 0 to its upper end 4, but only those two
  // values can be chosen, as the steps below show. The start has moved to 4 and the end to 5,
  // ready for the next interval outward.
  ExpectRange(start, 0, 4);
  EXPECT_EQ(start->GetValue(), 4);
  EXPECT_EQ(end->GetValue(), 5);
  ExpectRange(end, 5, 1000);

  // Stepping the start inward lands on the other chain end and turns the end to its side.
  ASSERT_EQ(VORUserActions::StepSpinner(start, -1), VOR_S_OK);
  EXPECT_EQ(start->GetValue(), 0);
  EXPECT_EQ(end->GetValue(), -1);
  ExpectRange(end, -1000, -1);
  ASSERT_EQ(VORUserActions::StepSpinner(start, 1), VOR_S_OK);
  EXPECT_EQ(start->GetValue(), 4);
  EXPECT_EQ(end->GetValue(), 5);
  ExpectRange(end, 5, 1000);

  // The interval from 4 to 6 adds two planes 50 mm apart beyond the last one at 120, which gives
  // 170 and 220.
  UserAdds(6, 50.0);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"0|4|30", "4|6|50"}));
  EXPECT_EQ(Values(), (std::vector<double>{0, 30, 60, 90, 120, 170, 220}));

  // Selecting a line shows it for modification.
  ASSERT_EQ(VORUserActions::SelectRow(list, 0), VOR_S_OK);
  EXPECT_EQ(start->GetValue(), 0);
  EXPECT_EQ(start->GetSensitivity(), VORDlg::Insensitive);
  EXPECT_EQ(end->GetValue(), 4);
  // The range begins just above the row's start at 0, which keeps the end of a row being modified
  // on its own side. The start is locked because it is fixed by the neighbouring row.
  ExpectRange(end, 1, 1000);
  EXPECT_NEAR(spacing->GetValue(), 30.0, 1e-9);
  EXPECT_EQ(add->GetTitle().str(), "FrmBtn.BtnAdd.TextM");
  EXPECT_EQ(del->GetSensitivity(), VORDlg::Sensitive);
  EXPECT_EQ(end->GetSensitivity(), VORDlg::Sensitive);

  // Modify: the end goes to 6 and the rows farther out move by 2.
  ASSERT_EQ(VORUserActions::SetValue(end, 6), VOR_S_OK);
  ASSERT_EQ(VORUserActions::Press(add), VOR_S_OK);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"0|6|30", "6|8|50"}));
  EXPECT_EQ(add->GetTitle().str(), "FrmBtn.BtnAdd.TextA");
  EXPECT_EQ(list->GetSelectCount(), 0);

  // Clearing a selection returns to the adding state.
  ASSERT_EQ(VORUserActions::SelectRow(list, 1), VOR_S_OK);
  EXPECT_EQ(add->GetTitle().str(), "FrmBtn.BtnAdd.TextM");
  // Row -1 stands for no selection.
  ASSERT_EQ(VORUserActions::SelectRow(list, -1), VOR_S_OK);
  EXPECT_EQ(add->GetTitle().str(), "FrmBtn.BtnAdd.TextA");
  EXPECT_EQ(del->GetSensitivity(), VORDlg::Insensitive);
  EXPECT_EQ(start->GetSensitivity(), VORDlg::Sensitive);
  // After a modification that pushed the chain out to 8, the adding state must start from the new
  // upper end.
  EXPECT_EQ(start->GetValue(), 8);
  EXPECT_EQ(end->GetValue(), 9);

  // Delete the selected line: the rows farther out close the gap.
  ASSERT_EQ(VORUserActions::SelectRow(list, 0), VOR_S_OK);
  ASSERT_EQ(VORUserActions::Press(del), VOR_S_OK);
  EXPECT_EQ(Rows(), std::vector<std::string>{"0|2|50"});
  EXPECT_EQ(del->GetSensitivity(), VORDlg::Insensitive);
}

TEST_F(FrameCartSemiReg, AddWithoutUsefulInputChangesNothingButTheInputs) {
  UserAdds(4, 30.0);
  // Zero and negative spacings are both turned down. The rows stay, while the end jumps from the
  // typed 7 back to 5, the next index after the chain's end.
  for (double bad : {0.0, -10.0}) {
    SCOPED_TRACE(bad);
    ASSERT_EQ(spacing->SetValue(bad), VOR_S_OK);
    ASSERT_EQ(VORUserActions::SetValue(end, 7), VOR_S_OK);
    ASSERT_EQ(VORUserActions::Press(add), VOR_S_OK);
    EXPECT_EQ(Rows(), std::vector<std::string>{"0|4|30"});
    EXPECT_EQ(end->GetValue(), 5);
  }
  // A start at neither chain end, with no selected line, adds nothing.
  frame->AddOrModifyInterval(2, 5, 10.0, -1);
  EXPECT_EQ(Rows(), std::vector<std::string>{"0|4|30"});
}

TEST_F(FrameCartSemiReg, ThePrefixEditorPutsTheDefaultBackAndTellsThePanelOfEveryEdit) {
  ASSERT_EQ(VORUserActions::TypeText(prefix, "Deck"), VOR_S_OK);
  EXPECT_EQ(frame->GetPrefix().str(), "Deck");
  EXPECT_EQ(prefixNotifications, 1);
  ASSERT_EQ(VORUserActions::TypeText(prefix, ""), VOR_S_OK);
  EXPECT_EQ(frame->GetPrefix().str(), "EdtPrefix.Text");
  EXPECT_EQ(prefixNotifications, 2);
  // An empty name from the panel is replaced by the default just like an emptied field, but
  // without a notification.
  frame->SetPrefix("");
  EXPECT_EQ(frame->GetPrefix().str(), "EdtPrefix.Text");
  frame->SetPrefix("Frame");
  EXPECT_EQ(frame->GetPrefix().str(), "Frame");
  EXPECT_EQ(prefixNotifications, 2);  // setting it from the panel notifies nobody
}

TEST_F(FrameCartSemiReg, EnglishTexts) {
  VORSettings::Current().language = "en";
  for (const char* key : {"MultiList.Col.0", "MultiList.Col.1", "MultiList.Col.2", "MultiList.Col.3",
                          "MultiList.Col.4", "FrmBtn.BtnAdd.TextA", "FrmBtn.BtnAdd.TextM", "EdtPrefix.Text"}) {
    VORUnicodeString text;
    // A result of 1 means that the key was found. The tests with no language set compare against
    // the bare keys and would not notice a missing English text.
    EXPECT_EQ(frame->GetResourceValueFromKey(key, text), 1) << key;
    EXPECT_FALSE(text.IsEmpty()) << key;
  }
  for (const char* path : {"Separator", "LblStart", "LblEnd", "LblSpacing", "LblPrefix", "FrmBtn/BtnDel"})
    EXPECT_FALSE(frame->FindByPath(path)->GetTitle().IsEmpty()) << path;
  EXPECT_STREQ(frame->GetResourceFilename(0), "VORZELUIGridSetFrameCartSemiReg");
  VORDlgFrame plain(nullptr, "plain", 0);
  EXPECT_STREQ(frame->GetResourceFilename(1), plain.GetResourceFilename(0));
}

TEST_F(FrameCartSemiReg, TheSpacingParameterIsDeletedWithTheFrame) {
  // Taken before the destruction, since the editor that hands it out goes away with the frame.
  VORIKvxParm_var parm = spacing->GetParm();
  ASSERT_TRUE(parm);
  // The start value of 30 mm is held in metres, hence 0.03.
  EXPECT_NEAR(parm->Value()->AsReal(), 0.03, 1e-12);
  frame->RequestDelayedDestruction();
  // The destruction is only requested above; the flush has it carried out before the check.
  VORTransaction::Flush();
  EXPECT_TRUE(parm->IsDeleted());
}

// ---------------------------------------------------------------------------------------------
// The interval chain, in the units a user may work in.

struct UnitCase {
  const char* unit;
  double millimetresPerUnit;
};
// The factors belong to the units as such: 25.4 mm to the inch and 12 times that, 304.8, to the
// foot.
const UnitCase Units[] = {{"mm", 1.0}, {"cm", 10.0}, {"m", 1000.0}, {"in", 25.4}, {"ft", 304.8}};

TEST_F(FrameCartSemiReg, ChainExamplesInMillimetresAndInches) {
  for (const char* unit : {"mm", "in"}) {
    SCOPED_TRACE(unit);
    VORSettings::Current().unit = unit;
    // An empty list of positions clears the rows, so the second unit starts from an empty chain.
    frame->SetValues(VORRawColldouble());
    EXPECT_EQ(Values(), std::vector<double>{0.0});

    frame->AddOrModifyInterval(0, 4, 30.0, -1);
    frame->AddOrModifyInterval(4, 6, 50.0, -1);
    ASSERT_EQ(list->GetLineCount(), 2);
    const std::vector<double> values = Values();
    const std::vector<double> expected = {0, 30, 60, 90, 120, 170, 220};
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-6);
    // The positions of the second row's planes, in the current unit.
    EXPECT_NEAR(frame->ParseLength(list->GetCell(1, 3)), 120.0, 1e-6);
    EXPECT_NEAR(frame->ParseLength(list->GetCell(1, 4)), 220.0, 1e-6);
    EXPECT_NE(list->GetCell(1, 4).str().find(unit), std::string::npos);

    // An interval on the negative side goes above the positive rows, so it becomes row 0 and the
    // earlier rows move down. Its planes at -20, -40 and -60 come first in Values.
    frame->AddOrModifyInterval(0, -3, 20.0, -1);
    ASSERT_EQ(frame->GetRowStart(0), 0);
    EXPECT_EQ(frame->GetRowEnd(0), -3);
    const std::vector<double> withNegative = Values();
    ASSERT_GE(withNegative.size(), 4u);
    EXPECT_NEAR(withNegative[0], -60, 1e-6);
    EXPECT_NEAR(withNegative[1], -40, 1e-6);
    EXPECT_NEAR(withNegative[2], -20, 1e-6);
    EXPECT_EQ(withNegative[3], 0.0);
    EXPECT_NEAR(frame->ParseLength(list->GetCell(0, 4)), -60.0, 1e-6);
  }
}

TEST_F(FrameCartSemiReg, ChainChangesTable) {
  // One call on the chain: an addition for row -1, a modification for a row number from 0 up, or a
  // deletion for -2.
  struct Step {
    int start, end;
    double spacing;
    int row;  // -1: no selected row; -2: delete that row instead (given in end)
  };
  struct Case {
    const char* title;
    std::vector<Step> steps;
    std::vector<std::string> rows;
  };
  // Two rules meet in these cases. Rows of equal spacing that come to touch are joined: deleting
  // 4|6 pulls 6|9 in to 4|7, which merges with 0|4 into 0|7. And the origin counts as the lower
  // chain end as long as the negative side is empty, so there an end at -2 for row 0|4 adds a new
  // row; once a negative side exists, a change across the origin is dropped.
  const std::vector<Case> cases = {
      {"equal spacings merge", {{0, 4, 30, -1}, {4, 6, 30, -1}}, {"0|6|30"}},
      {"modify moves the rows farther out", {{0, 4, 30, -1}, {4, 6, 50, -1}, {0, 5, 30, 0}}, {"0|5|30", "5|7|50"}},
      {"delete closes the gap", {{0, 4, 30, -1}, {4, 6, 50, -1}, {0, 0, 0, -2}}, {"0|2|50"}},
      {"delete between rows of equal spacing merges them",
       {{0, 4, 30, -1}, {4, 6, 50, -1}, {6, 9, 30, -1}, {0, 1, 0, -2}},
       {"0|7|30"}},
      {"negative side: modify moves the rows above",
       {{0, -2, 10, -1}, {-2, -5, 20, -1}, {0, -3, 10, 1}},
       {"-3|-6|20", "0|-3|10"}},
      {"negative side: delete closes the gap", {{0, -2, 10, -1}, {-2, -5, 20, -1}, {0, 1, 0, -2}}, {"0|-3|20"}},
      {"a modified spacing that equals a neighbour's merges",
       {{0, 2, 10, -1}, {2, 4, 20, -1}, {0, 2, 20, 0}},
       {"0|4|20"}},
      {"the origin is the lower end while there is no negative side", {{0, 4, 30, -1}, {0, -2, 30, 0}},
       {"0|-2|30", "0|4|30"}},
      {"a modified end on the other side of its start changes nothing",
       {{0, -2, 10, -1}, {0, 4, 30, -1}, {0, -5, 30, 1}},
       {"0|-2|10", "0|4|30"}},
      {"an interval that would not span a step changes nothing", {{0, 4, 30, -1}, {4, 4, 30, -1}}, {"0|4|30"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Each case starts from an empty chain, as the frame is shared by the whole table.
    frame->SetValues(VORRawColldouble());
    for (const Step& step : c.steps) {
      if (step.row == -2)
        frame->DeleteInterval(step.end);
      else
        frame->AddOrModifyInterval(step.start, step.end, step.spacing, step.row);
    }
    // The comparison comes after the last step only, so a step without effect shows up as rows
    // equal to those of the steps before it.
    EXPECT_EQ(Rows(), c.rows);
  }
}

TEST_F(FrameCartSemiReg, SetValuesBuildsIntervals) {
  struct Case {
    const char* title;
    VORRawColldouble values;
    std::vector<std::string> rows;
  };
  // Positions are sorted and repeats dropped before the intervals are formed. In the first case 0,
  // 30, 60, 100 has two steps of 30 and one of 40, which gives 0|2|30 and 2|3|40; the origin alone
  // spans no step and gives no row.
  const std::vector<Case> cases = {
      {"both sides", {-40, -20, 0, 30, 60, 100}, {"0|-2|20", "0|2|30", "2|3|40"}},
      {"not ascending, with repeats", {60, -20, 0, 100, 30, -40, 30, 0}, {"0|-2|20", "0|2|30", "2|3|40"}},
      {"only the origin", {0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    frame->SetValues(c.values);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(add->GetTitle().str(), "FrmBtn.BtnAdd.TextA");
  }
  frame->SetValues({-40, -20, 0, 30, 60, 100});
  EXPECT_EQ(Values(), (std::vector<double>{-40, -20, 0, 30, 60, 100}));
  EXPECT_EQ(start->GetValue(), 3);  // back in the adding state, at the upper end
  ExpectRange(start, -2, 3);
}

// The rows that SetValues builds, as the interval list is defined: on each side, every plane is
// one step from the previous position, its spacing what the text of that difference reads back
// as, and neighbouring steps of equal spacing join. Random lists of well-formed positions
// (ascending, the origin among them, steps the texts can show) in millimetres and inches, where
// the texts round most spacings.
TEST_F(FrameCartSemiReg, SetValuesTakesEachSpacingFromTheDifferenceOfTwoPositions) {
  // An independent statement of the expected rows. It splits the positions at the origin, turns
  // each side into distances that grow outward, and lets side cut them into rows.
  const auto transcription = [this](const std::vector<double>& values) {
    std::vector<std::string> negative, positive;
    // The search has no upper bound, so the positions passed in must contain an exact 0.0.
    std::size_t origin = 0;
    while (values[origin] != 0.0) ++origin;
    // Sign is -1 or 1 and sets the direction in which the plane index runs; the distances are
    // positive on both sides. A spacing of -1 means that no row has been opened yet.
    const auto side = [this](std::vector<std::string>& rows, const std::vector<double>& distances, int sign) {
      int index = 0;
      double previous = 0.0, spacing = -1.0;
      int start = 0;
      for (double distance : distances) {
        // The spacing is taken through its text and back, because the rows keep what the text
        // shows. Two steps that differ only beyond the shown digits thus count as equal.
        const double shown = frame->ParseLength(frame->FormatLength(distance - previous));
        previous = distance;
        // A row is closed when the next step differs. At that moment index still names the last
        // plane of the old row, which is also the start of the new one. With distances 30, 60, 100
        // the row 0|2|30 is written when the step of 40 comes up.
        if (shown != spacing && spacing >= 0.0) {
          char text[96];
          std::snprintf(text, sizeof text, "%d|%d|%g", start, index, spacing);
          rows.emplace_back(text);
          start = index;
        }
        spacing = shown;
        index += sign;
      }
      // The loop writes a row only on a change, so the last one is still open here; a side without
      // planes has none and writes nothing.
      if (spacing >= 0.0) {
        char text[96];
        std::snprintf(text, sizeof text, "%d|%d|%g", start, index, spacing);
        rows.emplace_back(text);
      }
    };
    std::vector<double> before, after;
    // Walks from the origin downward and flips the sign, so -40, -20, 0 gives the distances 20 and
    // 40.
    for (std::size_t k = origin; k-- > 0;) before.push_back(-values[k]);
    for (std::size_t k = origin + 1; k < values.size(); ++k) after.push_back(values[k]);
    side(negative, before, -1);
    side(positive, after, 1);
    // The negative rows were collected from the origin outward, while the list shows the outermost
    // one first.
    std::vector<std::string> rows(negative.rbegin(), negative.rend());
    rows.insert(rows.end(), positive.begin(), positive.end());
    return rows;
  };
  // The fixed seed makes the same lists come up on each run with the same standard library.
  std::mt19937 random(538);
  std::uniform_int_distribution<int> count(0, 12);
  std::uniform_int_distribution<int> kind(0, 3);
  std::uniform_real_distribution<double> any(0.5, 80.0);
  for (const char* unit : {"mm", "in"}) {
    SCOPED_TRACE(unit);
    VORSettings::Current().unit = unit;
    int differing = 0;
    // The counter hides the fixture's member of the same name inside this loop; Rows still reads
    // the widget.
    for (int list = 0; list < 2000; ++list) {
      // Regular stretches (the same spacing again and again), round spacings and any spacing.
      std::vector<double> values{0.0};
      double step = 10.0;
      // The step carries over from one position to the next and is replaced only by chance, which
      // yields runs of equal spacing. 12.7 mm is half an inch, short in the one unit's text and
      // exact in the other's.
      for (int k = count(random); k > 0; --k) {
        if (kind(random) == 0) step = any(random);
        if (kind(random) == 1) step = 12.7;
        values.push_back(values.back() + step);
      }
      // New positions go in front of the lowest one, which keeps the list ascending with the
      // origin inside it.
      for (int k = count(random); k > 0; --k) values.insert(values.begin(), values.front() - (kind(random) ? 10.0 : any(random)));
      frame->SetValues(VORRawColldouble(values));
      const std::vector<std::string> wanted = transcription(values);
      if (Rows() != wanted) ++differing;
      ASSERT_EQ(Rows(), wanted) << "list " << list;
    }
    EXPECT_EQ(differing, 0);
  }
  // A regular grid of 10 mm edited in inches: one interval, not one row per plane.
  VORSettings::Current().unit = "in";
  // The step is no round number of inches, but each of the six differences gives the same text and
  // reads back the same, so they join.
  frame->SetValues({0, 10, 20, 30, 40, 50, 60});
  EXPECT_EQ(list->GetLineCount(), 1);
}

// Positions of an edited grid set come back from the rows within the model tolerance, whatever
// the unit in which the rows' texts are written.
TEST_F(FrameCartSemiReg, SetValuesThenGetValuesGivesThePositionsBackInEveryUnit) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> step(0.3, 900.0);
  VORRawColldouble positions{0.0};
  // Positions count from 1. Each pass adds one plane at the top and one at the bottom, so the size
  // goes from 1 in steps of 2 and reaches exactly 1501 after 750 passes.
  for (double after = 0.0, before = 0.0; positions.Size() < 1501;) {
    positions.Append(after += step(random));
    positions.InsertAt(1, -(before += step(random)));
  }
  // Some regular stretches, which become intervals.
  for (int k = 1; k <= 50; ++k) positions.Append(positions[positions.Size()] + 12.5);
  for (const UnitCase& unit : Units) {
    SCOPED_TRACE(unit.unit);
    VORSettings::Current().unit = unit.unit;
    frame->SetValues(positions);
    // Values is a vector counted from 0 while positions counts from 1, hence the shift by one in
    // the comparison. Going through the texts rounds each spacing, and the worst deviation over
    // the whole chain has to stay within the tolerance.
    const std::vector<double> back = Values();
    ASSERT_EQ(back.size(), static_cast<std::size_t>(positions.Size()));
    double worst = 0.0;
    for (int i = 1; i <= positions.Size(); ++i)
      worst = std::max(worst, std::fabs(back[static_cast<std::size_t>(i - 1)] - positions[i]));
    EXPECT_LT(worst, VORSettings::Current().distanceTolerance);
    // One row per step would make 1550 rows, so a smaller number proves that steps were joined.
    EXPECT_LT(list->GetLineCount(), positions.Size() - 1);  // the regular stretch is one row
  }
}

// Random adds, modifies and deletes, as the buttons make them, checked after every step against
// the rules of the chain and against a model that keeps each side as a list of steps.
TEST_F(FrameCartSemiReg, RandomChangesKeepTheRulesOfTheChain) {
  std::mt19937 random(2024);
  const double spacings[] = {10.0, 20.0, 25.0};
  // Element k is the step between the planes k and k + 1 places away from the origin. Joined rows
  // leave no trace here, so the model needs no merging rule of its own.
  std::vector<double> before, after;  // the spacing of each step, from the origin outward
  // Gives a number from 0 to n - 1, so n must be at least 1.
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int lower = frame->GetLowerChainEnd();
    const int upper = frame->GetUpperChainEnd();
    const double s = spacings[pick(3)];
    const int width = 1 + pick(4);
    const int count = list->GetLineCount();
    // Modifying and deleting need a row, so with an empty list only the two ways of adding are
    // drawn. The frame is never reset between rounds, and each change acts on the chain left by
    // the ones before.
    const int action = count == 0 ? pick(2) : pick(4);
    if (action == 0) {
      frame->AddOrModifyInterval(upper, upper + width, s, -1);
      after.insert(after.end(), static_cast<std::size_t>(width), s);
    } else if (action == 1) {
      frame->AddOrModifyInterval(lower, lower - width, s, -1);
      before.insert(before.end(), static_cast<std::size_t>(width), s);
    } else {
      const int row = pick(count);
      const int rowStart = frame->GetRowStart(row);
      const int rowEnd = frame->GetRowEnd(row);
      // The side is read from the row's end, because a row next to the origin starts at 0 on
      // either side.
      std::vector<double>& side = rowEnd > 0 ? after : before;
      // Indices measured from the origin are also places in the model: row 4|6 stands for elements
      // 4 and 5 of after, row -2|-5 for elements 2 to 4 of before.
      const auto first = side.begin() + std::abs(rowStart);
      const auto last = side.begin() + std::abs(rowEnd);
      if (action == 2) {
        // The new end stays on the row's own side, at least one step from its start, so the change
        // is always a valid modification.
        const int newEnd = rowEnd > 0 ? rowStart + width : rowStart - width;
        frame->AddOrModifyInterval(rowStart, newEnd, s, row);
        // erase returns the place where the old steps were, and the new ones go in there. The
        // steps farther out keep their spacings, as the rows behind a modified one do.
        side.insert(side.erase(first, last), static_cast<std::size_t>(width), s);
      } else {
        frame->DeleteInterval(row);
        side.erase(first, last);
      }
    }

    // The rules.
    const int lines = list->GetLineCount();
    int line = 0;
    int expectedStart = 0;
    // Rows whose start lies above their end belong to the negative side and stand at the top of
    // the list. Inserting them at the front turns their order round, so the checks below can walk
    // outward from the origin.
    std::vector<int> negativeRows;
    while (line < lines && frame->GetRowStart(line) > frame->GetRowEnd(line)) negativeRows.insert(negativeRows.begin(), line++);
    double previous = -1.0;
    for (int row : negativeRows) {
      int s0 = 0, e0 = 0;
      double sp = 0.0;
      frame->GetRow(row, s0, e0, sp);
      // The first row starts at 0 and each further one where the previous row ended, so there is
      // neither a gap nor an overlap.
      ASSERT_EQ(s0, expectedStart);
      ASSERT_LE(e0, s0 - 1);
      // Neighbours of equal spacing should have been joined. The starting value of -1 matches no
      // spacing, so the first row passes.
      ASSERT_NE(sp, previous);
      previous = sp;
      expectedStart = e0;
    }
    // The positive side starts over from the origin, while line already stands on its first row.
    expectedStart = 0;
    previous = -1.0;
    for (; line < lines; ++line) {
      int s0 = 0, e0 = 0;
      double sp = 0.0;
      frame->GetRow(line, s0, e0, sp);
      ASSERT_EQ(s0, expectedStart) << "row " << line;
      ASSERT_GE(e0, s0 + 1);
      ASSERT_NE(sp, previous);
      previous = sp;
      expectedStart = e0;
    }

    // The planes against the model.
    std::vector<double> expected;
    double p = 0.0;
    for (double step : before) expected.insert(expected.begin(), -(p += step));
    expected.push_back(0.0);
    p = 0.0;
    for (double step : after) expected.push_back(p += step);
    const std::vector<double> values = Values();
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < values.size(); ++i) ASSERT_NEAR(values[i], expected[i], 1e-9) << "plane " << i;
    // The shown positions of the outermost rows are the outermost planes.
    if (!after.empty()) {
      // Column 4 of the last row is the end of the chain's upper side.
      ASSERT_NEAR(frame->ParseLength(list->GetCell(lines - 1, 4)), expected.back(), 1e-6);
    }
    if (!before.empty()) {
      // With a negative side present its outermost row is row 0, and its end is the lowest plane.
      ASSERT_NEAR(frame->ParseLength(list->GetCell(0, 4)), expected.front(), 1e-6);
    }
  }
}

// A frame whose Build did not run answers its defaults.
TEST(FrameCartSemiRegUnbuilt, AnswersItsDefaults) {
  // Build is left out on purpose and there is no father, so the test has to release the frame at
  // the end.
  auto* frame = new VORZELUIGridSetFrameCartSemiReg(nullptr, VORIZELGridSet_var());
  // A filled list shows that GetValues empties it. A built frame would give the origin at least,
  // so no value at all sets the unbuilt one apart.
  VORRawColldouble values{1.0};
  frame->GetValues(values);
  EXPECT_TRUE(values.IsEmpty());
  // These three calls have no list to work on and must return without effect.
  frame->SetValues({0.0, 10.0});
  frame->AddOrModifyInterval(0, 4, 30.0, -1);
  frame->DeleteInterval(0);
  EXPECT_TRUE(frame->GetPrefix().IsEmpty());
  // With no list there can be no selected row, and a row's start falls back to 0.
  EXPECT_EQ(frame->GetSelectedRow(), -1);
  EXPECT_EQ(frame->GetRowStart(0), 0);
  frame->Release();
}

}  // namespace
