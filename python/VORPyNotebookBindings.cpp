// What a notebook shows of a document: its grid sets' plan, drawn by the host's drawing layout
// (faces, bubbles, dimensions) as SVG text.
#include "VORPyBindings.h"

#include "VORPyHost.h"
#include "VORPyWords.h"
#include "interchange/VORGridSetExport.h"

#include <pybind11/stl.h>

#include <string>
#include <vector>

namespace py = pybind11;

void VORPyBindNotebook(py::module_& module) {
  // The plan of the current document's grid sets (names; empty for every one shown) as SVG, in
  // the first view that sees them edge-on (from the top, the front, the left); None when none does.
  module.def("_plan_svg", [](const std::vector<std::string>& grids, const py::object& givenTitle) -> py::object {
    const std::string title = VORPyText(givenTitle, "a title");
    std::string svg;
    bool drawn = false;
    {
      VORPyHost::Call call;
      VORDrawingRequest request;
      request.grids = grids;
      request.title = title;
      for (VORDrawingView view : {VORDrawingView::Top, VORDrawingView::Front, VORDrawingView::Left}) {
        request.view = view;
        if ((drawn = VORGridSetExport::ToDrawingSvg(VORPyHost::Get().Host().Document(), request, svg).Succeeded()))
          break;
      }
    }
    return drawn ? py::object(py::str(svg)) : py::object(py::none());
  });
}
