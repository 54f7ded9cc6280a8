// Value files, STEP and IFC for Python, as the gridset program writes them; IFC read in as
// gridset import-ifc reads it.
#include "VORPyBindings.h"

#include "VORPyFeature.h"
#include "VORPyHost.h"
#include "VORPyWords.h"
#include "commands/VORCommandEngine.h"
#include "features/VORDocument.h"
#include "drawing/VORDrawingView.h"
#include "interchange/VORGridSetExport.h"
#include "services/VORSettings.h"
#include "interchange/VORIfcImport.h"

#include <pybind11/stl.h>

#include <memory>

namespace py = pybind11;

namespace {

// An export's progress: the script's callable progress(done, total), whose false answer cancels
// the export, and Ctrl-C, which the interpreter notes while the export runs without the GIL: each
// time the writer tells its progress the pending signals are run, and a KeyboardInterrupt (or an
// error of the callable) cancels the export and is raised once it has ended. At the interpreter's
// exit the export is cancelled.
VORExportProgress Progress(py::object callable) {
  if (!callable.is_none() && !PyCallable_Check(callable.ptr())) throw py::type_error("progress must be callable");
  auto held = std::make_shared<py::object>(std::move(callable));
  return [held](std::size_t done, std::size_t total) {
    VORPyHost& host = VORPyHost::Get();
    if (host.Closing()) return false;
    py::gil_scoped_acquire acquire;
    if (host.HasKept()) return false;
    try {
      if (PyErr_CheckSignals() != 0) throw py::error_already_set();
      if (held->is_none()) return true;
      py::object answer = (*held)(done, total);
      if (answer.is_none()) return true;
      const int truth = PyObject_IsTrue(answer.ptr());
      if (truth < 0) throw py::error_already_set();
      return truth == 1;
    } catch (py::error_already_set& error) {
      host.Keep(error);
      return false;
    }
  };
}

// Runs an export with its progress; raises its failure, or what cancelled it from Python. The
// host's export policy decides first, as for the workbench and the macros: a running command may
// hold the document half made (a preview, an edition not yet kept).
template <class Export>
void RunExport(py::object progress, Export&& work) {
  const VORExportProgress told = Progress(std::move(progress));
  VORExportResult result;
  std::unique_ptr<py::error_already_set> kept;
  {
    VORPyHost::Call call;
    std::string refused;
    result = VORPyHost::Get().Host().Engine().MayExportDocument(refused) ? work(told) : VORExportResult::Failure(refused);
    kept = call.TakeKept();
  }
  VORPyHost::RaiseKept(std::move(kept));
  if (!result.Succeeded()) VORPyRaise(1, result.message);
  // Written all the same: a reader of the file may stumble on what the warnings name.
  for (const std::string& warning : result.warnings)
    if (PyErr_WarnEx(PyExc_UserWarning, warning.c_str(), 1) < 0) throw py::error_already_set();
}

// The grid set of a handle that its document still holds; a deleted one is refused.
VORGridSetFeature_var HeldGridSet(const VORPyFeature& feature) {
  VORGridSetFeature_var gridSet = feature.GridSet();
  bool held = false;
  {
    VORPyHost::Call call;
    held = gridSet->Document() && gridSet->Document()->Holds(*gridSet);
  }
  if (!held) VORPyRaise(2, "the grid set " + feature.Name() + " is no longer in its document: nothing was exported");
  return gridSet;
}

}  // namespace

void VORPyBindExports(py::module_& module) {
  module.def("_export_tsv", [](const VORPyFeature& feature, const py::object& given) {
    const std::string path = VORPyText(given, "a path");
    VORGridSetFeature_var gridSet = HeldGridSet(feature);
    RunExport(py::none(), [&](const VORExportProgress&) { return VORGridSetExport::ToValueFile(*gridSet, path); });
  });
  module.def("_export_step", [](const VORPyFeature& feature, const py::object& given, py::object progress) {
    const std::string path = VORPyText(given, "a path");
    VORGridSetFeature_var gridSet = HeldGridSet(feature);
    RunExport(std::move(progress),
              [&](const VORExportProgress& told) { return VORGridSetExport::ToStep(*gridSet, path, told); });
  }, py::arg("feature"), py::arg("path"), py::arg("progress") = py::none());
  // The current document's grid sets as IFC; groups as gridset export-ifc --grids gives them.
  module.def("_export_ifc", [](const py::object& givenName, const std::vector<std::vector<std::string>>& groups,
                               const py::object& givenPath, py::object progress) {
    const std::string name = VORPyText(givenName, "a document name");
    const std::string path = VORPyText(givenPath, "a path");
    RunExport(std::move(progress), [&](const VORExportProgress& told) {
      return VORGridSetExport::ToIfc(VORPyHost::Get().Host().Document(), name, groups, path, told);
    });
  }, py::arg("name"), py::arg("groups"), py::arg("path"), py::arg("progress") = py::none());
  // The current document's grid sets drawn as gridset drawing draws them; scale "1:N" or "" for
  // the largest standard one that fits the paper.
  module.def("_drawing", [](const py::object& givenPath, const std::string& view, const std::string& scale,
                            const std::string& paper, const std::vector<std::string>& grids, const py::object& givenTitle) {
    const std::string path = VORPyText(givenPath, "a path");
    VORDrawingRequest request;
    if (!VORDrawingViews::FromWord(view, request.view))
      VORPyRaiseWrongValue("there is no view \"" + view + "\" (" + VORDrawingViews::Words(", ") + "): nothing was drawn");
    request.scale = scale.empty() ? 0 : VORDrawingSheet::ParseScale(scale);
    if (!scale.empty() && request.scale == 0)
      VORPyRaiseWrongValue("a scale is 1:N, N a whole number from 1, not \"" + scale + "\": nothing was drawn");
    double width = 0.0, height = 0.0;
    if (!VORDrawingSheet::PaperSize(paper, width, height))
      VORPyRaiseWrongValue("there is no paper " + paper + " (" + VORDrawingSheet::PaperNames(", ") + "): nothing was drawn");
    request.paper = paper;
    request.grids = grids;
    request.title = VORPyText(givenTitle, "a title");
    RunExport(py::none(), [&](const VORExportProgress&) {
      request.unit = VORSettings::Current().unit;
      return VORGridSetExport::ToDrawing(VORPyHost::Get().Host().Document(), request, path);
    });
  });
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
