#include "interchange/VORIfcWriter.h"

#include "interchange/VORIfcGlobalId.h"
#include "interchange/VORStepText.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using Id = VORStepText::Id;

std::string Quoted(const VORGridSetFeature& gridSet) { return "grid set \"" + gridSet.GetName().str() + "\""; }

enum class Lie { Horizontal, Vertical, Slanted };

struct Axis {
  VORMathPoint origin;
  VORMathVector unit;  // toward growing positions (the orientation applied)
  Lie lie = Lie::Slanted;
};

// Why gridSet cannot go into an IFC file at all; empty, with axis set, when it can.
std::string Classify(const VORGridSetFeature& gridSet, Axis& axis) {
  std::string refusal = VORGridSetExport::Refusal(gridSet);
  if (!refusal.empty()) {
    const std::string tail = ": nothing was exported";
    if (refusal.size() > tail.size() && refusal.compare(refusal.size() - tail.size(), tail.size(), tail) == 0)
      refusal.erase(refusal.size() - tail.size());
    return refusal;
  }
  if (!gridSet.GetAxis(axis.origin, axis.unit)) return Quoted(gridSet) + " has no defined direction";
  const VORMathVector& u = axis.unit;
  if (std::fabs(u.z) <= VORIfcWriter::AngularTolerance) axis.lie = Lie::Horizontal;
  else if (std::hypot(u.x, u.y) <= VORIfcWriter::AngularTolerance) axis.lie = Lie::Vertical;
  else return Quoted(gridSet) + " has a direction neither horizontal nor vertical (the Z axis is up)";
  return std::string();
}

bool Parallel(const Axis& a, const Axis& b) {
  return std::fabs(a.unit.x * b.unit.y - a.unit.y * b.unit.x) <= VORIfcWriter::AngularTolerance;
}

// What an object's GlobalId is derived from: the kind of object and the names it comes from,
// each after its length, so that different names never give the same key.
std::string Key(std::initializer_list<std::string> parts) {
  std::string key;
  for (const std::string& part : parts) key += std::to_string(part.size()) + ":" + part;
  return key;
}

std::string Joined(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& problem : problems) text += (text.empty() ? "" : "; ") + problem;
  return text + ": nothing was exported";
}

std::vector<VORGridSetFeature_var> GridSetsOf(const VORDocument& document) {
  std::vector<VORGridSetFeature_var> sets;
  for (const VORFeature_var& feature : document.Features())
    if (VORGridSetFeature_var gridSet = feature) sets.push_back(gridSet);
  return sets;
}

// ---- The file.

struct Point2 {
  double x = 0.0, y = 0.0;
};

// One horizontal grid set as it lies in the grid: its axis lines run along `along` (the
// direction turned a quarter to the left, before the orientation), across the other sets.
struct GridLines {
  const VORGridSetFeature* gridSet = nullptr;
  Axis axis;
  Point2 along;
  double margin = 0.0;  // how far the lines run past the sets they cross
};

class IfcFile {
public:
  IfcFile(std::string& text, const std::string& documentName) : out_(text), document_(documentName) {}

  std::string Write(const VORIfcWriter::Plan& plan, const std::string& fileName, const VORExportProgress& progress);

private:
  std::string GlobalId(const std::string& what) const { return VORIfcGlobalId::Of(document_, what); }
  Id Point(std::initializer_list<double> coordinates);
  Id Placement(Id relativeTo, double x, double y, double z);
  // The root attributes every object starts with: GlobalId, no owner history, name, description.
  void Root(const std::string& what, const std::string& name);
  bool Tell(std::size_t done);

  VORStepText out_;
  std::string document_;
  Id axes_ = 0;
  Id footPrint_ = 0;
  const VORExportProgress* progress_ = nullptr;
  std::size_t total_ = 0, step_ = 1;
};

Id IfcFile::Point(std::initializer_list<double> coordinates) {
  const Id id = out_.Begin("IFCCARTESIANPOINT");
  out_.Open();
  for (double c : coordinates) out_.Real(c);
  out_.Close();
  out_.End();
  return id;
}

Id IfcFile::Placement(Id relativeTo, double x, double y, double z) {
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

void IfcFile::Root(const std::string& what, const std::string& name) {
  out_.Str(GlobalId(what)).Unset().Str(name).Unset();
}

bool IfcFile::Tell(std::size_t done) {
  if (!*progress_ || (done % step_ != 0 && done != total_)) return true;
  return (*progress_)(done, total_);
}

std::string IfcFile::Write(const VORIfcWriter::Plan& plan, const std::string& fileName,
                           const VORExportProgress& progress) {
  progress_ = &progress;
  // The levels: one storey per face of the vertical sets, bottom up; without any, one at 0.
  struct Storey {
    std::string name, what;
    double elevation = 0.0;
  };
  std::vector<Storey> storeys;
  for (const VORGridSetFeature_var& gridSet : plan.levels) {
    Axis axis;
    Classify(*gridSet, axis);
    const VORGridFaceTable& table = gridSet->Table();
    for (std::size_t k = 0; k < table.Size(); ++k)
      // Named by the label; the identity stays with the command's name, so relabelling keeps ids.
      storeys.push_back({gridSet->Label(k), Key({"storey", gridSet->GetName().str(), table.names[k]}),
                         axis.origin.z + table.positions[k] * axis.unit.z});
  }
  std::stable_sort(storeys.begin(), storeys.end(),
                   [](const Storey& a, const Storey& b) { return a.elevation < b.elevation; });
  if (storeys.empty()) storeys.push_back({"Level 0", "storey", 0.0});
  for (const Storey& storey : storeys)
    if (!std::isfinite(storey.elevation)) return "the storey \"" + storey.name + "\" has no finite elevation";
  std::size_t home = 0;
  for (std::size_t k = 0; k < storeys.size(); ++k)
    if (storeys[k].elevation == 0.0) home = k;

  total_ = storeys.size();
  for (const auto& grid : plan.grids)
    for (const VORGridSetFeature_var& gridSet : grid) total_ += gridSet->Table().Size();
  step_ = std::max<std::size_t>(1, total_ / 100);
  std::size_t done = 0;
  if (progress && !progress(0, total_)) return "cancelled";

  out_.Header("ViewDefinition [ReferenceView_V1.2]", fileName, "IFC4");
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
  const Id project = out_.Begin("IFCPROJECT");
  Root("project", document_);
  out_.Unset().Unset().Unset().Open().Ref(model).Close().Ref(units);
  out_.End();

  const Id sitePlace = Placement(0, 0.0, 0.0, 0.0);
  const Id site = out_.Begin("IFCSITE");
  Root("site", "Site");
  out_.Unset().Ref(sitePlace).Unset().Unset().Enum("ELEMENT").Unset().Unset().Unset().Unset().Unset();
  out_.End();
  const Id buildingPlace = Placement(sitePlace, 0.0, 0.0, 0.0);
  const Id building = out_.Begin("IFCBUILDING");
  Root("building", "Building");
  out_.Unset().Ref(buildingPlace).Unset().Unset().Enum("ELEMENT").Unset().Unset().Unset();
  out_.End();

  std::vector<Id> storeyIds, storeyPlaces;
  for (const Storey& storey : storeys) {
    const Id place = Placement(buildingPlace, 0.0, 0.0, storey.elevation);
    storeyPlaces.push_back(place);
    storeyIds.push_back(out_.Begin("IFCBUILDINGSTOREY"));
    Root(storey.what, storey.name);
    out_.Unset().Ref(place).Unset().Unset().Enum("ELEMENT").Real(storey.elevation);
    out_.End();
    if (!Tell(++done)) return "cancelled";
  }

  std::vector<Id> grids;
  for (const auto& grid : plan.grids) {
    // Each set's lines, and where its origin face crosses the first two sets': the grid's origin.
    std::vector<GridLines> lines(grid.size());
    std::string gridName, what = "grid";
    for (std::size_t s = 0; s < grid.size(); ++s) {
      GridLines& line = lines[s];
      line.gridSet = grid[s].operator->();
      Classify(*line.gridSet, line.axis);
      const double sign = line.gridSet->Orientation() ? 1.0 : -1.0;
      line.along = {-sign * line.axis.unit.y, sign * line.axis.unit.x};
      gridName += (s ? ", " : "") + line.gridSet->GetName().str();
      what = Key({what, line.gridSet->GetName().str()});
    }
    // The parameter along the line of face p of set a where it meets face q of set b.
    const auto meet = [](const GridLines& a, double p, const GridLines& b, double q) {
      const double offset = (a.axis.origin.x - b.axis.origin.x) * b.axis.unit.x +
                            (a.axis.origin.y - b.axis.origin.y) * b.axis.unit.y +
                            p * (a.axis.unit.x * b.axis.unit.x + a.axis.unit.y * b.axis.unit.y);
      return (q - offset) / (a.along.x * b.axis.unit.x + a.along.y * b.axis.unit.y);
    };
    // The range of the line parameter of face p across the other sets' first and last faces.
    const auto span = [&](std::size_t s, double p, double& from, double& to) {
      from = INFINITY;
      to = -INFINITY;
      for (std::size_t o = 0; o < lines.size(); ++o) {
        if (o == s) continue;
        const std::vector<double>& positions = lines[o].gridSet->Table().positions;
        for (double q : {positions.front(), positions.back()}) {
          const double t = meet(lines[s], p, lines[o], q);
          from = std::min(from, t);
          to = std::max(to, t);
        }
      }
    };
    // Every face of a set spans the same length; the margin is the same for all.
    for (std::size_t s = 0; s < lines.size(); ++s) {
      double from = 0.0, to = 0.0;
      span(s, 0.0, from, to);
      lines[s].margin = std::max(0.1 * (to - from), VORIfcWriter::SmallestMargin);
    }
    const double t0 = meet(lines[0], 0.0, lines[1], 0.0);
    const Point2 crossing{lines[0].axis.origin.x + t0 * lines[0].along.x, lines[0].axis.origin.y + t0 * lines[0].along.y};
    if (!std::isfinite(crossing.x) || !std::isfinite(crossing.y))
      return "the grid of " + gridName + " has no finite crossing point";

    std::vector<Id> curves;
    std::vector<std::vector<Id>> axisIds(lines.size());
    for (std::size_t s = 0; s < lines.size(); ++s) {
      const GridLines& line = lines[s];
      const VORGridFaceTable& table = line.gridSet->Table();
      for (std::size_t k = 0; k < table.Size(); ++k) {
        const double p = table.positions[k];
        double a = 0.0, b = 0.0;
        span(s, p, a, b);
        a -= line.margin;
        b += line.margin;
        const double bx = line.axis.origin.x + p * line.axis.unit.x - crossing.x;
        const double by = line.axis.origin.y + p * line.axis.unit.y - crossing.y;
        const double ends[4] = {bx + a * line.along.x, by + a * line.along.y, bx + b * line.along.x, by + b * line.along.y};
        for (double c : ends)
          if (!std::isfinite(c)) return Quoted(*line.gridSet) + " gives the axis " + line.gridSet->Label(k) + " no finite end";
        const Id start = Point({ends[0], ends[1]});
        const Id end = Point({ends[2], ends[3]});
        const Id curve = out_.Begin("IFCPOLYLINE");
        out_.Open().Ref(start).Ref(end).Close();
        out_.End();
        curves.push_back(curve);
        axisIds[s].push_back(out_.Begin("IFCGRIDAXIS"));
        out_.Str(line.gridSet->Label(k)).Ref(curve).Bool(line.gridSet->Orientation());
        out_.End();
        if (!Tell(++done)) return "cancelled";
      }
    }
    const Id curveSet = out_.Begin("IFCGEOMETRICCURVESET");
    out_.Open();
    for (Id curve : curves) out_.Ref(curve);
    out_.Close();
    out_.End();
    const Id representation = out_.Begin("IFCSHAPEREPRESENTATION");
    out_.Ref(footPrint_).Str("FootPrint").Str("GeometricCurveSet").Open().Ref(curveSet).Close();
    out_.End();
    const Id shape = out_.Begin("IFCPRODUCTDEFINITIONSHAPE");
    out_.Unset().Unset().Open().Ref(representation).Close();
    out_.End();
    const Id place = Placement(storeyPlaces[home], crossing.x, crossing.y, 0.0);
    grids.push_back(out_.Begin("IFCGRID"));
    Root(what, gridName);
    out_.Unset().Ref(place).Ref(shape);
    for (std::size_t s = 0; s < 3; ++s) {
      if (s >= axisIds.size()) {
        out_.Unset();
        continue;
      }
      out_.Open();
      for (Id axis : axisIds[s]) out_.Ref(axis);
      out_.Close();
    }
    const bool square = std::fabs(lines[0].axis.unit.x * lines[1].axis.unit.x + lines[0].axis.unit.y * lines[1].axis.unit.y) <=
                        VORIfcWriter::AngularTolerance;
    out_.Enum(lines.size() == 3 ? "TRIANGULAR" : square ? "RECTANGULAR" : "IRREGULAR");
    out_.End();
  }

  // The spatial structure: project, site, building, storeys; the grids in their storey.
  const auto aggregate = [&](const std::string& what, Id whole, const std::vector<Id>& parts) {
    out_.Begin("IFCRELAGGREGATES");
    out_.Str(GlobalId(what)).Unset().Unset().Unset().Ref(whole).Open();
    for (Id part : parts) out_.Ref(part);
    out_.Close();
    out_.End();
  };
  aggregate("project/site", project, {site});
  aggregate("site/building", site, {building});
  aggregate("building/storeys", building, storeyIds);
  if (!grids.empty()) {
    out_.Begin("IFCRELCONTAINEDINSPATIALSTRUCTURE");
    out_.Str(GlobalId("storey/grids")).Unset().Unset().Unset().Open();
    for (Id grid : grids) out_.Ref(grid);
    out_.Close().Ref(storeyIds[home]);
    out_.End();
  }
  out_.Finish();
  if (progress && !progress(total_, total_)) return "cancelled";
  return std::string();
}

}  // namespace

std::string VORIfcWriter::PlanAll(const VORDocument& document, Plan& plan) {
  plan = Plan();
  const std::vector<VORGridSetFeature_var> sets = GridSetsOf(document);
  if (sets.empty()) return "the document has no grid set: nothing was exported";
  std::vector<std::string> problems;
  std::vector<Axis> axes(sets.size());
  std::vector<bool> horizontal(sets.size(), false);
  for (std::size_t k = 0; k < sets.size(); ++k) {
    const std::string problem = Classify(*sets[k], axes[k]);
    if (!problem.empty()) problems.push_back(problem);
    else if (axes[k].lie == Lie::Vertical) plan.levels.push_back(sets[k]);
    else horizontal[k] = true;
  }
  std::vector<bool> used(sets.size(), false);
  for (std::size_t k = 0; k < sets.size(); ++k) {
    if (!horizontal[k] || used[k]) continue;
    used[k] = true;
    std::vector<std::size_t> grid = {k};
    bool crossed = false;
    for (std::size_t j = k + 1; j < sets.size() && grid.size() < 3; ++j) {
      if (!horizontal[j]) continue;
      const bool crosses = std::none_of(grid.begin(), grid.end(), [&](std::size_t g) { return Parallel(axes[g], axes[j]); });
      crossed = crossed || !Parallel(axes[k], axes[j]);
      if (crosses && !used[j]) {
        used[j] = true;
        grid.push_back(j);
      }
    }
    if (grid.size() == 1) {
      for (std::size_t j = 0; j < k; ++j) crossed = crossed || (horizontal[j] && !Parallel(axes[k], axes[j]));
      problems.push_back(Quoted(*sets[k]) + (crossed ? " is horizontal and every grid set crossing it is already paired"
                                                     : " is horizontal and no grid set crosses it"));
      continue;
    }
    std::vector<VORGridSetFeature_var> members;
    for (std::size_t g : grid) members.push_back(sets[g]);
    plan.grids.push_back(members);
  }
  if (!problems.empty()) {
    plan = Plan();
    return Joined(problems);
  }
  return std::string();
}

std::string VORIfcWriter::PlanNamed(const VORDocument& document, const std::vector<std::vector<std::string>>& groups,
                                    Plan& plan) {
  plan = Plan();
  std::vector<std::string> problems;
  std::set<std::string> named;
  for (const std::vector<std::string>& group : groups) {
    std::vector<VORGridSetFeature_var> members;
    std::vector<Axis> axes;
    bool usable = true;
    for (const std::string& name : group) {
      std::string message;
      VORGridSetFeature_var gridSet = VORGridSetExport::FindGridSet(document, name, message);
      if (!gridSet) {
        problems.push_back(message);
        usable = false;
        continue;
      }
      if (!named.insert(name).second) {
        problems.push_back(Quoted(*gridSet) + " is named twice");
        usable = false;
        continue;
      }
      Axis axis;
      if (std::string problem = Classify(*gridSet, axis); !problem.empty()) {
        problems.push_back(problem);
        usable = false;
        continue;
      }
      members.push_back(gridSet);
      axes.push_back(axis);
    }
    if (!usable) continue;
    if (members.empty()) {
      problems.push_back("an empty list of grid sets names no grid");
      continue;
    }
    const bool vertical = axes.front().lie == Lie::Vertical;
    if (members.size() == 1) {
      if (vertical) plan.levels.push_back(members.front());
      else problems.push_back(Quoted(*members.front()) + " is horizontal and alone in its grid: no grid set crosses it");
      continue;
    }
    if (members.size() > 3) {
      problems.push_back("the grid of " + Quoted(*members.front()) + " names " + std::to_string(members.size()) +
                         " grid sets: a grid holds two or three (U, V and W axes)");
      continue;
    }
    bool fits = true;
    for (std::size_t a = 0; a < members.size(); ++a) {
      if (axes[a].lie == Lie::Vertical) {
        problems.push_back(Quoted(*members[a]) + " is vertical: name it alone to make its faces storeys");
        fits = false;
        continue;
      }
      for (std::size_t b = 0; b < a; ++b) {
        if (axes[b].lie == Lie::Horizontal && Parallel(axes[a], axes[b])) {
          problems.push_back(Quoted(*members[a]) + " is parallel to " + Quoted(*members[b]) + ": they cannot cross in a grid");
          fits = false;
        }
      }
    }
    if (fits) plan.grids.push_back(members);
  }
  if (problems.empty() && plan.grids.empty() && plan.levels.empty()) problems.push_back("no grid set was named");
  if (!problems.empty()) {
    plan = Plan();
    return Joined(problems);
  }
  return std::string();
}

std::string VORIfcWriter::Text(const Plan& plan, const std::string& documentName, const std::string& fileName,
                               std::string& text, const VORExportProgress& progress) {
  text.clear();
  // Enough for the whole file at once: an axis takes about 200 bytes beside its tag.
  std::size_t size = 4096;
  for (const auto& grid : plan.grids)
    for (const VORGridSetFeature_var& gridSet : grid)
      for (const std::string& name : gridSet->Labels()) size += 220 + name.size();
  for (const VORGridSetFeature_var& gridSet : plan.levels) size += 400 * gridSet->Table().Size();
  text.reserve(size);
  IfcFile file(text, documentName);
  std::string problem = file.Write(plan, fileName, progress);
  if (!problem.empty()) text.clear();
  return problem;
}
