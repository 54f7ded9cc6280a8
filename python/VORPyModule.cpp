// _gridset: the host model and the grid set command for Python. The package gridset/ builds the
// public API on these bindings; each subject's bindings are in a file of their own
// (VORPyBindings.h).
//
// One host per process (VORPyHost): every Document shares the one command engine, and every call
// that reaches the host goes through one lock with the GIL released.
#include "VORPyBindings.h"
#include "VORPyHost.h"
#include "VORPyWords.h"
#include "runtime/VORLengthUnits.h"
#include "services/VORSettings.h"

#include <exception>
#include <string>

namespace py = pybind11;

namespace {

void Configure(py::object unit, py::object language, py::object manipulator, py::object defaults,
               py::object pluginDir, py::object noMainWindow) {
  if (VORPyHost::Get().Started()) throw py::value_error("configure() must come before the first document");
  VORSettings& settings = VORSettings::Current();
  if (!unit.is_none()) {
    const std::string value = unit.cast<std::string>();
    if (!VORLengthUnits::Find(value)) throw py::value_error("unit must be one of " + VORLengthUnits::Joined(", "));
    settings.unit = value;
  }
  if (!language.is_none()) {
    const std::string value = language.cast<std::string>();
    if (value != "en" && value != "keys") throw py::value_error("language must be en or keys");
    settings.language = value;
  }
  if (!manipulator.is_none()) {
    const std::string value = manipulator.cast<std::string>();
    if (value != "old" && value != "new") throw py::value_error("manipulator must be old or new");
    settings.newManipulatorStyle = value == "new";
  }
  if (!defaults.is_none()) settings.defaultsFile = py::str(defaults).cast<std::string>();
  if (!pluginDir.is_none()) settings.pluginDirectory = py::str(pluginDir).cast<std::string>();
  if (!noMainWindow.is_none()) settings.noMainWindow = noMainWindow.cast<bool>();
}

}  // namespace

PYBIND11_MODULE(_gridset, module) {
  module.doc() = "The grid set host model and command (the gridset package builds on this).";
  module.attr("__version__") = VOR_VERSION;

  // A conversion the module did not foresee is the caller's wrong type, as Python has it.
  py::register_exception_translator([](std::exception_ptr raised) {
    try {
      if (raised) std::rethrow_exception(raised);
    } catch (const py::cast_error& error) {
      PyErr_SetString(PyExc_TypeError, error.what());
    }
  });
  module.def("_set_errors", [](py::object refused, py::object usage, py::object wrongValue) {
    // Single-phase modules share their objects between interpreters: a second interpreter's
    // classes would replace the first one's.
    if (PyInterpreterState_Get() != PyInterpreterState_Main())
      throw py::import_error("gridset runs in the main interpreter only, not in a subinterpreter");
    VORPySetErrors(std::move(refused), std::move(usage), std::move(wrongValue));
  });
  module.def("_close", [] { VORPyHost::Get().Close(); });
  module.def("configure", &Configure, py::arg("unit") = py::none(), py::arg("language") = py::none(),
             py::arg("manipulator") = py::none(), py::arg("defaults") = py::none(),
             py::arg("plugin_dir") = py::none(), py::arg("no_main_window") = py::none());
  module.def("_plugin_errors", [] {
    VORPyHost::Call call;
    VORPyHost::Get().Host();
    return VORPyHost::Get().PluginErrors();
  });

  VORPyBindDocuments(module);
  VORPyBindCommand(module);
  VORPyBindExports(module);
  VORPyBindGridText(module);
  VORPyBindNotebook(module);
}
