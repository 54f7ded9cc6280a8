#include "interchange/VORIfcReader.h"

#include "interchange/VORIfcGeometry.h"
#include "interchange/VORIfcGridSetProperties.h"
#include "interchange/VORStepFile.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace Props = VORIfcGridSetProperties;

namespace {

using Id = VORStepFile::Id;
using Kind = VORStepFile::Kind;
using Value = VORStepFile::Value;
using Entity = VORStepFile::Entity;
using V3 = VORIfcGeometry::V3;
using Frame = VORIfcGeometry::Frame;
using Refusal = VORIfcGeometry::Refusal;
using enum VORIfcGeometry::Type;

// An axis as the model has it: its tag, its two ends, its sense.
struct AxisLine {
  Id id = 0;
  std::size_t index = 0;  // in its list
  std::string tag;        // empty for none
  V3 start, end;
  bool sameSense = true;
  double position = 0.0;
};

// A face to be: where it lies, what the file calls it, what this project called it.
struct Candidate {
  double position = 0.0;
  std::string tag;    // empty: none
  std::string name;   // the command's name, from a file of this project
  std::uint32_t subset = 0;
  Id id = 0;
  bool storey = false;
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
std::string Number(Id id) { return "#" + std::to_string(id); }

// A face to be as the summary names it.
std::string Called(const Candidate& face) {
  if (face.storey)
    return "storey " + (face.tag.empty() ? std::string("without name") : Quoted(face.tag)) + " (" + Number(face.id) + ")";
  return "axis " + (face.tag.empty() ? std::string("without tag") : Quoted(face.tag)) + " (" + Number(face.id) + ")";
}

const char* const Lists[] = {"U", "V", "W"};

class Interpreter {
public:
  Interpreter(const VORStepFile& file, const VORIfcReader::Options& options, VORIfcImported& out)
      : file_(file), geometry_(file), options_(options), out_(out) {}

  void Run();

private:
  void Schema();

  void Properties();
  std::map<std::string, Value> PropertiesOf(const Entity& set) const;
  void GridOut(const Entity& grid);
  bool SeenBefore(const std::string& called, std::vector<std::pair<double, std::size_t>> signature,
                  const std::vector<V3>& directions);
  std::vector<AxisLine> ListLines(const Entity& grid, std::size_t list, const Frame& frame, const std::string& gridName,
                                  V3& along);
  void SetOfList(const std::string& gridName, std::size_t list, std::vector<AxisLine> axes, V3 along,
                 const Frame& frame, const std::map<std::string, Value>* own);
  bool OwnSet(VORIfcImportedSet& set, const std::map<std::string, Value>& own) const;
  std::vector<std::string> Labels(Value list) const;
  void Storeys();
  bool StoreyHeight(const Entity& storey, double& height);
  V3 StoreysPlan() const;
  void StoreySet(const std::string& key, std::vector<Candidate> faces, const std::map<std::string, Value>* own, V3 plan);
  void KeepFaces(VORIfcImportedSet& set, std::vector<Candidate> faces);

  const VORStepFile& file_;
  VORIfcGeometry geometry_;
  const VORIfcReader::Options& options_;
  VORIfcImported& out_;
  std::size_t listSize_[3] = {0, 0, 0};  // the axes of the lists of the grid being read
  std::vector<std::string> leftOut_;      // its axes left out, told unless the grid is merged
  // The grids read so far: each axis by its place across its list and a hash of list and tag,
  // sorted; the lists' directions; how the summary names the grid.
  struct Seen {
    std::vector<std::pair<double, std::size_t>> signature;  // sorted once compared
    std::vector<V3> directions;
    std::string called;
    bool sorted = false;
  };
  std::vector<Seen> seen_;
  std::unordered_map<Id, std::vector<const Entity*>> properties_;  // object: its GridSet property sets
};

void Interpreter::Run() {
  Schema();
  out_.unit = geometry_.Units();
  Properties();
  for (const Entity* grid : file_.OfType(Grid)) GridOut(*grid);
  if (options_.storeys) Storeys();
}

void Interpreter::Schema() {
  if (file_.Schemas().empty()) throw Refusal{0, "the file names no schema (FILE_SCHEMA)"};
  std::string schema = file_.Schemas().front();
  std::transform(schema.begin(), schema.end(), schema.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
  if (schema.rfind("IFC2X3", 0) != 0 && schema.rfind("IFC4", 0) != 0)
    throw Refusal{0, "the schema " + Quoted(file_.Schemas().front()) + " is not one this import reads (IFC2X3, IFC4)"};
  out_.schema = schema;
}

// The property sets this project's export writes, by the object they describe.
void Interpreter::Properties() {
  for (const Entity* relation : file_.OfType(RelDefines)) {
    const Entity* set = file_.Find(file_.Attribute(*relation, 5).Ref());
    if (!set || set->type != PropertySet) continue;
    for (const Value object : file_.Attribute(*relation, 4).Items())
      if (object.Is(Kind::Ref)) properties_[object.Ref()].push_back(set);
  }
}

std::map<std::string, Value> Interpreter::PropertiesOf(const Entity& set) const {
  std::map<std::string, Value> values;
  for (const Value property : file_.Attribute(set, 4).Items()) {
    const Entity* entity = file_.Find(property.Ref());
    if (!entity || !VORIfcGeometry::Is(*entity, {SingleValue, ListValue})) continue;
    values[std::string(file_.Attribute(*entity, 0).Text())] = file_.Attribute(*entity, 2);
  }
  return values;
}

// One grid: its lists as grid sets, unless the same grid (the same tags on the same lines in
// plan) came before, as tools write one grid per storey.
void Interpreter::GridOut(const Entity& grid) {
  const Value name = file_.Attribute(grid, 2);
  const std::string gridName = name.Is(Kind::String) && !name.Text().empty() ? std::string(name.Text()) : "Grid";
  const std::string called = "grid " + Quoted(gridName) + " (" + Number(grid.id) + ")";
  const Frame frame = geometry_.PlacementOf(file_.Attribute(grid, 5), grid.id);
  std::vector<std::vector<AxisLine>> lists(3);
  std::vector<V3> alongs(3);
  // Each axis by its place across its list and a hash of its list and tag.
  std::vector<std::pair<double, std::size_t>> signature;
  std::vector<V3> directions;
  leftOut_.clear();
  for (std::size_t list = 0; list < 3; ++list) {
    lists[list] = ListLines(grid, list, frame, gridName, alongs[list]);
    if (lists[list].empty()) continue;
    const V3 along = alongs[list];
    directions.push_back(along);
    for (const AxisLine& axis : lists[list])
      signature.emplace_back(axis.start.x * -along.y + axis.start.y * along.x,
                             std::hash<std::string>()(axis.tag) * 3 + list);
  }
  if (SeenBefore(called, std::move(signature), directions)) return;
  out_.leftOut += leftOut_.size();
  out_.notes.insert(out_.notes.end(), leftOut_.begin(), leftOut_.end());
  std::map<std::string, const Entity*> own;
  if (const auto found = properties_.find(grid.id); found != properties_.end())
    for (const Entity* set : found->second) {
      const auto values = PropertiesOf(*set);
      if (const auto axes = values.find(Props::Axes); axes != values.end()) own[std::string(axes->second.Inner().Text())] = set;
    }
  bool any = false;
  for (std::size_t list = 0; list < 3; ++list) {
    if (lists[list].empty()) continue;
    any = true;
    const auto mine = own.find(Lists[list]);
    std::map<std::string, Value> values;
    if (mine != own.end()) values = PropertiesOf(*mine->second);
    SetOfList(gridName, list, std::move(lists[list]), alongs[list], frame, mine != own.end() ? &values : nullptr);
  }
  if (any) ++out_.grids;
  else out_.notes.push_back("left out: " + called + ": it has no axis this import can read");
}

// Whether a grid of these axes came before (noted as merged), else notes it as seen.
bool Interpreter::SeenBefore(const std::string& called, std::vector<std::pair<double, std::size_t>> signature,
                             const std::vector<V3>& directions) {
  // Grids of different sizes never match: most never need sorting.
  bool sorted = false;
  for (Seen& before : seen_) {
    if (before.signature.size() != signature.size() || before.directions.size() != directions.size()) continue;
    if (!sorted) std::sort(signature.begin(), signature.end());
    if (!before.sorted) std::sort(before.signature.begin(), before.signature.end());
    sorted = before.sorted = true;
    bool same = true;
    for (std::size_t d = 0; d < directions.size() && same; ++d)
      same = Length(directions[d] - before.directions[d]) <= VORIfcReader::AngularTolerance;
    for (std::size_t a = 0; a < signature.size() && same; ++a)
      same = signature[a].second == before.signature[a].second &&
             std::fabs(signature[a].first - before.signature[a].first) <= VORIfcReader::SamePlace;
    if (!same) continue;
    ++out_.merged;
    out_.notes.push_back("merged: " + called + " is " + before.called + " again (the same axes at the same plan position)");
    return true;
  }
  seen_.push_back({std::move(signature), directions, called, sorted});
  return false;
}

// The axes of one list of a grid that can be faces of one grid set, each at its place in the
// model; along is set to the direction of the first one's curve.
std::vector<AxisLine> Interpreter::ListLines(const Entity& grid, std::size_t list, const Frame& frame,
                                             const std::string& gridName, V3& along) {
  std::vector<AxisLine> lines;
  const Value refs = file_.Attribute(grid, 7 + list);
  std::size_t index = 0;
  const std::vector<Value> items = refs.Items();
  listSize_[list] = items.size();
  lines.reserve(items.size());
  for (const Value ref : items) {
    const Entity& axis = geometry_.Get(ref.Ref(), {GridAxis}, grid.id, "an axis");
    AxisLine line;
    line.id = axis.id;
    line.index = index++;
    const Value tag = file_.Attribute(axis, 0);
    if (tag.Is(Kind::String)) line.tag = std::string(tag.Text());
    line.sameSense = file_.Attribute(axis, 2).Text() != "F";
    // The curve and its points are read for this axis alone: what is read for it is let go after.
    const VORStepFile::Mark mark = file_.Marked();
    const Entity* curve = file_.Find(file_.Attribute(axis, 1).Ref());
    if (!curve) throw Refusal{axis.id, "the curve " + Number(file_.Attribute(axis, 1).Ref()) + " is not in the file or of a kind this import does not read"};
    V3 start, end;
    std::string reason;
    if (geometry_.CurveEnds(*curve, start, end, reason)) {
      line.start = frame.Apply(start);
      line.end = frame.Apply(end);
      const V3 run = line.end - line.start;
      const double length = Length(run);
      if (!(length > VORIfcReader::SamePlace)) reason = "its curve has no length";
      else if (std::fabs(run.z) > VORIfcReader::AngularTolerance * length) reason = "it is not horizontal";
      else if (!lines.empty() && std::fabs(Cross(along, run * (1.0 / length)).z) > VORIfcReader::AngularTolerance)
        reason = "it is not parallel to the list's first axis " + Quoted(lines.front().tag);
      if (reason.empty() && lines.empty()) along = V3{run.x, run.y, 0.0} * (1.0 / std::hypot(run.x, run.y));
    }
    file_.Release(mark);
    if (!reason.empty()) {
      leftOut_.push_back("left out: axis " + (line.tag.empty() ? std::string("without tag") : Quoted(line.tag)) + " (" +
                         Number(axis.id) + ") of " + Lists[list] + " of grid " + Quoted(gridName) + ": " + reason);
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

// The grid set of one list of a grid: its direction across the axes (the U axes run along it
// turned a quarter to the left, the V and W axes a quarter to the right), its orientation the
// first axis's sense; the origin is the grid's, unless the file tells the grid set's own.
void Interpreter::SetOfList(const std::string& gridName, std::size_t list, std::vector<AxisLine> axes, V3 along,
                            const Frame& frame, const std::map<std::string, Value>* own) {
  VORIfcImportedSet set;
  const V3 normal = list == 0 ? V3{along.y, -along.x, 0.0} : V3{-along.y, along.x, 0.0};
  set.name = gridName + " " + Lists[list];
  set.origin = {frame.origin.x, frame.origin.y, frame.origin.z};
  set.originName = gridName + " Origin";
  set.direction = {normal.x, normal.y, normal.z};
  set.directionName = set.name + " Direction";
  set.orientation = axes.front().sameSense;
  bool mine = false;
  if (own) {
    VORIfcImportedSet told = set;
    const std::vector<std::string> names = Labels(own->count(Props::FaceNames) ? own->at(Props::FaceNames) : Value());
    const V3 direction{told.direction.x, told.direction.y, told.direction.z};
    mine = OwnSet(told, *own) && names.size() == listSize_[list] && told.subsetOf.size() == listSize_[list];
    const V3 toldDirection{told.direction.x, told.direction.y, told.direction.z};
    mine = mine && Length(toldDirection) > 0 && Dot(toldDirection * (1.0 / Length(toldDirection)), direction) > 1.0 - 1e-9 &&
           told.orientation == set.orientation;
    if (mine) {
      told.names = names;
      set = told;
    } else {
      out_.notes.push_back("the property set of " + Quoted(set.name) + " does not fit its axes: read as from another tool");
    }
  }
  const V3 d = V3{set.direction.x, set.direction.y, set.direction.z} * (1.0 / Length({set.direction.x, set.direction.y, set.direction.z}));
  const V3 u = set.orientation ? d : d * -1.0;
  const V3 origin{set.origin.x, set.origin.y, set.origin.z};
  std::vector<Candidate> faces;
  faces.reserve(axes.size());
  for (AxisLine& axis : axes) {
    Candidate face;
    face.position = Dot(axis.start - origin, u);
    face.tag = std::move(axis.tag);
    if (mine) {
      face.name = std::move(set.names[axis.index]);
      face.subset = set.subsetOf[axis.index];
    }
    face.id = axis.id;
    faces.push_back(std::move(face));
  }
  std::vector<AxisLine>().swap(axes);  // the faces hold what is needed of them
  set.names.clear();
  set.subsetOf.clear();
  KeepFaces(set, std::move(faces));
}

std::vector<std::string> Interpreter::Labels(Value list) const {
  std::vector<std::string> labels;
  for (const Value item : list.Items()) labels.emplace_back(item.Inner().Text());
  return labels;
}

// Fills set from a property set of this project's export; false when it does not hold what the
// grid set needs, with names that fit.
bool Interpreter::OwnSet(VORIfcImportedSet& set, const std::map<std::string, Value>& own) const {
  const auto text = [&](const char* name, std::string& value) {
    const auto found = own.find(name);
    if (found == own.end() || !found->second.Inner().Is(Kind::String) || found->second.Inner().Text().empty()) return false;
    value = std::string(found->second.Inner().Text());
    return true;
  };
  const auto triple = [&](const char* name, double scale, double (&values)[3]) {
    const auto found = own.find(name);
    if (found == own.end() || found->second.Size() != 3) return false;
    for (std::size_t k = 0; k < 3; ++k)
      if (!found->second[k].Number(values[k]) || !std::isfinite(values[k] *= scale)) return false;
    return true;
  };
  double origin[3], direction[3];
  const auto orientation = own.find(Props::Orientation);
  if (!text(Props::GridSet, set.name) || !text(Props::OriginName, set.originName) ||
      !text(Props::DirectionName, set.directionName) || !text(Props::LabelStyle, set.labelStyle) ||
      !triple(Props::Origin, geometry_.Scale(), origin) || !triple(Props::Direction, 1.0, direction) || orientation == own.end())
    return false;
  set.orientation = orientation->second.Inner().Text() == "T";
  set.origin = {origin[0], origin[1], origin[2]};
  set.direction = {direction[0], direction[1], direction[2]};
  set.prefixes = Labels(own.count(Props::Subsets) ? own.at(Props::Subsets) : Value());
  std::set<std::string> unique(set.prefixes.begin(), set.prefixes.end());
  if (set.prefixes.empty() || unique.size() != set.prefixes.size() || unique.count(std::string())) return false;
  set.subsetOf.clear();
  if (const auto subsets = own.find(Props::FaceSubsets); subsets != own.end()) {
    for (const Value item : subsets->second.Items()) {
      double number = -1;
      if (!item.Number(number) || number < 0 || number >= static_cast<double>(set.prefixes.size())) return false;
      set.subsetOf.push_back(static_cast<std::uint32_t>(number));
    }
  }
  return true;
}

// The faces in position order, each place once; the tags as labels, each once in the set (the
// second of a tag, in the file's order, gets a number).
// Whether two faces may have the same tag: false when no two tags even hash alike (as in most
// files), so that the tags need no table of their own.
bool MayRepeat(const std::vector<Candidate>& faces) {
  std::size_t size = 16;
  while (size < 2 * faces.size()) size *= 2;
  std::vector<std::size_t> hashes(size, 0);  // open addressing; 0 for free (a hash of 0 counts as 1)
  for (const Candidate& face : faces) {
    if (face.tag.empty()) continue;
    const std::size_t hash = std::max<std::size_t>(1, std::hash<std::string_view>()(face.tag));
    std::size_t k = hash & (size - 1);
    for (; hashes[k] != 0; k = (k + 1) & (size - 1))
      if (hashes[k] == hash) return true;
    hashes[k] = hash;
  }
  return false;
}

void Interpreter::KeepFaces(VORIfcImportedSet& set, std::vector<Candidate> faces) {
  // The tags by their text in faces, which stays in place; the labels made go into made.
  std::unordered_map<std::string_view, std::size_t> used;
  std::deque<std::string> made;
  const bool mayRepeat = MayRepeat(faces);
  if (mayRepeat) used.reserve(faces.size());
  for (std::size_t k = 0; mayRepeat && k < faces.size(); ++k) {
    Candidate& face = faces[k];
    if (face.tag.empty() || used[face.tag]++ == 0) continue;
    std::string label = face.tag + " (" + std::to_string(used[face.tag]) + ")";
    while (used.count(label)) label += "'";
    used[made.emplace_back(label)] = 1;
    out_.notes.push_back("tags: " + Quoted(face.tag) + " tags more than one face of " + Quoted(set.name) +
                         ": this one is labelled " + Quoted(label));
    face.tag = label;
  }
  std::vector<std::uint32_t> order(faces.size());
  for (std::uint32_t k = 0; k < order.size(); ++k) order[k] = k;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return faces[a].position < faces[b].position; });
  const bool own = !set.prefixes.empty();
  set.positions.reserve(faces.size());
  set.labels.reserve(faces.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    Candidate& face = faces[order[k]];
    if (!set.positions.empty() && face.position - set.positions.back() <= VORIfcReader::SamePlace) {
      ++out_.leftOut;
      out_.notes.push_back("left out: " + Called(face) + " of " + Quoted(set.name) + ": it lies where " +
                           Called(faces[order[k - 1]]) + " lies");
      continue;
    }
    set.positions.push_back(face.position == 0.0 ? 0.0 : face.position);
    set.labels.push_back(std::move(face.tag));
    if (own) {
      set.names.push_back(std::move(face.name));
      set.subsetOf.push_back(face.subset);
    }
  }
  if (set.storeys) out_.storeys += set.positions.size();
  out_.sets.push_back(std::move(set));
}

// The storeys with their heights: one vertical grid set per grid set the property sets name,
// the others together.
void Interpreter::Storeys() {
  std::map<std::string, std::vector<Candidate>> groups;
  std::map<std::string, std::map<std::string, Value>> told;
  std::vector<std::string> order;
  // In a file of this project's export, a storey that no grid set made only holds the grids.
  const bool ownFile = !properties_.empty();
  for (const Entity* storey : file_.OfType(Storey)) {
    if (ownFile && !properties_.count(storey->id)) continue;
    Candidate face;
    const Value name = file_.Attribute(*storey, 2), longName = file_.Attribute(*storey, 7);
    face.tag = name.Is(Kind::String) ? std::string(name.Text()) : longName.Is(Kind::String) ? std::string(longName.Text()) : "";
    face.id = storey->id;
    face.storey = true;
    if (!StoreyHeight(*storey, face.position)) {
      ++out_.leftOut;
      out_.notes.push_back("left out: " + Called(face) + ": it has neither an elevation nor a placement");
      continue;
    }
    std::string key;
    if (const auto found = properties_.find(storey->id); found != properties_.end()) {
      std::map<std::string, Value> values = PropertiesOf(*found->second.front());
      if (values.count(Props::GridSet) && values.count(Props::Face)) {
        key = std::string(values.at(Props::GridSet).Inner().Text());
        face.name = std::string(values.at(Props::Face).Inner().Text());
        double subset = 0;
        if (values.count(Props::Subset) && values.at(Props::Subset).Number(subset) && subset >= 0)
          face.subset = static_cast<std::uint32_t>(subset);
        if (!told.count(key)) told[key] = values;
      }
    }
    if (!groups.count(key)) order.push_back(key);
    groups[key].push_back(face);
  }
  if (order.empty()) return;
  const V3 plan = StoreysPlan();
  for (const std::string& key : order) StoreySet(key, std::move(groups[key]), key.empty() ? nullptr : &told[key], plan);
}

// Where the storeys stand in plan: where the first placed one is (the building that holds them),
// else the first grid read, else the model's origin. The height stays 0: the storeys' positions
// are their heights in the model.
V3 Interpreter::StoreysPlan() const {
  for (const Entity* storey : file_.OfType(Storey))
    if (geometry_.Optional(file_.Attribute(*storey, 5), {LocalPlacement}, storey->id, "the placement")) {
      const V3 at = geometry_.PlacementOf(file_.Attribute(*storey, 5), storey->id).origin;
      return {at.x, at.y, 0.0};
    }
  for (const VORIfcImportedSet& set : out_.sets)
    if (!set.storeys) return {set.origin.x, set.origin.y, 0.0};
  return {};
}

// A storey's elevation counts from the height of what its placement is relative to (the
// building); without an elevation, its placement's height.
bool Interpreter::StoreyHeight(const Entity& storey, double& height) {
  const Value elevation = file_.Attribute(storey, 9);
  const Entity* local = geometry_.Optional(file_.Attribute(storey, 5), {LocalPlacement}, storey.id, "the placement");
  if (elevation.Number(height)) {
    height *= geometry_.Scale();
    if (local) height += geometry_.PlacementOf(file_.Attribute(*local, 0), local->id).origin.z;
    return std::isfinite(height);
  }
  if (!local) return false;
  height = geometry_.PlacementOf(file_.Attribute(storey, 5), storey.id).origin.z;
  return true;
}

void Interpreter::StoreySet(const std::string& key, std::vector<Candidate> faces, const std::map<std::string, Value>* own,
                            V3 plan) {
  VORIfcImportedSet set;
  set.storeys = true;
  set.origin = {plan.x, plan.y, 0.0};
  set.name = "Storeys";
  set.originName = "Storeys Origin";
  set.direction = {0.0, 0.0, 1.0};
  set.directionName = "Storeys Direction";
  if (own) {
    VORIfcImportedSet mine = set;
    const bool fits = OwnSet(mine, *own);
    const double length = std::sqrt(mine.direction.x * mine.direction.x + mine.direction.y * mine.direction.y +
                                    mine.direction.z * mine.direction.z);
    const double uz = fits && length > 0 ? mine.direction.z / length * (mine.orientation ? 1.0 : -1.0) : 0.0;
    const bool faceFits = std::all_of(faces.begin(), faces.end(), [&](const Candidate& face) {
      return !face.name.empty() && face.subset < mine.prefixes.size();
    });
    if (fits && faceFits && std::fabs(uz) > 1.0 - 1e-9) {
      mine.subsetOf.clear();
      for (Candidate& face : faces) face.position = (face.position - mine.origin.z) / uz;
      set = mine;
    } else {
      out_.notes.push_back("the property sets of the storeys of " + Quoted(key) + " do not fit them: read as from another tool");
      for (Candidate& face : faces) face.name.clear();
    }
  }
  KeepFaces(set, std::move(faces));
}

// What the import keeps: the types it reads, and of the property sets only this project's.
VORStepFile::Wanted WantedEntities() {
  VORStepFile::Wanted wanted;
  wanted.types = VORIfcGeometry::TypeNames();
  // The geometry of a whole building is mostly of these: only what the grids and storeys use is read.
  for (VORIfcGeometry::Type type : {Point, Direction, LocalPlacement, Placement3D, Placement2D, Polyline, TrimmedCurve, Line, Vector,
                    IndexedPolyCurve, PointList2D, PointList3D})
    wanted.deferred.emplace_back(VORIfcGeometry::TypeName(type));
  for (std::size_t k = FirstCurved; k < wanted.types.size(); ++k) wanted.deferred.push_back(wanted.types[k]);
  static const std::unordered_set<std::string_view> OwnProperties = {
      Props::GridSet, Props::Orientation, Props::LabelStyle, Props::Origin, Props::OriginName, Props::Direction,
      Props::DirectionName, Props::Subsets, Props::Axes, Props::FaceNames, Props::FaceSubsets, Props::Face,
      Props::Subset};
  // The relations kept are those to a property set kept before them, as the export writes them.
  auto sets = std::make_shared<std::unordered_set<Id>>();
  wanted.filter = [sets](const VORStepFile& file, const Entity& entity) {
    switch (entity.type) {
      case PropertySet:
        if (file.Attribute(entity, 2).Text() != Props::SetName) return false;
        sets->insert(entity.id);
        return true;
      case RelDefines: return sets->count(file.Attribute(entity, 5).Ref()) > 0;
      case SingleValue:
      case ListValue: return OwnProperties.count(file.Attribute(entity, 0).Text()) > 0;
      default: return true;
    }
  };
  return wanted;
}

bool Interpret(const VORStepFile& file, const std::string& source, const VORIfcReader::Options& options,
               VORIfcImported& imported, std::string& error) {
  imported = VORIfcImported();
  try {
    Interpreter(file, options, imported).Run();
    return true;
  } catch (const Refusal& refusal) {
    error = source + ": " + (refusal.entity ? "entity " + Number(refusal.entity) + ": " : std::string()) + refusal.what;
  } catch (const VORStepFile::LateDefect& defect) {
    error = source + ": " + defect.what;
  } catch (const std::bad_alloc&) {
    error = source + ": there is not enough memory to import it";
  }
  imported = VORIfcImported();
  return false;
}

}  // namespace

bool VORIfcReader::Read(const std::string& path, const Options& options, VORIfcImported& imported, std::string& error,
                        const std::function<bool(std::size_t, std::size_t)>& progress) {
  VORStepFile file;
  if (!file.Read(path, WantedEntities(), error, progress)) return false;
  return Interpret(file, path, options, imported, error);
}

bool VORIfcReader::ReadText(const std::string& text, const std::string& source, const Options& options,
                            VORIfcImported& imported, std::string& error) {
  VORStepFile file;
  if (!file.ReadText(text, source, WantedEntities(), error)) return false;
  return Interpret(file, source, options, imported, error);
}
