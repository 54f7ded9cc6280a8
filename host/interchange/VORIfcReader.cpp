#include "interchange/VORIfcReader.h"

#include "interchange/VORIfcGridSetProperties.h"
#include "interchange/VORStepFile.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace Props = VORIfcGridSetProperties;

namespace {

using Id = VORStepFile::Id;
using Kind = VORStepFile::Kind;
using Value = VORStepFile::Value;
using Entity = VORStepFile::Entity;

// The entity types the import keeps, in the order of Wanted::types.
enum Type : std::uint16_t {
  Project, UnitAssignment, SiUnit, ConversionUnit, MeasureWithUnit, LocalPlacement, Placement3D, Placement2D,
  Point, Direction, Grid, GridAxis, Polyline, TrimmedCurve, Line, Vector, IndexedPolyCurve, PointList2D,
  PointList3D, Storey, PropertySet, RelDefines, SingleValue, ListValue, FirstCurved
};
const char* const TypeNames[] = {
    "IFCPROJECT", "IFCUNITASSIGNMENT", "IFCSIUNIT", "IFCCONVERSIONBASEDUNIT", "IFCMEASUREWITHUNIT",
    "IFCLOCALPLACEMENT", "IFCAXIS2PLACEMENT3D", "IFCAXIS2PLACEMENT2D", "IFCCARTESIANPOINT", "IFCDIRECTION",
    "IFCGRID", "IFCGRIDAXIS", "IFCPOLYLINE", "IFCTRIMMEDCURVE", "IFCLINE", "IFCVECTOR", "IFCINDEXEDPOLYCURVE",
    "IFCCARTESIANPOINTLIST2D", "IFCCARTESIANPOINTLIST3D", "IFCBUILDINGSTOREY", "IFCPROPERTYSET",
    "IFCRELDEFINESBYPROPERTIES", "IFCPROPERTYSINGLEVALUE", "IFCPROPERTYLISTVALUE",
    // Curves an axis may be that are no straight line: kept to say so.
    "IFCCIRCLE", "IFCELLIPSE", "IFCBSPLINECURVEWITHKNOTS", "IFCRATIONALBSPLINECURVEWITHKNOTS", "IFCCOMPOSITECURVE",
    "IFCOFFSETCURVE2D", "IFCOFFSETCURVE3D", "IFCOFFSETCURVEBYDISTANCES", "IFCCLOTHOID", "IFCSEGMENTEDREFERENCECURVE",
    "IFCGRADIENTCURVE", "IFCPCURVE", "IFCSURFACECURVE", "IFCBOUNDEDCURVE"};

struct Refusal {
  Id entity;
  std::string what;
};

struct V3 {
  double x = 0.0, y = 0.0, z = 0.0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(V3 a) { return std::sqrt(Dot(a, a)); }

// A placement: where local coordinates lie in the model.
struct Frame {
  V3 origin, x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  V3 Apply(V3 p) const { return origin + x * p.x + y * p.y + z * p.z; }
  V3 Turn(V3 v) const { return x * v.x + y * v.y + z * v.z; }
};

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
      : file_(file), options_(options), out_(out) {}

  void Run();

private:
  const Entity& Get(Id id, std::initializer_list<Type> types, Id from, const char* what) const;
  const Entity* Optional(Value value, std::initializer_list<Type> types, Id from, const char* what) const;
  static bool Is(const Entity& entity, std::initializer_list<Type> types);
  double Real(Value value, Id from, const char* what) const;
  V3 PointOf(const Entity& point) const;
  V3 DirectionOf(const Entity& direction) const;

  void Schema();
  void Units();
  double UnitScale(const Entity& unit, int depth);
  Frame PlacementOf(Value placement, Id from);
  Frame RelativeOf(const Entity& placement) const;

  bool CurveEnds(const Entity& curve, V3& start, V3& end, std::string& reason) const;
  bool PolylineEnds(const std::vector<V3>& points, V3& start, V3& end, std::string& reason) const;
  V3 TrimPoint(Value trim, const Entity& curve, V3 base, V3 step, bool cartesian) const;
  std::vector<V3> PointList(const Entity& list) const;

  void Properties();
  std::map<std::string, Value> PropertiesOf(const Entity& set) const;
  void Grids();
  void GridOut(const Entity& grid, std::vector<std::vector<std::pair<double, std::size_t>>>& seen,
               std::vector<std::vector<V3>>& seenDirections, std::vector<std::string>& seenNames);
  std::vector<AxisLine> ListLines(const Entity& grid, std::size_t list, const Frame& frame, const std::string& gridName,
                                  V3& along);
  void SetOfList(const std::string& gridName, std::size_t list, const std::vector<AxisLine>& axes, V3 along,
                 const Frame& frame, const std::map<std::string, Value>* own);
  bool OwnSet(VORIfcImportedSet& set, const std::map<std::string, Value>& own) const;
  std::vector<std::string> Labels(Value list) const;
  void Storeys();
  bool StoreyHeight(const Entity& storey, double& height);
  void StoreySet(const std::string& key, std::vector<Candidate> faces, const std::map<std::string, Value>* own);
  void KeepFaces(VORIfcImportedSet& set, std::vector<Candidate> faces);

  const VORStepFile& file_;
  const VORIfcReader::Options& options_;
  VORIfcImported& out_;
  double scale_ = 1.0;  // mm per length unit
  std::size_t listSize_[3] = {0, 0, 0};  // the axes of the lists of the grid being read
  std::vector<std::string> leftOut_;      // its axes left out, told unless the grid is merged
  std::unordered_map<Id, std::vector<const Entity*>> properties_;  // object: its GridSet property sets
};

const Entity& Interpreter::Get(Id id, std::initializer_list<Type> types, Id from, const char* what) const {
  const Entity* entity = file_.Find(id);
  if (!entity) throw Refusal{from, std::string(what) + " " + Number(id) + " is not in the file or of a kind this import does not read"};
  if (!Is(*entity, types)) {
    std::string expected;
    for (Type type : types) expected += (expected.empty() ? "" : " or ") + std::string(TypeNames[type]);
    throw Refusal{from, std::string(what) + " " + Number(id) + " is " + TypeNames[entity->type] + ", not " + expected};
  }
  return *entity;
}

const Entity* Interpreter::Optional(Value value, std::initializer_list<Type> types, Id from, const char* what) const {
  if (!value.IsValid() || value.Is(Kind::Unset)) return nullptr;
  if (!value.Is(Kind::Ref)) throw Refusal{from, std::string(what) + " is no reference to an entity"};
  return &Get(value.Ref(), types, from, what);
}

bool Interpreter::Is(const Entity& entity, std::initializer_list<Type> types) {
  return std::find(types.begin(), types.end(), static_cast<Type>(entity.type)) != types.end();
}

double Interpreter::Real(Value value, Id from, const char* what) const {
  double number = 0.0;
  if (!value.Number(number)) throw Refusal{from, std::string(what) + " is no number"};
  return number;
}

V3 Interpreter::PointOf(const Entity& point) const {
  const Value coordinates = file_.Attribute(point, 0);
  const std::size_t size = coordinates.Size();
  if (!coordinates.Is(Kind::List) || size < 2 || size > 3) throw Refusal{point.id, "a point needs two or three coordinates"};
  const double z = size == 3 ? Real(coordinates[2], point.id, "a coordinate") : 0.0;
  const V3 p{Real(coordinates[0], point.id, "a coordinate"), Real(coordinates[1], point.id, "a coordinate"), z};
  const V3 scaled = p * scale_;
  if (!std::isfinite(scaled.x) || !std::isfinite(scaled.y) || !std::isfinite(scaled.z))
    throw Refusal{point.id, "a point beyond the finite numbers once in millimetres"};
  return scaled;
}

V3 Interpreter::DirectionOf(const Entity& direction) const {
  const Value ratios = file_.Attribute(direction, 0);
  const std::size_t size = ratios.Size();
  if (!ratios.Is(Kind::List) || size < 2 || size > 3) throw Refusal{direction.id, "a direction needs two or three ratios"};
  V3 v{Real(ratios[0], direction.id, "a ratio"), Real(ratios[1], direction.id, "a ratio"),
       size == 3 ? Real(ratios[2], direction.id, "a ratio") : 0.0};
  const double length = Length(v);
  if (!(length > 0.0) || !std::isfinite(length)) throw Refusal{direction.id, "a direction of no length"};
  return v * (1.0 / length);
}

void Interpreter::Run() {
  Schema();
  Units();
  Properties();
  Grids();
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

// The project's length unit: millimetres per unit. A file without one is read in millimetres.
void Interpreter::Units() {
  out_.unit = "millimetres (the file gives no length unit)";
  const std::vector<const Entity*> projects = file_.OfType(Project);
  if (projects.empty()) return;
  const Entity* assignment = Optional(file_.Attribute(*projects.front(), 8), {UnitAssignment}, projects.front()->id,
                                      "the project's units");
  if (!assignment) return;
  for (const Value unit : file_.Attribute(*assignment, 0).Items()) {
    if (!unit.Is(Kind::Ref)) continue;
    const Entity* entity = file_.Find(unit.Ref());
    if (!entity || !Is(*entity, {SiUnit, ConversionUnit})) continue;
    if (file_.Attribute(*entity, 1).Text() != "LENGTHUNIT") continue;
    scale_ = UnitScale(*entity, 0);
    if (!(scale_ > 0.0) || !std::isfinite(scale_)) throw Refusal{entity->id, "the length unit is no positive length"};
    std::string name = entity->type == SiUnit ? std::string(file_.Attribute(*entity, 2).Text()) +
                                                    std::string(file_.Attribute(*entity, 3).Text())
                                              : std::string(file_.Attribute(*entity, 2).Text());
    std::transform(name.begin(), name.end(), name.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    char millimetres[64];
    std::snprintf(millimetres, sizeof millimetres, "%.9g", scale_);
    out_.unit = name + " (" + millimetres + " mm)";
    return;
  }
}

double Interpreter::UnitScale(const Entity& unit, int depth) {
  if (depth > 8) throw Refusal{unit.id, "units converted from each other in a cycle"};
  if (unit.type == SiUnit) {
    static const std::map<std::string_view, double> Prefixes = {
        {"EXA", 1e18}, {"PETA", 1e15}, {"TERA", 1e12}, {"GIGA", 1e9}, {"MEGA", 1e6}, {"KILO", 1e3},
        {"HECTO", 1e2}, {"DECA", 1e1}, {"DECI", 1e-1}, {"CENTI", 1e-2}, {"MILLI", 1e-3}, {"MICRO", 1e-6},
        {"NANO", 1e-9}, {"PICO", 1e-12}, {"FEMTO", 1e-15}, {"ATTO", 1e-18}};
    if (file_.Attribute(unit, 3).Text() != "METRE") throw Refusal{unit.id, "a length unit that is not the metre"};
    const Value prefix = file_.Attribute(unit, 2);
    if (prefix.Is(Kind::Unset)) return 1000.0;
    const auto found = Prefixes.find(prefix.Text());
    if (found == Prefixes.end()) throw Refusal{unit.id, "an unknown prefix " + Quoted(prefix.Text())};
    return 1000.0 * found->second;
  }
  const Entity& measure = Get(file_.Attribute(unit, 3).Ref(), {MeasureWithUnit}, unit.id, "the conversion factor");
  const double factor = Real(file_.Attribute(measure, 0), measure.id, "the conversion factor");
  const Entity& base = Get(file_.Attribute(measure, 1).Ref(), {SiUnit, ConversionUnit}, measure.id, "the unit converted from");
  return factor * UnitScale(base, depth + 1);
}

// The frame of a placement in the model, through its chain of relative placements.
Frame Interpreter::PlacementOf(Value placement, Id from) {
  Frame frame;
  std::vector<Frame> chain;
  std::unordered_set<Id> visited;
  const Entity* local = Optional(placement, {LocalPlacement}, from, "the placement");
  while (local) {
    if (!visited.insert(local->id).second) throw Refusal{local->id, "placements that are relative to each other in a cycle"};
    const Entity& relative = Get(file_.Attribute(*local, 1).Ref(), {Placement3D, Placement2D}, local->id, "the relative placement");
    chain.push_back(RelativeOf(relative));
    local = Optional(file_.Attribute(*local, 0), {LocalPlacement}, local->id, "the placement it is relative to");
  }
  for (auto k = chain.rbegin(); k != chain.rend(); ++k) {
    Frame composed;
    composed.origin = frame.Apply(k->origin);
    composed.x = frame.Turn(k->x);
    composed.y = frame.Turn(k->y);
    composed.z = frame.Turn(k->z);
    frame = composed;
  }
  return frame;
}

Frame Interpreter::RelativeOf(const Entity& placement) const {
  Frame frame;
  frame.origin = PointOf(Get(file_.Attribute(placement, 0).Ref(), {Point}, placement.id, "the location"));
  const bool three = placement.type == Placement3D;
  if (const Entity* axis = three ? Optional(file_.Attribute(placement, 1), {Direction}, placement.id, "the axis") : nullptr)
    frame.z = DirectionOf(*axis);
  V3 reference{1, 0, 0};
  if (const Entity* ref = Optional(file_.Attribute(placement, three ? 2 : 1), {Direction}, placement.id, "the reference direction"))
    reference = DirectionOf(*ref);
  reference = reference - frame.z * Dot(reference, frame.z);
  const double length = Length(reference);
  if (length < 1e-9) throw Refusal{placement.id, "the reference direction runs along the axis"};
  frame.x = reference * (1.0 / length);
  frame.y = Cross(frame.z, frame.x);
  return frame;
}

// The two ends of a straight curve in its placement's coordinates; false with reason when it is
// not straight.
bool Interpreter::CurveEnds(const Entity& curve, V3& start, V3& end, std::string& reason) const {
  if (curve.type >= FirstCurved) {
    reason = std::string("it is curved (") + TypeNames[curve.type] + ")";
    return false;
  }
  if (curve.type == Polyline) {
    std::vector<V3> points;
    for (const Value point : file_.Attribute(curve, 0).Items())
      points.push_back(PointOf(Get(point.Ref(), {Point}, curve.id, "a point of the polyline")));
    return PolylineEnds(points, start, end, reason);
  }
  if (curve.type == IndexedPolyCurve) {
    const std::vector<V3> points = PointList(Get(file_.Attribute(curve, 0).Ref(), {PointList2D, PointList3D}, curve.id, "the points"));
    const Value segments = file_.Attribute(curve, 1);
    if (!segments.IsValid() || segments.Is(Kind::Unset)) return PolylineEnds(points, start, end, reason);
    std::vector<V3> used;
    for (const Value segment : segments.Items()) {
      if (segment.Text() != "IFCLINEINDEX") {
        reason = "it is curved (" + std::string(segment.Text().empty() ? "a segment of no kind" : segment.Text()) + ")";
        return false;
      }
      for (const Value index : segment.Inner().Items()) {
        const double k = Real(index, curve.id, "a point's index");
        if (!(k >= 1 && k <= static_cast<double>(points.size())) || k != std::floor(k))
          throw Refusal{curve.id, "a segment names a point the list does not hold"};
        used.push_back(points[static_cast<std::size_t>(k) - 1]);
      }
    }
    return PolylineEnds(used, start, end, reason);
  }
  if (curve.type != TrimmedCurve) throw Refusal{curve.id, "an axis curve of a kind this import does not read"};
  const Id basisId = file_.Attribute(curve, 0).Ref();
  const Entity* found = file_.Find(basisId);
  if (!found) throw Refusal{curve.id, "the basis curve " + Number(basisId) + " is not in the file or of a kind this import does not read"};
  const Entity& basis = *found;
  if (basis.type != Line) {
    reason = std::string("its trimmed curve's basis is ") + TypeNames[basis.type] + ", not a line";
    return false;
  }
  const V3 base = PointOf(Get(file_.Attribute(basis, 0).Ref(), {Point}, basis.id, "the line's point"));
  const Entity& vector = Get(file_.Attribute(basis, 1).Ref(), {Vector}, basis.id, "the line's vector");
  const V3 step = DirectionOf(Get(file_.Attribute(vector, 0).Ref(), {Direction}, vector.id, "the vector's orientation")) *
                  (Real(file_.Attribute(vector, 1), vector.id, "the vector's magnitude") * scale_);
  const bool cartesian = file_.Attribute(curve, 4).Text() != "PARAMETER";
  start = TrimPoint(file_.Attribute(curve, 1), curve, base, step, cartesian);
  end = TrimPoint(file_.Attribute(curve, 2), curve, base, step, cartesian);
  return true;
}

// A trim of a line, given as a point, a parameter or both (the master one preferred).
V3 Interpreter::TrimPoint(Value trim, const Entity& curve, V3 base, V3 step, bool cartesian) const {
  const Value* point = nullptr;
  const Value* parameter = nullptr;
  const std::vector<Value> items = trim.Items();
  for (const Value& item : items) {
    if (item.Is(Kind::Ref)) point = &item;
    else if (item.Text() == "IFCPARAMETERVALUE") parameter = &item;
  }
  if (point && (cartesian || !parameter)) return PointOf(Get(point->Ref(), {Point}, curve.id, "a trimming point"));
  if (parameter) return base + step * Real(*parameter, curve.id, "a trimming parameter");
  throw Refusal{curve.id, "a trim that is neither a point nor a parameter"};
}

std::vector<V3> Interpreter::PointList(const Entity& list) const {
  std::vector<V3> points;
  for (const Value coordinates : file_.Attribute(list, 0).Items()) {
    const std::size_t size = coordinates.Size();
    if (size < 2 || size > 3) throw Refusal{list.id, "a point needs two or three coordinates"};
    V3 p{Real(coordinates[0], list.id, "a coordinate"), Real(coordinates[1], list.id, "a coordinate"),
         size == 3 ? Real(coordinates[2], list.id, "a coordinate") : 0.0};
    points.push_back(p * scale_);
  }
  return points;
}

bool Interpreter::PolylineEnds(const std::vector<V3>& points, V3& start, V3& end, std::string& reason) const {
  if (points.size() < 2) {
    reason = "its curve has fewer than two points";
    return false;
  }
  start = points.front();
  end = points.back();
  const V3 along = end - start;
  const double length = Length(along);
  for (const V3& p : points) {
    const double off = length > 0 ? Length(Cross(p - start, along)) / length : Length(p - start);
    if (off > std::max(VORIfcReader::SamePlace, 1e-9 * length)) {
      reason = "it is curved (a polyline that bends)";
      return false;
    }
  }
  return true;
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
    if (!entity || !Is(*entity, {SingleValue, ListValue})) continue;
    values[std::string(file_.Attribute(*entity, 0).Text())] = file_.Attribute(*entity, 2);
  }
  return values;
}

void Interpreter::Grids() {
  std::vector<std::vector<std::pair<double, std::size_t>>> seen;
  std::vector<std::vector<V3>> seenDirections;
  std::vector<std::string> seenNames;
  for (const Entity* grid : file_.OfType(Grid)) GridOut(*grid, seen, seenDirections, seenNames);
}

// One grid: its lists as grid sets, unless the same grid (the same tags on the same lines in
// plan) came before, as tools write one grid per storey.
void Interpreter::GridOut(const Entity& grid, std::vector<std::vector<std::pair<double, std::size_t>>>& seen,
                          std::vector<std::vector<V3>>& seenDirections, std::vector<std::string>& seenNames) {
  const Value name = file_.Attribute(grid, 2);
  const std::string gridName = name.Is(Kind::String) && !name.Text().empty() ? std::string(name.Text()) : "Grid";
  const std::string called = "grid " + Quoted(gridName) + " (" + Number(grid.id) + ")";
  const Frame frame = PlacementOf(file_.Attribute(grid, 5), grid.id);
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
  std::sort(signature.begin(), signature.end());
  for (std::size_t k = 0; k < seen.size(); ++k) {
    if (seen[k].size() != signature.size() || seenDirections[k].size() != directions.size()) continue;
    bool same = true;
    for (std::size_t d = 0; d < directions.size() && same; ++d)
      same = Length(directions[d] - seenDirections[k][d]) <= VORIfcReader::AngularTolerance;
    for (std::size_t a = 0; a < signature.size() && same; ++a)
      same = signature[a].second == seen[k][a].second &&
             std::fabs(signature[a].first - seen[k][a].first) <= VORIfcReader::SamePlace;
    if (!same) continue;
    ++out_.merged;
    out_.notes.push_back("merged: " + called + " is " + seenNames[k] + " again (the same axes at the same plan position)");
    return;
  }
  out_.leftOut += leftOut_.size();
  out_.notes.insert(out_.notes.end(), leftOut_.begin(), leftOut_.end());
  seen.push_back(signature);
  seenDirections.push_back(directions);
  seenNames.push_back(called);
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

// The axes of one list of a grid that can be faces of one grid set, each at its place in the
// model; along is set to the direction of the first one's curve.
std::vector<AxisLine> Interpreter::ListLines(const Entity& grid, std::size_t list, const Frame& frame,
                                             const std::string& gridName, V3& along) {
  std::vector<AxisLine> lines;
  const Value refs = file_.Attribute(grid, 7 + list);
  std::size_t index = 0;
  const std::vector<Value> items = refs.Items();
  listSize_[list] = items.size();
  for (const Value ref : items) {
    const Entity& axis = Get(ref.Ref(), {GridAxis}, grid.id, "an axis");
    AxisLine line;
    line.id = axis.id;
    line.index = index++;
    const Value tag = file_.Attribute(axis, 0);
    if (tag.Is(Kind::String)) line.tag = std::string(tag.Text());
    line.sameSense = file_.Attribute(axis, 2).Text() != "F";
    const std::string called = "axis " + (line.tag.empty() ? std::string("without tag") : Quoted(line.tag)) + " (" +
                               Number(axis.id) + ") of " + Lists[list] + " of grid " + Quoted(gridName);
    const Entity* curve = file_.Find(file_.Attribute(axis, 1).Ref());
    if (!curve) throw Refusal{axis.id, "the curve " + Number(file_.Attribute(axis, 1).Ref()) + " is not in the file or of a kind this import does not read"};
    V3 start, end;
    std::string reason;
    if (CurveEnds(*curve, start, end, reason)) {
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
    if (!reason.empty()) {
      leftOut_.push_back("left out: " + called + ": " + reason);
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

// The grid set of one list of a grid: its direction across the axes (the U axes run along it
// turned a quarter to the left, the V and W axes a quarter to the right), its orientation the
// first axis's sense; the origin is the grid's, unless the file tells the grid set's own.
void Interpreter::SetOfList(const std::string& gridName, std::size_t list, const std::vector<AxisLine>& axes, V3 along,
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
  for (const AxisLine& axis : axes) {
    Candidate face;
    face.position = Dot(axis.start - origin, u);
    face.tag = axis.tag;
    if (mine) {
      face.name = set.names[axis.index];
      face.subset = set.subsetOf[axis.index];
    }
    face.id = axis.id;
    faces.push_back(face);
  }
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
      !triple(Props::Origin, scale_, origin) || !triple(Props::Direction, 1.0, direction) || orientation == own.end())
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
void Interpreter::KeepFaces(VORIfcImportedSet& set, std::vector<Candidate> faces) {
  // The tags by their text in faces, which stays in place; the labels made go into made.
  std::unordered_map<std::string_view, std::size_t> used;
  used.reserve(faces.size());
  std::deque<std::string> made;
  for (Candidate& face : faces) {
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
      std::string face_, set_;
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
  for (const std::string& key : order) StoreySet(key, std::move(groups[key]), key.empty() ? nullptr : &told[key]);
}

// A storey's elevation counts from the height of what its placement is relative to (the
// building); without an elevation, its placement's height.
bool Interpreter::StoreyHeight(const Entity& storey, double& height) {
  const Value elevation = file_.Attribute(storey, 9);
  const Entity* local = Optional(file_.Attribute(storey, 5), {LocalPlacement}, storey.id, "the placement");
  if (elevation.Number(height)) {
    height *= scale_;
    if (local) height += PlacementOf(file_.Attribute(*local, 0), local->id).origin.z;
    return std::isfinite(height);
  }
  if (!local) return false;
  height = PlacementOf(file_.Attribute(storey, 5), storey.id).origin.z;
  return true;
}

void Interpreter::StoreySet(const std::string& key, std::vector<Candidate> faces, const std::map<std::string, Value>* own) {
  VORIfcImportedSet set;
  set.storeys = true;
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
  wanted.types.assign(std::begin(TypeNames), std::end(TypeNames));
  // The geometry of a whole building is mostly of these: only what the grids and storeys use is read.
  for (Type type : {Point, Direction, LocalPlacement, Placement3D, Placement2D, Polyline, TrimmedCurve, Line, Vector,
                    IndexedPolyCurve, PointList2D, PointList3D})
    wanted.deferred.emplace_back(TypeNames[type]);
  for (std::size_t k = FirstCurved; k < std::size(TypeNames); ++k) wanted.deferred.emplace_back(TypeNames[k]);
  static const std::unordered_set<std::string_view> OwnProperties = {
      Props::GridSet, Props::Orientation, Props::LabelStyle, Props::Origin, Props::OriginName, Props::Direction,
      Props::DirectionName, Props::Subsets, Props::Axes, Props::FaceNames, Props::FaceSubsets, Props::Face,
      Props::Subset};
  wanted.filter = [](const VORStepFile& file, const Entity& entity) {
    switch (entity.type) {
      case PropertySet: return file.Attribute(entity, 2).Text() == Props::SetName;
      case RelDefines: {
        const Entity* set = file.Find(file.Attribute(entity, 5).Ref());
        return set && set->type == PropertySet;
      }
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
