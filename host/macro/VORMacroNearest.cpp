#include "macro/VORMacroNearest.h"

#include <algorithm>
#include <vector>

namespace {

// Edits (insertion, deletion, substitution, swap of neighbours) that turn a into b.
std::size_t Distance(const std::string& a, const std::string& b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

}  // namespace

std::string VORMacroNearest(const std::string& word, const std::vector<std::string>& candidates) {
  if (word.empty()) return std::string();
  std::string best;
  std::size_t bestDistance = 0;
  for (const std::string& candidate : candidates) {
    const std::size_t distance = Distance(word, candidate);
    if (best.empty() || distance < bestDistance) {
      best = candidate;
      bestDistance = distance;
    }
  }
  // Close: at most two edits, and no more than half the letters of the longer word.
  const std::size_t longer = std::max(word.size(), best.size());
  if (!best.empty() && bestDistance <= 2 && bestDistance * 2 <= longer) return best;
  // A start that only one candidate has ("exp" for "export-step" is two, so no hint).
  std::string started;
  int count = 0;
  for (const std::string& candidate : candidates)
    if (word.size() >= 2 && candidate.compare(0, word.size(), word) == 0) {
      started = candidate;
      ++count;
    }
  return count == 1 ? started : std::string();
}
