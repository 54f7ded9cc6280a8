/*
 * Turns parsed STEP entities into geometry in millimetres: the length unit, the frames of
 * placements, and the two ends of straight curves. Units has to run before points or curves are
 * read, because it sets scale_, by which PointOf, PointList and the line step in CurveEnds
 * multiply. PlacementOf folds a chain of relative placements into one frame, while CurveEnds
 * answers in the curve's own coordinates, so a caller joins the two with Frame::Apply. Malformed
 * data throws a Refusal that carries the id of the entity to blame, whereas a curve that is merely
 * not straight makes CurveEnds return false with a reason.
 */
#include "interchange/VORIfcGeometry.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <unordered_set>

namespace {

using Kind = VORStepFile::Kind;

// TypeName looks an entity's type number up here by position, so the order has to follow the
// numbering of Type. An entry inserted in one place alone would shift the names in every message
// after it.
const char* const Names[] = {
    "IFCPROJECT", "IFCUNITASSIGNMENT", "IFCSIUNIT", "IFCCONVERSIONBASEDUNIT", "IFCMEASUREWITHUNIT",
    "IFCLOCALPLACEMENT", "IFCAXIS2PLACEMENT3D", "IFCAXIS2PLACEMENT2D", "IFCCARTESIANPOINT", "IFCDIRECTION",
    "IFCGRID", "IFCGRIDAXIS", "IFCPOLYLINE", "IFCTRIMMEDCURVE", "IFCLINE", "IFCVECTOR", "IFCINDEXEDPOLYCURVE",
    "IFCCARTESIANPOINTLIST2D", "IFCCARTESIANPOINTLIST3D", "IFCBUILDINGSTOREY", "IFCPROPERTYSET",
    "IFCRELDEFINESBYPROPERTIES", "IFCPROPERTYSINGLEVALUE", "IFCPROPERTYLISTVALUE",
    "IFCCIRCLE", "IFCELLIPSE", "IFCBSPLINECURVEWITHKNOTS", "IFCRATIONALBSPLINECURVEWITHKNOTS", "IFCCOMPOSITECURVE",
    "IFCOFFSETCURVE2D", "IFCOFFSETCURVE3D", "IFCOFFSETCURVEBYDISTANCES", "IFCCLOTHOID", "IFCSEGMENTEDREFERENCECURVE",
    "IFCGRADIENTCURVE", "IFCPCURVE", "IFCSURFACECURVE", "IFCBOUNDEDCURVE"};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
std::string Number(VORIfcGeometry::Id id) { return "#" + std::to_string(id); }

}  // namespace

const char* VORIfcGeometry::TypeName(std::uint16_t type) {
  return type < std::size(Names) ? Names[type] : "an entity of no kind this import reads";
}

std::vector<std::string> VORIfcGeometry::TypeNames() { return std::vector<std::string>(std::begin(Names), std::end(Names)); }

// Apply is for positions and adds the origin; Turn is for directions and leaves it out. Mixing
// them up would shift axes by the placement's offset.
VORIfcGeometry::V3 VORIfcGeometry::Frame::Apply(V3 p) const { return origin + x * p.x + y * p.y + z * p.z; }
VORIfcGeometry::V3 VORIfcGeometry::Frame::Turn(V3 v) const { return x * v.x + y * v.y + z * v.z; }

// Follows a reference that must exist and be of one of the given types. The Refusal names from,
// the entity holding the reference, since the target may not exist at all.
const VORIfcGeometry::Entity& VORIfcGeometry::Get(Id id, std::initializer_list<Type> types, Id from, const char* what) const {
  const Entity* entity = file_.Find(id);
  if (!entity) throw Refusal{from, std::string(what) + " " + Number(id) + " is not in the file or of a kind this import does not read"};
  if (!Is(*entity, types)) {
    std::string expected;
    for (Type type : types) expected += (expected.empty() ? "" : " or ") + std::string(TypeName(type));
    throw Refusal{from, std::string(what) + " " + Number(id) + " is " + TypeName(entity->type) + ", not " + expected};
  }
  return *entity;
}

// Null means only that the attribute is absent or unset. A value of another kind, a reference that
// leads nowhere or a target of the wrong type still throws, so a broken file is not taken for one
// that leaves the attribute out.
const VORIfcGeometry::Entity* VORIfcGeometry::Optional(Value value, std::initializer_list<Type> types, Id from, const char* what) const {
  if (!value.IsValid() || value.Is(Kind::Unset)) return nullptr;
  if (!value.Is(Kind::Ref)) throw Refusal{from, std::string(what) + " is no reference to an entity"};
  return &Get(value.Ref(), types, from, what);
}

bool VORIfcGeometry::Is(const Entity& entity, std::initializer_list<Type> types) {
  return std::find(types.begin(), types.end(), static_cast<Type>(entity.type)) != types.end();
}

double VORIfcGeometry::Real(Value value, Id from, const char* what) const {
  double number = 0.0;
  if (!value.Number(number)) throw Refusal{from, std::string(what) + " is no number"};
  return number;
}

VORIfcGeometry::V3 VORIfcGeometry::PointOf(const Entity& point) const {
  const Value coordinates = file_.Attribute(point, 0);
  const std::size_t size = coordinates.Size();
  if (!coordinates.Is(Kind::List) || size < 2 || size > 3) throw Refusal{point.id, "a point needs two or three coordinates"};
  // Two coordinates are a point in the plane z = 0, which lets 2D and 3D entities share the same
  // code from here on.
  const double z = size == 3 ? Real(coordinates[2], point.id, "a coordinate") : 0.0;
  const V3 p{Real(coordinates[0], point.id, "a coordinate"), Real(coordinates[1], point.id, "a coordinate"), z};
  const V3 scaled = p * scale_;
  // Finite coordinates can still overflow when scaled: 1e306 in metres would be 1e309 mm, beyond
  // what a double holds.
  if (!std::isfinite(scaled.x) || !std::isfinite(scaled.y) || !std::isfinite(scaled.z))
    throw Refusal{point.id, "a point beyond the finite numbers once in millimetres"};
  return scaled;
}

VORIfcGeometry::V3 VORIfcGeometry::DirectionOf(const Entity& direction) const {
  const Value ratios = file_.Attribute(direction, 0);
  const std::size_t size = ratios.Size();
  if (!ratios.Is(Kind::List) || size < 2 || size > 3) throw Refusal{direction.id, "a direction needs two or three ratios"};
  V3 v{Real(ratios[0], direction.id, "a ratio"), Real(ratios[1], direction.id, "a ratio"),
       size == 3 ? Real(ratios[2], direction.id, "a ratio") : 0.0};
  const double length = Length(v);
  // Written as a negated comparison so that a NaN length is refused too. Without this check the
  // division below would spread infinities or NaN into every frame built from the direction.
  if (!(length > 0.0) || !std::isfinite(length)) throw Refusal{direction.id, "a direction of no length"};
  return v * (1.0 / length);
}

// The project's length unit: millimetres per unit. A file without one is read in millimetres.
std::string VORIfcGeometry::Units() {
  const std::string none = "millimetres (the file gives no length unit)";
  const std::vector<const Entity*> projects = file_.OfType(Project);
  // On this and the other early returns scale_ keeps the value it had.
  if (projects.empty()) return none;
  const Entity* assignment = Optional(file_.Attribute(*projects.front(), 8), {UnitAssignment}, projects.front()->id,
                                      "the project's units");
  if (!assignment) return none;
  for (const Value unit : file_.Attribute(*assignment, 0).Items()) {
    // Entries that are no reference, lead to an entity of another kind or measure something other
    // than length are skipped, not refused. The first length unit found decides and the rest are
    // not looked at.
    if (!unit.Is(Kind::Ref)) continue;
    const Entity* entity = file_.Find(unit.Ref());
    if (!entity || !Is(*entity, {SiUnit, ConversionUnit})) continue;
    if (file_.Attribute(*entity, 1).Text() != "LENGTHUNIT") continue;
    scale_ = UnitScale(*entity, 0);
    if (!(scale_ > 0.0) || !std::isfinite(scale_)) throw Refusal{entity->id, "the length unit is no positive length"};
    // An SI unit is named by prefix and name together, a converted unit by its own name. MILLI and
    // METRE give "millimetre (1 mm)" once lowered and joined with the scale.
    std::string name = entity->type == SiUnit ? std::string(file_.Attribute(*entity, 2).Text()) +
                                                    std::string(file_.Attribute(*entity, 3).Text())
                                              : std::string(file_.Attribute(*entity, 2).Text());
    // Lowers ASCII letters only, so the result does not depend on the locale and other bytes pass
    // through unchanged.
    std::transform(name.begin(), name.end(), name.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    char millimetres[64];
    std::snprintf(millimetres, sizeof millimetres, "%.9g", scale_);
    return name + " (" + millimetres + " mm)";
  }
  return none;
}

// Millimetres per unit, found by following conversions down to an SI metre and multiplying the
// factors on the way back. A foot given as 0.3048 of a plain metre yields 0.3048 * 1000 = 304.8.
double VORIfcGeometry::UnitScale(const Entity& unit, int depth) const {
  // The depth limit is what ends a cycle, as no visited ids are kept here. Units at depths 0 to 8
  // are accepted, so a chain of more than nine units is refused as well.
  if (depth > 8) throw Refusal{unit.id, "units converted from each other in a cycle"};
  if (unit.type == SiUnit) {
    static const std::map<std::string_view, double> Prefixes = {
        {"EXA", 1e18}, {"PETA", 1e15}, {"TERA", 1e12}, {"GIGA", 1e9}, {"MEGA", 1e6}, {"KILO", 1e3},
        {"HECTO", 1e2}, {"DECA", 1e1}, {"DECI", 1e-1}, {"CENTI", 1e-2}, {"MILLI", 1e-3}, {"MICRO", 1e-6},
        {"NANO", 1e-9}, {"PICO", 1e-12}, {"FEMTO", 1e-15}, {"ATTO", 1e-18}};
    if (file_.Attribute(unit, 3).Text() != "METRE") throw Refusal{unit.id, "a length unit that is not the metre"};
    const Value prefix = file_.Attribute(unit, 2);
    // No prefix means the plain metre, 1000 mm. With CENTI the line below gives 1000 * 0.01 = 10.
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
VORIfcGeometry::Frame VORIfcGeometry::PlacementOf(Value placement, Id from) const {
  Frame frame;
  std::vector<Frame> chain;
  std::unordered_set<Id> visited;
  const Entity* local = Optional(placement, {LocalPlacement}, from, "the placement");
  while (local) {
    // insert reports false for an id already seen. Without this a placement relative to itself,
    // directly or through others, would keep the loop running and the chain growing.
    if (!visited.insert(local->id).second) throw Refusal{local->id, "placements that are relative to each other in a cycle"};
    const Entity& relative = Get(file_.Attribute(*local, 1).Ref(), {Placement3D, Placement2D}, local->id, "the relative placement");
    chain.push_back(RelativeOf(relative));
    local = Optional(file_.Attribute(*local, 0), {LocalPlacement}, local->id, "the placement it is relative to");
  }
  // The chain was gathered from the innermost placement outward, so it is walked backwards to
  // start at the outermost. Each step expresses the next frame in the one composed so far: with no
  // rotation, an outer origin (1000, 0, 0) and an inner one (0, 0, 3000) give (1000, 0, 3000).
  // Reversing the order would go wrong as soon as an outer placement is rotated.
  for (auto k = chain.rbegin(); k != chain.rend(); ++k) {
    // Built in a separate variable because all four lines read the old frame; writing into it
    // directly would mix old and new axes.
    Frame composed;
    composed.origin = frame.Apply(k->origin);
    composed.x = frame.Turn(k->x);
    composed.y = frame.Turn(k->y);
    composed.z = frame.Turn(k->z);
    frame = composed;
  }
  return frame;
}

// Builds a right-handed frame of unit axes at right angles to each other. Only a 3D placement has
// an axis attribute, so the reference direction is attribute 2 there and attribute 1 in a 2D one.
VORIfcGeometry::Frame VORIfcGeometry::RelativeOf(const Entity& placement) const {
  Frame frame;
  frame.origin = PointOf(Get(file_.Attribute(placement, 0).Ref(), {Point}, placement.id, "the location"));
  const bool three = placement.type == Placement3D;
  if (const Entity* axis = three ? Optional(file_.Attribute(placement, 1), {Direction}, placement.id, "the axis") : nullptr)
    frame.z = DirectionOf(*axis);
  V3 reference{1, 0, 0};
  if (const Entity* ref = Optional(file_.Attribute(placement, three ? 2 : 1), {Direction}, placement.id, "the reference direction"))
    reference = DirectionOf(*ref);
  // The reference need not be perpendicular to the axis, so its part along z is removed and the
  // rest brought back to length 1. With z = (0, 0, 1), a reference along (1, 0, 1) becomes x = (1,
  // 0, 0).
  reference = reference - frame.z * Dot(reference, frame.z);
  const double length = Length(reference);
  // Checked before the division below: with next to nothing left, x would be rounding noise or a
  // division by zero.
  if (length < 1e-9) throw Refusal{placement.id, "the reference direction runs along the axis"};
  frame.x = reference * (1.0 / length);
  frame.y = Cross(frame.z, frame.x);
  return frame;
}

// The two ends of a straight curve in its placement's coordinates; false with reason when it is
// not straight.
bool VORIfcGeometry::CurveEnds(const Entity& curve, V3& start, V3& end, std::string& reason) const {
  // Relies on the numbering of Type: every type from FirstCurved on counts as curved. A straight
  // kind added after that point would be turned away here.
  if (curve.type >= FirstCurved) {
    reason = std::string("it is curved (") + TypeName(curve.type) + ")";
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
    // Without segments the points are joined in list order, just like a plain polyline.
    if (!segments.IsValid() || segments.Is(Kind::Unset)) return PolylineEnds(points, start, end, reason);
    std::vector<V3> used;
    for (const Value segment : segments.Items()) {
      // A segment's type name decides, not its shape: anything but a line index counts as curved
      // without its points being looked at.
      if (segment.Text() != "IFCLINEINDEX") {
        reason = "it is curved (" + std::string(segment.Text().empty() ? "a segment of no kind" : segment.Text()) + ")";
        return false;
      }
      for (const Value index : segment.Inner().Items()) {
        const double k = Real(index, curve.id, "a point's index");
        // Indices count from 1, hence the subtraction below. The range test is negated so that NaN
        // fails it, and fractions such as 1.5 are refused before the cast could cut them off.
        if (!(k >= 1 && k <= static_cast<double>(points.size())) || k != std::floor(k))
          throw Refusal{curve.id, "a segment names a point the list does not hold"};
        // Segments (1,2) and (2,3) give the points 1, 2, 2, 3. The repeated joint does no harm,
        // because PolylineEnds only measures distances from the line.
        used.push_back(points[static_cast<std::size_t>(k) - 1]);
      }
    }
    return PolylineEnds(used, start, end, reason);
  }
  if (curve.type != TrimmedCurve) {
    // An unbounded line, or an entity that is no curve at all: the axis has no ends to place.
    reason = std::string("its curve is ") + TypeName(curve.type) + ", which has no two ends";
    return false;
  }
  const Id basisId = file_.Attribute(curve, 0).Ref();
  // Uses Find instead of Get so that a basis of another kind, such as a circle, ends in a reason
  // and false. Only a missing basis throws.
  const Entity* found = file_.Find(basisId);
  if (!found) throw Refusal{curve.id, "the basis curve " + Number(basisId) + " is not in the file or of a kind this import does not read"};
  const Entity& basis = *found;
  if (basis.type != Line) {
    reason = std::string("its trimmed curve's basis is ") + TypeName(basis.type) + ", not a line";
    return false;
  }
  const V3 base = PointOf(Get(file_.Attribute(basis, 0).Ref(), {Point}, basis.id, "the line's point"));
  const Entity& vector = Get(file_.Attribute(basis, 1).Ref(), {Vector}, basis.id, "the line's vector");
  // The millimetres covered by one unit of the trimming parameter. DirectionOf has normalised the
  // orientation, so only the magnitude and the unit count: magnitude 1 in metres makes parameter 5
  // lie 5000 mm from the base.
  const V3 step = DirectionOf(Get(file_.Attribute(vector, 0).Ref(), {Direction}, vector.id, "the vector's orientation")) *
                  (Real(file_.Attribute(vector, 1), vector.id, "the vector's magnitude") * scale_);
  // Any master representation other than PARAMETER, an unset one included, prefers the point.
  const bool cartesian = file_.Attribute(curve, 4).Text() != "PARAMETER";
  start = TrimPoint(file_.Attribute(curve, 1), curve, base, step, cartesian);
  end = TrimPoint(file_.Attribute(curve, 2), curve, base, step, cartesian);
  return true;
}

// A trim of a line, given as a point, a parameter or both (the master one preferred).
VORIfcGeometry::V3 VORIfcGeometry::TrimPoint(Value trim, const Entity& curve, V3 base, V3 step, bool cartesian) const {
  const Value* point = nullptr;
  const Value* parameter = nullptr;
  // point and parameter point into this vector, so it has to stay alive until the returns below.
  const std::vector<Value> items = trim.Items();
  for (const Value& item : items) {
    if (item.Is(Kind::Ref)) point = &item;
    else if (item.Text() == "IFCPARAMETERVALUE") parameter = &item;
  }
  // The preference only matters when both forms are given. A lone point is used even if parameters
  // are preferred, and a lone parameter likewise.
  if (point && (cartesian || !parameter)) return PointOf(Get(point->Ref(), {Point}, curve.id, "a trimming point"));
  if (parameter) return base + step * Real(*parameter, curve.id, "a trimming parameter");
  throw Refusal{curve.id, "a trim that is neither a point nor a parameter"};
}

// The points have no ids of their own here, so refusals name the list. Order is kept, since
// CurveEnds picks points by their position.
std::vector<VORIfcGeometry::V3> VORIfcGeometry::PointList(const Entity& list) const {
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

// Straight means that no point lies too far from the line through the first and last ones. start
// and end are already set when a bend is found, so they count only if the result is true.
bool VORIfcGeometry::PolylineEnds(const std::vector<V3>& points, V3& start, V3& end, std::string& reason) const {
  if (points.size() < 2) {
    reason = "its curve has fewer than two points";
    return false;
  }
  start = points.front();
  end = points.back();
  const V3 along = end - start;
  const double length = Length(along);
  for (const V3& p : points) {
    // The cross product divided by the length is the distance from the line: for (0,0), (5000,1),
    // (10000,0) the middle point is off by 10000 / 10000 = 1 mm. If first and last coincide there
    // is no line, so the distance from the start is taken, and a closed outline is reported as
    // bending.
    const double off = length > 0 ? Length(Cross(p - start, along)) / length : Length(p - start);
    // The tolerance grows with the length because rounding in large coordinates does too; a fixed
    // one could reject very long straight lines.
    if (off > std::max(Straight, 1e-9 * length)) {
      reason = "it is curved (a polyline that bends)";
      return false;
    }
  }
  return true;
}

