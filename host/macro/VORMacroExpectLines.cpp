/*
 * Each handler checks one expectation: it reads the wanted value from the line, reads what the
 * host, a widget, the document or the defaults store holds, and compares the two. A match returns
 * without a word, a mismatch ends in Saw, and a line that makes no sense ends in CannotRun.
 * Lengths are compared within the model tolerance, unit vectors within a fixed one, and names and
 * texts exactly. The handlers get the whole line, so argument 0 is the expectation's word. Message
 * and NoMessage share a position in the log of message boxes that Message moves on, so their order
 * in a macro matters.
 */
#include "macro/VORMacroExpectLines.h"

#include "VORDlgCheckButton.h"
#include "VORDlgCombo.h"
#include "VORDlgDialog.h"
#include "VORDlgMultiList.h"
#include "VORDlgSpinner.h"
#include "VORMath.h"
#include "VORStateCommand.h"
#include "commands/VORCommandEngine.h"
#include "features/VORGeometryChecks.h"
#include "knowledge/VORKvxLengthMagnitude.h"
#include "knowledge/VORKvxParmEditor.h"
#include "macro/VORMacroArguments.h"
#include "macro/VORMacroNumbers.h"
#include "macro/VORMacroPrinter.h"
#include "services/VORDefaultsStore.h"
#include "services/VORSettings.h"
#include "toolkit/VORMessageBoxes.h"
#include "zelui/VORZELUIUserActions.h"

#include <cmath>
#include <optional>

namespace VORMacroExpectLines {

using namespace VORMacroArguments;

namespace {

// Read from the settings at each call and not kept, so a change of the settings counts from the
// next comparison on.
double Tolerance() { return VORSettings::Current().distanceTolerance; }

// The limit itself still matches, so a tolerance of 0 accepts equal values. A NaN on either side
// compares false and matches nothing.
bool Near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

// Unit vectors are compared far tighter than lengths: they have no unit.
constexpr double DirectionTolerance = 1e-6;

// Does not return, and the callers build on it: Message indexes the log and Direction uses the
// vector right after a call to it, without an else.
[[noreturn]] void Saw(const std::string& expected, const std::string& seen) {
  VORMacroHost::Unexpected("expected " + expected + ", saw " + seen);
}

std::string OnOffWord(bool on) { return on ? "on" : "off"; }

// The quotes make an empty text and spaces at either end visible in a failure.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Where the expectation's own arguments start.
constexpr std::size_t First = 1;

// An optional leading grid set name: the first argument when it has no ':' in it.
std::string OptionalGridSetName(const VORMacroLine& line, std::size_t& next) {
  // In `expect faces G1 A:0 B:500` the first argument has no colon, so G1 is the name and next
  // becomes 2. In `expect faces A:0` the name is empty, next stays 1, and the host chooses the
  // grid set. A grid set with a colon in its name cannot be named this way.
  next = First;
  if (line.ArgumentCount() > First && line.Argument(First).find(':') == std::string::npos) return line.Argument(next++);
  return std::string();
}

// "NAME:VALUE" split at its last colon.
std::pair<std::string, std::string> SplitPair(const VORMacroLine& line, std::size_t index) {
  const std::string& word = line.Argument(index);
  // Searching from the end lets the name hold colons, but not the value: `A:1:250` gives `A:1` and
  // `250`. Both sides must have text, so `:250` and `A:` are refused.
  const std::size_t colon = word.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == word.size())
    VORMacroHost::CannotRun("expect " + line.Argument(0) + ": \"" + word + "\" is not NAME:VALUE");
  return {word.substr(0, colon), word.substr(colon + 1)};
}

// Null means that the word is not three numbers. Direction then takes it for the name of a
// feature, so this is not an error here.
std::optional<VORMathVector> ParseVectorWord(const std::string& word) {
  std::optional<double> parts[3];
  std::size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const std::size_t comma = word.find(',', start);
    // A comma has to follow the first and second part, and none may follow the third. `1,0` fails
    // at the second part, where a comma is missing, and `1,0,0,0` fails at the third, where one is
    // left.
    if ((i < 2) != (comma != std::string::npos)) return std::nullopt;
    parts[i] = VORMacroNumbers::ParseNumber(word.substr(start, i < 2 ? comma - start : std::string::npos));
    if (!parts[i]) return std::nullopt;
    // After the third part comma is npos and this wraps to 0, which does no harm because the loop
    // ends there.
    start = comma + 1;
  }
  return VORMathVector(*parts[0], *parts[1], *parts[2]);
}

std::optional<VORMathVector> Unit(const VORMathVector& v) {
  // Tested before the vector is normalized, so that callers get null for an unusable one and can
  // report it in their own words.
  if (!VORIsUsableVector(v)) return std::nullopt;
  return VORUnitOf(v);
}

// Writes the comma form that ParseVectorWord splits, so that a direction in a failure looks like
// one in a macro.
std::string VectorWord(const VORMathVector& v) {
  return VORMacroNumbers::Format(v.x) + "," + VORMacroNumbers::Format(v.y) + "," + VORMacroNumbers::Format(v.z);
}

// Both vectors must be unit vectors already, or the length would count as a difference. The sense
// matters: 0,0,1 and 0,0,-1 differ by 2 in z and do not match.
bool SameDirection(const VORMathVector& a, const VORMathVector& b) {
  return Near(a.x, b.x, DirectionTolerance) && Near(a.y, b.y, DirectionTolerance) && Near(a.z, b.z, DirectionTolerance);
}

// A list's line as the macro writes it: cells joined by '|'.
std::string RowText(VORDlgMultiList* list, int row) {
  std::string text;
  VORUnicodeString cell;
  // The first column for which GetColumnItem fails ends the row, so the number of columns need not
  // be known. An empty cell that exists still gets its bar, which keeps the later cells in their
  // places.
  for (int column = 0; list->GetColumnItem(column, cell, row); ++column) text += (column ? "|" : "") + cell.str();
  return text;
}

// Gives one cell more than there are bars: `a||b` is three cells with an empty one in the middle,
// `a|` ends in an empty cell, and an empty text is one empty cell.
std::vector<std::string> SplitCells(const std::string& text) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = text.find('|', start);
    cells.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return cells;
    start = bar + 1;
  }
}

// A length cell read in the user's current unit, in millimetres.
std::optional<double> LengthOfCell(const std::string& text) {
  const VORKvxLengthUnit* unit = VORKvxLengthMagnitude::Instance().FindLengthUnit(VORSettings::Current().unit.c_str());
  // Without a known current unit the cell cannot be read as a length, so it matches only by its
  // text or by `*`.
  if (!unit) return std::nullopt;
  double metres = 0.0;
  if (unit->ParseValue(VORUnicodeString(text), metres) < 0) return std::nullopt;
  // ParseValue answers in metres while macros give millimetres: 0.5 becomes 500.
  return metres * 1000.0;
}

// The tests go from the cheapest to the loosest. Equal texts match before any number is looked at,
// so a plain `3` matches a cell showing `3` whatever the unit. Otherwise the expected number is in
// millimetres: `500` matches a cell that reads as 0.5 m, within the tolerance.
bool CellMatches(const std::string& expected, const std::string& seen) {
  if (expected == "*") return true;
  if (expected == seen) return true;
  std::optional<double> number = VORMacroNumbers::ParseNumber(expected);
  // An expected text that is no number had its only chance in the comparison of the texts above.
  if (!number) return false;
  std::optional<double> length = LengthOfCell(seen);
  return length && Near(*length, *number, Tolerance());
}

bool RowMatches(const std::string& expected, const std::string& seen) {
  const std::vector<std::string> want = SplitCells(expected);
  const std::vector<std::string> got = SplitCells(seen);
  // A `*` stands for exactly one cell, not for the rest of the row, so the number of cells has to
  // agree. The test also keeps the loop below inside both vectors.
  if (want.size() != got.size()) return false;
  for (std::size_t i = 0; i < want.size(); ++i)
    if (!CellMatches(want[i], got[i])) return false;
  return true;
}

// Needs a name for each face of the table, at the same index. The result has the form of the
// expectation's own words, so the two halves of a failure can be compared word by word.
std::string FacesText(const VORGridFaceTable& table, const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < table.Size(); ++i)
    text += (i ? " " : "") + names[i] + ":" + VORMacroNumbers::Format(table.positions[i]);
  return text.empty() ? "no face" : text;
}

std::string SubsetsText(const VORGridFaceTable& table) {
  // The table holds no counts. They come from subsetOf, whose entries are indices into prefixes;
  // an index beyond the prefixes is left out.
  std::vector<std::size_t> counts(table.prefixes.size(), 0);
  for (std::uint32_t subset : table.subsetOf)
    if (subset < counts.size()) ++counts[subset];
  std::string text;
  for (std::size_t i = 0; i < table.prefixes.size(); ++i)
    text += (i ? " " : "") + table.prefixes[i] + ":" + std::to_string(counts[i]);
  return text.empty() ? "no subset" : text;
}

// Callers pass the index after the optional grid set name, so the name is not shown among the
// expected words.
std::string Joined(const VORMacroLine& line, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < line.ArgumentCount(); ++i) text += (i > from ? " " : "") + line.Argument(i);
  return text.empty() ? "none" : text;
}

}  // namespace

void State(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& wanted = line.Argument(First);
  // Called for its check of the word alone; the index it answers with is not used.
  OneOf(line, First, {"State00", "State01", "State02", "none"});
  const bool running = host.Engine().IsRunning();
  // The engine is asked for a state name only while a command runs; otherwise the word `none`
  // stands in, which is what the macro writes for that case.
  const std::string seen = running ? std::string(host.Engine().GetStateName().c_str()) : std::string("none");
  if (seen != wanted) Saw("state " + wanted, running ? "state " + seen : host.WithRefusal("no command running"));
}

// The faces' names (the command's or the labels), ordered by position, against NAME:POSITION words.
void ExpectNamedFaces(VORMacroHost& host, const VORMacroLine& line, VORPrintedNames which) {
  // Compares by index and does not search: the first word belongs to the first face in the table,
  // so the right faces in another order fail. Without any word the grid set must have no face.
  std::size_t next = First;
  const std::string name = OptionalGridSetName(line, next);
  VORGridSetFeature_var gridSet = host.GridSet(name);
  const VORGridFaceTable& table = gridSet->Table();
  // Either list of names runs parallel to the table's positions, which is why one index serves
  // both below.
  const std::vector<std::string> names = which == VORPrintedNames::Labels ? gridSet->Labels() : table.Names();
  const std::string what = line.Argument(0);
  // Besides comparing the counts, this guards the indexing in the loop: with more words than
  // faces, same is false from the start and neither names nor positions are read.
  bool same = table.Size() == line.ArgumentCount() - next;
  // The loop goes on after a mismatch, so that a malformed word further along is still reported as
  // a line that cannot run and not hidden behind a failed expectation.
  for (std::size_t i = next; i < line.ArgumentCount(); ++i) {
    auto [faceName, positionWord] = SplitPair(line, i);
    std::optional<double> position = VORMacroNumbers::ParseLength(positionWord);
    if (!position) VORMacroHost::CannotRun("expect " + what + ": \"" + positionWord + "\" is not a length");
    // With a grid set name next is 2, so argument 2 is face 0 and argument 3 is face 1.
    const std::size_t face = i - next;
    if (same && (names[face] != faceName || !Near(table.positions[face], *position, Tolerance()))) same = false;
  }
  if (!same) Saw(what + " " + Joined(line, next), FacesText(table, names));
}

void Faces(VORMacroHost& host, const VORMacroLine& line) { ExpectNamedFaces(host, line, VORPrintedNames::Command); }

void Labels(VORMacroHost& host, const VORMacroLine& line) { ExpectNamedFaces(host, line, VORPrintedNames::Labels); }

// Works as ExpectNamedFaces does, with prefixes and counts in place of names and positions: by
// index, with every word checked for its form even after a mismatch.
void Subsets(VORMacroHost& host, const VORMacroLine& line) {
  std::size_t next = First;
  const std::string name = OptionalGridSetName(line, next);
  VORGridSetFeature_var gridSet = host.GridSet(name);
  const VORGridFaceTable& table = gridSet->Table();
  // One counter for each prefix, so a subset without faces is still there and compares as 0.
  std::vector<std::size_t> counts(table.prefixes.size(), 0);
  for (std::uint32_t subset : table.subsetOf)
    if (subset < counts.size()) ++counts[subset];
  bool same = table.prefixes.size() == line.ArgumentCount() - next;
  for (std::size_t i = next; i < line.ArgumentCount(); ++i) {
    auto [prefix, countWord] = SplitPair(line, i);
    std::optional<int> count = VORMacroNumbers::ParseInteger(countWord);
    if (!count) VORMacroHost::CannotRun("expect subsets: \"" + countWord + "\" is not a count");
    const std::size_t subset = i - next;
    // The tests on the table are reached only while the numbers of subsets agree. A negative count
    // turns into a huge value in the cast and matches no subset.
    if (same && (table.prefixes[subset] != prefix || counts[subset] != static_cast<std::size_t>(*count))) same = false;
  }
  if (!same) Saw("subsets " + Joined(line, next), SubsetsText(table));
}

// Compares words and not places: an origin with the same coordinates but another word fails. The
// empty name leaves the choice of the grid set to the host.
void Origin(VORMacroHost& host, const VORMacroLine& line) {
  const std::string seen = VORMacroPrinter::OriginWord(*host.GridSet(""));
  if (seen != line.Argument(First)) Saw("origin " + line.Argument(First), "origin " + seen);
}

// A word made of three numbers is compared as a vector, any other as the word the printer has for
// the direction. Only the direction element is looked at; the orientation of the grid set has an
// expectation of its own.
void Direction(VORMacroHost& host, const VORMacroLine& line) {
  VORGridSetFeature_var gridSet = host.GridSet("");
  const std::string& wanted = line.Argument(First);
  std::optional<VORMathVector> vector = ParseVectorWord(wanted);
  if (!vector) {
    const std::string seen = VORMacroPrinter::DirectionWord(*gridSet);
    if (seen != wanted) Saw("direction " + wanted, "direction " + seen);
    return;
  }
  // Both sides are normalized, so the length does not count: `0,0,5` matches a direction of 0,0,1,
  // but `0,0,-5` does not.
  std::optional<VORMathVector> wantedUnit = Unit(*vector);
  if (!wantedUnit) VORMacroHost::CannotRun("expect direction: " + wanted + " is a null vector");
  double x = 0.0, y = 0.0, z = 0.0;
  const VORIZELDirection_var& direction = gridSet->Direction();
  // A missing direction and a negative answer from GetVector are treated alike. Either way x, y
  // and z hold nothing to compare, so the test has to come first.
  if (!direction || direction->GetVector(x, y, z) < 0)
    Saw("direction " + wanted, "no direction vector (" + VORMacroPrinter::DirectionWord(*gridSet) + ")");
  std::optional<VORMathVector> seenUnit = Unit(VORMathVector(x, y, z));
  // Shows the wanted vector normalized: for `0,0,5` the failure speaks of the unit vector, which
  // is what was compared.
  if (!seenUnit || !SameDirection(*seenUnit, *wantedUnit))
    Saw("direction " + VectorWord(*wantedUnit), "direction " + (seenUnit ? VectorWord(*seenUnit) : std::string("null")));
}

void Orientation(VORMacroHost& host, const VORMacroLine& line) {
  // The order of the two words carries the meaning: `+` is at index 1 and gives true. Swapping
  // them would turn the expectation round.
  const bool wanted = OneOf(line, First, {"-", "+"}) == 1;
  const bool seen = host.GridSet("")->Orientation();
  if (seen != wanted) Saw(std::string("orientation ") + (wanted ? "+" : "-"), std::string("orientation ") + (seen ? "+" : "-"));
}

void Mode(VORMacroHost& host, const VORMacroLine& line) {
  // Count is written with its namespace because this namespace has a handler of the same name,
  // which would hide the one that reads a number.
  const int wanted = VORMacroArguments::Count(line, First, 0);
  auto* combo = host.WidgetAs<VORDlgCombo>("FrmCommon/CmbCreationMode", "combo");
  if (combo->GetSelect() != wanted) Saw("mode " + line.Argument(First), "mode " + std::to_string(combo->GetSelect()));
}

void Text(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& path = line.Argument(First);
  VORDialog* widget = host.Widget(path);
  std::string seen;
  // These three words name buttons of the dialog and not widgets of their own. The static_cast is
  // unchecked and relies on the host answering each of them with the dialog.
  if (path == "OK" || path == "PREVIEW" || path == "CANCEL") {
    const VORDlgButton button = path == "OK" ? VORDlgButton::OK : path == "PREVIEW" ? VORDlgButton::Preview : VORDlgButton::Cancel;
    seen = static_cast<VORDlgDialog*>(widget)->GetButtonTitle(button).str();
  } else if (auto* parm = dynamic_cast<VORKvxParmEditor*>(widget)) {
    seen = parm->GetText().str();
  } else {
    seen = widget->GetShownText().str();
  }
  if (seen != line.Argument(First + 1)) Saw("text " + path + " " + Quoted(line.Argument(First + 1)), Quoted(seen));
}

void Value(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& path = line.Argument(First);
  VORDialog* widget = host.Widget(path);
  // Read before the kind of the widget is known, so a malformed number is reported first even when
  // the widget is the wrong one.
  const double wanted = Length(line, First + 1);
  double seen = 0.0;
  if (auto* spinner = dynamic_cast<VORDlgSpinner*>(widget)) {
    seen = spinner->GetValue();
  } else if (auto* parm = dynamic_cast<VORKvxParmEditor*>(widget)) {
    seen = parm->GetValue();
  } else {
    // The wrong kind of widget is a mistake in the macro and not a failed expectation, so it does
    // not go to Saw.
    VORMacroHost::CannotRun("expect value " + path + ": it is no spinner or parameter editor (it is a " +
                            VORMacroHost::ClassOf(widget) + ")");
  }
  if (!Near(seen, wanted, Tolerance())) Saw("value " + VORMacroNumbers::Format(wanted), VORMacroNumbers::Format(seen));
}

void Range(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& path = line.Argument(First);
  VORDialog* widget = host.Widget(path);
  // Null stands for a missing bound. A spinner always fills both, so `none` never matches one.
  std::optional<double> minimum;
  std::optional<double> maximum;
  if (auto* spinner = dynamic_cast<VORDlgSpinner*>(widget)) {
    minimum = spinner->GetMinimum();
    maximum = spinner->GetMaximum();
  } else if (auto* parm = dynamic_cast<VORKvxParmEditor*>(widget)) {
    if (parm->HasMinimum()) minimum = parm->GetMinimum();
    if (parm->HasMaximum()) maximum = parm->GetMaximum();
  } else {
    VORMacroHost::CannotRun("expect range " + path + ": it is no spinner or parameter editor (it is a " +
                            VORMacroHost::ClassOf(widget) + ")");
  }
  // "none" stands for a bound a parameter editor does not have.
  auto matches = [&](std::size_t index, const std::optional<double>& bound) {
    // `none` matches only a missing bound, and a number only one that is there; in the second case
    // the bound is tested before it is read.
    if (line.Argument(index) == "none") return !bound;
    return bound && Near(*bound, Length(line, index), Tolerance());
  };
  auto word = [](const std::optional<double>& bound) { return bound ? VORMacroNumbers::Format(*bound) : std::string("none"); };
  // Each result is worked out in its own statement. Joined by && in one condition, a mismatch of
  // the minimum would skip the maximum, and a malformed number there would go unnoticed.
  const bool minimumMatches = matches(First + 1, minimum);
  const bool maximumMatches = matches(First + 2, maximum);
  if (!minimumMatches || !maximumMatches)
    Saw("range " + line.Argument(First + 1) + " " + line.Argument(First + 2), word(minimum) + " " + word(maximum));
}

void Rows(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& path = line.Argument(First);
  auto* list = host.WidgetAs<VORDlgMultiList>(path, "list");
  // Takes off the word `rows` and the widget: `expect rows W` leaves 0, which asks for an empty
  // list. The minimum of one argument in the driver's table keeps this from wrapping below zero.
  const std::size_t wanted = line.ArgumentCount() - First - 1;
  bool same = static_cast<std::size_t>(list->GetLineCount()) == wanted;
  // Starts only when the numbers of lines agree, so no line beyond the list is asked for, and
  // stops at the first row that differs.
  for (std::size_t i = 0; same && i < wanted; ++i)
    same = RowMatches(line.Argument(First + 1 + i), RowText(list, static_cast<int>(i)));
  if (same) return;
  // Reached only on a mismatch. The whole list is then read again, so that the failure shows all
  // rows and not just the one that differed.
  std::string expected;
  for (std::size_t i = 0; i < wanted; ++i) expected += (i ? " " : "") + Quoted(line.Argument(First + 1 + i));
  std::string seen;
  for (int i = 0; i < list->GetLineCount(); ++i) seen += (i ? " " : "") + Quoted(RowText(list, i));
  Saw("rows " + (expected.empty() ? std::string("none") : expected), seen.empty() ? std::string("no row") : seen);
}

void Lines(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& path = line.Argument(First);
  VORDialog* widget = host.Widget(path);
  const int wanted = VORMacroArguments::Count(line, First + 1, 0);
  int seen = 0;
  // A combo and a list both count lines but are asked through their own classes; a widget of
  // another kind cannot run.
  if (auto* combo = dynamic_cast<VORDlgCombo*>(widget)) {
    seen = combo->GetLineCount();
  } else if (auto* list = dynamic_cast<VORDlgMultiList*>(widget)) {
    seen = list->GetLineCount();
  } else {
    VORMacroHost::CannotRun("expect lines " + path + ": it is no combo or list (it is a " + VORMacroHost::ClassOf(widget) + ")");
  }
  if (seen != wanted) Saw(line.Argument(First + 1) + " lines in " + path, std::to_string(seen));
}

void Sensitive(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& path = line.Argument(First);
  VORDialog* widget = host.Widget(path);
  const bool wanted = OnOff(line, First + 1);
  // For the OK and PREVIEW words the widget is the dialog, so two things must hold: the dialog is
  // sensitive, and the button's own value, kept by the dialog, is 8. For other paths the widget's
  // answer is all there is.
  bool seen = widget->IsEffectivelySensitive();
  if (path == "OK") seen = seen && static_cast<VORDlgDialog*>(widget)->GetOKSensitivity() == 8;
  if (path == "PREVIEW") seen = seen && static_cast<VORDlgDialog*>(widget)->GetPREVIEWSensitivity() == 8;
  if (seen != wanted) Saw(path + " sensitive " + OnOffWord(wanted), OnOffWord(seen));
}

void Visible(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& path = line.Argument(First);
  VORDialog* widget = host.Widget(path);
  const bool wanted = OnOff(line, First + 1);
  const bool seen = widget->IsShownOnScreen();
  if (seen != wanted) Saw(path + " visible " + OnOffWord(wanted), OnOffWord(seen));
}

void Checked(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& path = line.Argument(First);
  auto* button = host.WidgetAs<VORDlgCheckButton>(path, "check button");
  const bool wanted = OnOff(line, First + 1);
  const bool seen = button->IsTicked();
  if (seen != wanted) Saw(path + " checked " + OnOffWord(wanted), OnOffWord(seen));
}

void Message(VORMacroHost& host, const VORMacroLine& line) {
  // Runs parallel to the words given to OneOf below: index 0 is an error, 1 a warning and 2 an
  // information. A change to one list has to be made in the other.
  const int kinds[] = {static_cast<int>(VORDlgNotifyKind::Error), static_cast<int>(VORDlgNotifyKind::Warning),
                       static_cast<int>(VORDlgNotifyKind::Information)};
  const int kind = kinds[OneOf(line, First, {"error", "warning", "info"})];
  const std::string& text = line.Argument(First + 1);
  const std::string expected = std::string("message ") + VORMacroHost::KindWord(kind) + " " + Quoted(text);
  const auto& log = VORMessageBoxes::Log();
  // A reference to the host's own counter, so moving it here is what NoMessage and the next
  // Message see.
  std::size_t& next = host.ExpectedMessages();
  if (next >= log.size()) Saw(expected, "no message box");
  // The position moves on before the comparison, so a box is used up even when it does not match.
  // With three boxes in the log and next at 1, the second box is compared and next becomes 2.
  const VORMessageBoxRecord& box = log[next++];
  if (static_cast<int>(box.kind) != kind || box.text != text)
    Saw(expected, std::string("message ") + VORMacroHost::KindWord(static_cast<int>(box.kind)) + " " + Quoted(box.text));
}

void NoMessage(VORMacroHost& host, const VORMacroLine&) {
  const auto& log = VORMessageBoxes::Log();
  // A copy, unlike in Message: this expectation uses up no box, and all those still open are
  // listed in the failure.
  std::size_t next = host.ExpectedMessages();
  if (next >= log.size()) return;
  std::string seen;
  for (std::size_t i = next; i < log.size(); ++i)
    seen += std::string(i > next ? ", " : "") + VORMacroHost::KindWord(static_cast<int>(log[i].kind)) + " " + Quoted(log[i].text);
  Saw("no message box", seen);
}

void Arrow(VORMacroHost& host, const VORMacroLine& line) {
  VORManipulatorRep rep;
  VORStateCommand* command = host.Engine().GetCommand();
  // Without a command there can be no arrow, and the command is tested first so that a null
  // pointer is not passed on. The contents of rep count only while shown is true.
  const bool shown = command && VORZELUIUserActions::GetShownArrow(command, rep);
  // Tests shown before it reads rep, so it can be called in each of the failures below.
  auto describe = [&] {
    if (!shown) return std::string("arrow hidden");
    std::string text = "arrow at " + VORMacroNumbers::Format(rep.position.x) + " " + VORMacroNumbers::Format(rep.position.y) +
                       " " + VORMacroNumbers::Format(rep.position.z);
    return text + (rep.hasDirection ? " along " + VectorWord(rep.direction) : std::string(" without direction"));
  };
  if (line.ArgumentCount() == First + 1) {
    OneOf(line, First, {"hidden"});
    if (shown) Saw("arrow hidden", describe());
    return;
  }
  // The driver's table admits 1 to 6 arguments for the two forms together; 2 to 5 fit neither and
  // are stopped here, before the coordinates are read.
  if (line.ArgumentCount() != First + 6)
    VORMacroHost::CannotRun("expect arrow takes \"hidden\" or X Y Z DX DY DZ");
  // The point takes the first three arguments and the vector the three after them.
  const VORMathPoint at = Point(line, First);
  std::optional<VORMathVector> along = Unit(Vector(line, First + 3));
  if (!along) VORMacroHost::CannotRun("expect arrow: the direction is a null vector");
  const std::string expected = "arrow at " + line.Argument(First) + " " + line.Argument(First + 1) + " " +
                               line.Argument(First + 2) + " along " + VectorWord(*along);
  // Has to come before the comparisons, since a hidden arrow or one without a direction leaves
  // nothing valid to compare.
  if (!shown || !rep.hasDirection) Saw(expected, describe());
  const double tolerance = Tolerance();
  // Each coordinate is held to the tolerance by itself, not the distance between the two points.
  if (!Near(rep.position.x, at.x, tolerance) || !Near(rep.position.y, at.y, tolerance) ||
      !Near(rep.position.z, at.z, tolerance))
    Saw(expected, describe());
  // The arrow's own vector is normalized as well, so its length plays no part.
  std::optional<VORMathVector> seenAlong = Unit(rep.direction);
  if (!seenAlong || !SameDirection(*seenAlong, *along)) Saw(expected, describe());
}

void Defaults(VORMacroHost&, const VORMacroLine& line) {
  const double spacing = Length(line, First);
  const int before = VORMacroArguments::Count(line, First + 1, -1);
  const int after = VORMacroArguments::Count(line, First + 2, -1);
  // A store of its own is loaded from the defaults file, so the check covers what has been written
  // there, and neither the host nor a running command is asked.
  VORDefaultsStore store(VORSettings::Current().DefaultsFile());
  store.Load();
  const VORDefaultsStore::GridSetDefaults& seen = store.GetGridSet();
  // The spacing is a length and gets the tolerance; the two counts must be equal.
  if (!Near(seen.spacing, spacing, Tolerance()) || seen.before != before || seen.after != after)
    Saw("defaults " + VORMacroNumbers::Format(spacing) + " " + std::to_string(before) + " " + std::to_string(after),
        VORMacroNumbers::Format(seen.spacing) + " " + std::to_string(seen.before) + " " + std::to_string(seen.after));
}

void Exists(VORMacroHost& host, const VORMacroLine& line) {
  // The name is looked up as it is written on the line. Gone makes the same search with the
  // opposite outcome, so for one name and one document exactly one of the two holds.
  if (!host.Document().Find(line.Argument(First))) Saw(line.Argument(First) + " in the document", "no such feature");
}

void Gone(VORMacroHost& host, const VORMacroLine& line) {
  if (host.Document().Find(line.Argument(First))) Saw(line.Argument(First) + " gone", "it is in the document");
}

void Count(VORMacroHost& host, const VORMacroLine& line) {
  // Runs parallel to the words below: `axes` is at index 3 and selects AxisSystem. A new kind
  // needs its entry at the same place in both lists.
  const VORFeatureKind kinds[] = {VORFeatureKind::Point, VORFeatureKind::Line, VORFeatureKind::Plane,
                                  VORFeatureKind::AxisSystem, VORFeatureKind::GridSet};
  const int which = OneOf(line, First, {"point", "line", "plane", "axes", "gridset"});
  const int wanted = VORMacroArguments::Count(line, First + 1, 0);
  const int seen = static_cast<int>(host.Document().FeaturesOfKind(kinds[which]).size());
  if (seen != wanted) Saw(line.Argument(First + 1) + " " + line.Argument(First) + " features", std::to_string(seen));
}

}  // namespace VORMacroExpectLines
