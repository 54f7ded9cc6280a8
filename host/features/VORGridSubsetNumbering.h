// VORGridSubsetNumbering: files the faces of a new face table under their subsets, one subset
// per distinct prefix. Subsets are ranked by the side number at which their prefix first occurs,
// then by the prefix's first place in the caller's list, so the primary subset comes first.
//
// A value file may name a subset a face: a million faces may bring half a million prefixes. The
// prefixes are numbered through one open-addressed table and the subsets ranked by two counting
// passes, so the work grows linearly whatever the number of subsets.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct VORGridFaceTable;

class VORGridSubsetNumbering {
public:
  // Sets table.prefixes and table.subsetOf. The table's positions and sides are set; the prefix
  // of face k is prefixes[order[k]], or prefixes[k] when order is null (the caller's list was
  // sorted already). No prefix is empty.
  static void Number(const std::vector<std::string_view>& prefixes, const std::uint32_t* order,
                     VORGridFaceTable& table);

  // Where a subset stands among the others: its prefix's smallest side number, then the place of
  // its first face in the caller's list (distinct between subsets).
  struct Key {
    std::size_t distance;
    std::uint32_t firstInput;
  };
  // The rank of each key (0 first), as a sort by distance, then first input, gives it. inputs is
  // one more than the largest firstInput.
  static std::vector<std::uint32_t> Rank(const std::vector<Key>& keys, std::size_t inputs);
};
