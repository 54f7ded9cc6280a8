#include "valuelists/VORZELUIGridSetFrameCartSemiReg.h"

#include "VORCleaner.h"
#include "VORDlgEditor.h"
#include "VORDlgLabel.h"
#include "VORDlgMultiList.h"
#include "VORDlgPushButton.h"
#include "VORDlgSpinner.h"
#include "VORDlgStyles.h"
#include "VORExtremeScaleServices.h"
#include "VORGeometricFactory.h"
#include "VORGuiBasicUtilitiesServices.h"
#include "VORGuiDlgSeparatorWithLabel.h"
#include "VORIKvxParamFrame.h"
#include "VORIPrtContainer.h"
#include "VORKvxStyle.h"
#include "VORParmDictionary.h"
#include "VORTolerance.h"
#include "VORZELGetCurrentGeoFactory.h"
#include "panel/VORZELUIGridSetPrefixChangeNotif.h"
#include "valuelists/VORZELUIGridSetSemiRegRows.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int FrameStyle = 0x80001;
constexpr int SpinnerStyle = 0x40000;
constexpr int IndexLimit = 1000;

// The column numbers fix the order of the texts in a line: InsertRow and SetValues list them as
// start, end, spacing, start position, end position, so a change here must be made there and in
// the title keys too.
constexpr int ColumnStart = 0;
constexpr int ColumnEnd = 1;
constexpr int ColumnSpacing = 2;
constexpr int ColumnStartPosition = 3;
constexpr int ColumnEndPosition = 4;
constexpr int ColumnCount = 5;

// The spinners hold reals; the frame works with their values truncated toward zero.
int IndexOf(const VORDlgSpinner* spinner) { return static_cast<int>(std::trunc(spinner->GetValue())); }

// A range of whole indices, stepped by 1.
void SetIndexRange(VORDlgSpinner* spinner, int minimum, int maximum) {
  // The third argument is the number of steps, so the difference of the bounds gives steps of 1:
  // -3 to 5 makes 8 steps.
  spinner->SetRange(minimum, maximum, maximum - minimum);
}

VORUnicodeString IndexText(int index) {
  VORUnicodeString text;
  text.BuildFromNum(index, "%d");
  return text;
}

// The scale of the model, which scales the default spacing.
double ModelScale() {
  const VORBaseUnknown_var container = VORGuiBasicUtilitiesServices::GetCurrentContainer();
  if (!container) return 1.0;
  const VORGeometricFactory_var factory = VORZELGetCurrentGeoFactory(container);
  const VORTolerance& tolerance = factory ? factory->GetTolerance() : VORGetDefaultTolerance();
  if (tolerance.IsFlagged() && VORFailed(VORToleranceError(tolerance))) return 1.0;
  return tolerance.GetScale();
}

}  // namespace

VORZELUIGridSetFrameCartSemiReg::VORZELUIGridSetFrameCartSemiReg(VORDialog* parent, const VORIZELGridSet_var& gridSet)
    : VORDlgFrame(parent, "_FrmCartSemiReg", FrameStyle), gridSet_(gridSet) {}

VORZELUIGridSetFrameCartSemiReg::~VORZELUIGridSetFrameCartSemiReg() {
  // The widgets belong to the dialog tree, which destroys them with the base frame.
  separator_ = nullptr;
  lblStart_ = nullptr;
  edtStart_ = nullptr;
  lblEnd_ = nullptr;
  edtEnd_ = nullptr;
  lblSpacing_ = nullptr;
  spnSpacing_ = nullptr;
  multiList_ = nullptr;
  lblPrefix_ = nullptr;
  edtPrefix_ = nullptr;
  frmBtn_ = nullptr;
  btnAdd_ = nullptr;
  btnDel_ = nullptr;
  if (prefixChangeNotif_) {
    VORCleaner::DeleteOnTransactionEnd(prefixChangeNotif_);
    prefixChangeNotif_ = nullptr;
  }
  // The spacing parameter was created in Build and is not a widget of the dialog tree, so the
  // frame has to give it up itself.
  if (spacing_) {
    spacing_->DeleteLiteralIfUnused();
    spacing_ = nullptr;
  }
  gridSet_ = nullptr;
}

const char* VORZELUIGridSetFrameCartSemiReg::GetResourceFilename(int level) {
  if (level > 0) return VORDlgFrame::GetResourceFilename(level - 1);
  return "VORZELUIGridSetFrameCartSemiReg";
}

VORUnicodeString VORZELUIGridSetFrameCartSemiReg::ResourceText(const char* key) {
  VORUnicodeString text;
  if (!GetResourceValueFromKey(key, text)) text = "NLS error";
  return text;
}

void VORZELUIGridSetFrameCartSemiReg::Build() {
  const VORBaseUnknown_var context(gridSet_);
  // The parameter holds metres, so 0.03 stands for 30 mm at scale 1. It must exist before the
  // editor, which is made from it, and it is what AddActivatedCB later reads.
  spacing_ = VORExtremeScaleServices::CreateVolatileLength(context, "SpnSpacing", 0.03 * ModelScale());
  const VORIKvxParamFrame_var editorMaker(spacing_);
  // Without the editor interface the frame stays empty: no widget, notification or callback is
  // made, and the null checks in the other methods turn them into no-ops or default answers.
  if (!editorMaker) return;
  spnSpacing_ = editorMaker->CreateEditor(VORIParmPublisher_var(), this,
                                          VORKvxWithSpinner | VORKvxNoLabel | VORKvxNoFormula | VORKvxNoRename,
                                          "SpnSpacing");

  separator_ = new VORGuiDlgSeparatorWithLabel(this, "Separator", 0);
  lblStart_ = new VORDlgLabel(this, "LblStart", 0);
  edtStart_ = new VORDlgSpinner(this, "EdtStart", SpinnerStyle);
  lblEnd_ = new VORDlgLabel(this, "LblEnd", 0);
  edtEnd_ = new VORDlgSpinner(this, "EdtEnd", SpinnerStyle);
  lblSpacing_ = new VORDlgLabel(this, "LblSpacing", 0);
  frmBtn_ = new VORDlgFrame(this, "FrmBtn", FrameStyle);
  btnAdd_ = new VORDlgPushButton(frmBtn_, "BtnAdd", 0);
  btnDel_ = new VORDlgPushButton(frmBtn_, "BtnDel", 0);
  multiList_ = new VORDlgMultiList(this, "MultiList", 0);
  lblPrefix_ = new VORDlgLabel(this, "LblPrefix", 0);
  edtPrefix_ = new VORDlgEditor(this, "EdtPrefix", 0);

  if (separator_ && lblStart_ && edtStart_ && lblEnd_ && edtEnd_ && lblSpacing_ && frmBtn_ && btnAdd_ && btnDel_ &&
      multiList_ && lblPrefix_ && edtPrefix_ && spnSpacing_) {
    multiList_->SetVisibleColumnCount(ColumnCount);
    multiList_->SetVisibleLineCount(8);
    VORUnicodeString titles[ColumnCount];
    const char* titleKeys[ColumnCount] = {"MultiList.Col.0", "MultiList.Col.1", "MultiList.Col.2",
                                          "MultiList.Col.3", "MultiList.Col.4"};
    const int widths[ColumnCount] = {3, 3, 5, 6, 6};
    for (int column = 0; column < ColumnCount; ++column) titles[column] = ResourceText(titleKeys[column]);
    multiList_->SetColumnTitles(ColumnCount, titles);
    for (int column = 0; column < ColumnCount; ++column) multiList_->SetColumnTextWidth(column, widths[column]);

    for (VORDlgSpinner* spinner : {edtStart_, edtEnd_}) {
      spinner->SetFormat("%g");
      spinner->SetVisibleTextWidth(3);
    }
    edtPrefix_->SetVisibleTextWidth(4);
    edtPrefix_->SetText(ResourceText("EdtPrefix.Text"), VORDlg::Silent);

    separator_->SetGridConstraints(0, 0, 5, 1, 30);
    lblStart_->SetGridConstraints(1, 0, 1, 1, 6);
    edtStart_->SetGridConstraints(1, 1, 1, 1, 6);
    lblEnd_->SetGridConstraints(1, 2, 1, 1, 6);
    edtEnd_->SetGridConstraints(1, 3, 1, 1, 6);
    frmBtn_->SetGridConstraints(1, 4, 1, 2, 126);
    btnAdd_->SetGridConstraints(0, 0, 1, 1, 14);
    btnDel_->SetGridConstraints(1, 0, 1, 1, 22);
    lblSpacing_->SetGridConstraints(2, 0, 1, 1, 6);
    spnSpacing_->SetGridConstraints(2, 1, 3, 1, 6);
    multiList_->SetGridConstraints(4, 0, 5, 1, 30);
    lblPrefix_->SetGridConstraints(5, 0, 2, 1, 6);
    edtPrefix_->SetGridConstraints(5, 2, 2, 1, 6);
    for (int column = 0; column <= 4; ++column) SetGridColumnResizable(column, 1);
    btnDel_->SetSensitivity(VORDlg::Insensitive);
  }

  prefixChangeNotif_ = new VORZELUIGridSetPrefixChangeNotif();

  if (edtStart_)
    AddAnalyseNotificationCB(edtStart_, edtStart_->GetModifyNotification(),
                             &VORZELUIGridSetFrameCartSemiReg::StartModifiedCB, nullptr);
  if (edtEnd_)
    AddAnalyseNotificationCB(edtEnd_, edtEnd_->GetModifyNotification(), &VORZELUIGridSetFrameCartSemiReg::EndModifiedCB,
                             nullptr);
  if (multiList_)
    AddAnalyseNotificationCB(multiList_, multiList_->GetSelectNotification(),
                             &VORZELUIGridSetFrameCartSemiReg::ListSelectedCB, nullptr);
  if (btnAdd_)
    AddAnalyseNotificationCB(btnAdd_, btnAdd_->GetActivateNotification(),
                             &VORZELUIGridSetFrameCartSemiReg::AddActivatedCB, nullptr);
  if (btnDel_)
    AddAnalyseNotificationCB(btnDel_, btnDel_->GetActivateNotification(),
                             &VORZELUIGridSetFrameCartSemiReg::DeleteActivatedCB, nullptr);
  if (edtPrefix_)
    AddAnalyseNotificationCB(edtPrefix_, edtPrefix_->GetModifyNotification(),
                             &VORZELUIGridSetFrameCartSemiReg::PrefixModifiedCB, nullptr);

  ResetInputs();
}

// ---------------------------------------------------------------------------------------------
// Prefix

VORUnicodeString VORZELUIGridSetFrameCartSemiReg::GetPrefix() {
  if (!edtPrefix_) return VORUnicodeString();
  return edtPrefix_->GetText();
}

void VORZELUIGridSetFrameCartSemiReg::SetPrefix(const VORUnicodeString& text) {
  if (!edtPrefix_ || text.IsEmpty()) return;
  edtPrefix_->SetText(text, VORDlg::Silent);
}

// ---------------------------------------------------------------------------------------------
// Lengths

VORIKvxUnit_var VORZELUIGridSetFrameCartSemiReg::CurrentLengthUnit() {
  // The part behind the current container gives the context for the unit; without one the unit is
  // asked for with a null context. A null unit makes FormatLengthIn give an empty text and
  // ParseLengthIn 0.
  const VORIKvxMagnitude_var magnitude = VORParmDictionary::LengthType();
  if (!magnitude) return VORIKvxUnit_var();
  VORBaseUnknown_var context;
  const VORIPrtContainer_var container(VORGuiBasicUtilitiesServices::GetCurrentContainer());
  if (container) {
    const VORIPrtPart_var part = container->GetPart();
    if (part) context = part->GetImpl(0);
  }
  return VORExtremeScaleServices::GetCurrentUnit(magnitude, context);
}

VORUnicodeString VORZELUIGridSetFrameCartSemiReg::FormatLength(double millimetres) {
  return FormatLengthIn(CurrentLengthUnit(), millimetres);
}

double VORZELUIGridSetFrameCartSemiReg::ParseLength(const VORUnicodeString& text) {
  return ParseLengthIn(CurrentLengthUnit(), text);
}

VORUnicodeString VORZELUIGridSetFrameCartSemiReg::FormatLengthIn(const VORIKvxUnit_var& unit, double millimetres) {
  if (!unit) return VORUnicodeString();
  // Units take metres while the frame works in millimetres: 30 becomes 0.03. The comparison also
  // catches -0.0, which is passed on as plain 0.0, so no minus sign can reach the text.
  return unit->FormatValue(millimetres == 0.0 ? 0.0 : millimetres / 1000.0, 0);
}

double VORZELUIGridSetFrameCartSemiReg::ParseLengthIn(const VORIKvxUnit_var& unit, const VORUnicodeString& text) {
  if (!unit) return 0.0;
  double metres = 0.0;
  unit->ParseValue(text, metres);
  return metres * 1000.0;
}

// ---------------------------------------------------------------------------------------------
// Row access

bool VORZELUIGridSetFrameCartSemiReg::HasRow(int row) const {
  // Rejects the -1 that stands for no selection as well as rows past the end. The SetRow methods
  // pass through here, so an index out of range changes nothing.
  return multiList_ && row >= 0 && row < multiList_->GetLineCount();
}

int VORZELUIGridSetFrameCartSemiReg::ReadIndex(int row, int column) {
  if (!HasRow(row)) return 0;
  int index = 0;
  multiList_->GetCell(row, column).ConvertToNum(&index, "%d");
  return index;
}

int VORZELUIGridSetFrameCartSemiReg::GetRowStart(int row) { return ReadIndex(row, ColumnStart); }

int VORZELUIGridSetFrameCartSemiReg::GetRowEnd(int row) { return ReadIndex(row, ColumnEnd); }

void VORZELUIGridSetFrameCartSemiReg::GetRow(int row, int& start, int& end, double& spacing) {
  start = 0;
  end = 0;
  spacing = 0.0;
  if (!HasRow(row)) return;
  start = GetRowStart(row);
  end = GetRowEnd(row);
  spacing = ParseLength(multiList_->GetCell(row, ColumnSpacing));
}

void VORZELUIGridSetFrameCartSemiReg::SetRowStart(int row, int index) {
  if (HasRow(row)) multiList_->SetColumnItem(ColumnStart, IndexText(index), row, VORDlg::Replace);
}

void VORZELUIGridSetFrameCartSemiReg::SetRowEnd(int row, int index) {
  if (HasRow(row)) multiList_->SetColumnItem(ColumnEnd, IndexText(index), row, VORDlg::Replace);
}

void VORZELUIGridSetFrameCartSemiReg::SetRowStartPosition(int row, double position) {
  if (HasRow(row)) multiList_->SetColumnItem(ColumnStartPosition, FormatLength(position), row, VORDlg::Replace);
}

void VORZELUIGridSetFrameCartSemiReg::SetRowEndPosition(int row, double position) {
  if (HasRow(row)) multiList_->SetColumnItem(ColumnEndPosition, FormatLength(position), row, VORDlg::Replace);
}

void VORZELUIGridSetFrameCartSemiReg::AppendRow(int start, int end, double spacing) { InsertRow(-1, start, end, spacing); }

void VORZELUIGridSetFrameCartSemiReg::InsertRow(int line, int start, int end, double spacing) {
  if (!multiList_) return;
  // The unit is looked up once and used for each length. Both position cells get a zero as a
  // placeholder; UpdatePositions must run afterwards to fill in the real ones.
  const VORIKvxUnit_var unit = CurrentLengthUnit();
  const VORUnicodeString zero = FormatLengthIn(unit, 0.0);
  multiList_->InsertLine(line, VORListValVORUnicodeString{IndexText(start), IndexText(end),
                                                           FormatLengthIn(unit, spacing), zero, zero});
}

int VORZELUIGridSetFrameCartSemiReg::GetSelectedRow() {
  if (!multiList_) return -1;
  return multiList_->GetFirstSelected();
}

// ---------------------------------------------------------------------------------------------
// Chain

int VORZELUIGridSetFrameCartSemiReg::GetLowerChainEnd() {
  if (!multiList_ || multiList_->GetLineCount() == 0) return 0;
  return std::min(GetRowEnd(0), 0);
}

int VORZELUIGridSetFrameCartSemiReg::GetUpperChainEnd() {
  if (!multiList_ || multiList_->GetLineCount() == 0) return 0;
  return std::max(GetRowEnd(multiList_->GetLineCount() - 1), 0);
}

VORZELUIGridSetFrameCartSemiReg::Sides VORZELUIGridSetFrameCartSemiReg::FindSides() {
  Sides sides;
  const int count = multiList_ ? multiList_->GetLineCount() : 0;
  int r0 = 0;
  while (r0 < count && GetRowStart(r0) != 0) ++r0;
  if (r0 < count && GetRowEnd(r0) <= 0) {
    sides.innermostNegative = r0;
    sides.firstPositive = r0 + 1;
  } else {
    sides.innermostNegative = -1;
    sides.firstPositive = 0;
  }
  return sides;
}

void VORZELUIGridSetFrameCartSemiReg::AddOrModifyInterval(int start, int end, double spacing, int selectedRow) {
  if (!multiList_) return;
  // A spacing that is not a positive length would put planes on top of each other or in the
  // wrong order; like a spacing of 0, it changes nothing.
  if (!(spacing > 0.0) || !std::isfinite(spacing)) return;
  // The row keeps its spacing as a text of the user's unit; a spacing too small for that text
  // reads back as 0 and would put planes on top of each other just the same.
  if (const VORIKvxUnit_var unit = CurrentLengthUnit(); unit && !(ParseLengthIn(unit, FormatLengthIn(unit, spacing)) > 0.0))
    return;

  if (start == GetUpperChainEnd() && end > 0) {
    if (end <= start) return;
    AppendRow(start, end, spacing);
  } else if (start == GetLowerChainEnd() && end < 0) {
    if (end >= start) return;
    InsertRow(0, start, end, spacing);
  } else if (HasRow(selectedRow)) {
    const int rowStart = GetRowStart(selectedRow);
    const int oldEnd = GetRowEnd(selectedRow);
    // The new end must stay on the row's side, outward from its start.
    const bool outward = oldEnd > rowStart ? end > rowStart : end < rowStart;
    if (!outward) return;
    // Rows further out move with the end so that the chain stays closed. Changing 3 to 5 into 3 to
    // 6 gives a shift of 1, and a following 5 to 9 becomes 6 to 10. On the negative side the outer
    // rows are the lines above the selected one.
    const int shift = end - oldEnd;
    SetRowEnd(selectedRow, end);
    multiList_->SetColumnItem(ColumnSpacing, FormatLength(spacing), selectedRow, VORDlg::Replace);
    const int count = multiList_->GetLineCount();
    const int first = end >= 1 ? selectedRow + 1 : 0;
    const int last = end >= 1 ? count : selectedRow;
    for (int row = first; row < last; ++row) {
      SetRowStart(row, GetRowStart(row) + shift);
      SetRowEnd(row, GetRowEnd(row) + shift);
    }
  } else {
    return;
  }
  MergeRows();
  UpdatePositions();
}

void VORZELUIGridSetFrameCartSemiReg::DeleteInterval(int selectedRow) {
  if (!HasRow(selectedRow)) return;
  const int start = GetRowStart(selectedRow);
  const int end = GetRowEnd(selectedRow);
  multiList_->RemoveLine(selectedRow);
  // The outer rows close the gap by moving inward. From 0 to 3, 3 to 5 and 5 to 9, deleting the
  // middle row gives a width of 2 and the last row becomes 3 to 7. Negative rows move up toward 0,
  // hence the addition there.
  const int width = std::abs(end - start);
  if (end > 0) {
    for (int row = selectedRow; row < multiList_->GetLineCount(); ++row) {
      SetRowStart(row, GetRowStart(row) - width);
      SetRowEnd(row, GetRowEnd(row) - width);
    }
  } else {
    for (int row = 0; row < selectedRow; ++row) {
      SetRowStart(row, GetRowStart(row) + width);
      SetRowEnd(row, GetRowEnd(row) + width);
    }
  }
  MergeRows();
  UpdatePositions();
}

void VORZELUIGridSetFrameCartSemiReg::MergeRows() {
  if (!multiList_) return;
  const VORIKvxUnit_var unit = CurrentLengthUnit();
  // Spacings are compared as parsed from the cells in one unit, so two rows showing the same text
  // have equal values and an exact comparison is enough.
  const auto spacingOf = [&](int row) { return ParseLengthIn(unit, multiList_->GetCell(row, ColumnSpacing)); };
  const Sides sides = FindSides();

  // Negative side: from the innermost row up toward line 0.
  int firstPositive = sides.firstPositive;
  if (sides.innermostNegative >= 0) {
    int inner = sides.innermostNegative;
    double spacing = spacingOf(inner);
    while (inner > 0) {
      const int outer = inner - 1;
      const double outerSpacing = spacingOf(outer);
      if (outerSpacing == spacing) {
        // The inner row keeps its start and takes the outer end: 0 to -3 and -3 to -5 with equal
        // spacing become 0 to -5. The removed line lies above, so both line numbers drop by one.
        SetRowEnd(inner, GetRowEnd(outer));
        multiList_->RemoveLine(outer);
        --inner;
        --firstPositive;
      } else {
        inner = outer;
        spacing = outerSpacing;
      }
    }
  }

  // Positive side: from the innermost row down.
  if (firstPositive >= multiList_->GetLineCount()) return;
  int inner = firstPositive;
  double spacing = spacingOf(inner);
  // The line number does not advance after a merge, since the next row has slid into the place of
  // the removed one and must be compared as well.
  for (int outer = inner + 1; outer < multiList_->GetLineCount();) {
    const double outerSpacing = spacingOf(outer);
    if (outerSpacing == spacing) {
      SetRowEnd(inner, GetRowEnd(outer));
      multiList_->RemoveLine(outer);
    } else {
      inner = outer;
      spacing = outerSpacing;
      ++outer;
    }
  }
}

void VORZELUIGridSetFrameCartSemiReg::UpdatePositions() {
  if (!multiList_) return;
  const VORIKvxUnit_var unit = CurrentLengthUnit();
  const Sides sides = FindSides();
  // The step count is signed, so the negative side counts down by itself: 0 to -3 at 10 mm gives
  // -3 steps and a position of -30.
  const auto walk = [&](int row) {
    const int start = GetRowStart(row);
    const int end = GetRowEnd(row);
    const double spacing = ParseLengthIn(unit, multiList_->GetCell(row, ColumnSpacing));
    return std::pair<int, double>(end - start, spacing);
  };
  // The sum runs on in millimetres and is not read back from the cells, so rounding in a shown
  // position does not carry over to the next. Rows 0 to 3 at 10 mm and 3 to 5 at 20 mm show 0 and
  // 30, then 30 and 70.
  double position = 0.0;
  for (int row = sides.innermostNegative; row >= 0; --row) {
    const auto [steps, spacing] = walk(row);
    multiList_->SetColumnItem(ColumnStartPosition, FormatLengthIn(unit, position), row, VORDlg::Replace);
    position += steps * spacing;
    multiList_->SetColumnItem(ColumnEndPosition, FormatLengthIn(unit, position), row, VORDlg::Replace);
  }
  position = 0.0;
  for (int row = sides.firstPositive; row < multiList_->GetLineCount(); ++row) {
    const auto [steps, spacing] = walk(row);
    multiList_->SetColumnItem(ColumnStartPosition, FormatLengthIn(unit, position), row, VORDlg::Replace);
    position += steps * spacing;
    multiList_->SetColumnItem(ColumnEndPosition, FormatLengthIn(unit, position), row, VORDlg::Replace);
  }
}

void VORZELUIGridSetFrameCartSemiReg::GetValues(VORRawColldouble& values) {
  values.RemoveAll();
  if (!multiList_) return;
  const int count = multiList_->GetLineCount();
  if (count == 0) {
    values.Append(0.0);
    return;
  }
  const VORIKvxUnit_var unit = CurrentLengthUnit();
  const Sides sides = FindSides();

  // The negative side is collected from the origin outward and reversed once at the end.
  std::vector<double>& out = values.Items();
  double position = 0.0;
  for (int row = sides.innermostNegative; row >= 0; --row) {
    const int steps = GetRowStart(row) - GetRowEnd(row);
    const double spacing = ParseLengthIn(unit, multiList_->GetCell(row, ColumnSpacing));
    for (int step = 0; step < steps; ++step) {
      position += spacing;
      out.push_back(-position);
    }
  }
  // Rows 0 to -2 at 10 mm and 0 to 3 at 5 mm first collect -10, -20. Reversed before the origin
  // and the positive side are added, they give the ascending list -20, -10, 0, 5, 10, 15.
  std::reverse(out.begin(), out.end());
  out.push_back(0.0);
  position = 0.0;
  for (int row = sides.firstPositive; row < count; ++row) {
    const int steps = GetRowEnd(row) - GetRowStart(row);
    const double spacing = ParseLengthIn(unit, multiList_->GetCell(row, ColumnSpacing));
    for (int step = 0; step < steps; ++step) {
      position += spacing;
      out.push_back(position);
    }
  }
}

void VORZELUIGridSetFrameCartSemiReg::SetValues(VORRawColldouble values) {
  if (multiList_) {
    multiList_->ClearLine();
    const VORIKvxUnit_var unit = CurrentLengthUnit();
    // Each spacing is handed over as its cell text together with the value that text reads back
    // to, the same value GetValues will later parse from the cell.
    const VORZELUIGridSetSemiRegRows rows = VORZELUIGridSetSemiRegRows::FromPositions(
        values.Items(), [&](double spacing) {
          VORUnicodeString text = FormatLengthIn(unit, spacing);
          const double readBack = ParseLengthIn(unit, text);
          return std::pair<VORUnicodeString, double>(std::move(text), readBack);
        });
    // Neighbouring rows share a plane, so each position text is written once and used twice.
    double shownPositions[2] = {0.0, 0.0};
    VORUnicodeString shownTexts[2] = {FormatLengthIn(unit, 0.0), FormatLengthIn(unit, 0.0)};
    int nextSlot = 0;
    const auto positionText = [&](double position) {
      // Both slots are searched first. On a miss the slot written longer ago is overwritten, and
      // std::exchange returns the one just filled while switching to the other for the next miss.
      for (int slot = 0; slot < 2; ++slot)
        if (shownPositions[slot] == position) return shownTexts[slot];
      shownPositions[nextSlot] = position;
      shownTexts[nextSlot] = FormatLengthIn(unit, position);
      return shownTexts[std::exchange(nextSlot, 1 - nextSlot)];
    };
    for (const VORZELUIGridSetSemiRegRows::Row& row : rows.Lines()) {
      VORUnicodeString startText = positionText(row.startPosition);
      VORUnicodeString endText = positionText(row.endPosition);
      multiList_->AppendLine(VORListValVORUnicodeString{IndexText(row.start), IndexText(row.end), row.spacingText,
                                                         std::move(startText), std::move(endText)});
    }
  }
  ResetInputs();
}

// ---------------------------------------------------------------------------------------------
// States and reactions

void VORZELUIGridSetFrameCartSemiReg::ResetInputs() {
  if (!edtStart_ || !edtEnd_ || !btnAdd_ || !btnDel_ || !multiList_) return;
  const int lower = GetLowerChainEnd();
  const int upper = GetUpperChainEnd();

  SetIndexRange(edtStart_, lower, upper);
  // The side the end spinner was on is kept: with a chain from -3 to 5, a negative end gives start
  // -3 and then end -4, while any other end gives 5 and 6.
  currentStart_ = edtEnd_->GetValue() < 0.0 ? lower : upper;
  edtStart_->SetValue(currentStart_, VORDlg::Silent);

  // The lower end is at most 0 and the upper at least 0, so they are equal only when no interval
  // reaches out from the origin. The new end may then lie on either side.
  if (lower == upper) {
    currentEnd_ = 1;
    SetIndexRange(edtEnd_, -IndexLimit, IndexLimit);
  } else if (currentStart_ > 0 || (currentStart_ == 0 && currentEnd_ > 0)) {
    // A start of 0 does not tell the side by itself, so the last end decides: if it was above 0
    // the end becomes 1 here, otherwise -1 below.
    currentEnd_ = currentStart_ + 1;
    SetIndexRange(edtEnd_, currentStart_ + 1, IndexLimit);
  } else {
    currentEnd_ = currentStart_ - 1;
    SetIndexRange(edtEnd_, -IndexLimit, currentStart_ - 1);
  }
  edtEnd_->SetValue(currentEnd_, VORDlg::Silent);

  edtStart_->SetSensitivity(lower != upper ? VORDlg::Sensitive : VORDlg::Insensitive);
  btnAdd_->SetTitle(ResourceText("FrmBtn.BtnAdd.TextA"));
  btnDel_->SetSensitivity(VORDlg::Insensitive);
  multiList_->ClearSelect(VORDlg::Silent);
}

void VORZELUIGridSetFrameCartSemiReg::StartModifiedCB(VORCommand*, VORNotification*, VORCBArg) {
  if (!edtStart_ || !edtEnd_ || !multiList_ || multiList_->GetLineCount() == 0) return;
  const int lower = GetLowerChainEnd();
  const int upper = GetUpperChainEnd();
  int start = IndexOf(edtStart_);
  // A new interval starts at a chain end: a step inward lands on the other end.
  if (lower < start && start < upper) {
    start = edtEnd_->GetValue() >= 0.0 ? lower : upper;
    edtStart_->SetValue(start, VORDlg::Silent);
  }
  // currentStart_ still holds the value before the change and tells which side is being left; the
  // end goes to the opposite one. With a chain from -3 to 5 and start 5, one step down gives 4,
  // which lies inside, so the start jumps to -3 and the end becomes -4.
  const int previousStart = currentStart_;
  const int end = IndexOf(edtEnd_);
  if (previousStart > 0 || (previousStart == 0 && end > 0)) {
    SetIndexRange(edtEnd_, -IndexLimit, start - 1);
    edtEnd_->SetValue(start - 1, VORDlg::Silent);
  } else {
    SetIndexRange(edtEnd_, start + 1, IndexLimit);
    edtEnd_->SetValue(start + 1, VORDlg::Silent);
  }
  currentStart_ = IndexOf(edtStart_);
  currentEnd_ = IndexOf(edtEnd_);
}

void VORZELUIGridSetFrameCartSemiReg::EndModifiedCB(VORCommand*, VORNotification*, VORCBArg) {
  if (!edtStart_ || !edtEnd_) return;
  // The end never rests on the origin while the start is there.
  if (IndexOf(edtStart_) == 0 && IndexOf(edtEnd_) == 0) edtEnd_->SetValue(currentEnd_ > 0 ? -1 : 1, VORDlg::Silent);
  // currentEnd_ is renewed last, as the line above needs the old value for the direction: stepping
  // down from 1 reaches 0 and jumps to -1, stepping up from -1 jumps to 1.
  currentEnd_ = IndexOf(edtEnd_);
}

void VORZELUIGridSetFrameCartSemiReg::ListSelectedCB(VORCommand*, VORNotification*, VORCBArg) {
  if (!edtStart_ || !edtEnd_ || !spacing_ || !spnSpacing_ || !multiList_ || !btnAdd_ || !btnDel_) return;
  const int row = GetSelectedRow();
  if (row < 0) {
    // A locked start spinner means that a row was being edited or that the list is empty; either
    // way the inputs return to those for a new interval. Otherwise the user's entries are left
    // alone.
    if (edtStart_->GetSensitivity() == VORDlg::Insensitive) ResetInputs();
    return;
  }
  int start = 0;
  int end = 0;
  double spacing = 0.0;
  GetRow(row, start, end, spacing);

  edtStart_->SetValue(start, VORDlg::Silent);
  // A row's start is the origin or the end of its inner neighbour, so it is locked while the row
  // is edited. The end range below begins one step outward from it, which keeps the end on the
  // row's side.
  edtStart_->SetSensitivity(VORDlg::Insensitive);
  if (end > 0)
    SetIndexRange(edtEnd_, start + 1, IndexLimit);
  else
    SetIndexRange(edtEnd_, -IndexLimit, start - 1);
  edtEnd_->SetValue(end, VORDlg::Silent);
  spacing_->ValuateReal(spacing == 0.0 ? 0.0 : spacing / 1000.0);
  btnAdd_->SetTitle(ResourceText("FrmBtn.BtnAdd.TextM"));

  const int sensitivity = end != 0 ? VORDlg::Sensitive : VORDlg::Insensitive;
  edtEnd_->SetSensitivity(sensitivity);
  btnDel_->SetSensitivity(sensitivity);
  btnAdd_->SetSensitivity(sensitivity);
  spnSpacing_->SetSensitivity(sensitivity);
}

void VORZELUIGridSetFrameCartSemiReg::AddActivatedCB(VORCommand*, VORNotification*, VORCBArg) {
  if (!multiList_ || !edtStart_ || !edtEnd_) return;
  const int start = IndexOf(edtStart_);
  const int end = IndexOf(edtEnd_);
  double spacing = 0.0;
  if (spacing_) {
    // The spacing comes from the parameter, in metres, and not from the text in the spinner.
    // Without a value it stays 0, which AddOrModifyInterval refuses.
    const VORIKvxValue_var value = spacing_->Value();
    if (value) spacing = value->AsReal() * 1000.0;
  }
  AddOrModifyInterval(start, end, spacing, GetSelectedRow());
  ResetInputs();
}

void VORZELUIGridSetFrameCartSemiReg::DeleteActivatedCB(VORCommand*, VORNotification*, VORCBArg) {
  if (!multiList_) return;
  const int row = GetSelectedRow();
  if (row < 0) return;
  DeleteInterval(row);
  // The deletion can move a chain end, so the spinner ranges have to be set anew.
  ResetInputs();
}

void VORZELUIGridSetFrameCartSemiReg::PrefixModifiedCB(VORCommand*, VORNotification*, VORCBArg) {
  if (!prefixChangeNotif_) return;
  if (edtPrefix_ && edtPrefix_->GetText().IsEmpty()) {
    // An emptied field goes back to the default before the parent is told, so a parent that reads
    // the prefix finds the restored text. The silent set keeps this callback from starting again.
    const VORUnicodeString defaultPrefix = ResourceText("EdtPrefix.Text");
    if (!defaultPrefix.IsEmpty()) edtPrefix_->SetText(defaultPrefix, VORDlg::Silent);
  }
  SendNotification(GetFather(), prefixChangeNotif_);
}
