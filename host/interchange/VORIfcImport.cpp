#include "interchange/VORIfcImport.h"

#include "features/VORDirectionFeature.h"
#include "features/VORGridSetFeature.h"
#include "features/VORPointFeature.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// "1 face", "2 faces": a count and its noun.
std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Names as the tree makes them unique: the name itself when free, else NAME.2, NAME.3, ...
class Names {
public:
  explicit Names(const VORDocument& document) : document_(document) {}
  std::string Unique(const std::string& wanted) {
    std::string name = wanted;
    for (unsigned long long n = 2; document_.IsNameTaken(name) || taken_.count(name); ++n)
      name = wanted + "." + std::to_string(n);
    taken_.insert(name);
    return name;
  }

private:
  const VORDocument& document_;
  std::set<std::string> taken_;
};

// The face table of a set read: the file's own names and subsets when it is one of this
// project's, else the command's names of the default prefix; the labels the file gives.
std::shared_ptr<VORGridFaceTable> TableOf(const VORIfcImportedSet& set) {
  std::shared_ptr<VORGridFaceTable> table;
  if (!set.prefixes.empty() && set.names.size() == set.positions.size()) {
    table = std::make_shared<VORGridFaceTable>();
    table->positions = set.positions;
    table->subsetOf = set.subsetOf;
    table->prefixes = set.prefixes;
    // A name is kept only where it is not the face's pattern name; a face of no subset is left
    // for the table's check to refuse.
    table->SetSides();
    for (std::size_t k = 0; k < set.names.size(); ++k)
      if (k < table->subsetOf.size() && table->subsetOf[k] < table->prefixes.size()) table->SetName(k, set.names[k]);
  } else {
    table = VORGridSetFeature::BuildTable(set.positions,
                                          std::vector<std::string>(set.positions.size(), VORGridSetFeature::DefaultPrefix()));
  }
  return table;
}

// The style a file of this project's export names in its short form ("letters prefix=C-
// descending"), when it gives back the very labels the file holds.
std::optional<VORGridLabelStyle> NamedStyle(const std::string& summary, const std::vector<std::string>& names,
                                            const std::vector<std::string>& labels) {
  std::vector<std::string> words;
  std::istringstream in(summary);
  for (std::string word; in >> word;) {
    const std::size_t equals = word.find('=');
    words.push_back(word.substr(0, equals));
    if (equals != std::string::npos) words.push_back(word.substr(equals + 1));
  }
  std::string error;
  std::optional<VORGridLabelStyle> style = VORGridLabelStyle::FromWords(words, error);
  if (!style || style->kind == VORGridLabelKind::Given || style->Apply(names) != labels) return std::nullopt;
  return style;
}

// The labels of a set read: none but the command's names under spec, the style named when it
// gives the file's labels back, else the file's labels as given names (a face without one keeps
// the command's name).
VORGridLabelStyle StyleOf(const VORIfcImportedSet& set, const std::vector<std::string>& names) {
  VORGridLabelStyle style;
  if (set.labelStyle == "spec" && set.labels == names) return style;
  if (std::optional<VORGridLabelStyle> named = NamedStyle(set.labelStyle, names, set.labels)) return *named;
  style.kind = VORGridLabelKind::Given;
  style.names = set.labels;
  return style;
}

struct Made {
  VORFeature_var point;
  VORGridSetFeature_var gridSet;
};

std::vector<std::string> SummaryOf(const VORIfcImported& imported, const std::string& source,
                                   const std::vector<std::pair<std::string, std::size_t>>& made) {
  std::vector<std::string> lines;
  lines.push_back(source + ": " + imported.schema + ", lengths in " + imported.unit);
  std::size_t faces = 0, sets = 0;
  for (std::size_t k = 0; k < made.size(); ++k) {
    const VORIfcImportedSet& set = imported.sets[k];
    lines.push_back("grid set " + Quoted(made[k].first) + ": " +
                    (set.storeys ? Counted(made[k].second, "storey", "storeys") : Counted(made[k].second, "face", "faces")));
    faces += made[k].second;
    ++sets;
  }
  lines.insert(lines.end(), imported.notes.begin(), imported.notes.end());
  lines.push_back(Counted(imported.grids, "grid", "grids") + ", " + Counted(sets, "grid set", "grid sets") + ", " +
                  Counted(faces, "face", "faces") + ", " + Counted(imported.storeys, "storey", "storeys") + "; " +
                  std::to_string(imported.leftOut) + " left out, " + Counted(imported.merged, "grid", "grids") +
                  " merged");
  return lines;
}

}  // namespace

VORImportResult VORIfcImport::Import(const std::string& path, VORDocument& document,
                                     const VORIfcReader::Options& options,
                                     const std::function<bool(std::size_t, std::size_t)>& progress) {
  VORIfcImported imported;
  std::string error;
  if (!VORIfcReader::Read(path, options, imported, error, progress))
    return VORImportResult::Failure(error + ": nothing was imported");
  return Insert(document, imported, path);
}

VORImportResult VORIfcImport::Insert(VORDocument& document, const VORIfcImported& imported, const std::string& source) {
  if (imported.sets.empty())
    return VORImportResult::Failure(source + " holds no grid and no storey this import can read: nothing was imported");
  // Everything is made before anything goes in, so that a set that cannot be made leaves the
  // document as it was.
  Names names(document);
  std::map<std::pair<std::string, std::vector<double>>, VORFeature_var> points;
  std::vector<Made> made;
  std::vector<std::pair<std::string, std::size_t>> counts;
  std::vector<std::string> notes;
  for (const VORIfcImportedSet& set : imported.sets) {
    const std::vector<double> where{set.origin.x, set.origin.y, set.origin.z};
    VORFeature_var& point = points[{set.originName, where}];
    Made one;
    if (!point) {
      point = VORFeature_var(VORPointFeature::Make(set.origin));
      if (!point) return VORImportResult::Failure(source + ": the origin of " + Quoted(set.name) + " is not finite: nothing was imported");
      point->SetNameUnchecked(names.Unique(set.originName));
      one.point = point;
    }
    VORDirectionFeature_var direction = VORDirectionFeature::MakeStandalone(set.direction);
    std::shared_ptr<VORGridFaceTable> table = TableOf(set);
    one.gridSet = direction ? VORGridSetFeature::Make(VORISpecObject_var(point), VORIZELDirection_var(direction),
                                                      set.orientation ? 1 : 0)
                            : VORGridSetFeature_var();
    if (!one.gridSet || !one.gridSet->LoadTable(table))
      return VORImportResult::Failure(source + ": " + Quoted(set.name) + " cannot be made a grid set (" +
                                      std::to_string(set.positions.size()) + " faces): nothing was imported");
    if (std::string refusal = one.gridSet->LoadLabelStyle(StyleOf(set, one.gridSet->Table().Names())); !refusal.empty())
      notes.push_back("labels: " + Quoted(set.name) + " shows the command's names (" + refusal + ")");
    direction->SetNameUnchecked(names.Unique(set.directionName));
    one.gridSet->SetNameUnchecked(names.Unique(set.name));
    counts.emplace_back(one.gridSet->NameText(), set.positions.size());
    made.push_back(one);
  }
  const std::size_t from = document.UndoLog().Position();
  VORImportResult result;
  for (const Made& one : made) {
    if ((one.point && document.Insert(VORISpecObject_var(one.point)) < 0) ||
        document.Insert(VORISpecObject_var(one.gridSet)) < 0) {
      document.UndoLog().CommitStep(from, "Import");
      document.UndoLog().Undo();
      return VORImportResult::Failure(source + ": the grid sets cannot be added to the document: nothing was imported");
    }
    result.made.push_back(one.gridSet->NameText());
  }
  document.UndoLog().CommitStep(from, "Import " + std::filesystem::path(source).filename().string());
  result.summary = SummaryOf(imported, source, counts);
  result.summary.insert(result.summary.end() - 1, notes.begin(), notes.end());
  return result;
}
