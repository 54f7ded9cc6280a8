// The running command for Python: the lines of the user's actions (_run), its state, its panel's
// widgets and the message boxes shown. The user's actions run as the macro lines of the same
// name, through the driver's own dispatch: a script does exactly what a macro (and so a user of
// the workbench) can do.
#include "VORPyBindings.h"

#include "VORDialog.h"
#include "VORDlgDialog.h"
#include "VORPyHost.h"
#include "VORPyWords.h"
#include "commands/VORCommandEngine.h"
#include "macro/VORMacroHost.h"
#include "toolkit/VORDialogDump.h"
#include "toolkit/VORMessageBoxes.h"

#include <pybind11/stl.h>

#include <mutex>

namespace py = pybind11;

namespace {

py::dict WidgetTree(VORDialog* widget, const VORDialog* panel) {
  py::dict node;
  node["name"] = std::string(widget->GetName().c_str());
  node["path"] = widget == panel ? std::string() : std::string(widget->GetNamePath(panel).c_str());
  node["kind"] = VORMacroHost::ClassOf(widget);
  node["text"] = std::string(widget->GetShownText().ConvertToChar());
  node["visible"] = widget->GetVisibility() != 0;
  node["sensitive"] = widget->GetSensitivity() != 0;
  node["state"] = VORDialogDump::DescribeOne(widget);
  py::list children;
  for (VORDialog* child : widget->GetChildren()) children.append(WidgetTree(child, panel));
  node["children"] = children;
  return node;
}

void BindMessages(py::module_& module) {
  module.def("_messages", [] {
    std::vector<VORMessageBoxRecord> log;
    {
      VORPyHost::Call call;
      VORPyHost::Get().Host();
      log = VORMessageBoxes::Log();
    }
    py::list out;
    for (const VORMessageBoxRecord& box : log) {
      py::dict record;
      record["kind"] = VORMacroHost::KindWord(static_cast<int>(box.kind));
      record["name"] = box.name;
      record["title"] = box.title;
      record["text"] = box.text;
      record["buttons"] = box.buttons;
      record["answer"] = box.answer;
      out.append(record);
    }
    return out;
  });
  module.def("_set_message_handler", [](py::object handler) {
    if (!handler.is_none() && !PyCallable_Check(handler.ptr())) throw py::type_error("the handler must be callable");
    std::lock_guard<std::recursive_mutex> guard(VORPyHost::Get().lock);
    VORPyHost::Get().SetPresenter(std::move(handler));
  });
}

}  // namespace

void VORPyBindCommand(py::module_& module) {
  // Runs one line; each word a text, a number or a feature. Answers what it printed.
  module.def("_run", [](const py::args& args) {
    std::vector<std::string> words;
    for (const py::handle& arg : args) words.push_back(VORPyWordOf(arg));
    return VORPyRunWords(words);
  });

  module.def("_state", []() -> py::object {
    std::string state;
    bool running = false;
    {
      VORPyHost::Call call;
      VORMacroHost& host = VORPyHost::Get().Host();
      running = host.Engine().IsRunning();
      if (running) state = host.Engine().GetStateName().c_str();
    }
    if (!running) return py::none();
    return py::str(state);
  });
  module.def("_widgets", []() -> py::object {
    VORPyHost::Call call;
    VORMacroHost& host = VORPyHost::Get().Host();
    if (!host.Engine().IsRunning()) return py::none();
    VORDlgDialog* panel = nullptr;
    try {
      panel = host.Panel();
    } catch (const VORMacroFailure&) {
      return py::none();
    }
    py::gil_scoped_acquire acquire;
    return WidgetTree(panel, panel);
  });
  BindMessages(module);
}
