#include "macro/VORMacroGridTextLines.h"

#include "VORDlgDialog.h"
#include "VORDlgMultiList.h"
#include "VORDlgNotify.h"
#include "VORDlgPushButton.h"
#include "VORDlgSpinner.h"
#include "gridtext/VORGridReferences.h"
#include "gridtext/VORGridTextLength.h"
#include "gridtext/VORSpacingText.h"
#include "knowledge/VORKvxParmEditor.h"
#include "macro/VORMacroArguments.h"
#include "macro/VORMacroNumbers.h"
#include "services/VORSettings.h"
#include "toolkit/VORUserActions.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace VORMacroGridTextLines {

using namespace VORMacroArguments;

namespace {

bool Near(double a, double b) { return std::fabs(a - b) <= VORSettings::Current().distanceTolerance; }

std::string PointText(const VORMathPoint& p) { return VORMacroNumbers::FormatPoint(p.x, p.y, p.z); }

// The semi-regular frame's widgets that laying a text uses.
struct SemiRegularInputs {
  VORDlgMultiList* list = nullptr;
  VORDlgSpinner* start = nullptr;
  VORDlgSpinner* end = nullptr;
  VORKvxParmEditor* spacing = nullptr;
  VORDlgPushButton* add = nullptr;
  VORDlgPushButton* del = nullptr;

  // The index column (0 start, 1 end) of a list line, as the frame writes it.
  int Index(int line, int column) const {
    const std::string text = list->GetCell(line, column).str();
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }
  int Lower() const { return list->GetLineCount() == 0 ? 0 : std::min(Index(0, 1), 0); }
  int Upper() const { return list->GetLineCount() == 0 ? 0 : std::max(Index(list->GetLineCount() - 1, 1), 0); }
};

bool FindInputs(VORDlgDialog* panel, SemiRegularInputs& inputs) {
  if (!panel) return false;
  inputs.list = dynamic_cast<VORDlgMultiList*>(panel->FindByPath("_FrmCartSemiReg/MultiList"));
  inputs.start = dynamic_cast<VORDlgSpinner*>(panel->FindByPath("_FrmCartSemiReg/EdtStart"));
  inputs.end = dynamic_cast<VORDlgSpinner*>(panel->FindByPath("_FrmCartSemiReg/EdtEnd"));
  inputs.spacing = dynamic_cast<VORKvxParmEditor*>(panel->FindByPath("_FrmCartSemiReg/SpnSpacing"));
  inputs.add = dynamic_cast<VORDlgPushButton*>(panel->FindByPath("_FrmCartSemiReg/FrmBtn/BtnAdd"));
  inputs.del = dynamic_cast<VORDlgPushButton*>(panel->FindByPath("_FrmCartSemiReg/FrmBtn/BtnDel"));
  return inputs.list && inputs.start && inputs.end && inputs.spacing && inputs.add && inputs.del &&
         VORUserActions::CanReach(inputs.add) && VORUserActions::CanReach(inputs.end);
}

// Adds the interval from `from` to `to` with its spacing as the user would: the start spinner
// on the chain end (stepping it to the other end and back when the end spinner offers the wrong
// side), the end spinner, the spacing, then Add. Answers the list's column that did not take its
// value ("To", "Spacing"; "From" when the chain end cannot be reached), empty when it was taken.
std::string AddInterval(const SemiRegularInputs& in, int from, int to, double spacing) {
  auto offersEnd = [&] { return in.end->GetMinimum() <= to && to <= in.end->GetMaximum(); };
  auto startAt = [&](int value) {
    if (static_cast<int>(in.start->GetValue()) != value) VORUserActions::SetValue(in.start, value);
  };
  startAt(from);
  if (!offersEnd()) {
    const int other = from == in.Upper() ? in.Lower() : in.Upper();
    startAt(other);
    startAt(from);
  }
  if (static_cast<int>(in.start->GetValue()) != from) return "From";
  if (!offersEnd() || VORUserActions::SetValue(in.end, to) < 0) return "To";
  if (in.spacing->SetValue(spacing) < 0) return "Spacing";
  const int lines = in.list->GetLineCount();
  if (VORUserActions::Press(in.add) < 0) return "Spacing";
  // The chain end moved out to the interval's end (or the interval merged with its neighbour);
  // the frame leaves a spacing it refuses (not a positive length the list can show) out.
  if ((to > 0 ? in.Upper() : in.Lower()) != to || in.list->GetLineCount() < lines) return "Spacing";
  return std::string();
}

// The rows of the list as the chain they make, innermost first on each side as they are laid.
std::vector<VORSpacingRow> ListedRows(const SemiRegularInputs& in) {
  std::vector<VORSpacingRow> rows;
  for (int line = 0; line < in.list->GetLineCount(); ++line) {
    const std::optional<double> spacing = VORGridTextLength::ParseLength(in.list->GetCell(line, 2).str());
    rows.push_back({in.Index(line, 0), in.Index(line, 1), spacing.value_or(0.0)});
  }
  return rows;
}

// Lays rows outward from the chain's ends: the rows before the origin from the innermost out,
// then those after it. Answers the index of the row refused and its column, or an empty column.
std::pair<std::size_t, std::string> LayRows(const SemiRegularInputs& inputs, const std::vector<VORSpacingRow>& rows) {
  std::size_t split = 0;
  while (split < rows.size() && rows[split].end < rows[split].start) ++split;
  for (std::size_t r = split; r-- > 0;) {
    const int from = inputs.Lower();
    const int to = from - (rows[r].start - rows[r].end);
    if (std::string column = AddInterval(inputs, from, to, rows[r].spacing); !column.empty()) return {r, column};
  }
  for (std::size_t r = split; r < rows.size(); ++r) {
    const int from = inputs.Upper();
    const int to = from + (rows[r].end - rows[r].start);
    if (std::string column = AddInterval(inputs, from, to, rows[r].spacing); !column.empty()) return {r, column};
  }
  return {rows.size(), std::string()};
}

// Puts the list back as it was (rows, as ListedRows read them): every row deleted as the user
// deletes one, then the old ones laid again.
void RestoreRows(const SemiRegularInputs& inputs, const std::vector<VORSpacingRow>& rows) {
  while (inputs.list->GetLineCount() > 0) {
    const int count = inputs.list->GetLineCount();
    VORUserActions::SelectRow(inputs.list, count - 1);
    if (VORUserActions::Press(inputs.del) < 0 || inputs.list->GetLineCount() >= count) break;
  }
  if (inputs.list->GetFirstSelected() >= 0) VORUserActions::SelectRow(inputs.list, -1);
  LayRows(inputs, rows);
}

void ShowRefusal(VORDlgDialog* panel, const std::string& error) {
  // The user is told in an error box, as for any refused entry.
  auto* box = new VORDlgNotify(panel, "IntervalsRefusedMsgBox", 0x10100200);
  box->DisplayBlocked(VORUnicodeString(error), VORUnicodeString());
  box->RequestDelayedDestruction();
}

}  // namespace

VORIntervalsOutcome ApplyIntervals(VORDlgDialog* panel, std::string_view text, std::string& error) {
  SemiRegularInputs inputs;
  if (!FindInputs(panel, inputs)) {
    error = "the semi-regular frame's interval inputs are not shown";
    return VORIntervalsOutcome::Unreachable;
  }
  const int lower = inputs.Lower();
  const int upper = inputs.Upper();
  std::vector<VORSpacingRow> rows;
  VORGridTextError refusal;
  if (!VORSpacingText::Parse(text, rows, refusal, {VORSpacingText::MaxIndex + lower, VORSpacingText::MaxIndex - upper})) {
    error = refusal.Describe();
    ShowRefusal(panel, error);
    return VORIntervalsOutcome::Refused;
  }
  // The list's selection would make Add modify a row: the user clears it first.
  if (inputs.list->GetFirstSelected() >= 0) VORUserActions::SelectRow(inputs.list, -1);
  const std::vector<VORSpacingRow> before = ListedRows(inputs);
  const auto [refused, column] = LayRows(inputs, rows);
  if (column.empty()) return VORIntervalsOutcome::Done;
  // A text is taken whole or not at all: the rows laid before the refused one are taken back.
  RestoreRows(inputs, before);
  const VORSpacingRow& row = rows[refused];
  error = "interval " + std::to_string(refused + 1) + " (" + std::to_string(row.start) + " to " +
          std::to_string(row.end) + ", spacing " + VORGridTextLength::Exact(row.spacing) + " mm): the " + column +
          " column does not take it" +
          (column == "Spacing" ? " (a spacing is a positive length that the list can show in the current unit)" : "") +
          "; the list is as it was";
  ShowRefusal(panel, error);
  return VORIntervalsOutcome::Refused;
}

void Intervals(VORMacroHost& host, const VORMacroLine& line) {
  std::string error;
  switch (ApplyIntervals(host.Panel(), line.Argument(0), error)) {
    // A refused text has shown its error box; "expect message error TEXT" checks it.
    case VORIntervalsOutcome::Done:
    case VORIntervalsOutcome::Refused: return;
    case VORIntervalsOutcome::Unreachable: VORMacroHost::Unexpected("expected to lay intervals in, but " + error);
  }
}

void ExpectLocate(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& text = line.Argument(1);
  const VORMathPoint wanted = Point(line, 2);
  const auto references = VORGridReferences::Of(host.Document());
  VORGridLocation location;
  VORGridTextError error;
  if (!references->Resolve(text, location, error))
    VORMacroHost::Unexpected("expected " + text + " to lead to " + PointText(wanted) + ", but it does not resolve: " +
                             error.Describe());
  if (!location.placed)
    VORMacroHost::Unexpected("expected " + text + " to lead to " + PointText(wanted) + ", but grid set " +
                             location.gridSet + " has no usable origin or direction");
  const VORMathPoint& p = location.point;
  if (!Near(p.x, wanted.x) || !Near(p.y, wanted.y) || !Near(p.z, wanted.z))
    VORMacroHost::Unexpected("expected " + text + " to lead to " + PointText(wanted) + ", saw " + PointText(p) +
                             " (" + location.gridSet + " at " + VORMacroNumbers::Format(location.position) + ")");
}

void ExpectWhere(VORMacroHost& host, const VORMacroLine& line) {
  const VORMathPoint point = Point(line, 1);
  const std::string& gridSet = line.Argument(4);
  const std::string& face = line.Argument(5);
  const double offset = Length(line, 6);
  const auto references = VORGridReferences::Of(host.Document());
  std::optional<std::size_t> index = references->FindGridSet(gridSet);
  if (!index) VORMacroHost::CannotRun("expect where: the document has no grid set " + gridSet);
  const VORGridNearest nearest = references->NearestTo(*index, point);
  const std::string wanted = face + " " + VORMacroNumbers::Format(offset);
  if (!nearest.hasFaces) VORMacroHost::Unexpected("expected " + wanted + ", but " + gridSet + " has no faces");
  if (!nearest.placed)
    VORMacroHost::Unexpected("expected " + wanted + ", but " + gridSet + " has no usable origin or direction");
  if (nearest.face != face || !Near(nearest.offset, offset))
    VORMacroHost::Unexpected("expected " + wanted + " of " + gridSet + " at " + PointText(point) + ", saw " +
                             nearest.face + " " + VORMacroNumbers::Format(nearest.offset));
}

}  // namespace VORMacroGridTextLines
