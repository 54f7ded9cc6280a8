// Grid text for Python: spacing texts, and references by face name and offset in the current
// document.
#include "VORPyBindings.h"

#include "VORPyHost.h"
#include "VORPyWords.h"
#include "gridtext/VORGridReferences.h"
#include "gridtext/VORSpacingText.h"
#include "macro/VORMacroNumbers.h"

#include <pybind11/stl.h>

#include <optional>
#include <tuple>

namespace py = pybind11;

namespace {

// Python gets None rather than coordinates for a grid set that is not placed, so they cannot be
// taken for a real point.
py::object PointOrNone(bool placed, double x, double y, double z) {
  return placed ? py::object(py::make_tuple(x, y, z)) : py::object(py::none());
}

// The two directions of a spacing text: _spacing parses it into rows and positions, _spacing_text
// formats rows back into text. Both work on their arguments alone, so neither takes a
// VORPyHost::Call.
void BindSpacing(py::module_& module) {
  module.def("_spacing", [](const py::object& given) {
    const std::string text = VORPyText(given, "a spacing text");
    std::vector<VORSpacingRow> rows;
    VORGridTextError error;
    if (!VORSpacingText::Parse(text, rows, error)) VORPyRaiseWrongValue(error.Describe());
    std::vector<std::tuple<int, int, double>> out;
    for (const VORSpacingRow& row : rows) out.emplace_back(row.start, row.end, row.spacing);
    // The answer is a pair: the positions worked out from the rows, then the rows as (start, end,
    // spacing), the form _spacing_text accepts.
    return py::make_tuple(VORSpacingText::Positions(rows), out);
  });
  module.def("_spacing_text", [](const std::vector<std::tuple<int, int, double>>& rows) {
    std::vector<VORSpacingRow> chain;
    for (const auto& [start, end, spacing] : rows) chain.push_back({start, end, spacing});
    std::string text, reason;
    if (!VORSpacingText::Format(chain, text, reason)) VORPyRaiseWrongValue(reason);
    return text;
  });
}

// _locate goes from a text to a place and _where from a point to the grid sets; both read the
// host's current document, while _length needs none.
void BindReferences(py::module_& module) {
  // A length as the host's lines read it (a number, optionally with a unit), in mm; None for a
  // text that is none.
  module.def("_length", [](const py::object& given) -> py::object {
    const std::optional<double> length = VORMacroNumbers::ParseLength(VORPyText(given, "a length"));
    // The test is on the optional, not on the number, so a length of zero comes back as 0.0 and
    // not as None.
    return length ? py::object(py::float_(*length)) : py::object(py::none());
  });
  module.def("_locate", [](const py::object& given) {
    const std::string text = VORPyText(given, "a grid reference");
    VORGridLocation location;
    VORGridTextError error;
    bool found = false;
    {
      // Only the lookup runs inside the Call, which has released the GIL. The location and the
      // error are filled in as C++ values, and raising or building the dict waits until the block
      // has ended.
      VORPyHost::Call call;
      const auto references = VORGridReferences::Of(VORPyHost::Get().Host().Document());
      found = references->Resolve(text, location, error);
    }
    if (!found) VORPyRaiseWrongValue(error.Describe());
    py::dict out;
    out["grid_set"] = location.gridSet;
    out["face"] = location.face;
    out["face_position"] = location.facePosition;
    out["offset"] = location.offset;
    out["position"] = location.position;
    out["point"] = PointOrNone(location.placed, location.point.x, location.point.y, location.point.z);
    out["normal"] = PointOrNone(location.placed, location.normal.x, location.normal.y, location.normal.z);
    return out;
  });
  module.def("_where", [](double x, double y, double z) {
    std::vector<VORGridNearest> nearest;
    {
      VORPyHost::Call call;
      const auto references = VORGridReferences::Of(VORPyHost::Get().Host().Document());
      nearest = references->Where(VORMathPoint(x, y, z));
    }
    py::list out;
    for (const VORGridNearest& one : nearest) {
      py::dict item;
      item["grid_set"] = one.gridSet;
      // A grid set without faces or without a placement stays in the list under its name, with
      // None for the four values that would mean nothing.
      const bool usable = one.hasFaces && one.placed;
      item["face"] = usable ? py::object(py::str(one.face)) : py::object(py::none());
      item["face_position"] = usable ? py::object(py::float_(one.facePosition)) : py::object(py::none());
      item["position"] = usable ? py::object(py::float_(one.position)) : py::object(py::none());
      item["offset"] = usable ? py::object(py::float_(one.offset)) : py::object(py::none());
      out.append(item);
    }
    return out;
  });
}

}  // namespace

void VORPyBindGridText(py::module_& module) {
  BindSpacing(module);
  BindReferences(module);
}
