#include "interchange/VORStepWriter.h"

#include "features/VORFaceSquare.h"
#include "interchange/VORFaceLabelText.h"
#include "interchange/VORStepText.h"
#include "services/VORRunsInOrder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

std::string Quoted(const VORGridSetFeature& gridSet) { return "grid set \"" + gridSet.GetName().str() + "\""; }

// Begins and ends an entity of its own, so call it between entities, never while another is open;
// the same goes for the helpers below.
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

// The axis becomes the local Z and the side the local X; Y follows from the two.
VORStepText::Id Placement(VORStepText& out, VORStepText::Id location, VORStepText::Id axis, VORStepText::Id side) {
  const VORStepText::Id id = out.Begin("AXIS2_PLACEMENT_3D");
  out.Str("").Ref(location).Ref(axis).Ref(side);
  out.End();
  return id;
}

// A product with its definition; answers the PRODUCT_DEFINITION.
VORStepText::Id Product(VORStepText& out, std::string_view name, VORStepText::Id productContext,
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
  // Coordinates change linearly with position, so the first and last positions bound all those
  // between, given a table in position order. A corner lies 1.41 halves from its centre, which the
  // 2.0 covers: positions 0 to 5000 along X from the origin with a half of 1000 give 7000.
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

// Why gridSet cannot be written (no square, no faces, beyond the coordinates readers hold);
// empty, with its square, when it can.
std::string Refusal(const VORGridSetFeature& gridSet, VORFaceSquare& square) {
  // Each face is the square the 3D view draws for it.
  if (!VORFaceSquare::Of(gridSet, square)) return Quoted(gridSet) + " has no usable origin or direction";
  const VORGridFaceTable& table = gridSet.Table();
  if (table.Size() == 0) return Quoted(gridSet) + " has no faces";
  const double reach = Reach(square.Origin(), square.Normal(), table.positions, square.Half());
  if (!std::isfinite(reach)) return Quoted(gridSet) + " has faces whose coordinates are not finite";
  if (reach >= VORStepWriter::LargestCoordinate)
    return Quoted(gridSet) + " reaches " + VORStepText::RealText(reach) +
           " mm from the model origin, beyond the 1E100 mm that STEP readers hold as finite";
  return std::string();
}

}  // namespace

// The entities every face names: the contexts, the units, the model's axes, the square and the
// assembly; and the numbers the faces' entities start from.
struct VORStepWriter::Shared {
  VORFaceSquare square;
  VORStepText::Id productContext = 0, definitionContext = 0, context = 0, axes = 0, plane = 0, normal = 0, side = 0;
  VORStepText::Id corners[4] = {0, 0, 0, 0};
  VORStepText::Id assembly = 0, assemblyShape = 0;
  VORStepText::Id firstFace = 0;  // the first entity of face 0
};

std::string VORStepWriter::Text(const VORGridSetFeature& gridSet, const std::string& fileName, std::string& text,
                                const VORExportProgress& progress) {
  Shared ids;
  if (std::string refusal = Refusal(gridSet, ids.square); !refusal.empty()) return refusal;
  const VORGridFaceTable& table = gridSet.Table();
  const std::size_t count = table.Size();
  // Enough for the whole file at once: a face takes under a kilobyte beside its name's three copies.
  std::size_t names = 0;
  for (const std::string& name : gridSet.Labels()) names += name.size();
  text.clear();
  text.reserve(4096 + count * 960 + 3 * names);
  VORStepText out(text);
  const std::size_t step = std::max<std::size_t>(1, count / 100);
  if (progress && !progress(0, count)) return "cancelled";
  SharedEntities(gridSet, fileName, out, ids);
  for (std::size_t k = 0; k < count; ++k) {
    FaceEntities(gridSet, k, ids, out);
    if (progress && (k + 1) % step == 0 && !progress(k + 1, count)) return "cancelled";
  }
  out.Finish();
  if (progress && !progress(count, count)) return "cancelled";
  return std::string();
}

std::string VORStepWriter::Write(const VORGridSetFeature& gridSet, const std::string& fileName,
                                 const VORStepText::Sink& sink, const VORExportProgress& progress) {
  Shared ids;
  if (std::string refusal = Refusal(gridSet, ids.square); !refusal.empty()) return refusal;
  const VORGridFaceTable& table = gridSet.Table();
  const std::size_t count = table.Size();
  if (progress && !progress(0, count)) return "cancelled";
  std::string piece;
  VORStepText out(piece, sink);
  SharedEntities(gridSet, fileName, out, ids);
  out.Flush();

  // The faces' text is made in runs of faces on several threads, each run's entities numbered
  // where a face-by-face text numbers them, and handed to the sink in order while the next runs
  // are made.
  const std::size_t run = std::clamp<std::size_t>(count / 100, 1, 1024);
  const std::size_t runs = (count + run - 1) / run;
  bool failed = false, cancelled = false;
  VORRunsInOrder::Run(
      runs,
      [&gridSet, &ids, run, count](std::size_t r, std::string& text) {
        // Room for the run at once (a face takes about a kilobyte): a buffer that grew by
        // doubling on each thread would leave its smaller steps behind in that thread's heap.
        text.reserve(run * 1280);
        VORStepText faces(text);
        faces.SkipTo(ids.firstFace + EntitiesPerFace * r * run);
        for (std::size_t k = r * run; k < std::min(count, (r + 1) * run); ++k) FaceEntities(gridSet, k, ids, faces);
      },
      [&](std::size_t r, std::string& text) {
        failed = !out.Good() || !sink(text);
        cancelled = !failed && progress && !progress(std::min(count, (r + 1) * run), count);
        return !failed && !cancelled;
      });
  if (failed) return WriteFailed;
  if (cancelled) return "cancelled";
  out.SkipTo(ids.firstFace + EntitiesPerFace * count);
  out.Finish();
  if (!out.Good()) return WriteFailed;
  if (progress && !progress(count, count)) return "cancelled";
  return std::string();
}

void VORStepWriter::SharedEntities(const VORGridSetFeature& gridSet, const std::string& fileName, VORStepText& out,
                                   Shared& ids) {
  const VORFaceSquare& square = ids.square;
  out.Header("grid set " + gridSet.GetName().str(), fileName, "AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }");

  // What every product shares: the contexts, the units, the model's own ids.axes.
  const VORStepText::Id application = out.Begin("APPLICATION_CONTEXT");
  out.Str("core data for automotive mechanical design processes");
  out.End();
  out.Begin("APPLICATION_PROTOCOL_DEFINITION");
  out.Str("international standard").Str("automotive_design").Int(2000).Ref(application);
  out.End();
  ids.productContext = out.Begin("PRODUCT_CONTEXT");
  out.Str("").Ref(application).Str("mechanical");
  out.End();
  ids.definitionContext = out.Begin("PRODUCT_DEFINITION_CONTEXT");
  out.Str("part definition").Ref(application).Str("design");
  out.End();
  const VORStepText::Id length = out.Line("(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.))");
  const VORStepText::Id angle = out.Line("(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.))");
  const VORStepText::Id solidAngle = out.Line("(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT())");
  const VORStepText::Id uncertainty = out.Begin("UNCERTAINTY_MEASURE_WITH_UNIT");
  out.Typed("LENGTH_MEASURE").Real(1e-7).Close().Ref(length).Str("distance_accuracy_value").Str("confusion accuracy");
  out.End();
  ids.context = out.Line(
      "(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#" + std::to_string(uncertainty) +
      "))GLOBAL_UNIT_ASSIGNED_CONTEXT((#" + std::to_string(length) + ",#" + std::to_string(angle) + ",#" +
      std::to_string(solidAngle) + "))REPRESENTATION_CONTEXT('',''))");
  const VORStepText::Id zero = Point(out, 0.0, 0.0, 0.0);
  const VORStepText::Id worldZ = Direction(out, VORMathVector(0.0, 0.0, 1.0));
  const VORStepText::Id worldX = Direction(out, VORMathVector(1.0, 0.0, 0.0));
  ids.axes = Placement(out, zero, worldZ, worldX);

  // One square, in its own axes, that every face's product bounds its own face with; each face
  // places it at its centre, the square's axes turned onto the face's plane.
  const auto own = square.OwnCorners();
  for (std::size_t k = 0; k < own.size(); ++k) ids.corners[k] = Point(out, own[k].x, own[k].y, own[k].z);
  ids.plane = out.Begin("PLANE");
  out.Str("").Ref(ids.axes);
  out.End();
  ids.normal = Direction(out, square.Normal());
  ids.side = Direction(out, square.SideA());

  ids.assembly = Product(out, gridSet.GetName().str(), ids.productContext, ids.definitionContext);
  ids.assemblyShape = out.Begin("SHAPE_REPRESENTATION");
  out.Str(gridSet.GetName().str()).Open().Ref(ids.axes).Close().Ref(ids.context);
  out.End();
  ShapeOf(out, ids.assembly, ids.assemblyShape);

  ids.firstFace = out.NextId();
}

// The sixteen entities of face k.
void VORStepWriter::FaceEntities(const VORGridSetFeature& gridSet, std::size_t k, const Shared& ids,
                                 VORStepText& out) {
  const VORGridFaceTable& table = gridSet.Table();
  VORFaceLabelText::Buffer label;
  const std::string_view name = VORFaceLabelText::Label(gridSet, k, label);
  const double p = table.positions[k];
  const VORStepText::Id part = Product(out, name, ids.productContext, ids.definitionContext);

  const VORStepText::Id loop = out.Begin("POLY_LOOP");
  out.Str("").Open().Ref(ids.corners[0]).Ref(ids.corners[1]).Ref(ids.corners[2]).Ref(ids.corners[3]).Close();
  out.End();
  const VORStepText::Id bound = out.Begin("FACE_OUTER_BOUND");
  out.Str("").Ref(loop).Bool(true);
  out.End();
  const VORStepText::Id face = out.Begin("FACE_SURFACE");
  out.Str("").Open().Ref(bound).Close().Ref(ids.plane).Bool(true);
  out.End();
  const VORStepText::Id shape = out.Begin("SHAPE_REPRESENTATION");
  out.Str("").Open().Ref(ids.axes).Ref(face).Close().Ref(ids.context);
  out.End();
  ShapeOf(out, part, shape);

  const VORMathPoint at = ids.square.Centre(p);
  const VORStepText::Id centre = Point(out, at.x, at.y, at.z);
  const VORStepText::Id place = Placement(out, centre, ids.normal, ids.side);
  const VORStepText::Id move = out.Begin("ITEM_DEFINED_TRANSFORMATION");
  out.Str("").Str("").Ref(ids.axes).Ref(place);
  out.End();
  const VORStepText::Id usage = out.Begin("NEXT_ASSEMBLY_USAGE_OCCURRENCE");
  char number[24];
  out.Str(std::string_view(number, static_cast<std::size_t>(std::to_chars(number, number + sizeof number, k + 1).ptr - number)));
  out.Str(name).Str("").Ref(ids.assembly).Ref(part).Unset();
  out.End();
  const VORStepText::Id usageShape = out.Begin("PRODUCT_DEFINITION_SHAPE");
  out.Str("").Str("").Ref(usage);
  out.End();
  const VORStepText::Id relation = out.Begin("");
  out.Partial("REPRESENTATION_RELATIONSHIP").Str("").Str("").Ref(shape).Ref(ids.assemblyShape).Close();
  out.Partial("REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION").Ref(move).Close();
  out.Partial("SHAPE_REPRESENTATION_RELATIONSHIP").Close();
  out.End();
  out.Begin("CONTEXT_DEPENDENT_SHAPE_REPRESENTATION");
  out.Ref(relation).Ref(usageShape);
  out.End();
}

std::vector<std::string> VORStepWriter::ReaderWarnings(const VORGridSetFeature& gridSet) {
  std::vector<std::string> warnings;
  // The grid set's name goes into the header's description too, its longest string.
  const std::string name = gridSet.GetName().str();
  if (std::string why = ReaderTrouble("grid set " + name); !why.empty())
    warnings.push_back("the name of grid set " + Shown(name) + ": " + why);
  std::size_t more = 0;
  for (const std::string& face : gridSet.Labels()) {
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
