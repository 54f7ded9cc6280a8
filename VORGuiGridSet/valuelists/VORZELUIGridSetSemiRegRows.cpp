#include "valuelists/VORZELUIGridSetSemiRegRows.h"

#include <algorithm>
#include <cmath>

namespace {

struct Run {
  int steps;
  VORUnicodeString text;
  double spacing;
};

// One side of the origin: distances from the origin, ascending, all above 0. Each plane is one
// step from the plane before it, its spacing the length read back from the text of the distance
// between the two positions; neighbouring steps of equal spacing join.
std::vector<Run> RunsOf(const std::vector<double>& distances, const VORZELUIGridSetSemiRegRows::RoundTrip& roundTrip) {
  std::vector<Run> runs;
  double previous = 0.0;  // the position of the last plane kept
  // Regular stretches ask for the same spacing again and again: the last answer is kept.
  double asked = 0.0;
  std::pair<VORUnicodeString, double> answer;
  for (double distance : distances) {
    const double step = distance - previous;
    if (step != asked || answer.first.IsEmpty()) {
      asked = step;
      answer = roundTrip(step);
    }
    const auto& [text, spacing] = answer;
    // A plane too close to the last one kept for the texts to tell them apart is left out; the
    // next step is measured from the plane kept.
    if (!(spacing > 0.0)) continue;
    previous = distance;
    if (!runs.empty() && runs.back().spacing == spacing)
      ++runs.back().steps;
    else
      runs.push_back(Run{1, text, spacing});
  }
  return runs;
}

}  // namespace

VORZELUIGridSetSemiRegRows VORZELUIGridSetSemiRegRows::FromPositions(std::vector<double> positions,
                                                                    const RoundTrip& roundTrip) {
  positions.erase(std::remove_if(positions.begin(), positions.end(), [](double p) { return !std::isfinite(p); }),
                  positions.end());
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());

  const auto firstPositive = std::upper_bound(positions.begin(), positions.end(), 0.0);
  const auto firstNotNegative = std::lower_bound(positions.begin(), positions.end(), 0.0);
  std::vector<double> before;
  before.reserve(static_cast<std::size_t>(firstNotNegative - positions.begin()));
  for (auto at = firstNotNegative; at != positions.begin();) before.push_back(-*--at);
  const std::vector<double> after(firstPositive, positions.end());

  VORZELUIGridSetSemiRegRows rows;
  const std::vector<Run> negative = RunsOf(before, roundTrip);
  const std::vector<Run> positive = RunsOf(after, roundTrip);
  rows.lines_.reserve(negative.size() + positive.size());

  int index = 0;
  double position = 0.0;
  for (const Run& run : negative) {
    Row row{index, index - run.steps, run.text, run.spacing, position, 0.0};
    position += (row.end - row.start) * row.spacing;
    row.endPosition = position;
    index = row.end;
    rows.lines_.push_back(std::move(row));
  }
  std::reverse(rows.lines_.begin(), rows.lines_.end());

  index = 0;
  position = 0.0;
  for (const Run& run : positive) {
    Row row{index, index + run.steps, run.text, run.spacing, position, 0.0};
    position += (row.end - row.start) * row.spacing;
    row.endPosition = position;
    index = row.end;
    rows.lines_.push_back(std::move(row));
  }
  return rows;
}
