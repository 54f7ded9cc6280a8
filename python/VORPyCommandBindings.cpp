// The running command for Python: the lines of the user's actions (_run), its state, its panel's
// widgets and the message boxes shown. The user's actions run as the macro lines of the same
// name, through the driver's own dispatch: a script does exactly what a macro (and so a user of
// the workbench) can do.
#include "VORPyBindings.h"

#include "VORDialog.h"
#include "VORDlgDialog.h"
#include "VORPyHost.h"
#include "VORPyLine.h"
#include "VORPyWords.h"
#include "commands/VORCommandEngine.h"
#include "macro/VORMacroHost.h"
#include "VORDlgStyles.h"
#include "macro/VORPanelReadout.h"
#include "toolkit/VORMessageBoxes.h"

#include <pybind11/stl.h>

#include <mutex>
#include <optional>

namespace py = pybind11;

namespace {

py::object Optional(const std::optional<double>& value) {
  return value ? py::object(py::float_(*value)) : py::object(py::none());
}

// A widget as a dict of plain words (VORPanelReadout); a widget's entries are those its kind has.
py::dict Reading(VORDialog* widget, const VORDialog* panel) {
  const VORWidgetReading reading = VORPanelReadout::Read(widget);
  py::dict node;
  node["name"] = std::string(widget->GetName().c_str());
  node["path"] = widget == panel ? std::string() : std::string(widget->GetNamePath(panel).c_str());
  node["kind"] = reading.kind;
  node["text"] = reading.text;
  node["visible"] = reading.visible;
  node["sensitive"] = reading.sensitive;
  if (reading.value) {
    node["value"] = *reading.value;
    node["minimum"] = Optional(reading.minimum);
    node["maximum"] = Optional(reading.maximum);
  }
  if (reading.kind == "combo") {
    node["lines"] = reading.lines;
    node["selected"] = reading.selected;
  }
  if (reading.kind == "list") {
    node["columns"] = reading.columns;
    node["rows"] = reading.rows;
    node["selected"] = reading.selected;
  }
  if (reading.checked) node["checked"] = *reading.checked;
  return node;
}

py::dict WidgetTree(VORDialog* widget, const VORDialog* panel) {
  py::dict node = Reading(widget, panel);
  py::list children;
  for (VORDialog* child : widget->GetChildren()) children.append(WidgetTree(child, panel));
  node["children"] = children;
  return node;
}

// Runs read on the running command's panel, inside the host; raises UsageError when no command
// runs or it has no panel (or no widget at a path read asks for).
template <class Read>
auto OnPanel(Read&& read) {
  std::string failure;
  {
    VORPyHost::Call call;
    VORMacroHost& host = VORPyHost::Get().Host();
    try {
      VORDlgDialog* panel = host.Panel();
      py::gil_scoped_acquire acquire;
      return read(host, panel);
    } catch (const VORMacroFailure& refused) {
      failure = refused.reason;
    }
  }
  VORPyRaise(2, failure);
}

void BindPanel(py::module_& module) {
  module.def("_widget", [](const py::object& given) {
    const std::string path = VORPyText(given, "a widget path");
    return OnPanel([&path](VORMacroHost& host, VORDlgDialog* panel) {
      VORDialog* widget = nullptr;
      {
        py::gil_scoped_release release;
        widget = host.Widget(path);
      }
      return Reading(widget, panel);
    });
  });
  module.def("_prompt", [] {
    VORPyHost::Call call;
    VORMacroHost& host = VORPyHost::Get().Host();
    if (!host.Engine().IsRunning()) return std::string();
    VORDlgDialog* panel = nullptr;
    try {
      panel = host.Panel();
    } catch (const VORMacroFailure&) {
    }
    return VORPanelReadout::Prompt(host.Engine(), panel);
  });
  module.def("_why_not_ok", [] {
    return OnPanel([](VORMacroHost& host, VORDlgDialog* panel) {
      return VORPanelReadout::WhyNotOK(host.Engine(), panel);
    });
  });
  module.def("_ok_enabled", [] {
    return OnPanel([](VORMacroHost&, VORDlgDialog* panel) { return panel->GetOKSensitivity() == VORDlg::Sensitive; });
  });
  // Whether the last pick was taken, and if not why, by the feature's name.
  module.def("_pick_refusal", [](const py::object& given) {
    const std::string name = VORPyText(given, "a feature's name");
    VORPyHost::Call call;
    VORMacroHost& host = VORPyHost::Get().Host();
    if (host.PickTaken()) return std::string();
    return VORPanelReadout::PickRefusal(host.Engine(), name);
  });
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
    // The presenter in use may not go while its handler runs.
    VORPyHost::RefuseChange("change the message handler");
    std::lock_guard<std::recursive_mutex> guard(VORPyHost::Get().lock);
    VORPyHost::Get().SetPresenter(std::move(handler));
  });
}

}  // namespace

void VORPyBindCommand(py::module_& module) {
  // Runs one line; each word a text, a number or a feature. Answers what it printed.
  module.def("_run", [](const py::args& args) { return VORPyLine(args).Run(); });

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
  // Why the last start (an edition) made no running command; empty when it ran.
  module.def("_refusal", [] {
    VORPyHost::Call call;
    return VORPyHost::Get().Host().Refusal();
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
  BindPanel(module);
}
