// VORIfcGeometry: what the IFC import reads of a file's units, placements and axis curves,
// lengths in millimetres: the project's length unit (SI with a prefix, or converted), the frame
// of a placement through its whole chain of relative placements, and the two ends of a straight
// curve. What a file holds wrong (a reference to nothing or to an entity of another kind, a
// placement cycle, a value that is no number) is refused with the entity's number.
#pragma once

#include "interchange/VORStepFile.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class VORIfcGeometry {
public:
  using Id = VORStepFile::Id;
  using Value = VORStepFile::Value;
  using Entity = VORStepFile::Entity;

  // The entity types the import keeps, in the order of Wanted::types; from FirstCurved on the
  // curves an axis may be that are no straight line, kept to say so.
  enum Type : std::uint16_t {
    Project, UnitAssignment, SiUnit, ConversionUnit, MeasureWithUnit, LocalPlacement, Placement3D, Placement2D,
    Point, Direction, Grid, GridAxis, Polyline, TrimmedCurve, Line, Vector, IndexedPolyCurve, PointList2D,
    PointList3D, Storey, PropertySet, RelDefines, SingleValue, ListValue, FirstCurved
  };
  static const char* TypeName(std::uint16_t type);
  static std::vector<std::string> TypeNames();

  // Why a file cannot be imported, with the entity it is about (0: the file).
  struct Refusal {
    Id entity;
    std::string what;
  };

  struct V3 {
    double x = 0.0, y = 0.0, z = 0.0;
  };
  // A placement: where local coordinates lie in the model.
  struct Frame {
    V3 origin, x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    V3 Apply(V3 p) const;
    V3 Turn(V3 v) const;
  };

  explicit VORIfcGeometry(const VORStepFile& file) : file_(file) {}

  // Finds the project's length unit; answers it in words ("millimetre (1 mm)").
  std::string Units();
  double Scale() const { return scale_; }

  // The entity of number id, of one of types; refused (from names the entity that refers to it)
  // when there is none or it is of another type.
  const Entity& Get(Id id, std::initializer_list<Type> types, Id from, const char* what) const;
  // The same for a value that may be unset ($): null then.
  const Entity* Optional(Value value, std::initializer_list<Type> types, Id from, const char* what) const;
  static bool Is(const Entity& entity, std::initializer_list<Type> types);
  double Real(Value value, Id from, const char* what) const;
  V3 PointOf(const Entity& point) const;
  V3 DirectionOf(const Entity& direction) const;

  // The frame of an object's placement (a reference to an IfcLocalPlacement, or unset: the model's).
  Frame PlacementOf(Value placement, Id from) const;
  // The two ends of a straight curve in its placement's coordinates; false with reason when it
  // is not straight.
  bool CurveEnds(const Entity& curve, V3& start, V3& end, std::string& reason) const;

  // Beyond this distance (mm) a point is off a polyline's line.
  static constexpr double Straight = 1e-4;

private:
  double UnitScale(const Entity& unit, int depth) const;
  Frame RelativeOf(const Entity& placement) const;
  bool PolylineEnds(const std::vector<V3>& points, V3& start, V3& end, std::string& reason) const;
  V3 TrimPoint(Value trim, const Entity& curve, V3 base, V3 step, bool cartesian) const;
  std::vector<V3> PointList(const Entity& list) const;

  const VORStepFile& file_;
  double scale_ = 1.0;  // mm per length unit
};

inline VORIfcGeometry::V3 operator+(VORIfcGeometry::V3 a, VORIfcGeometry::V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline VORIfcGeometry::V3 operator-(VORIfcGeometry::V3 a, VORIfcGeometry::V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline VORIfcGeometry::V3 operator*(VORIfcGeometry::V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline double Dot(VORIfcGeometry::V3 a, VORIfcGeometry::V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline VORIfcGeometry::V3 Cross(VORIfcGeometry::V3 a, VORIfcGeometry::V3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(VORIfcGeometry::V3 a) { return std::sqrt(Dot(a, a)); }
