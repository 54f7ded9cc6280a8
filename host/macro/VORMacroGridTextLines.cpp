#include "macro/VORMacroGridTextLines.h"

#include "VORDlgDialog.h"
#include "VORDlgMultiList.h"
#include "VORDlgNotify.h"
#include "VORDlgPushButton.h"
#include "VORDlgSpinner.h"
#include "gridtext/VORGridReferences.h"
#include "gridtext/VORSpacingText.h"
#include "knowledge/VORKvxParmEditor.h"
#include "macro/VORMacroArguments.h"
#include "macro/VORMacroNumbers.h"
#include "services/VORSettings.h"
#include "toolkit/VORUserActions.h"

#include <charconv>
#include <cmath>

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
  return inputs.list && inputs.start && inputs.end && inputs.spacing && inputs.add &&
         VORUserActions::CanReach(inputs.add) && VORUserActions::CanReach(inputs.end);
}

// Adds the interval from `from` to `to` with its spacing as the user would: the start spinner
// on the chain end (stepping it to the other end and back when the end spinner offers the wrong
// side), the end spinner, the spacing, then Add. False when the frame did not take it.
bool AddInterval(const SemiRegularInputs& in, int from, int to, double spacing) {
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
  if (static_cast<int>(in.start->GetValue()) != from || !offersEnd()) return false;
  if (VORUserActions::SetValue(in.end, to) < 0) return false;
  if (in.spacing->SetValue(spacing) < 0) return false;
  const int lines = in.list->GetLineCount();
  if (VORUserActions::Press(in.add) < 0) return false;
  // The chain end moved out to the interval's end (or the interval merged with its neighbour).
  return (to > 0 ? in.Upper() : in.Lower()) == to && in.list->GetLineCount() >= lines;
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
    // The user is told in an error box, as for any refused entry.
    auto* box = new VORDlgNotify(panel, "IntervalsRefusedMsgBox", 0x10100200);
    box->DisplayBlocked(VORUnicodeString(error), VORUnicodeString());
    box->RequestDelayedDestruction();
    return VORIntervalsOutcome::Refused;
  }
  // The list's selection would make Add modify a row: the user clears it first.
  if (inputs.list->GetFirstSelected() >= 0) VORUserActions::SelectRow(inputs.list, -1);
  // Outward from the chain's ends: the rows before the origin from the innermost out, then
  // those after it.
  std::size_t split = 0;
  while (split < rows.size() && rows[split].end < rows[split].start) ++split;
  for (std::size_t r = split; r-- > 0;) {
    const int from = inputs.Lower();
    const int to = from - (rows[r].start - rows[r].end);
    if (!AddInterval(inputs, from, to, rows[r].spacing)) {
      error = "the frame did not take the interval (" + std::to_string(from) + ", " + std::to_string(to) + ")";
      return VORIntervalsOutcome::Unreachable;
    }
  }
  for (std::size_t r = split; r < rows.size(); ++r) {
    const int from = inputs.Upper();
    const int to = from + (rows[r].end - rows[r].start);
    if (!AddInterval(inputs, from, to, rows[r].spacing)) {
      error = "the frame did not take the interval (" + std::to_string(from) + ", " + std::to_string(to) + ")";
      return VORIntervalsOutcome::Unreachable;
    }
  }
  return VORIntervalsOutcome::Done;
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
