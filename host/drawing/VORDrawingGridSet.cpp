/*
 * Copies what a drawing needs out of the document's grid sets, so that the layout can work on the
 * records alone. Of picks the features, by tree order or by name, and From fills a record for
 * each. From accepts a set without faces; Of leaves it out or reports it.
 */
#include "drawing/VORDrawingGridSet.h"

#include "features/VORDocument.h"
#include "features/VORGridSetFeature.h"

bool VORDrawingGridSet::From(const VORGridSetFeature& gridSet, VORDrawingGridSet& set) {
  const VORGridFaceTable& table = gridSet.Table();
  // Comes first because origin and unit below are read from the square; on false the other fields
  // keep their old values.
  if (!VORFaceSquare::Of(gridSet, set.square)) return false;
  set.name = gridSet.GetName().c_str();
  set.origin = set.square.Origin();
  set.unit = set.square.Normal();
  set.positions = table.positions;
  set.names = gridSet.Labels();  // what a person reads: the bubbles show labels
  set.subsetOf.assign(table.subsetOf.begin(), table.subsetOf.end());
  // NoFace exceeds any face index, so VORDrawingFrame::Reference falls back to the face nearest 0.
  set.originFace = table.hasOriginFace ? table.before : NoFace;
  set.bubbles = static_cast<unsigned char>(gridSet.Bubbles());
  set.dimensions = gridSet.Dimensions();
  return true;
}

std::vector<VORDrawingGridSet> VORDrawingGridSet::Of(const VORDocument& document, const std::vector<std::string>& names,
                                                     std::string& problem) {
  std::vector<VORDrawingGridSet> sets;
  if (names.empty()) {
    for (const VORFeature_var& feature : document.Features()) {
      const auto* gridSet = dynamic_cast<const VORGridSetFeature*>(feature.get());
      VORDrawingGridSet set;
      // Hidden, unusable or empty sets are passed over here without setting problem.
      if (gridSet && !feature->IsHidden() && From(*gridSet, set) && !set.positions.empty()) sets.push_back(std::move(set));
    }
    return sets;
  }
  // A named set is taken even when hidden, and a name given twice yields two records. The first
  // name that fails discards the sets already gathered.
  for (const std::string& name : names) {
    VORFeature_var feature = document.Find(name);
    const auto* gridSet = feature ? dynamic_cast<const VORGridSetFeature*>(feature.get()) : nullptr;
    if (!gridSet) {
      problem = feature ? "\"" + name + "\" is no grid set" : "the document has no grid set named \"" + name + "\"";
      return {};
    }
    VORDrawingGridSet set;
    if (!From(*gridSet, set) || set.positions.empty()) {
      problem = "grid set \"" + name + "\" has no faces or no usable origin and direction";
      return {};
    }
    sets.push_back(std::move(set));
  }
  return sets;
}
