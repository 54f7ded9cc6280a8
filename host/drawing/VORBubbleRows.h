// VORBubbleRows: which faces keep a bubble at a line's end and in which of two rows it stands.
// A bubble stays on its own line's end; neighbours closer than a bubble stagger into a second
// row further out, and where two rows cannot hold them, faces are left out evenly: the reference
// face (the origin face) first, then the ends, then the secondary faces, then the others, each
// group spread by distance so that every k-th bubble is what stays. No bubble of the second row
// has its line run through a bubble of the first.
#pragma once

#include "VORExport.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct VORBubbleCandidate {
  double lateral = 0.0;  // across the lines: where the line meets the row
  double half = 0.0;     // half the bubble's width across the lines
  std::uint64_t priority = 0;  // smaller first (Priority below)
};

class VORBubbleRows {
public:
  static constexpr int Rows = 2;

  // The rank of a face among the bubbles of one row: by its group (the reference face, the ends,
  // the secondary faces spread by their count from the first, the others spread by distance from
  // the reference), then by its set's place among the sets sharing the row (fewer faces first, so
  // that a dense set does not crowd out a small one's), then by the spread.
  VORHostAPI static std::uint64_t Priority(int group, std::size_t setOrder, std::size_t spreadDistance, std::size_t index);
  // Of distances from a reference, those at a multiple of a larger power of two rank first
  // (smaller), so that when only every k-th can stay, every k-th is what stays.
  VORHostAPI static unsigned SpreadRank(std::size_t distance);

  // The row (0 nearest the lines' ends, 1 beyond) of each candidate, -1 for those left out, with
  // at least gap between bubbles of one row, in at most rows rows (1 or 2: where the room past the
  // lines' ends holds one only). The candidates in priority order go to order.
  VORHostAPI static std::vector<signed char> Choose(const std::vector<VORBubbleCandidate>& candidates, double gap,
                                                    std::vector<std::size_t>& order, int rows = Rows);
};
