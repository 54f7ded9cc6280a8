#include "features/VORGridSubsetNumbering.h"

#include "features/VORGridFaceTable.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <string>

namespace {
using Text = VORGridFaceTable;

// Below this many subsets a comparison sort is cheaper than arrays as long as the faces.
constexpr std::size_t FewSubsets = 64;
}  // namespace

void VORGridSubsetNumbering::Number(const std::vector<std::string_view>& prefixes, const std::uint32_t* order,
                                    VORGridFaceTable& table) {
  const std::size_t count = table.Size();
  const auto input = [order](std::size_t k) { return order ? order[k] : static_cast<std::uint32_t>(k); };

  // A face whose prefix is the one of the face before it (the usual case) needs no look-up: its
  // entry stays 0, and the others hold their prefix's hash, shifted to keep 0 free.
  std::vector<std::size_t> hashes(count, 0);
  std::size_t changes = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const std::string_view prefix = prefixes[input(k)];
    if (k > 0 && Text::SameText(prefix, prefixes[input(k - 1)])) continue;
    hashes[k] = (std::hash<std::string_view>()(prefix) << 1) | 1;
    ++changes;
  }

  // Each prefix's number in order of first meeting, from one open-addressed table of slots (a
  // node per prefix and its cache misses would cost more than the rest of the table). A slot
  // holds the prefix's number plus one (0 for none) and the high half of its hash, which tells
  // most other prefixes apart without reading their text. What a face's look-up will read is
  // fetched ahead, in three steps: its slot, the text of the prefix there, that text's bytes.
  std::size_t slotCount = 16;
  while (slotCount < 2 * changes) slotCount *= 2;
  const std::size_t mask = slotCount - 1;
  std::vector<std::uint64_t> slots(slotCount, 0);
  const auto slotOf = [&hashes, mask](std::size_t k) { return (hashes[k] >> 1) & mask; };
  const auto tagOf = [&hashes](std::size_t k) { return (hashes[k] >> 32) << 32; };
  constexpr std::uint64_t numberBits = 0xffffffffu;
  std::vector<Key> keys;
  std::vector<std::string_view> keyText;
  keys.reserve(changes);
  keyText.reserve(changes);
  std::vector<std::uint32_t>& number = table.subsetOf;
  number.resize(count);
  constexpr std::size_t slotAhead = 64, textAhead = 32, bytesAhead = 12;
  for (std::size_t k = 0; k < count; ++k) {
    if (k + slotAhead < count && hashes[k + slotAhead] != 0) __builtin_prefetch(&slots[slotOf(k + slotAhead)]);
    if (k + textAhead < count && hashes[k + textAhead] != 0)
      if (const std::uint64_t slot = slots[slotOf(k + textAhead)]; slot != 0)
        __builtin_prefetch(&keyText[(slot & numberBits) - 1]);
    if (k + bytesAhead < count && hashes[k + bytesAhead] != 0)
      if (const std::uint64_t slot = slots[slotOf(k + bytesAhead)]; slot != 0)
        __builtin_prefetch(keyText[(slot & numberBits) - 1].data());
    std::uint32_t id;
    if (hashes[k] == 0) {
      id = number[k - 1];
    } else {
      const std::string_view prefix = prefixes[input(k)];
      const std::uint64_t tag = tagOf(k);
      std::size_t at = slotOf(k);
      while (slots[at] != 0 &&
             ((slots[at] & ~numberBits) != tag || !Text::SameText(keyText[(slots[at] & numberBits) - 1], prefix)))
        at = (at + 1) & mask;
      if (slots[at] == 0) {
        slots[at] = tag | (keys.size() + 1);
        keys.push_back({table.SideNumber(k), input(k)});
        keyText.push_back(prefix);
      }
      id = static_cast<std::uint32_t>((slots[at] & numberBits) - 1);
    }
    Key& key = keys[id];
    key.distance = std::min(key.distance, table.SideNumber(k));
    key.firstInput = std::min(key.firstInput, input(k));
    number[k] = id;
  }

  const std::vector<std::uint32_t> rank = Rank(keys, count);
  table.prefixes.resize(keys.size());
  for (std::uint32_t id = 0; id < keys.size(); ++id) table.prefixes[rank[id]] = std::string(keyText[id]);
  for (std::uint32_t& subset : number) subset = rank[subset];
}

std::vector<std::uint32_t> VORGridSubsetNumbering::Rank(const std::vector<Key>& keys, std::size_t inputs) {
  const std::size_t count = keys.size();
  std::vector<std::uint32_t> byRank(count);
  if (count <= FewSubsets) {
    std::iota(byRank.begin(), byRank.end(), 0u);
    std::sort(byRank.begin(), byRank.end(), [&keys](std::uint32_t a, std::uint32_t b) {
      return keys[a].distance != keys[b].distance ? keys[a].distance < keys[b].distance
                                                  : keys[a].firstInput < keys[b].firstInput;
    });
  } else {
    // The keys in order of first input (distinct, below inputs), then counted out by distance
    // in that order: a stable counting sort on each part of the key.
    constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> atInput(inputs, none);
    std::size_t farthest = 0;
    for (std::uint32_t id = 0; id < count; ++id) {
      atInput[keys[id].firstInput] = id;
      farthest = std::max(farthest, keys[id].distance);
    }
    std::vector<std::uint32_t> start(farthest + 2, 0);
    for (const Key& key : keys) ++start[key.distance + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    for (std::uint32_t id : atInput)
      if (id != none) byRank[start[keys[id].distance]++] = id;
  }
  std::vector<std::uint32_t> rank(count);
  for (std::uint32_t r = 0; r < count; ++r) rank[byRank[r]] = r;
  return rank;
}
