// The faces of a grid set, stored compactly: one position and subset number per face, ordered
// by position; a face's name is its subset's pattern name (PatternName) unless it bears another,
// kept by face index in otherNames, so that faces named as the command names them cost 12 bytes. A grid set replaces its table as a whole when its faces are set, and
// the undo log keeps the previous table, so the face and subset objects handed out for a table
// (created on demand, one per face, cached here) keep their identity through undo and redo.
// A table and its objects point at each other with plain pointers, each side forgetting the
// other when it goes: faces are made by the hundred thousand, and a shared count per face would
// cost more than the face itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

class VORGridFaceObject;
class VORGridSubsetObject;

struct VORGridFaceTable {
  VORGridFaceTable() = default;
  // The objects handed out point back at their table: a copy would not be theirs.
  VORGridFaceTable(const VORGridFaceTable&) = delete;
  VORGridFaceTable& operator=(const VORGridFaceTable&) = delete;
  // Objects still alive answer from then on as faces and subsets that left their grid set.
  ~VORGridFaceTable();

  // Unique among all tables of the process: a front end tells by it that the faces were replaced.
  std::uint64_t generation = 0;
  // The most faces a grid set is given: 5,000,000 on each side of the origin and the origin face.
  static constexpr std::size_t MaximumFaces = 10'000'001;
  std::vector<double> positions;        // ascending, no two equal, the origin face at 0.0
  std::vector<std::uint32_t> subsetOf;  // index into prefixes
  // The faces that bear a name other than their pattern name, by index.
  std::unordered_map<std::uint32_t, std::string> otherNames;
  std::vector<std::string> prefixes;    // one per subset, in subset order (primary first)
  std::size_t before = 0;               // faces at negative positions: indices [0, before)
  bool hasOriginFace = false;           // at index before when present

  // The faces of each subset in position order (built on demand, after a face changed subset).
  const std::uint32_t* SubsetFacesBegin(std::size_t subset) const;
  const std::uint32_t* SubsetFacesEnd(std::size_t subset) const;
  void InvalidateSubsetIndex() { subsetIndexValid_ = false; }

  // Destroys the face and subset objects that wait here unheld; done when the table stops being
  // its grid set's current one, so that only the current table keeps objects nobody holds.
  void DropParkedObjects();

  // Objects handed out for this table (held or parked); null where none is alive.
  std::vector<VORGridFaceObject*> faceObjects;
  std::vector<VORGridSubsetObject*> subsetObjects;

  std::size_t Size() const { return positions.size(); }
  // About how much memory the table takes: its lists and the texts of its names.
  std::size_t ApproximateBytes() const;
  std::size_t FirstAfter() const { return before + (hasOriginFace ? 1 : 0); }
  std::size_t After() const { return Size() - FirstAfter(); }
  // The face's number on its side counted outward from the origin (0 for the origin face).
  std::size_t SideNumber(std::size_t index) const {
    if (index < before) return before - index;
    if (hasOriginFace && index == before) return 0;
    return index - FirstAfter() + 1;
  }
  // The name a face is given from its subset's prefix: PREFIX.N for the N-th face after the
  // origin, PREFIX.-N before it, PREFIX.0 for the origin face; FollowsPattern tells whether the
  // face bears it. Both need the positions, subsets and sides set (SetSides).
  std::string PatternName(std::size_t index) const;
  // The same written at `at`, which has room for the prefix and PatternRoom bytes more; the end.
  char* WritePatternName(std::size_t index, char* at) const;
  static constexpr std::size_t PatternRoom = 22;  // ".-" and the digits of a size_t
  bool FollowsPattern(std::size_t index) const {
    return otherNames.empty() || !otherNames.count(static_cast<std::uint32_t>(index));
  }
  // The face's name, and every face's in position order.
  std::string Name(std::size_t index) const;
  std::vector<std::string> Names() const;
  bool IsPatternName(std::size_t index, std::string_view name) const;
  // Gives face index a name (its pattern name takes nothing).
  void SetName(std::size_t index, const std::string& name);
  // before and hasOriginFace, from the positions.
  void SetSides();
  // The inverse: the prefix, side and number a pattern name spells (false for a text that no
  // pattern gives: no number, a number with leading zeros, "-0"), and the face at that side
  // number (nullopt past the ends).
  struct PatternParts {
    std::string_view prefix;
    bool before = false;
    std::size_t number = 0;
  };
  static bool ParsePattern(std::string_view name, PatternParts& parts);
  // Whether a and b hold the same bytes. Prefixes and names are short: two overlapping words
  // compare most of them without a library call, which costs more than the comparison itself
  // when made once or twice for each of a million faces.
  static bool SameText(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    if (size >= 8 && size <= 16) {
      std::uint64_t a0, b0, a1, b1;
      std::memcpy(&a0, a.data(), 8);
      std::memcpy(&b0, b.data(), 8);
      std::memcpy(&a1, a.data() + size - 8, 8);
      std::memcpy(&b1, b.data() + size - 8, 8);
      return a0 == b0 && a1 == b1;
    }
    if (size < 8) {
      for (std::size_t i = 0; i < size; ++i)
        if (a[i] != b[i]) return false;
      return true;
    }
    return std::memcmp(a.data(), b.data(), size) == 0;
  }
  std::optional<std::size_t> FaceAtSideNumber(bool beforeOrigin, std::size_t number) const;

  // Position minus the position of the neighbour toward the origin (or the origin itself).
  double Spacing(std::size_t index) const {
    if (index < before) return positions[index] - (index + 1 < before ? positions[index + 1] : 0.0);
    if (hasOriginFace && index == before) return 0.0;
    return positions[index] - (index > FirstAfter() ? positions[index - 1] : 0.0);
  }

  static std::uint64_t NextGeneration();

private:
  void BuildSubsetIndex() const;
  mutable std::vector<std::uint32_t> subsetFaces_;
  mutable std::vector<std::size_t> subsetStart_;
  mutable bool subsetIndexValid_ = false;
};
