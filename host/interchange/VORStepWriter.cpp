#include "interchange/VORStepWriter.h"

#include "features/VORFaceSquare.h"
#include "interchange/VORStepText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::string Quoted(const VORGridSetFeature& gridSet) { return "grid set \"" + gridSet.GetName().str() + "\""; }

VORStepText::Id Point(VORStepText& out, double x, double y, double z) {
  const VORStepText::Id id = out.Begin("CARTESIAN_POINT");
  out.Str("").Open().Real(x).Real(y).Real(z).Close();
  out.End();
  return id;
}

VORStepText::Id Direction(VORStepText& out, const VORMathVector& v) {
  const VORStepText::Id id = out.Begin("DIRECTION");
  out.Str("").Open().Real(v.x).Real(v.y).Real(v.z).Close();
  out.End();
  return id;
}

VORStepText::Id Placement(VORStepText& out, VORStepText::Id location, VORStepText::Id axis, VORStepText::Id side) {
  const VORStepText::Id id = out.Begin("AXIS2_PLACEMENT_3D");
  out.Str("").Ref(location).Ref(axis).Ref(side);
  out.End();
  return id;
}

// A product with its definition; answers the PRODUCT_DEFINITION.
VORStepText::Id Product(VORStepText& out, const std::string& name, VORStepText::Id productContext,
                        VORStepText::Id definitionContext) {
  const VORStepText::Id product = out.Begin("PRODUCT");
  out.Str(name).Str(name).Str("").Open().Ref(productContext).Close();
  out.End();
  const VORStepText::Id formation = out.Begin("PRODUCT_DEFINITION_FORMATION");
  out.Str("").Str("").Ref(product);
  out.End();
  const VORStepText::Id definition = out.Begin("PRODUCT_DEFINITION");
  out.Str("").Str("").Ref(formation).Ref(definitionContext);
  out.End();
  return definition;
}

// The shape of a product definition given by a representation.
void ShapeOf(VORStepText& out, VORStepText::Id definition, VORStepText::Id representation) {
  const VORStepText::Id shape = out.Begin("PRODUCT_DEFINITION_SHAPE");
  out.Str("").Str("").Ref(definition);
  out.End();
  out.Begin("SHAPE_DEFINITION_REPRESENTATION");
  out.Ref(shape).Ref(representation);
  out.End();
}

// How far from the model origin the grid set's squares reach, in the largest coordinate.
double Reach(const VORMathPoint& origin, const VORMathVector& unit, const std::vector<double>& positions, double half) {
  double reach = 0.0;
  for (double p : {positions.front(), positions.back()}) {
    for (double c : {origin.x + p * unit.x, origin.y + p * unit.y, origin.z + p * unit.z})
      reach = std::max(reach, std::fabs(c) + 2.0 * half);
  }
  return reach;
}

// Why a common STEP reader fails on a string of the file whose content is text: empty when it
// does not.
std::string ReaderTrouble(std::string_view text) {
  if (text.find("')") != std::string_view::npos)
    return "it holds \"')\", which a common STEP reader takes for the end of the name";
  const std::size_t length = VORStepText::Escaped(text).size();
  if (length >= VORStepWriter::LongestString)
    return "it takes " + std::to_string(length) + " characters in the file, and a common STEP reader reads nothing of a "
           "file holding a string of " + std::to_string(VORStepWriter::LongestString) + " characters or more";
  return std::string();
}

// A name as a warning shows it: cut after a few words' length.
std::string Shown(const std::string& name) {
  constexpr std::size_t Longest = 40;
  return "\"" + (name.size() <= Longest ? name : name.substr(0, Longest) + "...") + "\"";
}

}  // namespace

std::vector<std::string> VORStepWriter::ReaderWarnings(const VORGridSetFeature& gridSet) {
  std::vector<std::string> warnings;
  // The grid set's name goes into the header's description too, its longest string.
  const std::string name = gridSet.GetName().str();
  if (std::string why = ReaderTrouble("grid set " + name); !why.empty())
    warnings.push_back("the name of grid set " + Shown(name) + ": " + why);
  std::size_t more = 0;
  for (const std::string& face : gridSet.Table().names) {
    std::string why = ReaderTrouble(face);
    if (why.empty()) continue;
    if (warnings.size() < ShownWarnings)
      warnings.push_back("the name of face " + Shown(face) + ": " + why);
    else
      ++more;
  }
  if (more > 0) warnings.push_back(std::to_string(more) + " more faces have such names");
  return warnings;
}

std::string VORStepWriter::Text(const VORGridSetFeature& gridSet, const std::string& fileName, std::string& text,
                                const VORExportProgress& progress) {
  // Each face is the square the 3D view draws for it.
  VORFaceSquare square;
  if (!VORFaceSquare::Of(gridSet, square)) return Quoted(gridSet) + " has no usable origin or direction";
  const VORGridFaceTable& table = gridSet.Table();
  if (table.Size() == 0) return Quoted(gridSet) + " has no faces";
  const double half = square.Half();
  const double reach = Reach(square.Origin(), square.Normal(), table.positions, half);
  if (!std::isfinite(reach)) return Quoted(gridSet) + " has faces whose coordinates are not finite";
  if (reach >= LargestCoordinate)
    return Quoted(gridSet) + " reaches " + VORStepText::RealText(reach) +
           " mm from the model origin, beyond the 1E100 mm that STEP readers hold as finite";

  const std::size_t count = table.Size();
  const std::size_t step = std::max<std::size_t>(1, count / 100);
  if (progress && !progress(0, count)) return "cancelled";

  // Enough for the whole file at once: a face takes under a kilobyte beside its name's three copies.
  std::size_t names = 0;
  for (const std::string& name : table.names) names += name.size();
  text.clear();
  text.reserve(4096 + count * 960 + 3 * names);
  VORStepText out(text);
  out.Header("grid set " + gridSet.GetName().str(), fileName, "AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }");

  // What every product shares: the contexts, the units, the model's own axes.
  const VORStepText::Id application = out.Begin("APPLICATION_CONTEXT");
  out.Str("core data for automotive mechanical design processes");
  out.End();
  out.Begin("APPLICATION_PROTOCOL_DEFINITION");
  out.Str("international standard").Str("automotive_design").Int(2000).Ref(application);
  out.End();
  const VORStepText::Id productContext = out.Begin("PRODUCT_CONTEXT");
  out.Str("").Ref(application).Str("mechanical");
  out.End();
  const VORStepText::Id definitionContext = out.Begin("PRODUCT_DEFINITION_CONTEXT");
  out.Str("part definition").Ref(application).Str("design");
  out.End();
  const VORStepText::Id length = out.Line("(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.))");
  const VORStepText::Id angle = out.Line("(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.))");
  const VORStepText::Id solidAngle = out.Line("(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT())");
  const VORStepText::Id uncertainty = out.Begin("UNCERTAINTY_MEASURE_WITH_UNIT");
  out.Typed("LENGTH_MEASURE").Real(1e-7).Close().Ref(length).Str("distance_accuracy_value").Str("confusion accuracy");
  out.End();
  const VORStepText::Id context = out.Line(
      "(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#" + std::to_string(uncertainty) +
      "))GLOBAL_UNIT_ASSIGNED_CONTEXT((#" + std::to_string(length) + ",#" + std::to_string(angle) + ",#" +
      std::to_string(solidAngle) + "))REPRESENTATION_CONTEXT('',''))");
  const VORStepText::Id zero = Point(out, 0.0, 0.0, 0.0);
  const VORStepText::Id worldZ = Direction(out, VORMathVector(0.0, 0.0, 1.0));
  const VORStepText::Id worldX = Direction(out, VORMathVector(1.0, 0.0, 0.0));
  const VORStepText::Id axes = Placement(out, zero, worldZ, worldX);

  // One square, in its own axes, that every face's product bounds its own face with; each face
  // places it at its centre, the square's axes turned onto the face's plane.
  VORStepText::Id corners[4];
  const auto own = square.OwnCorners();
  for (std::size_t k = 0; k < own.size(); ++k) corners[k] = Point(out, own[k].x, own[k].y, own[k].z);
  const VORStepText::Id plane = out.Begin("PLANE");
  out.Str("").Ref(axes);
  out.End();
  const VORStepText::Id normal = Direction(out, square.Normal());
  const VORStepText::Id side = Direction(out, square.SideA());

  const VORStepText::Id assembly = Product(out, gridSet.GetName().str(), productContext, definitionContext);
  const VORStepText::Id assemblyShape = out.Begin("SHAPE_REPRESENTATION");
  out.Str(gridSet.GetName().str()).Open().Ref(axes).Close().Ref(context);
  out.End();
  ShapeOf(out, assembly, assemblyShape);

  for (std::size_t k = 0; k < count; ++k) {
    const std::string& name = table.names[k];
    const double p = table.positions[k];
    const VORStepText::Id part = Product(out, name, productContext, definitionContext);

    const VORStepText::Id loop = out.Begin("POLY_LOOP");
    out.Str("").Open().Ref(corners[0]).Ref(corners[1]).Ref(corners[2]).Ref(corners[3]).Close();
    out.End();
    const VORStepText::Id bound = out.Begin("FACE_OUTER_BOUND");
    out.Str("").Ref(loop).Bool(true);
    out.End();
    const VORStepText::Id face = out.Begin("FACE_SURFACE");
    out.Str("").Open().Ref(bound).Close().Ref(plane).Bool(true);
    out.End();
    const VORStepText::Id shape = out.Begin("SHAPE_REPRESENTATION");
    out.Str("").Open().Ref(axes).Ref(face).Close().Ref(context);
    out.End();
    ShapeOf(out, part, shape);

    const VORMathPoint at = square.Centre(p);
    const VORStepText::Id centre = Point(out, at.x, at.y, at.z);
    const VORStepText::Id place = Placement(out, centre, normal, side);
    const VORStepText::Id move = out.Begin("ITEM_DEFINED_TRANSFORMATION");
    out.Str("").Str("").Ref(axes).Ref(place);
    out.End();
    const VORStepText::Id usage = out.Begin("NEXT_ASSEMBLY_USAGE_OCCURRENCE");
    out.Str(std::to_string(k + 1)).Str(name).Str("").Ref(assembly).Ref(part).Unset();
    out.End();
    const VORStepText::Id usageShape = out.Begin("PRODUCT_DEFINITION_SHAPE");
    out.Str("").Str("").Ref(usage);
    out.End();
    const VORStepText::Id relation = out.Line(
        "(REPRESENTATION_RELATIONSHIP('','',#" + std::to_string(shape) + ",#" + std::to_string(assemblyShape) +
        ")REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION(#" + std::to_string(move) +
        ")SHAPE_REPRESENTATION_RELATIONSHIP())");
    out.Begin("CONTEXT_DEPENDENT_SHAPE_REPRESENTATION");
    out.Ref(relation).Ref(usageShape);
    out.End();

    if (progress && (k + 1) % step == 0 && !progress(k + 1, count)) return "cancelled";
  }

  out.Finish();
  if (progress && !progress(count, count)) return "cancelled";
  return std::string();
}
