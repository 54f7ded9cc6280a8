// Documents and their features for Python. Documents cross into Python as _Document objects that
// hold a handle on them (so a document lives while Python holds it); the host works on the
// current one.
#include "VORPyBindings.h"

#include "VORPyFaces.h"
#include "VORPyFeature.h"
#include "VORPyHost.h"
#include "VORPyWords.h"
#include "commands/VORCommandEngine.h"
#include "features/VORDocument.h"
#include "features/VORAxisSystemFeature.h"
#include "features/VORFeatureKind.h"
#include "features/VORGridPointFeature.h"
#include "features/VORGridFaceTable.h"
#include "features/VORGridSetFeature.h"
#include "features/VORLineFeature.h"
#include "features/VORPlaneFeature.h"
#include "macro/VORMacroPrinter.h"
#include "runtime/VORCallout.h"

#include <pybind11/stl.h>

#include <optional>
#include <sstream>

namespace py = pybind11;

namespace {

// Each crossing into Python makes a new wrapper, so two _Document objects may hold the same
// document. No equality is bound for them; _is_current compares the documents themselves.
struct PyDocument {
  VORDocument_var document;
};

// Works in two stages: under the Call, everything is copied from the grid set into plain C++
// values; the dict is built only after the Call's block has ended. The Call runs without Python's
// lock, so no Python object may be made or touched inside that block.
py::dict GridSetInfo(const VORPyFeature& feature) {
  VORGridSetFeature_var gridSet = feature.GridSet();
  std::string origin, direction;
  bool orientation = true, axis = false, dimensions = false;
  std::string bubbles, labels;
  VORMathPoint point;
  VORMathVector unit;
  std::vector<std::pair<std::string, std::size_t>> subsets;
  {
    VORPyHost::Call call;
    origin = VORMacroPrinter::OriginWord(*gridSet);
    direction = VORMacroPrinter::DirectionWord(*gridSet);
    orientation = gridSet->Orientation();
    // When this answers false, point and unit hold nothing of use, so axis decides below whether
    // they are passed on or replaced by None.
    axis = gridSet->GetAxis(point, unit);
    bubbles = VORGridBubblesWord(gridSet->Bubbles());
    dimensions = gridSet->Dimensions();
    labels = gridSet->LabelStyle().Summary();
    const VORGridFaceTable& table = gridSet->Table();
    // A subset's face count is the distance between its two bounds: a subset beginning at 4 and
    // ending at 7 has 3 faces.
    for (std::size_t s = 0; s < table.prefixes.size(); ++s)
      subsets.emplace_back(table.prefixes[s],
                           static_cast<std::size_t>(table.SubsetFacesEnd(s) - table.SubsetFacesBegin(s)));
  }
  py::dict info;
  // The printer writes a missing origin or direction as the word "none"; Python gets None instead,
  // so a script can test it without knowing the macro's wording.
  info["origin"] = origin == "none" ? py::object(py::none()) : py::object(py::str(origin));
  info["direction"] = direction == "none" ? py::object(py::none()) : py::object(py::str(direction));
  info["orientation"] = orientation;
  if (axis) {
    info["origin_point"] = py::make_tuple(point.x, point.y, point.z);
    info["unit_vector"] = py::make_tuple(unit.x, unit.y, unit.z);
  } else {
    info["origin_point"] = py::none();
    info["unit_vector"] = py::none();
  }
  // Becomes a list of (prefix, count) tuples in the table's order, which also keeps two subsets of
  // the same prefix apart, as a dict would not.
  info["subsets"] = subsets;
  info["bubbles"] = bubbles;
  info["dimensions"] = dimensions;
  info["label_style"] = labels;
  return info;
}

py::object Triple(const std::optional<VORMathVector>& value) {
  if (!value) return py::none();
  return py::make_tuple(value->x, value->y, value->z);
}

// A feature's own point and vector (what move and turn change), and for a point on the grid its
// references and whether it is broken.
py::dict Geometry(const VORPyFeature& feature) {
  // What no branch below fills stays empty and reaches Python as None, so a feature of another
  // kind still gets a dict with the same keys.
  std::optional<VORMathVector> position, vector;
  std::optional<std::vector<std::string>> references;
  bool broken = false;
  std::string reason;
  {
    VORPyHost::Call call;
    const VORFeature* held = feature.Handle().get();
    // Turns a point into a vector so that positions and vectors share one optional type and one
    // conversion, Triple.
    const auto at = [](const VORMathPoint& p) { return VORMathVector(p.x, p.y, p.z); };
    if (auto* point = dynamic_cast<const VORPointFeature*>(held)) {
      position = at(point->Point());
      if (auto* onGrid = dynamic_cast<const VORGridPointFeature*>(point)) {
        references = onGrid->References();
        broken = onGrid->IsBroken();
        reason = onGrid->BrokenReason();
      }
    } else if (auto* line = dynamic_cast<const VORLineFeature*>(held)) {
      position = at(line->Point());
      vector = line->Vector();
    } else if (auto* plane = dynamic_cast<const VORPlaneFeature*>(held)) {
      position = at(plane->Origin());
      vector = plane->Normal();
    } else if (auto* axes = dynamic_cast<const VORAxisSystemFeature*>(held)) {
      // An axis system gives its origin only; its vector stays None.
      position = at(axes->Origin());
    }
  }
  py::dict geometry;
  geometry["position"] = Triple(position);
  geometry["vector"] = Triple(vector);
  // None means that the feature is not a point on the grid; an empty list would mean a grid point
  // without references.
  geometry["references"] = references ? py::object(py::cast(*references)) : py::object(py::none());
  geometry["broken"] = broken;
  geometry["broken_reason"] = reason;
  return geometry;
}

void BindDocumentObjects(py::module_& module) {
  // No constructor is bound, so a script gets a _Document only from _new_document or
  // _current_document.
  py::class_<PyDocument>(module, "_Document");
  module.def("_new_document", [] {
    // Comes before the Call because a refusal is raised as a Python exception, which needs
    // Python's lock.
    VORPyHost::RefuseChange("make or open a document");
    VORDocument_var document;
    {
      VORPyHost::Call call;
      VORMacroHost& host = VORPyHost::Get().Host();
      host.NewDocument();
      document = VORDocument_var(&host.Document());
    }
    return PyDocument{document};
  });
  module.def("_current_document", [] {
    VORDocument_var document;
    {
      VORPyHost::Call call;
      document = VORDocument_var(&VORPyHost::Get().Host().Document());
    }
    return PyDocument{document};
  });
  module.def("_is_current", [](const PyDocument& held) {
    VORPyHost::Call call;
    // Compares addresses, so any wrapper of the current document answers true, whichever call made
    // it.
    return held.document.get() == &VORPyHost::Get().Host().Document();
  });
  // Makes the document current again; false when a command runs on another one.
  module.def("_use_document", [](const PyDocument& held) {
    // Declared before the Call, so this handle is released only after the Call has ended.
    VORDocument_var document = held.document;
    VORPyHost::Call call;
    VORMacroHost& host = VORPyHost::Get().Host();
    // Tested before the running command: asking for the document that is already current succeeds
    // even while a command runs on it.
    if (document.get() == &host.Document()) return true;
    if (host.Engine().IsRunning()) return false;
    if (VORCallout::Refusal()) {
      // The Call gave up Python's lock, so it is taken back before RefuseChange raises.
      py::gil_scoped_acquire acquire;
      VORPyHost::RefuseChange("work on another document");
    }
    host.UseDocument(document);
    return true;
  });
  module.def("_modified", [] {
    VORPyHost::Call call;
    // Answers from the undo log alone: true while there is a step to undo, and so false again once
    // every step is undone.
    return VORPyHost::Get().Host().Document().UndoLog().CanUndo();
  });
}

void BindFeatures(py::module_& module) {
  py::class_<VORPyFeature>(module, "_Feature")
      .def_property_readonly("name", &VORPyFeature::Name)
      .def_property_readonly("kind", &VORPyFeature::Kind)
      .def_property_readonly("in_document", &VORPyFeature::InDocument)
      .def_property_readonly("hidden", &VORPyFeature::Hidden)
      .def("__eq__", [](const VORPyFeature& a, const py::object& b) {
        // The type test comes first, so comparing a feature with None or a text gives False and
        // the cast is never tried on a foreign object.
        return py::isinstance<VORPyFeature>(b) && a.Same(b.cast<const VORPyFeature&>());
      })
      .def("__hash__", &VORPyFeature::Hash);

  module.def("_features", [] {
    std::vector<VORFeature_var> features;
    {
      VORPyHost::Call call;
      // The list is a copy taken at this moment; features made later do not appear in it.
      features = VORPyHost::Get().Host().Document().Features();
    }
    std::vector<VORPyFeature> out;
    for (const VORFeature_var& feature : features) out.emplace_back(feature);
    return out;
  });
  module.def("_find", [](const py::object& given) -> py::object {
    const std::string name = VORPyText(given, "a feature's name");
    VORFeature_var feature;
    {
      VORPyHost::Call call;
      feature = VORPyHost::Get().Host().Document().Find(name);
    }
    if (!feature) return py::none();
    return py::cast(VORPyFeature(feature));
  });
  module.def("_next_name", [](const py::object& given) {
    const std::string kindWord = VORPyText(given, "a kind of feature");
    std::optional<VORFeatureKind> kind = VORFeatureKindFromWord(kindWord);
    // Raised before the Call begins, while Python's lock is still held.
    if (!kind) throw py::value_error("no kind of feature " + kindWord);
    VORPyHost::Call call;
    return VORPyHost::Get().Host().Document().NextName(*kind);
  });
  // The features of the current document that take their input from the feature of that name, in
  // tree order: the ones the workbench names before it deletes the feature.
  module.def("_users", [](const py::object& given) {
    const std::string name = VORPyText(given, "a feature's name");
    VORPyHost::Call call;
    return VORPyHost::Get().Host().Document().UsersOf(name);
  });
}

void BindGridSets(py::module_& module) {
  // No __iter__ is bound, so a Python for loop calls __getitem__ with 0, 1, 2 and so on, and
  // relies on Item raising IndexError past the end.
  py::class_<VORPyFaces>(module, "_Faces")
      .def("__len__", &VORPyFaces::Size)
      .def("__getitem__", &VORPyFaces::Item)
      .def("positions", &VORPyFaces::Positions)
      .def("names", &VORPyFaces::Names);

  module.def("_grid_set_info", &GridSetInfo);
  module.def("_geometry", &Geometry);
  module.def("_faces", [](const VORPyFeature& feature) { return VORPyFaces(feature.GridSet()); });
  module.def("_labels", [](const VORPyFeature& feature) { return VORPyFaces(feature.GridSet()).Labels(); });
  module.def("_print", [](const VORPyFeature& feature) {
    VORGridSetFeature_var gridSet = feature.GridSet();
    std::ostringstream out;
    VORPyHost::Call call;
    VORMacroPrinter::Print(*gridSet, out);
    // The text is copied out before the Call ends; pybind11 makes the Python string from it
    // afterwards, with Python's lock held again.
    return out.str();
  });
}

}  // namespace

void VORPyBindDocuments(py::module_& module) {
  // The order matters for the help texts: pybind11 writes a function's signature when it is bound,
  // so _Feature is registered before the grid set functions that take one.
  BindDocumentObjects(module);
  BindFeatures(module);
  BindGridSets(module);
}
