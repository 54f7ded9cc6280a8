// Value files, STEP and IFC for Python, as the gridset program writes them; IFC read in as
// gridset import-ifc reads it.
#include "VORPyBindings.h"

#include "VORPyFeature.h"
#include "VORPyHost.h"
#include "VORPyWords.h"
#include "commands/VORCommandEngine.h"
#include "interchange/VORGridSetExport.h"
#include "interchange/VORIfcImport.h"

#include <pybind11/stl.h>

#include <memory>

namespace py = pybind11;

namespace {

// A Python callable progress(done, total) as an export's progress; a false answer (or an error
// in the callable, which is then shown as unraisable) cancels the export.
VORExportProgress Progress(py::object callable) {
  if (callable.is_none()) return VORExportProgress();
  if (!PyCallable_Check(callable.ptr())) throw py::type_error("progress must be callable");
  auto held = std::make_shared<py::object>(std::move(callable));
  return [held](std::size_t done, std::size_t total) {
    py::gil_scoped_acquire acquire;
    try {
      py::object answer = (*held)(done, total);
      return answer.is_none() || answer.cast<bool>();
    } catch (py::error_already_set& error) {
      error.discard_as_unraisable("gridset export progress");
      return false;
    } catch (const py::cast_error&) {
      return false;
    }
  };
}

}  // namespace

void VORPyBindExports(py::module_& module) {
  module.def("_export_tsv", [](const VORPyFeature& feature, const std::string& path) {
    VORGridSetFeature_var gridSet = feature.GridSet();
    VORExportResult result;
    {
      VORPyHost::Call call;
      result = VORGridSetExport::ToValueFile(*gridSet, path);
    }
    if (!result.Succeeded()) VORPyRaise(1, result.message);
  });
  module.def("_export_step", [](const VORPyFeature& feature, const std::string& path, py::object progress) {
    VORGridSetFeature_var gridSet = feature.GridSet();
    const VORExportProgress told = Progress(std::move(progress));
    VORExportResult result;
    {
      VORPyHost::Call call;
      result = VORGridSetExport::ToStep(*gridSet, path, told);
    }
    if (!result.Succeeded()) VORPyRaise(1, result.message);
  }, py::arg("feature"), py::arg("path"), py::arg("progress") = py::none());
  // The current document's grid sets as IFC; groups as gridset export-ifc --grids gives them.
  module.def("_export_ifc", [](const std::string& name, const std::vector<std::vector<std::string>>& groups,
                               const std::string& path, py::object progress) {
    const VORExportProgress told = Progress(std::move(progress));
    VORExportResult result;
    {
      VORPyHost::Call call;
      result = VORGridSetExport::ToIfc(VORPyHost::Get().Host().Document(), name, groups, path, told);
    }
    if (!result.Succeeded()) VORPyRaise(1, result.message);
  }, py::arg("name"), py::arg("groups"), py::arg("path"), py::arg("progress") = py::none());
  // The grids and storeys of an IFC file into the current document; the summary's lines.
  module.def("_import_ifc", [](const std::string& path, bool storeys) {
    VORImportResult result;
    {
      VORPyHost::Call call;
      std::string reason;
      if (!VORPyHost::Get().Host().Engine().MayEditDocument(VORDocumentEdit::Import, reason)) {
        result = VORImportResult::Failure(reason);
      } else {
        VORIfcReader::Options options;
        options.storeys = storeys;
        result = VORIfcImport::Import(path, VORPyHost::Get().Host().Document(), options);
      }
    }
    if (!result.Succeeded()) VORPyRaise(1, result.message);
    return result.summary;
  }, py::arg("path"), py::arg("storeys") = true);
  module.def("_step_available", [] {
    VORPyHost::Call call;
    return VORGridSetExport::IsStepAvailable();
  });
}
