/*
 * Writes grid sets and grid points as text lines, reading the features without changing them.
 * PrintAll walks the document and hands each feature to the matching Print, which converts stored
 * millimetres to the requested unit and formats them through VORMacroNumbers. OriginWord and
 * DirectionWord supply the header words, with "none" for whatever is missing.
 */
#include "macro/VORMacroPrinter.h"

#include "features/VORDocument.h"
#include "features/VORGridPointFeature.h"
#include "macro/VORMacroNumbers.h"

#include <string>
#include <vector>

std::string VORMacroPrinter::OriginWord(const VORGridSetFeature& gridSet) {
  const VORISpecObject_var& origin = gridSet.Origin();
  return origin ? std::string(origin->GetName().c_str()) : std::string("none");
}

// A direction taken from an element prints that element's name, even if a vector could be read
// from it. Coordinates are used only for a standalone direction, and a negative result from
// GetVector also gives "none".
std::string VORMacroPrinter::DirectionWord(const VORGridSetFeature& gridSet) {
  const VORIZELDirection_var& direction = gridSet.Direction();
  if (!direction) return "none";
  if (VORISpecObject_var element = direction->GetElement()) return element->GetName().c_str();
  if (!direction->IsStandalone()) return "none";
  double x = 0.0, y = 0.0, z = 0.0;
  if (direction->GetVector(x, y, z) < 0) return "none";
  return VORMacroNumbers::Format(x) + "," + VORMacroNumbers::Format(y) + "," + VORMacroNumbers::Format(z);
}

void VORMacroPrinter::Print(const VORGridSetFeature& gridSet, std::ostream& out, const std::string& unit,
                            VORPrintedNames names) {
  // Positions are divided by this: in metres, 6000 mm prints as 6000 / 1000 = 6.
  const double perUnit = unit.empty() ? 1.0 : VORMacroNumbers::MillimetresPerUnit(unit).value_or(1.0);
  const VORGridFaceTable& table = gridSet.Table();
  // One counter per prefix, at the same index. With prefixes Grid and Sec and subsetOf 0,0,1,0,0
  // the counts are 4 and 1; an index beyond the prefixes is not counted.
  std::vector<std::size_t> counts(table.prefixes.size(), 0);
  for (std::uint32_t subset : table.subsetOf)
    if (subset < counts.size()) ++counts[subset];
  out << gridSet.GetName().c_str() << " origin=" << OriginWord(gridSet) << " direction=" << DirectionWord(gridSet)
      << " orientation=" << (gridSet.Orientation() ? '+' : '-') << " subsets=";
  for (std::size_t i = 0; i < table.prefixes.size(); ++i)
    out << (i ? "," : "") << table.prefixes[i] << ':' << counts[i];
  // The default label kind adds nothing, which keeps the header short for grid sets labelled by
  // the command's names.
  if (gridSet.LabelStyle().kind != VORGridLabelKind::Spec) out << " labels=" << gridSet.LabelStyle().Summary();
  if (!unit.empty()) out << " unit=" << unit;
  out << '\n';
  const bool labels = names == VORPrintedNames::Labels;
  // Label and Name take the same face index as positions, so the three must stay in step; the rows
  // follow the table's own order.
  for (std::size_t i = 0; i < table.Size(); ++i)
    out << "  " << (labels ? gridSet.Label(i) : table.Name(i)) << ' ' << VORMacroNumbers::Format(table.positions[i] / perUnit) << '\n';
}

void VORMacroPrinter::Print(const VORGridPointFeature& point, std::ostream& out, const std::string& unit) {
  const double perUnit = unit.empty() ? 1.0 : VORMacroNumbers::MillimetresPerUnit(unit).value_or(1.0);
  out << point.GetName().c_str() << " at";
  for (const std::string& reference : point.References()) out << " \"" << reference << '"';
  const VORMathPoint& p = point.Point();
  out << " point=" << VORMacroNumbers::Format(p.x / perUnit) << ',' << VORMacroNumbers::Format(p.y / perUnit) << ','
      << VORMacroNumbers::Format(p.z / perUnit);
  if (!unit.empty()) out << " unit=" << unit;
  // The coordinates are printed for a broken point as well, and the reason follows on the same
  // line.
  if (point.IsBroken()) out << " broken: " << point.BrokenReason();
  out << '\n';
}

// Points are written but not counted, so 0 can be returned although something was printed. The
// choice of names applies to grid sets alone.
int VORMacroPrinter::PrintAll(const VORDocument& document, std::ostream& out, const std::string& unit,
                              VORPrintedNames names) {
  int printed = 0;
  for (const VORFeature_var& feature : document.FeaturesOfKind(VORFeatureKind::GridSet)) {
    VORGridSetFeature_var gridSet(feature);
    if (!gridSet) continue;
    Print(*gridSet, out, unit, names);
    ++printed;
  }
  // The cast passes over a feature of kind Point that is not a VORGridPointFeature.
  for (const VORFeature_var& feature : document.FeaturesOfKind(VORFeatureKind::Point))
    if (auto* point = dynamic_cast<const VORGridPointFeature*>(feature.get())) Print(*point, out, unit);
  return printed;
}
