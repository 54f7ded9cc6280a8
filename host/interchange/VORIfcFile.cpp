#include "interchange/VORIfcFile.h"

#include "interchange/VORFaceLabelText.h"
#include "interchange/VORIfcGlobalId.h"
#include "interchange/VORIfcGridSetProperties.h"
#include "services/VORRunsInOrder.h"

#include <algorithm>
#include <cmath>

namespace Props = VORIfcGridSetProperties;

namespace {

std::string Quoted(const VORGridSetFeature& gridSet) { return "grid set \"" + gridSet.GetName().str() + "\""; }

// What an object's GlobalId is derived from: the kind of object and the names it comes from,
// each after its length, so that different names never give the same key.
std::string Key(std::initializer_list<std::string> parts) {
  std::string key;
  for (const std::string& part : parts) key += std::to_string(part.size()) + ":" + part;
  return key;
}

// The horizontal lines of a grid set: U axes run along the direction turned a quarter to the
// left, V and W axes along it turned a quarter to the right, so that in a grid of X and Y the
// U axes run up Y and the V axes along X. The orientation does not turn them: it sets SameSense.
VORIfcFile::Lines LinesOf(const VORGridSetFeature& gridSet, std::size_t list) {
  VORIfcFile::Lines lines;
  lines.gridSet = &gridSet;
  gridSet.GetAxis(lines.origin, lines.unit);
  const double sign = gridSet.Orientation() ? 1.0 : -1.0;
  const double turn = list == 0 ? 1.0 : -1.0;
  lines.along[0] = -turn * sign * lines.unit.y;
  lines.along[1] = turn * sign * lines.unit.x;
  return lines;
}

// The parameter along the line of face p of a where it meets face q of b.
double Meet(const VORIfcFile::Lines& a, double p, const VORIfcFile::Lines& b, double q) {
  const double offset = (a.origin.x - b.origin.x) * b.unit.x + (a.origin.y - b.origin.y) * b.unit.y +
                        p * (a.unit.x * b.unit.x + a.unit.y * b.unit.y);
  return (q - offset) / (a.along[0] * b.unit.x + a.along[1] * b.unit.y);
}

// The range of the line parameter of face p of set s across the other sets' first and last faces.
void Span(const std::vector<VORIfcFile::Lines>& lines, std::size_t s, double p, double& from, double& to) {
  from = INFINITY;
  to = -INFINITY;
  for (std::size_t o = 0; o < lines.size(); ++o) {
    if (o == s) continue;
    const std::vector<double>& positions = lines[o].gridSet->Table().positions;
    for (double q : {positions.front(), positions.back()}) {
      const double t = Meet(lines[s], p, lines[o], q);
      from = std::min(from, t);
      to = std::max(to, t);
    }
  }
}

}  // namespace

std::string VORIfcFile::GlobalId(const std::string& what) const { return VORIfcGlobalId::Of(naming_.identity, what); }

VORStepText::Id VORIfcFile::Point(std::initializer_list<double> coordinates) {
  const Id id = out_.Begin("IFCCARTESIANPOINT");
  out_.Open();
  for (double c : coordinates) out_.Real(c);
  out_.Close();
  out_.End();
  return id;
}

VORStepText::Id VORIfcFile::Placement(Id relativeTo, double x, double y, double z) {
  const Id location = Point({x, y, z});
  const Id axes = out_.Begin("IFCAXIS2PLACEMENT3D");
  out_.Ref(location).Unset().Unset();
  out_.End();
  const Id placement = out_.Begin("IFCLOCALPLACEMENT");
  if (relativeTo) out_.Ref(relativeTo);
  else out_.Unset();
  out_.Ref(axes);
  out_.End();
  return placement;
}

// The root attributes every object starts with: GlobalId, no owner history, name, description.
void VORIfcFile::Root(const std::string& what, const std::string& name) {
  out_.Str(GlobalId(what)).Unset().Str(name).Unset();
}

bool VORIfcFile::Tell() {
  ++done_;
  if (!*progress_ || (done_ % step_ != 0 && done_ != total_)) return true;
  return (*progress_)(done_, total_);
}

std::string VORIfcFile::Write(const VORIfcWriter::Plan& plan, const VORExportProgress& progress) {
  progress_ = &progress;
  if (std::string problem = Levels(plan); !problem.empty()) return problem;
  total_ = storeys_.size();
  for (const auto& grid : plan.grids)
    for (const VORGridSetFeature_var& gridSet : grid) total_ += gridSet->Table().Size();
  step_ = std::max<std::size_t>(1, total_ / 100);
  if (progress && !progress(0, total_)) return "cancelled";

  out_.Header("ViewDefinition [ReferenceView_V1.2]", naming_.fileName, "IFC4", naming_.timeStamp);
  Context();
  Spatial();
  if (std::string problem = StoreysOut(); !problem.empty()) return problem;
  for (const auto& grid : plan.grids)
    if (std::string problem = GridOut(grid); !problem.empty()) return problem;
  Relations();
  out_.Finish();
  if (progress && !progress(total_, total_)) return "cancelled";
  return std::string();
}

// The levels: one storey per face of the vertical sets, bottom up (the faces of two sets at one
// height in tree order); without any, one at 0, which holds the grids. Else the grids stand in
// the last storey at 0, or the lowest one.
std::string VORIfcFile::Levels(const VORIfcWriter::Plan& plan) {
  storeys_.clear();
  for (const VORGridSetFeature_var& gridSet : plan.levels) {
    VORMathPoint origin;
    VORMathVector unit;
    gridSet->GetAxis(origin, unit);
    const VORGridFaceTable& table = gridSet->Table();
    for (std::size_t k = 0; k < table.Size(); ++k) {
      storeys_.push_back({gridSet.operator->(), k, origin.z + table.positions[k] * unit.z});
      if (!std::isfinite(storeys_.back().elevation))
        return "the storey \"" + gridSet->Label(k) + "\" of " + Quoted(*gridSet) + " has no finite elevation";
    }
  }
  std::stable_sort(storeys_.begin(), storeys_.end(),
                   [](const Storey& a, const Storey& b) { return a.elevation < b.elevation; });
  if (storeys_.empty()) storeys_.push_back({nullptr, 0, 0.0});
  home_ = 0;
  for (std::size_t k = 0; k < storeys_.size(); ++k)
    if (storeys_[k].elevation == 0.0) home_ = k;
  return std::string();
}

void VORIfcFile::Context() {
  const Id millimetre = out_.Begin("IFCSIUNIT");
  out_.Derived().Enum("LENGTHUNIT").Enum("MILLI").Enum("METRE");
  out_.End();
  const Id radian = out_.Begin("IFCSIUNIT");
  out_.Derived().Enum("PLANEANGLEUNIT").Unset().Enum("RADIAN");
  out_.End();
  const Id units = out_.Begin("IFCUNITASSIGNMENT");
  out_.Open().Ref(millimetre).Ref(radian).Close();
  out_.End();
  const Id zero = Point({0.0, 0.0, 0.0});
  axes_ = out_.Begin("IFCAXIS2PLACEMENT3D");
  out_.Ref(zero).Unset().Unset();
  out_.End();
  const Id model = out_.Begin("IFCGEOMETRICREPRESENTATIONCONTEXT");
  out_.Unset().Str("Model").Int(3).Real(1e-5).Ref(axes_).Unset();
  out_.End();
  footPrint_ = out_.Begin("IFCGEOMETRICREPRESENTATIONSUBCONTEXT");
  out_.Str("FootPrint").Str("Model").Derived().Derived().Derived().Derived().Ref(model).Unset().Enum("MODEL_VIEW").Unset();
  out_.End();
  project_ = out_.Begin("IFCPROJECT");
  Root("project", naming_.project);
  out_.Unset().Unset().Unset().Open().Ref(model).Close().Ref(units);
  out_.End();
}

void VORIfcFile::Spatial() {
  const Id sitePlace = Placement(0, 0.0, 0.0, 0.0);
  site_ = out_.Begin("IFCSITE");
  Root("site", "Site");
  out_.Unset().Ref(sitePlace).Unset().Unset().Enum("ELEMENT").Unset().Unset().Unset().Unset().Unset();
  out_.End();
  buildingPlace_ = Placement(sitePlace, 0.0, 0.0, 0.0);
  building_ = out_.Begin("IFCBUILDING");
  Root("building", "Building");
  out_.Unset().Ref(buildingPlace_).Unset().Unset().Enum("ELEMENT").Unset().Unset().Unset();
  out_.End();
}

// Each storey is named with its face's label; its long name is its grid set's, and its property
// set tells the rest, so that storeys of two vertical sets at one height stay apart.
std::string VORIfcFile::StoreysOut() {
  storeyIds_.clear();
  storeyPlaces_.clear();
  for (const Storey& storey : storeys_) {
    const Id place = Placement(buildingPlace_, 0.0, 0.0, storey.elevation);
    storeyPlaces_.push_back(place);
    const Id id = out_.Begin("IFCBUILDINGSTOREY");
    storeyIds_.push_back(id);
    if (!storey.gridSet) {
      Root("storey", "Level 0");
      out_.Unset().Ref(place).Unset().Unset().Enum("ELEMENT").Real(storey.elevation);
      out_.End();
      continue;
    }
    const VORGridSetFeature& gridSet = *storey.gridSet;
    const std::string face = gridSet.Table().Name(storey.face);
    const std::string what = Key({"storey", gridSet.GetName().str(), face});
    Root(what, gridSet.Label(storey.face));
    out_.Unset().Ref(place).Unset().Str(gridSet.GetName().str()).Enum("ELEMENT").Real(storey.elevation);
    out_.End();
    std::vector<Id> properties;
    GridSetProperties(gridSet, properties);
    properties.push_back(out_.Line("IFCPROPERTYSINGLEVALUE('" + std::string(Props::Face) + "',$,IFCLABEL('" +
                                   VORStepText::Escaped(face) + "'),$)"));
    properties.push_back(out_.Line("IFCPROPERTYSINGLEVALUE('" + std::string(Props::Subset) + "',$,IFCINTEGER(" +
                                   std::to_string(gridSet.Table().subsetOf[storey.face]) + "),$)"));
    PropertySet(what, properties, id);
    if (!Tell()) return "cancelled";
  }
  return std::string();
}

std::string VORIfcFile::GridOut(const std::vector<VORGridSetFeature_var>& grid) {
  std::vector<Lines> lines;
  std::string gridName, what = "grid";
  for (std::size_t s = 0; s < grid.size(); ++s) {
    lines.push_back(LinesOf(*grid[s], s));
    gridName += (s ? ", " : "") + grid[s]->GetName().str();
    what = Key({what, grid[s]->GetName().str()});
  }
  // Every face of a set spans the same length; the margin is the same for all.
  for (std::size_t s = 0; s < lines.size(); ++s) {
    double from = 0.0, to = 0.0;
    Span(lines, s, 0.0, from, to);
    lines[s].margin = std::max(0.1 * (to - from), VORIfcWriter::SmallestMargin);
  }
  // Where the origin faces of the first two sets cross: the grid's origin.
  const double t0 = Meet(lines[0], 0.0, lines[1], 0.0);
  const double crossing[2] = {lines[0].origin.x + t0 * lines[0].along[0], lines[0].origin.y + t0 * lines[0].along[1]};
  if (!std::isfinite(crossing[0]) || !std::isfinite(crossing[1]))
    return "the grid of " + gridName + " has no finite crossing point";

  std::vector<Id> curves;
  std::vector<std::vector<Id>> axisIds(lines.size());
  if (std::string problem = AxesOut(lines, crossing, curves, axisIds); !problem.empty()) return problem;
  const Id shape = GridShape(curves);
  const Id place = Placement(storeyPlaces_[home_], crossing[0], crossing[1], 0.0);
  const Id id = out_.Begin("IFCGRID");
  grids_.push_back(id);
  Root(what, VORIfcWriter::FittingLabel(gridName));
  out_.Unset().Ref(place).Ref(shape);
  for (std::size_t s = 0; s < 3; ++s) {
    if (s >= axisIds.size()) {
      out_.Unset();
      continue;
    }
    out_.Open();
    const std::vector<Id>& axes = axisIds[s];
    if (!ListInRuns(axes.size(), [&axes](std::size_t k, VORStepText& text) { text.Ref(axes[k]); }))
      return VORIfcWriter::WriteFailed;
    out_.Close();
  }
  const bool square = std::fabs(lines[0].unit.x * lines[1].unit.x + lines[0].unit.y * lines[1].unit.y) <=
                      VORIfcWriter::AngularTolerance;
  out_.Enum(lines.size() == 3 ? "TRIANGULAR" : square ? "RECTANGULAR" : "IRREGULAR");
  out_.End();

  static const char* const Lists[] = {"U", "V", "W"};
  for (std::size_t s = 0; s < grid.size(); ++s) {
    const VORGridSetFeature& gridSet = *grid[s];
    const VORGridFaceTable& table = gridSet.Table();
    std::vector<Id> properties;
    GridSetProperties(gridSet, properties);
    properties.push_back(out_.Line("IFCPROPERTYSINGLEVALUE('" + std::string(Props::Axes) + "',$,IFCLABEL('" +
                                   Lists[s] + "'),$)"));
    // Two lists of a value per face, written value by value: a million faces make lines of
    // tens of megabytes, which go to the file in pieces.
    properties.push_back(out_.Begin("IFCPROPERTYLISTVALUE"));
    out_.Str(Props::FaceNames).Unset().Open();
    if (!ListInRuns(table.Size(), [&table](std::size_t k, VORStepText& text) {
          VORFaceLabelText::Buffer name;
          text.Typed("IFCLABEL").Str(VORFaceLabelText::Name(table, k, name)).Close();
        }))
      return VORIfcWriter::WriteFailed;
    out_.Close().Unset();
    out_.End();
    properties.push_back(out_.Begin("IFCPROPERTYLISTVALUE"));
    out_.Str(Props::FaceSubsets).Unset().Open();
    if (!ListInRuns(table.Size(), [&table](std::size_t k, VORStepText& text) {
          text.Typed("IFCINTEGER").Int(table.subsetOf[k]).Close();
        }))
      return VORIfcWriter::WriteFailed;
    out_.Close().Unset();
    out_.End();
    PropertySet(Key({what, gridSet.GetName().str()}), properties, id);
  }
  return std::string();
}

namespace {

// The two ends of axis k of lines[s] (x, y, then x, y), from the grid's crossing point: across
// the other sets' extent and past it by the margin.
void AxisEnds(const std::vector<VORIfcFile::Lines>& lines, std::size_t s, std::size_t k, const double crossing[2],
              double ends[4]) {
  const VORIfcFile::Lines& line = lines[s];
  const double p = line.gridSet->Table().positions[k];
  double a = 0.0, b = 0.0;
  Span(lines, s, p, a, b);
  a -= line.margin;
  b += line.margin;
  const double bx = line.origin.x + p * line.unit.x - crossing[0];
  const double by = line.origin.y + p * line.unit.y - crossing[1];
  ends[0] = bx + a * line.along[0];
  ends[1] = by + a * line.along[1];
  ends[2] = bx + b * line.along[0];
  ends[3] = by + b * line.along[1];
}

// Axis k's four entities, numbered from out's next: its ends, its line, the axis tagged with its
// label.
constexpr std::size_t EntitiesPerAxis = 4;
void AxisEntities(VORStepText& out, const VORIfcFile::Lines& line, std::size_t k, const double ends[4]) {
  VORStepText::Id points[2];
  for (int e = 0; e < 2; ++e) {
    points[e] = out.Begin("IFCCARTESIANPOINT");
    out.Open().Real(ends[2 * e]).Real(ends[2 * e + 1]).Close();
    out.End();
  }
  const VORStepText::Id curve = out.Begin("IFCPOLYLINE");
  out.Open().Ref(points[0]).Ref(points[1]).Close();
  out.End();
  VORFaceLabelText::Buffer label;
  out.Begin("IFCGRIDAXIS");
  out.Str(VORFaceLabelText::Label(*line.gridSet, k, label)).Ref(curve).Bool(line.gridSet->Orientation());
  out.End();
}

}  // namespace

// Each face an axis tagged with its label, a straight line from the crossing of the grid across
// the other sets' extent plus the margin. The axes' text is made in runs on several threads,
// each run numbered where an axis-by-axis text numbers it, and taken in order.
std::string VORIfcFile::AxesOut(const std::vector<Lines>& lines, const double crossing[2], std::vector<Id>& curves,
                                std::vector<std::vector<Id>>& axisIds) {
  // An axis without finite ends is refused, the first in order: its run tells it, and nothing
  // of the file is kept (the streamed file is not put in place, the text is emptied).
  std::string problem;
  for (std::size_t s = 0; s < lines.size(); ++s) {
    const std::size_t count = lines[s].gridSet->Table().Size();
    const Id first = out_.NextId();
    const std::size_t run = std::clamp<std::size_t>(count / 100, 1, 4096);
    const std::size_t runs = (count + run - 1) / run;
    std::vector<std::size_t> unbounded(runs, count);  // by run: its first axis without finite ends
    const bool whole = VORRunsInOrder::Run(
        runs,
        [&](std::size_t r, std::string& text) {
          text.reserve(run * 320);  // an axis takes about 250 bytes: room for the run at once
          VORStepText axes(text);
          axes.SkipTo(first + EntitiesPerAxis * r * run);
          for (std::size_t k = r * run; k < std::min(count, (r + 1) * run); ++k) {
            double ends[4];
            AxisEnds(lines, s, k, crossing, ends);
            if (!std::all_of(ends, ends + 4, [](double c) { return std::isfinite(c); })) {
              unbounded[r] = k;
              return;
            }
            AxisEntities(axes, lines[s], k, ends);
          }
        },
        [&](std::size_t r, std::string& text) {
          if (unbounded[r] < count) {
            problem = Quoted(*lines[s].gridSet) + " gives the axis " + lines[s].gridSet->Label(unbounded[r]) +
                      " no finite end";
            return false;
          }
          out_.Raw(text);
          for (std::size_t k = r * run; k < std::min(count, (r + 1) * run); ++k)
            if (!Tell()) return false;
          return true;
        });
    if (!problem.empty()) return problem;
    if (!whole) return "cancelled";
    out_.SkipTo(first + EntitiesPerAxis * count);
    for (std::size_t k = 0; k < count; ++k) {
      curves.push_back(first + EntitiesPerAxis * k + 2);
      axisIds[s].push_back(first + EntitiesPerAxis * k + 3);
    }
  }
  return std::string();
}

// A list of a value per face is as long as the grid set: its values are made in runs on several
// threads, as the axes are, and put in order into the list open in out_.
template <typename Item>
bool VORIfcFile::ListInRuns(std::size_t count, const Item& item) {
  // A short list is made here: the threads would cost more than its values.
  constexpr std::size_t ShortestRun = 65536;
  if (count <= ShortestRun) {
    for (std::size_t k = 0; k < count; ++k) item(k, out_);
    return out_.Good();
  }
  const std::size_t run = std::max<std::size_t>(count / 64, ShortestRun);
  const bool whole = VORRunsInOrder::Run(
      (count + run - 1) / run,
      [&](std::size_t r, std::string& text) {
        VORStepText values(text);
        if (r > 0) values.Continue();
        for (std::size_t k = r * run; k < std::min(count, (r + 1) * run); ++k) item(k, values);
      },
      [&](std::size_t, std::string& text) {
        out_.Raw(text);
        return out_.Good();
      });
  if (count > 0) out_.Continue();
  return whole;
}

VORStepText::Id VORIfcFile::GridShape(const std::vector<Id>& curves) {
  const Id curveSet = out_.Begin("IFCGEOMETRICCURVESET");
  out_.Open();
  ListInRuns(curves.size(), [&curves](std::size_t k, VORStepText& text) { text.Ref(curves[k]); });
  out_.Close();
  out_.End();
  const Id representation = out_.Begin("IFCSHAPEREPRESENTATION");
  out_.Ref(footPrint_).Str("FootPrint").Str("GeometricCurveSet").Open().Ref(curveSet).Close();
  out_.End();
  const Id shape = out_.Begin("IFCPRODUCTDEFINITIONSHAPE");
  out_.Unset().Unset().Open().Ref(representation).Close();
  out_.End();
  return shape;
}

// What the grid set's faces share: its name, orientation, label style, origin, direction and the
// prefixes of its subsets.
void VORIfcFile::GridSetProperties(const VORGridSetFeature& gridSet, std::vector<Id>& properties) {
  const auto label = [&](const char* name, const std::string& value) {
    properties.push_back(out_.Line("IFCPROPERTYSINGLEVALUE('" + std::string(name) + "',$,IFCLABEL('" +
                                   VORStepText::Escaped(value) + "'),$)"));
  };
  const auto list = [&](const char* name, const char* type, const double (&values)[3]) {
    std::string line = "IFCPROPERTYLISTVALUE('" + std::string(name) + "',$,(";
    for (int k = 0; k < 3; ++k) line += std::string(k ? "," : "") + type + "(" + VORStepText::RealText(values[k]) + ")";
    properties.push_back(out_.Line(line + "),$)"));
  };
  const VORIfcWriter::Source source = VORIfcWriter::SourceOf(gridSet);
  label(Props::GridSet, gridSet.GetName().str());
  properties.push_back(out_.Line("IFCPROPERTYSINGLEVALUE('" + std::string(Props::Orientation) + "',$,IFCBOOLEAN(" +
                                 (gridSet.Orientation() ? ".T." : ".F.") + "),$)"));
  label(Props::LabelStyle, VORIfcWriter::LabelStyle(gridSet));
  list(Props::Origin, "IFCLENGTHMEASURE", {source.origin.x, source.origin.y, source.origin.z});
  label(Props::OriginName, source.originName);
  list(Props::Direction, "IFCREAL", {source.direction.x, source.direction.y, source.direction.z});
  label(Props::DirectionName, source.directionName);
  std::string prefixes = "IFCPROPERTYLISTVALUE('" + std::string(Props::Subsets) + "',$,(";
  const std::vector<std::string>& names = gridSet.Table().prefixes;
  for (std::size_t k = 0; k < names.size(); ++k)
    prefixes += (k ? ",IFCLABEL('" : "IFCLABEL('") + VORStepText::Escaped(names[k]) + "')";
  properties.push_back(out_.Line(prefixes + "),$)"));
}

VORStepText::Id VORIfcFile::PropertySet(const std::string& what, const std::vector<Id>& properties, Id object) {
  const Id set = out_.Begin("IFCPROPERTYSET");
  Root(Key({"properties", what}), Props::SetName);
  out_.Open();
  for (Id property : properties) out_.Ref(property);
  out_.Close();
  out_.End();
  out_.Begin("IFCRELDEFINESBYPROPERTIES");
  out_.Str(GlobalId(Key({"defines", what}))).Unset().Unset().Unset().Open().Ref(object).Close().Ref(set);
  out_.End();
  return set;
}

// The spatial structure: project, site, building, storeys; the grids in their storey.
void VORIfcFile::Relations() {
  const auto aggregate = [&](const std::string& what, Id whole, const std::vector<Id>& parts) {
    out_.Begin("IFCRELAGGREGATES");
    out_.Str(GlobalId(what)).Unset().Unset().Unset().Ref(whole).Open();
    for (Id part : parts) out_.Ref(part);
    out_.Close();
    out_.End();
  };
  aggregate("project/site", project_, {site_});
  aggregate("site/building", site_, {building_});
  aggregate("building/storeys", building_, storeyIds_);
  if (grids_.empty()) return;
  out_.Begin("IFCRELCONTAINEDINSPATIALSTRUCTURE");
  out_.Str(GlobalId("storey/grids")).Unset().Unset().Unset().Open();
  for (Id grid : grids_) out_.Ref(grid);
  out_.Close().Ref(storeyIds_[home_]);
  out_.End();
}
