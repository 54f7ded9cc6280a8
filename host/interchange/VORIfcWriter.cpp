/*
 * Sorts a document's grid sets into crossing grids of two or three and vertical sets whose faces
 * become storeys, then has VORIfcFile write that plan as IFC text. PlanAll pairs the sets by
 * itself, while PlanNamed follows lists of names; both rest on Classify and Parallel. The
 * resulting Plan goes to Text, which fills a string, or to Write, which feeds a sink, and both
 * check label lengths first. Problems travel as returned strings, an empty one meaning success.
 */
#include "interchange/VORIfcWriter.h"

#include "interchange/VORIfcFile.h"
#include "services/VORWholeFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>

namespace {

std::string Quoted(const VORGridSetFeature& gridSet) { return "grid set \"" + gridSet.GetName().str() + "\""; }

enum class Lie { Horizontal, Vertical, Slanted };

struct Axis {
  VORMathPoint origin;
  VORMathVector unit;  // toward growing positions (the orientation applied)
  Lie lie = Lie::Slanted;
};

// Why gridSet cannot go into an IFC file at all; empty, with axis set, when it can.
std::string Classify(const VORGridSetFeature& gridSet, Axis& axis) {
  // The refusal's own closing phrase is cut off because Joined puts it once at the end of the
  // whole list of problems.
  std::string refusal = VORGridSetExport::Refusal(gridSet);
  if (!refusal.empty()) {
    const std::string tail = ": nothing was exported";
    if (refusal.size() > tail.size() && refusal.compare(refusal.size() - tail.size(), tail.size(), tail) == 0)
      refusal.erase(refusal.size() - tail.size());
    return refusal;
  }
  if (!gridSet.GetAxis(axis.origin, axis.unit)) return Quoted(gridSet) + " has no defined direction";
  const VORMathVector& u = axis.unit;
  // For a unit vector, z is the sine of its angle to the horizontal plane and the length of (x, y)
  // the sine of its angle to the Z axis, so one tolerance serves both tests.
  if (std::fabs(u.z) <= VORIfcWriter::AngularTolerance) axis.lie = Lie::Horizontal;
  else if (std::hypot(u.x, u.y) <= VORIfcWriter::AngularTolerance) axis.lie = Lie::Vertical;
  else return Quoted(gridSet) + " has a direction neither horizontal nor vertical (the Z axis is up)";
  return std::string();
}

// The cross product of the two plan directions is the sine of the angle between them, so opposite
// directions are parallel too: (1, 0) and (-1, 0) give 0. It holds for horizontal axes only; a
// vertical one has x and y near 0 and would seem parallel to everything.
bool Parallel(const Axis& a, const Axis& b) {
  return std::fabs(a.unit.x * b.unit.y - a.unit.y * b.unit.x) <= VORIfcWriter::AngularTolerance;
}

// The closing phrase is added even to an empty list, so callers test for problems first.
std::string Joined(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& problem : problems) text += (text.empty() ? "" : "; ") + problem;
  return text + ": nothing was exported";
}

std::vector<VORGridSetFeature_var> GridSetsOf(const VORDocument& document) {
  std::vector<VORGridSetFeature_var> sets;
  for (const VORFeature_var& feature : document.Features())
    if (VORGridSetFeature_var gridSet = feature) sets.push_back(gridSet);
  return sets;
}

}  // namespace

// Pairing is greedy in document order. With directions of 0, 90, 0 and 90 degrees, the first set
// takes the second, skips the third as parallel to itself and the fourth as parallel to the
// second; the third then takes the fourth, giving two grids.
std::string VORIfcWriter::PlanAll(const VORDocument& document, Plan& plan) {
  plan = Plan();
  const std::vector<VORGridSetFeature_var> sets = GridSetsOf(document);
  if (sets.empty()) return "the document has no grid set: nothing was exported";
  std::vector<std::string> problems;
  // axes, horizontal and used all share the index of sets.
  std::vector<Axis> axes(sets.size());
  std::vector<bool> horizontal(sets.size(), false);
  for (std::size_t k = 0; k < sets.size(); ++k) {
    const std::string problem = Classify(*sets[k], axes[k]);
    if (!problem.empty()) problems.push_back(problem);
    else if (axes[k].lie == Lie::Vertical) plan.levels.push_back(sets[k]);
    else horizontal[k] = true;
  }
  std::vector<bool> used(sets.size(), false);
  for (std::size_t k = 0; k < sets.size(); ++k) {
    if (!horizontal[k] || used[k]) continue;
    used[k] = true;
    std::vector<std::size_t> grid = {k};
    bool crossed = false;
    for (std::size_t j = k + 1; j < sets.size() && grid.size() < 3; ++j) {
      if (!horizontal[j]) continue;
      // A candidate must cross every member taken so far, not just the first, since no two axis
      // lists of a grid may be parallel.
      const bool crosses = std::none_of(grid.begin(), grid.end(), [&](std::size_t g) { return Parallel(axes[g], axes[j]); });
      // Sets already used count here as well: crossed only chooses the wording of the refusal
      // below.
      crossed = crossed || !Parallel(axes[k], axes[j]);
      if (crosses && !used[j]) {
        used[j] = true;
        grid.push_back(j);
      }
    }
    if (grid.size() == 1) {
      // The loop above looked only at later sets, so the earlier ones are added here. With 0, 90
      // and 0 degrees the third set is left alone, yet the second crosses it and is already
      // paired.
      for (std::size_t j = 0; j < k; ++j) crossed = crossed || (horizontal[j] && !Parallel(axes[k], axes[j]));
      problems.push_back(Quoted(*sets[k]) + (crossed ? " is horizontal and every grid set crossing it is already paired"
                                                     : " is horizontal and no grid set crosses it"));
      continue;
    }
    std::vector<VORGridSetFeature_var> members;
    for (std::size_t g : grid) members.push_back(sets[g]);
    plan.grids.push_back(members);
  }
  if (!problems.empty()) {
    // One problem empties the whole plan, so a caller never gets part of an export.
    plan = Plan();
    return Joined(problems);
  }
  return std::string();
}

// Each inner list is one grid, or a single vertical set for storeys. Checking goes on after a
// problem so that the message names them all.
std::string VORIfcWriter::PlanNamed(const VORDocument& document, const std::vector<std::vector<std::string>>& groups,
                                    Plan& plan) {
  plan = Plan();
  std::vector<std::string> problems;
  // Kept across all groups, so one grid set cannot enter two grids.
  std::set<std::string> named;
  for (const std::vector<std::string>& group : groups) {
    std::vector<VORGridSetFeature_var> members;
    std::vector<Axis> axes;
    bool usable = true;
    for (const std::string& name : group) {
      std::string message;
      VORGridSetFeature_var gridSet = VORGridSetExport::FindGridSet(document, name, message);
      if (!gridSet) {
        problems.push_back(message);
        usable = false;
        continue;
      }
      if (!named.insert(name).second) {
        problems.push_back(Quoted(*gridSet) + " is named twice");
        usable = false;
        continue;
      }
      Axis axis;
      if (std::string problem = Classify(*gridSet, axis); !problem.empty()) {
        problems.push_back(problem);
        usable = false;
        continue;
      }
      members.push_back(gridSet);
      axes.push_back(axis);
    }
    // A group that lost a member is dropped here, otherwise the checks below would add misleading
    // complaints, such as a set being alone in its grid.
    if (!usable) continue;
    if (members.empty()) {
      problems.push_back("an empty list of grid sets names no grid");
      continue;
    }
    const bool vertical = axes.front().lie == Lie::Vertical;
    if (members.size() == 1) {
      if (vertical) plan.levels.push_back(members.front());
      else problems.push_back(Quoted(*members.front()) + " is horizontal and alone in its grid: no grid set crosses it");
      continue;
    }
    if (members.size() > 3) {
      problems.push_back("the grid of " + Quoted(*members.front()) + " names " + std::to_string(members.size()) +
                         " grid sets: a grid holds two or three (U, V and W axes)");
      continue;
    }
    bool fits = true;
    for (std::size_t a = 0; a < members.size(); ++a) {
      if (axes[a].lie == Lie::Vertical) {
        problems.push_back(Quoted(*members[a]) + " is vertical: name it alone to make its faces storeys");
        fits = false;
        continue;
      }
      for (std::size_t b = 0; b < a; ++b) {
        // Vertical members were reported on their own turn and must stay out of Parallel, which
        // would call them parallel to any other.
        if (axes[b].lie == Lie::Horizontal && Parallel(axes[a], axes[b])) {
          problems.push_back(Quoted(*members[a]) + " is parallel to " + Quoted(*members[b]) + ": they cannot cross in a grid");
          fits = false;
        }
      }
    }
    if (fits) plan.grids.push_back(members);
  }
  // Only an empty list of groups gets here with neither a plan nor a problem.
  if (problems.empty() && plan.grids.empty() && plan.levels.empty()) problems.push_back("no grid set was named");
  if (!problems.empty()) {
    plan = Plan();
    return Joined(problems);
  }
  return std::string();
}

std::string VORIfcWriter::Text(const Plan& plan, const Naming& naming, std::string& text,
                               const VORExportProgress& progress) {
  text.clear();
  if (std::string refusal = LabelRefusal(plan, naming.project); !refusal.empty()) return refusal;
  // Enough for the whole file at once: an axis takes about 250 bytes beside its tag and name.
  std::size_t size = 4096;
  // The name counts twice, once for the tag and once for the axis name. The size is only an
  // estimate: the string still grows when it falls short.
  for (const auto& grid : plan.grids)
    for (const VORGridSetFeature_var& gridSet : grid)
      for (std::size_t k = 0; k < gridSet->Table().Size(); ++k) size += 250 + 2 * gridSet->Table().Name(k).size();
  for (const VORGridSetFeature_var& gridSet : plan.levels) size += 1500 * gridSet->Table().Size();
  text.reserve(size);
  std::string problem;
  {
    VORIfcFile file(text, naming);
    problem = file.Write(plan, progress);
  }
  // Once the file is gone: the text holds all it wrote.
  if (!problem.empty()) text.clear();
  return problem;
}

std::string VORIfcWriter::Write(const Plan& plan, const Naming& naming, const VORStepText::Sink& sink,
                                const VORExportProgress& progress) {
  if (std::string refusal = LabelRefusal(plan, naming.project); !refusal.empty()) return refusal;
  // Declared before file so that it outlives the writer using it.
  std::string piece;
  VORIfcFile file(piece, sink, naming);
  std::string problem = file.Write(plan, progress);
  // A problem reported by the writer goes before the general failure of the sink.
  if (problem.empty() && !file.Good()) return WriteFailed;
  return problem;
}

// The time is UTC. SOURCE_DATE_EPOCH replaces the clock so that repeated exports can carry the
// same stamp; set but empty, it counts as unset. On failure stamp is left as it was.
std::string VORIfcWriter::TimeStamp(std::string& stamp) {
  std::time_t when = std::time(nullptr);
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
    long long seconds = 0;
    const char* end = epoch + std::strlen(epoch);
    // The whole value must be digits: "12x" stops before the end and is refused. A minus sign does
    // parse, hence the test for negative seconds.
    const auto [last, error] = std::from_chars(epoch, end, seconds);
    // Beyond year 9999 the time has no four-digit year.
    if (error != std::errc() || last != end || seconds < 0 || seconds > 253402300799LL)
      return "SOURCE_DATE_EPOCH is not a whole number of seconds since 1970 (\"" +
             VORTextChecks::Clipped(epoch) + "\")";
    when = static_cast<std::time_t>(seconds);
  }
  std::tm parts{};
  if (!gmtime_r(&when, &parts)) return "the time of the export cannot be written";
  char text[96];
  // tm counts years from 1900 and months from 0. Zero seconds give 1970-01-01T00:00:00.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
  stamp = text;
  return std::string();
}

// In UTF-8 each byte that is not a continuation byte (binary 10xxxxxx) begins a character, so "é",
// two bytes, counts as one. Text that is not UTF-8 counts by bytes.
std::size_t VORIfcWriter::Characters(const std::string& text) {
  if (!VORTextChecks::IsUtf8(text)) return text.size();
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Cuts at the first byte of a character, never inside one, and leaves room for the three dots.
// Were the limit 10, twelve letters would stop the loop at the eighth, keeping seven and the dots.
std::string VORIfcWriter::FittingLabel(const std::string& text) {
  if (Characters(text) <= LongestLabel) return text;
  const bool utf8 = VORTextChecks::IsUtf8(text);
  std::size_t characters = 0, cut = 0;
  for (; cut < text.size(); ++cut) {
    const bool starts = !utf8 || (static_cast<unsigned char>(text[cut]) & 0xC0) != 0x80;
    if (starts && ++characters > LongestLabel - 3) break;
  }
  return text.substr(0, cut) + "...";
}

// Measures the texts without shortening them; the answer is empty when all fit.
std::string VORIfcWriter::LabelRefusal(const Plan& plan, const std::string& project) {
  std::vector<std::string> problems;
  const auto check = [&](const std::string& what, const std::string& text) {
    if (Characters(text) > LongestLabel)
      problems.push_back(what + " \"" + VORTextChecks::Clipped(text) + "\" has " + std::to_string(Characters(text)) +
                         " characters, more than the " + std::to_string(LongestLabel) + " an IFC label holds");
  };
  check("the project's name", project);
  const auto checkSet = [&](const VORGridSetFeature& gridSet) {
    const std::string of = " of " + Quoted(gridSet);
    check("the grid set's name", gridSet.GetName().str());
    const Source source = SourceOf(gridSet);
    check("the origin's name" + of, source.originName);
    check("the direction's name" + of, source.directionName);
    check("the label style" + of, LabelStyle(gridSet));
    for (const std::string& prefix : gridSet.Table().prefixes) check("the subset" + of, prefix);
    // Face by face: the command's names are not kept as texts, and a million would be copied.
    // A name that follows its subset's pattern is the prefix, a sign and at most twenty digits:
    // it fits whenever the prefix leaves room for them (a character takes a byte or more).
    const VORGridFaceTable& table = gridSet.Table();
    const std::string face = "the face" + of, label = "the label" + of;
    std::vector<bool> patternFits;
    // Twenty-two covers the sign and twenty digits with one to spare. Bytes are compared, which
    // can only overestimate the characters.
    for (const std::string& prefix : table.prefixes) patternFits.push_back(prefix.size() + 22 <= LongestLabel);
    for (std::size_t k = 0; k < table.Size(); ++k)
      if (!patternFits[table.subsetOf[k]] || !table.FollowsPattern(k)) check(face, table.Name(k));
    // A label equal to its face's name was already covered by the face check, so only differing
    // ones are measured.
    if (gridSet.HasOwnLabels())
      for (std::size_t k = 0; k < table.Size(); ++k)
        if (gridSet.OwnLabels()[k] != table.Name(k)) check(label, gridSet.OwnLabels()[k]);
  };
  for (const auto& grid : plan.grids)
    for (const VORGridSetFeature_var& gridSet : grid) checkSet(*gridSet);
  for (const VORGridSetFeature_var& gridSet : plan.levels) checkSet(*gridSet);
  return problems.empty() ? std::string() : Joined(problems);
}

std::vector<std::string> VORIfcWriter::Labels(const VORGridSetFeature& gridSet) { return gridSet.Labels(); }

std::string VORIfcWriter::LabelStyle(const VORGridSetFeature& gridSet) { return gridSet.LabelStyle().Summary(); }

// The direction is read from the direction object itself, not from the unit GetAxis returns, which
// has the orientation applied. An origin or direction that is not a feature leaves its name at the
// default.
VORIfcWriter::Source VORIfcWriter::SourceOf(const VORGridSetFeature& gridSet) {
  Source source;
  VORMathVector unit;
  gridSet.GetAxis(source.origin, unit);
  if (VORFeature_var origin = VORFeature_var(gridSet.Origin())) source.originName = origin->NameText();
  if (const VORIZELDirection_var& direction = gridSet.Direction()) {
    direction->GetVector(source.direction.x, source.direction.y, source.direction.z);
    if (VORFeature_var feature = VORFeature_var(direction)) source.directionName = feature->NameText();
  }
  return source;
}
