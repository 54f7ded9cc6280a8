#include "gridtext/VORGridReferences.h"

#include "gridtext/VORGridTextLength.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

using namespace VORGridTextLength;

struct VORGridReferences::NameIndex {
  struct Subset {
    std::uint32_t set = 0;
    std::uint32_t subset = 0;
  };
  // The subsets of every grid set by prefix: a name that follows its subset's pattern is found
  // from what it spells. Views into the grid sets' face tables, which the handles keep alive.
  std::unordered_map<std::string_view, std::vector<Subset>> prefixes;
  // The faces whose names follow no pattern, in one open-addressed table (there may be a
  // million of them: nothing is allocated per name). A slot leads to the first face of a name;
  // the faces bearing the same name follow each other through next, in (set, face) order.
  static constexpr std::uint32_t None = 0xffffffffu;
  struct Slot {
    std::uint32_t first = None;
    std::uint32_t last = None;
    std::size_t hash = 0;
  };
  std::vector<Hit> others;
  std::vector<std::string_view> otherNames;
  std::vector<std::uint32_t> next;
  std::vector<Slot> slots;  // a power of two, at most half full
  // Length of the longest face name; it bounds the prefixes Resolve has to try.
  std::size_t longest = 0;

  // Files the faces gathered in others (in (set, face) order) by name.
  void FileOthers() {
    std::size_t size = 16;
    while (size < 2 * others.size()) size *= 2;
    slots.assign(size, Slot());
    next.assign(others.size(), None);
    std::vector<std::size_t> hashes(others.size());
    for (std::size_t i = 0; i < others.size(); ++i) hashes[i] = std::hash<std::string_view>()(otherNames[i]);
    // The slots are reached in no order: each is fetched a few names ahead of its use.
    constexpr std::size_t ahead = 16;
    for (std::uint32_t i = 0; i < others.size(); ++i) {
      if (i + ahead < others.size()) __builtin_prefetch(&slots[hashes[i + ahead] & (size - 1)]);
      longest = std::max(longest, otherNames[i].size());
      Slot& slot = Find(otherNames[i], hashes[i]);
      if (slot.first == None) slot.first = i;
      else next[slot.last] = i;
      slot.last = i;
    }
  }
  // The slot of name: the one holding it, or the empty one where it would go.
  Slot& Find(std::string_view name, std::size_t hash) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      Slot& slot = slots[at];
      if (slot.first == None) {
        slot.hash = hash;
        return slot;
      }
      if (slot.hash == hash && otherNames[slot.first] == name) return slot;
    }
  }
  std::uint32_t FirstOther(std::string_view name) const {
    if (others.empty()) return None;
    const std::size_t hash = std::hash<std::string_view>()(name);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = slots[at];
      if (slot.first == None) return None;
      if (slot.hash == hash && otherNames[slot.first] == name) return slot.first;
    }
  }
};

namespace {

// Takes a 0-based place and stores a 1-based column. The result is false so that a caller can
// report and leave in one return.
bool Fail(VORGridTextError& error, std::string message, std::size_t at) {
  error.message = std::move(message);
  error.column = at + 1;
  return false;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The quoted name that starts at `at` (on its opening quote); at moves past the closing quote.
bool ReadQuoted(std::string_view text, std::size_t& at, std::string& name, VORGridTextError& error) {
  // Kept because an unclosed quote is reported where it opens, not at the end of the text.
  const std::size_t open = at;
  name.clear();
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    // A backslash escapes just a quote or another backslash; before any other character it stands
    // for itself, so "A\B" is read with its backslash.
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
      name += text[++i];
    } else if (text[i] == '"') {
      at = i + 1;
      return true;
    } else {
      name += text[i];
    }
  }
  return Fail(error, "the quote opened here is not closed", open);
}

// Moves the ends of the view and copies nothing, so the result must not outlive the characters of
// text. A text of blanks gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The offset that may follow a face from `at` to the end of text: blanks, then nothing, or a
// sign, a number and an optional unit.
bool ReadOffset(std::string_view text, std::size_t at, const std::string& face, double& offset,
                VORGridTextError& error) {
  offset = 0.0;
  at = SkipBlanks(text, at);
  if (at == text.size()) return true;
  if (text[at] != '+' && text[at] != '-') {
    return Fail(error, "unexpected " + Quoted(text.substr(at)) + " after the face " + face +
                           " (an offset starts with + or -)", at);
  }
  // The sign is kept apart because the number is read unsigned; it is applied at the end, after
  // the unit.
  const bool negative = text[at] == '-';
  const std::size_t signAt = at;
  at = SkipBlanks(text, at + 1);
  const std::size_t length = NumberLength(text, at);
  if (length == 0) {
    // With nothing left to quote, the message leaves out the "not ..." part.
    if (at == text.size()) return Fail(error, std::string("a number is expected after \"") + text[signAt] + "\"", at);
    return Fail(error, std::string("a number is expected after \"") + text[signAt] + "\", not " +
                           Quoted(text.substr(at)), at);
  }
  double number = 0.0;
  auto [end, status] = std::from_chars(text.data() + at, text.data() + at + length, number, std::chars_format::general);
  // A number such as 1e999 has the right form but fits no double; it is refused here.
  if (status != std::errc() || !std::isfinite(number))
    return Fail(error, "the offset " + Quoted(text.substr(at, length)) + " is out of range", at);
  const std::size_t numberAt = at;
  at = SkipBlanks(text, at + length);
  double factor = 1.0;
  // Blanks may stand between number and unit. For "- 1.2m" the number is 1.2 and the factor 1000,
  // which gives -1200.
  if (at < text.size() && IsLetter(text[at])) {
    std::size_t unitEnd = at;
    while (unitEnd < text.size() && IsLetter(text[unitEnd])) ++unitEnd;
    const std::string_view symbol = text.substr(at, unitEnd - at);
    std::optional<double> perUnit = MillimetresPerUnit(symbol);
    if (!perUnit) return Fail(error, "unknown unit " + Quoted(symbol) + " (units: " + UnitList() + ")", at);
    factor = *perUnit;
    at = SkipBlanks(text, unitEnd);
  }
  if (at < text.size()) return Fail(error, "unexpected " + Quoted(text.substr(at)) + " after the offset", at);
  offset = number * factor;
  // A finite number can still overflow once it is scaled: 1e308 with the unit m is infinite in
  // millimetres. The column goes back to the number.
  if (!std::isfinite(offset)) return Fail(error, "the offset is out of range", numberAt);
  if (negative) offset = -offset;
  // Negative zero compares equal to 0.0, so this turns the -0 of "Fr.1 - 0" into a plain 0.
  if (offset == 0.0) offset = 0.0;
  return true;
}

}  // namespace

VORGridReferences::VORGridReferences(const VORDocument& document) {
  for (const VORFeature_var& feature : document.FeaturesOfKind(VORFeatureKind::GridSet)) {
    VORGridSetFeature_var gridSet(feature);
    // A feature that does not convert to a grid set is left out, so indexes into sets_ count the
    // converted ones alone.
    if (!gridSet) continue;
    GridSet set;
    set.feature = gridSet;
    set.name = gridSet->GetName().str();
    // A set without a usable axis is kept: its faces can still be named and positions along it
    // found, but no point or plane is given.
    set.placed = gridSet->GetAxis(set.origin, set.unit);
    sets_.push_back(std::move(set));
  }
}

VORGridReferences::~VORGridReferences() = default;

// Compares exactly, case and blanks included. Of several grid sets with one name the first in
// document order is found.
std::optional<std::size_t> VORGridReferences::FindGridSet(std::string_view name) const {
  for (std::size_t i = 0; i < sets_.size(); ++i)
    if (sets_[i].name == name) return i;
  return std::nullopt;
}

std::shared_ptr<const VORGridReferences> VORGridReferences::Of(const VORDocument& document) {
  static const char key = 0;
  if (std::shared_ptr<const void> kept = document.Derived(&key))
    return std::static_pointer_cast<const VORGridReferences>(kept);
  auto references = std::make_shared<const VORGridReferences>(document);
  document.KeepDerived(&key, references);
  return references;
}

const VORGridReferences::NameIndex& VORGridReferences::Names() const {
  if (names_) return *names_;
  auto index = std::make_unique<NameIndex>();
  for (std::size_t s = 0; s < sets_.size(); ++s) {
    const VORGridFaceTable& table = Table(s);
    for (std::size_t p = 0; p < table.prefixes.size(); ++p)
      index->prefixes[table.prefixes[p]].push_back({static_cast<std::uint32_t>(s), static_cast<std::uint32_t>(p)});
    if (table.Size() > 0) {
      // The longest pattern name: the longest prefix, ".-" and the most digits of a side number.
      std::size_t prefix = 0;
      for (const std::string& each : table.prefixes) prefix = std::max(prefix, each.size());
      const std::size_t number = std::max(table.before, table.After());
      index->longest = std::max(index->longest, prefix + 2 + std::to_string(number).size());
    }
    // A face is found by the name the command gave it (kept only where it follows no pattern)
    // and by its label, where that differs.
    std::vector<std::uint32_t> renamed;
    renamed.reserve(table.otherNames.size());
    for (const auto& [face, name] : table.otherNames) renamed.push_back(face);
    std::sort(renamed.begin(), renamed.end());
    for (std::uint32_t f : renamed) {
      index->others.push_back({static_cast<std::uint32_t>(s), f});
      index->otherNames.push_back(table.otherNames.at(f));
    }
    const VORGridSetFeature& gridSet = *sets_[s].feature;
    if (!gridSet.HasOwnLabels()) continue;
    const std::vector<std::string>& labels = gridSet.OwnLabels();
    for (std::size_t f = 0; f < table.Size(); ++f) {
      if (labels[f] != table.Name(f)) {
        index->others.push_back({static_cast<std::uint32_t>(s), static_cast<std::uint32_t>(f)});
        index->otherNames.push_back(labels[f]);
      }
    }
  }
  index->FileOthers();
  names_ = std::move(index);
  return *names_;
}

std::vector<VORGridReferences::Hit> VORGridReferences::FacesNamed(std::string_view name,
                                                                  std::optional<std::size_t> only) const {
  const NameIndex& names = Names();
  std::vector<Hit> hits;
  auto wanted = [&only](std::uint32_t set) { return !only || set == *only; };
  VORGridFaceTable::PatternParts parts;
  if (VORGridFaceTable::ParsePattern(name, parts)) {
    auto subsets = names.prefixes.find(parts.prefix);
    if (subsets != names.prefixes.end())
      for (const NameIndex::Subset& subset : subsets->second) {
        if (!wanted(subset.set)) continue;
        const VORGridFaceTable& table = Table(subset.set);
        std::optional<std::size_t> face = table.FaceAtSideNumber(parts.before, parts.number);
        // The face at that number bears the name when it is of that subset and kept its name.
        if (face && table.subsetOf[*face] == subset.subset && table.FollowsPattern(*face))
          hits.push_back({subset.set, static_cast<std::uint32_t>(*face)});
      }
  }
  for (std::uint32_t i = names.FirstOther(name); i != NameIndex::None; i = names.next[i])
    if (wanted(names.others[i].set)) hits.push_back(names.others[i]);
  std::sort(hits.begin(), hits.end(),
            [](const Hit& a, const Hit& b) { return a.set != b.set ? a.set < b.set : a.face < b.face; });
  return hits;
}

bool VORGridReferences::Resolve(std::string_view text, VORGridLocation& location, VORGridTextError& error) const {
  std::size_t at = SkipBlanks(text, 0);
  if (at == text.size()) return Fail(error, "an empty reference", at);

  // GRIDSET: first, when there is one.
  std::optional<std::size_t> only;
  std::string quotedFace;
  bool faceQuoted = false;
  std::size_t faceAt = at;
  if (text[at] == '"') {
    std::string name;
    std::size_t next = at;
    if (!ReadQuoted(text, next, name, error)) return false;
    std::size_t colon = SkipBlanks(text, next);
    if (colon < text.size() && text[colon] == ':') {
      only = FindGridSet(name);
      if (!only) return Fail(error, "unknown grid set " + Quoted(name), at);
      at = SkipBlanks(text, colon + 1);
    } else {
      quotedFace = std::move(name);
      faceQuoted = true;
      faceAt = at;
      at = next;
    }
  } else {
    for (std::size_t colon = text.find(':', at); colon != std::string_view::npos; colon = text.find(':', colon + 1)) {
      if (std::optional<std::size_t> set = FindGridSet(TrimBlanks(text.substr(at, colon - at)))) {
        only = set;
        at = SkipBlanks(text, colon + 1);
        break;
      }
    }
  }

  // FACE: quoted, or the longest leading part of the rest that names a face.
  std::vector<Hit> hits;
  std::string face;
  if (!faceQuoted) {
    faceAt = at;
    if (at < text.size() && text[at] == '"') {
      if (!ReadQuoted(text, at, quotedFace, error)) return false;
      faceQuoted = true;
    }
  }
  if (faceQuoted) {
    face = quotedFace;
    hits = FacesNamed(face, only);
  } else {
    const std::string_view rest = text.substr(at);
    for (std::size_t length = std::min(rest.size(), Names().longest); length > 0 && hits.empty(); --length) {
      hits = FacesNamed(rest.substr(0, length), only);
      if (!hits.empty()) {
        face = std::string(rest.substr(0, length));
        at += length;
      }
    }
  }
  if (hits.empty()) {
    if (only && !faceQuoted && faceAt == text.size())
      return Fail(error, "a face of grid set " + sets_[*only].name + " is expected after the \":\"", faceAt);
    std::string shown = faceQuoted ? quotedFace : std::string(text.substr(faceAt));
    if (!faceQuoted) {
      // The word that was meant as a face: up to a blank or a sign.
      const std::size_t end = shown.find_first_of(" \t+");
      if (end != std::string::npos && end > 0) shown.resize(end);
    }
    if (only) return Fail(error, "grid set " + sets_[*only].name + " has no face " + Quoted(shown), faceAt);
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos && !faceQuoted)
      return Fail(error, "unknown face or grid set " + Quoted(shown), faceAt);
    return Fail(error, "unknown face " + Quoted(shown), faceAt);
  }
  if (hits.size() > 1) {
    std::vector<std::string> bearers;
    for (const Hit& hit : hits)
      if (bearers.empty() || bearers.back() != sets_[hit.set].name) bearers.push_back(sets_[hit.set].name);
    if (bearers.size() == 1)
      return Fail(error, "ambiguous face " + Quoted(face) + ": " + std::to_string(hits.size()) + " faces of " +
                             bearers.front() + " bear that name", faceAt);
    std::string list;
    for (std::size_t i = 0; i < bearers.size(); ++i) list += (i ? ", " : "") + bearers[i];
    return Fail(error, "ambiguous face " + Quoted(face) + ": grid sets " + list + " have it; write GRIDSET:" + face,
                faceAt);
  }

  double offset = 0.0;
  const std::size_t offsetAt = SkipBlanks(text, at);
  if (!ReadOffset(text, at, face, offset, error)) return false;

  const Hit& hit = hits.front();
  const GridSet& set = sets_[hit.set];
  const VORGridFaceTable& table = Table(hit.set);
  VORGridLocation found;
  found.gridSet = set.name;
  found.face = set.feature->Label(hit.face);
  found.faceIndex = hit.face;
  found.facePosition = table.positions[hit.face];
  found.offset = offset;
  found.position = found.facePosition + offset;
  found.placed = set.placed;
  if (set.placed) {
    const double p = found.position;
    found.point = VORMathPoint(set.origin.x + p * set.unit.x, set.origin.y + p * set.unit.y, set.origin.z + p * set.unit.z);
    found.normal = set.unit;
  }
  // A finite offset from a face far out can still sum to a place no length reaches: that is no
  // place of the model, and no coordinate of it may be shown as one.
  const VORMathPoint& q = found.point;
  if (!std::isfinite(found.position) ||
      (set.placed && !(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z))))
    return Fail(error, "the offset takes " + face + " beyond the largest length", offsetAt);
  location = std::move(found);
  return true;
}

// Needs ascending positions, as it searches by halves. A position outside the range goes to the
// first or last face.
std::optional<std::size_t> VORGridReferences::NearestFace(const std::vector<double>& positions, double position) {
  if (positions.empty()) return std::nullopt;
  auto above = std::lower_bound(positions.begin(), positions.end(), position);
  if (above == positions.begin()) return 0;
  if (above == positions.end()) return positions.size() - 1;
  auto below = above - 1;
  // A tie goes to the lower position.
  const std::size_t lower = static_cast<std::size_t>(below - positions.begin());
  // For positions 0, 600, 1200 and a position of 900 both distances are 300; the strict comparison
  // then keeps 600, the lower. An exact match is found as `above` at distance 0.
  return (*above - position < position - *below) ? lower + 1 : lower;
}

VORGridNearest VORGridReferences::Nearest(std::size_t index, double position) const {
  VORGridNearest nearest;
  nearest.gridSet = sets_[index].name;
  nearest.placed = sets_[index].placed;
  nearest.position = position;
  const VORGridFaceTable& table = Table(index);
  std::optional<std::size_t> face = NearestFace(table.positions, position);
  if (!face) return nearest;
  nearest.hasFaces = true;
  nearest.faceIndex = *face;
  nearest.face = sets_[index].feature->Label(*face);
  nearest.facePosition = table.positions[*face];
  nearest.offset = position - nearest.facePosition;
  if (nearest.offset == 0.0) nearest.offset = 0.0;
  return nearest;
}

// Asks for no axis: a position along the grid set can be matched even when the set is not placed.
VORGridNearest VORGridReferences::NearestAt(std::size_t index, double position) const { return Nearest(index, position); }

VORGridNearest VORGridReferences::NearestTo(std::size_t index, const VORMathPoint& point) const {
  const GridSet& set = sets_[index];
  // Without an axis the point has no position along the set, so the answer holds just the name and
  // whether there are faces.
  if (!set.placed) {
    VORGridNearest nearest;
    nearest.gridSet = set.name;
    nearest.hasFaces = Table(index).Size() > 0;
    return nearest;
  }
  // The point is projected onto the axis and its distance sideways dropped: from origin (0, 0, 0)
  // along (1, 0, 0), the point (700, 50, 20) lies at 700. The result is in millimetres because
  // unit has length 1.
  const double position = (point.x - set.origin.x) * set.unit.x + (point.y - set.origin.y) * set.unit.y +
                          (point.z - set.origin.z) * set.unit.z;
  return Nearest(index, position);
}

std::vector<VORGridNearest> VORGridReferences::Where(const VORMathPoint& point) const {
  std::vector<VORGridNearest> all;
  all.reserve(sets_.size());
  // Sets that are not placed or have no faces get an entry too, so entry i belongs to grid set i.
  for (std::size_t i = 0; i < sets_.size(); ++i) all.push_back(NearestTo(i, point));
  return all;
}
