// _gridset: the host model and the grid set command for Python. The package gridset/__init__.py
// builds the public API on these bindings.
//
// One host per process: every Document shares the one command engine, and the host's current
// document is switched to the document a call works on. Every call that reaches the host goes
// through one lock with the GIL released, so that a long call (an OK on a large grid set, an
// open, an export) lets other Python threads run, and two threads never enter the host at once.
// The user's actions run as the macro lines of the same name, through the driver's own
// dispatch: a script does exactly what a macro (and so a user of the workbench) can do.
#include "commands/VORCommandEngine.h"
#include "features/VORDocument.h"
#include "features/VORFeature.h"
#include "features/VORFeatureKind.h"
#include "features/VORGridFaceTable.h"
#include "features/VORGridSetFeature.h"
#include "gridtext/VORGridReferences.h"
#include "gridtext/VORSpacingText.h"
#include "interchange/VORGridSetExport.h"
#include "macro/VORMacroDriver.h"
#include "macro/VORMacroHost.h"
#include "macro/VORMacroPrinter.h"
#include "macro/VORMacroScript.h"
#include "runtime/VORLengthUnits.h"
#include "runtime/VORNumberText.h"
#include "runtime/VORInstallLayout.h"
#include "runtime/VORPluginLoader.h"
#include "services/VORSettings.h"
#include "toolkit/VORDialogDump.h"
#include "toolkit/VORMessageBoxes.h"
#include "VORDialog.h"
#include "VORDlgDialog.h"

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <dlfcn.h>
#include <filesystem>
#include <memory>
#include <mutex>
#include <new>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace py = pybind11;

namespace {

// The exception classes for the host's refusals and unusable calls, made at import.
py::object RefusedClass;
py::object UsageClass;

[[noreturn]] void Raise(int status, const std::string& message) {
  py::object kind = status == 1 ? RefusedClass : UsageClass;
  PyErr_SetString(kind.ptr(), message.c_str());
  throw py::error_already_set();
}

// Numbers go into the host's words as the shortest text that reads back to the same double,
// whatever the process's locale (a script may well have set its own).
std::string NumberWord(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
  return VORNumberText::Shortest(value);
}

// The folder of this module, for its default plug-in directory.
std::filesystem::path ModuleFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&NumberWord), &info) == 0 || info.dli_fname == nullptr) return {};
  std::error_code error;
  std::filesystem::path path = std::filesystem::canonical(info.dli_fname, error);
  return error ? std::filesystem::path() : path.parent_path();
}

class PyFeature;
class PyGridSet;

// A message box presenter that hands each box to a Python callable.
class PyPresenter : public VORMessagePresenter {
public:
  explicit PyPresenter(py::object handler) : handler_(std::move(handler)) {}
  int Present(VORDlgNotify& box, const VORUnicodeString& title, const VORUnicodeString& text) override;

private:
  py::object handler_;
};

// The one host of the process.
class PyHost {
public:
  static PyHost& Get() {
    // Never destroyed: the host's objects may outlive the interpreter's last reference, and the
    // plug-in's registrations stay for the life of the process anyway.
    static PyHost* host = new PyHost();
    return *host;
  }

  std::recursive_mutex lock;
  VORMacroHost& Host() {
    if (!host_) Start();
    return *host_;
  }
  bool Started() const { return host_ != nullptr; }
  std::string TakeOutput() {
    std::string text = out_.str();
    out_.str(std::string());
    return text;
  }
  const std::string& PluginErrors() const { return pluginErrors_; }
  void SetPresenter(py::object handler) {
    presenter_ = handler.is_none() ? nullptr : std::make_unique<PyPresenter>(std::move(handler));
    VORMessageBoxes::SetPresenter(presenter_.get());
  }

private:
  void Start() {
    VORSettings& settings = VORSettings::Current();
    if (settings.pluginDirectory.empty()) {
      const std::filesystem::path folder = ModuleFolder();
      if (!folder.empty()) settings.pluginDirectory = VORInstallLayout::PluginDirectoryOfModule(folder.string());
    }
    std::ostringstream errors;
    VORPluginLoader::LoadDirectory(settings.PluginDirectory(), errors);
    pluginErrors_ = errors.str();
    host_ = std::make_unique<VORMacroHost>(out_, false);
  }

  std::ostringstream out_;
  std::unique_ptr<VORMacroHost> host_;
  std::unique_ptr<PyPresenter> presenter_;
  std::string pluginErrors_;
};

// Holds the host's lock with the GIL released for the duration of a call into the host.
class HostCall {
public:
  HostCall() : release_(), guard_(PyHost::Get().lock) {}

private:
  py::gil_scoped_release release_;
  std::lock_guard<std::recursive_mutex> guard_;
};

int PyPresenter::Present(VORDlgNotify& box, const VORUnicodeString& title, const VORUnicodeString& text) {
  (void)box;
  py::gil_scoped_acquire acquire;
  try {
    py::dict record;
    record["title"] = std::string(title.ConvertToChar());
    record["text"] = std::string(text.ConvertToChar());
    py::object answer = handler_(record);
    if (py::isinstance<py::int_>(answer)) {
      const int button = answer.cast<int>();
      return button == 2 ? 2 : 1;
    }
    const std::string word = py::str(answer);
    return word == "stop" ? 2 : 1;
  } catch (py::error_already_set& error) {
    // The handler's own error cannot cross the host; the box takes its first button and the
    // error is shown as Python shows an unraisable one.
    error.discard_as_unraisable("gridset message handler");
    return 1;
  }
}

// A word of a line: text, number or feature, as the script gave it.
std::string WordOf(const py::handle& value);

// Runs one line of words against the host's current document; raises on failure. Answers
// what the line printed.
std::string RunWords(const std::vector<std::string>& words) {
  if (words.empty()) throw py::value_error("no line to run");
  VORMacroLine line;
  line.number = 1;
  for (const std::string& word : words) {
    line.words.push_back({word, true, std::string()});
    if (!line.text.empty()) line.text += ' ';
    line.text += word;
  }
  int status = 0;
  std::string message;
  std::string printed;
  {
    HostCall call;
    PyHost& py = PyHost::Get();
    try {
      status = VORMacroDriver::Execute(py.Host(), line, message);
    } catch (const std::bad_alloc&) {
      status = 2;
      message = "out of memory";
    }
    printed = py.TakeOutput();
  }
  if (status != 0) Raise(status, message);
  return printed;
}

// A feature of the document, held by handle: it keeps its identity through renames.
class PyFeature {
public:
  explicit PyFeature(VORFeature_var feature) : feature_(std::move(feature)) {}
  std::string Name() const {
    HostCall call;
    return std::string(feature_->GetName().c_str());
  }
  std::string Kind() const { return std::string(VORFeatureKindWord(feature_->Kind())); }
  bool InDocument() const {
    HostCall call;
    return feature_->Document() != nullptr;
  }
  bool Hidden() const {
    HostCall call;
    return feature_->IsHidden();
  }
  const VORFeature_var& Handle() const { return feature_; }
  bool Same(const PyFeature& other) const { return feature_.get() == other.feature_.get(); }
  std::size_t Hash() const { return std::hash<const void*>()(feature_.get()); }

private:
  VORFeature_var feature_;
};

std::string WordOf(const py::handle& value) {
  if (py::isinstance<py::bool_>(value)) return value.cast<bool>() ? "on" : "off";
  if (py::isinstance<py::int_>(value)) return std::to_string(value.cast<long long>());
  if (py::isinstance<py::float_>(value)) return NumberWord(value.cast<double>());
  if (py::isinstance<py::str>(value)) return value.cast<std::string>();
  if (py::isinstance<PyFeature>(value)) return value.cast<const PyFeature&>().Name();
  if (py::hasattr(value, "name") && py::isinstance<PyFeature>(value.attr("_feature")))
    return value.attr("_feature").cast<const PyFeature&>().Name();
  throw py::type_error("expected a text, a number or a feature, not " +
                       std::string(py::str(value.get_type().attr("__name__"))));
}

// A grid set's faces as a sequence; each item is read from the model when asked for.
class PyFaces {
public:
  explicit PyFaces(VORGridSetFeature_var gridSet) : gridSet_(std::move(gridSet)) {}
  std::size_t Size() const {
    HostCall call;
    return gridSet_->Table().Size();
  }
  py::tuple Item(long long index) const {
    std::string name;
    double position = 0.0;
    std::string subset;
    {
      HostCall call;
      const VORGridFaceTable& table = gridSet_->Table();
      const long long size = static_cast<long long>(table.Size());
      if (index < 0) index += size;
      if (index < 0 || index >= size) {
        py::gil_scoped_acquire acquire;
        throw py::index_error("face index out of range");
      }
      const std::size_t at = static_cast<std::size_t>(index);
      name = table.names[at];
      position = table.positions[at];
      subset = table.prefixes[table.subsetOf[at]];
    }
    return py::make_tuple(name, position, subset);
  }
  std::vector<double> Positions() const {
    HostCall call;
    return gridSet_->Table().positions;
  }
  std::vector<std::string> Names() const {
    HostCall call;
    return gridSet_->Table().names;
  }

private:
  VORGridSetFeature_var gridSet_;
};

VORGridSetFeature_var GridSetOf(const PyFeature& feature) {
  VORGridSetFeature_var gridSet(feature.Handle());
  if (!gridSet) throw py::type_error(feature.Name() + " is no grid set");
  return gridSet;
}

py::dict GridSetInfo(const PyFeature& feature) {
  VORGridSetFeature_var gridSet = GridSetOf(feature);
  std::string origin, direction;
  bool orientation = true, axis = false, dimensions = false;
  std::string bubbles;
  VORMathPoint point;
  VORMathVector unit;
  std::vector<std::pair<std::string, std::size_t>> subsets;
  {
    HostCall call;
    origin = VORMacroPrinter::OriginWord(*gridSet);
    direction = VORMacroPrinter::DirectionWord(*gridSet);
    orientation = gridSet->Orientation();
    axis = gridSet->GetAxis(point, unit);
    bubbles = VORGridBubblesWord(gridSet->Bubbles());
    dimensions = gridSet->Dimensions();
    const VORGridFaceTable& table = gridSet->Table();
    for (std::size_t s = 0; s < table.prefixes.size(); ++s)
      subsets.emplace_back(table.prefixes[s],
                           static_cast<std::size_t>(table.SubsetFacesEnd(s) - table.SubsetFacesBegin(s)));
  }
  py::dict info;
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
  info["subsets"] = subsets;
  info["bubbles"] = bubbles;
  info["dimensions"] = dimensions;
  return info;
}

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

// A document as Python holds it: the handle keeps it alive.
struct PyDocument {
  VORDocument_var document;
};

PyDocument Hold(const VORDocument_var& document) { return PyDocument{document}; }
const VORDocument_var& Held(const PyDocument& held) { return held.document; }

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

PYBIND11_MODULE(_gridset, module) {
  module.doc() = "The grid set host model and command (the gridset package builds on this).";
  module.attr("__version__") = VOR_VERSION;

  module.def("_set_errors", [](py::object refused, py::object usage) {
    RefusedClass = std::move(refused);
    UsageClass = std::move(usage);
  });

  module.def(
      "configure",
      [](py::object unit, py::object language, py::object manipulator, py::object defaults, py::object pluginDir,
         py::object noMainWindow) {
        if (PyHost::Get().Started()) throw py::value_error("configure() must come before the first document");
        VORSettings& settings = VORSettings::Current();
        if (!unit.is_none()) {
          const std::string value = unit.cast<std::string>();
          if (!VORLengthUnits::Find(value))
            throw py::value_error("unit must be one of " + VORLengthUnits::Joined(", "));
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
      },
      py::arg("unit") = py::none(), py::arg("language") = py::none(), py::arg("manipulator") = py::none(),
      py::arg("defaults") = py::none(), py::arg("plugin_dir") = py::none(), py::arg("no_main_window") = py::none());

  module.def("_plugin_errors", [] {
    HostCall call;
    PyHost::Get().Host();
    return PyHost::Get().PluginErrors();
  });

  // Runs one line; each word a text, a number or a feature. Answers what it printed.
  module.def("_run", [](const py::args& args) {
    std::vector<std::string> words;
    for (const py::handle& arg : args) words.push_back(WordOf(arg));
    return RunWords(words);
  });

  py::class_<PyFeature>(module, "_Feature")
      .def_property_readonly("name", &PyFeature::Name)
      .def_property_readonly("kind", &PyFeature::Kind)
      .def_property_readonly("in_document", &PyFeature::InDocument)
      .def_property_readonly("hidden", &PyFeature::Hidden)
      .def("__eq__", [](const PyFeature& a, const py::object& b) {
        return py::isinstance<PyFeature>(b) && a.Same(b.cast<const PyFeature&>());
      })
      .def("__hash__", &PyFeature::Hash);

  py::class_<PyFaces>(module, "_Faces")
      .def("__len__", &PyFaces::Size)
      .def("__getitem__", &PyFaces::Item)
      .def("positions", &PyFaces::Positions)
      .def("names", &PyFaces::Names);

  // Documents cross into Python as _Document objects that hold a handle on them (so a document lives
  // while Python holds it); the host works on the current one.
  py::class_<PyDocument>(module, "_Document");
  module.def("_new_document", [] {
    VORDocument_var document;
    {
      HostCall call;
      VORMacroHost& host = PyHost::Get().Host();
      host.NewDocument();
      document = VORDocument_var(&host.Document());
    }
    return Hold(document);
  });
  module.def("_current_document", [] {
    VORDocument_var document;
    {
      HostCall call;
      document = VORDocument_var(&PyHost::Get().Host().Document());
    }
    return Hold(document);
  });
  module.def("_is_current", [](const PyDocument& held) {
    HostCall call;
    return Held(held).get() == &PyHost::Get().Host().Document();
  });
  // Makes the document current again; false when a command runs on another one.
  module.def("_use_document", [](const PyDocument& held) {
    VORDocument_var document = Held(held);
    HostCall call;
    VORMacroHost& host = PyHost::Get().Host();
    if (document.get() == &host.Document()) return true;
    if (host.Engine().IsRunning()) return false;
    host.UseDocument(document);
    return true;
  });

  module.def("_features", [] {
    std::vector<VORFeature_var> features;
    {
      HostCall call;
      features = PyHost::Get().Host().Document().Features();
    }
    std::vector<PyFeature> out;
    for (const VORFeature_var& feature : features) out.emplace_back(feature);
    return out;
  });
  module.def("_find", [](const std::string& name) -> py::object {
    VORFeature_var feature;
    {
      HostCall call;
      feature = PyHost::Get().Host().Document().Find(name);
    }
    if (!feature) return py::none();
    return py::cast(PyFeature(feature));
  });
  module.def("_next_name", [](const std::string& kindWord) {
    std::optional<VORFeatureKind> kind = VORFeatureKindFromWord(kindWord);
    if (!kind) throw py::value_error("no kind of feature " + kindWord);
    HostCall call;
    return PyHost::Get().Host().Document().NextName(*kind);
  });
  // The features of the current document that take their input from the feature of that name, in
  // tree order: the ones the workbench names before it deletes the feature.
  module.def("_users", [](const std::string& name) {
    HostCall call;
    return PyHost::Get().Host().Document().UsersOf(name);
  });
  module.def("_modified", [] {
    HostCall call;
    return PyHost::Get().Host().Document().UndoLog().CanUndo();
  });

  module.def("_grid_set_info", &GridSetInfo);
  module.def("_faces", [](const PyFeature& feature) { return PyFaces(GridSetOf(feature)); });
  module.def("_print", [](const PyFeature& feature) {
    VORGridSetFeature_var gridSet = GridSetOf(feature);
    std::ostringstream out;
    HostCall call;
    VORMacroPrinter::Print(*gridSet, out);
    return out.str();
  });

  module.def("_state", []() -> py::object {
    std::string state;
    bool running = false;
    {
      HostCall call;
      VORMacroHost& host = PyHost::Get().Host();
      running = host.Engine().IsRunning();
      if (running) state = host.Engine().GetStateName().c_str();
    }
    if (!running) return py::none();
    return py::str(state);
  });
  module.def("_widgets", []() -> py::object {
    HostCall call;
    VORMacroHost& host = PyHost::Get().Host();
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

  module.def("_messages", [] {
    std::vector<VORMessageBoxRecord> log;
    {
      HostCall call;
      PyHost::Get().Host();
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
    std::lock_guard<std::recursive_mutex> guard(PyHost::Get().lock);
    PyHost::Get().SetPresenter(std::move(handler));
  });

  module.def("_export_tsv", [](const PyFeature& feature, const std::string& path) {
    VORGridSetFeature_var gridSet = GridSetOf(feature);
    VORExportResult result;
    {
      HostCall call;
      result = VORGridSetExport::ToValueFile(*gridSet, path);
    }
    if (!result.Succeeded()) Raise(1, result.message);
  });
  module.def("_export_step", [](const PyFeature& feature, const std::string& path, py::object progress) {
    VORGridSetFeature_var gridSet = GridSetOf(feature);
    VORExportResult result;
    {
      HostCall call;
      result = VORGridSetExport::ToStep(*gridSet, path, Progress(progress));
    }
    if (!result.Succeeded()) Raise(1, result.message);
  }, py::arg("feature"), py::arg("path"), py::arg("progress") = py::none());
  // The current document's grid sets as IFC; groups as gridset export-ifc --grids gives them.
  module.def("_export_ifc", [](const std::string& name, const std::vector<std::vector<std::string>>& groups,
                               const std::string& path, py::object progress) {
    VORExportResult result;
    {
      HostCall call;
      result = VORGridSetExport::ToIfc(PyHost::Get().Host().Document(), name, groups, path, Progress(progress));
    }
    if (!result.Succeeded()) Raise(1, result.message);
  }, py::arg("name"), py::arg("groups"), py::arg("path"), py::arg("progress") = py::none());
  module.def("_step_available", [] {
    HostCall call;
    return VORGridSetExport::IsStepAvailable();
  });
  // Grid text: spacing texts, and references by face name and offset in the current document.
  module.def("_spacing", [](const std::string& text) {
    std::vector<VORSpacingRow> rows;
    VORGridTextError error;
    if (!VORSpacingText::Parse(text, rows, error)) Raise(2, error.Describe());
    std::vector<std::tuple<int, int, double>> out;
    for (const VORSpacingRow& row : rows) out.emplace_back(row.start, row.end, row.spacing);
    return py::make_tuple(VORSpacingText::Positions(rows), out);
  });
  module.def("_spacing_text", [](const std::vector<std::tuple<int, int, double>>& rows) {
    std::vector<VORSpacingRow> chain;
    for (const auto& [start, end, spacing] : rows) chain.push_back({start, end, spacing});
    std::string text, reason;
    if (!VORSpacingText::Format(chain, text, reason)) Raise(2, reason);
    return text;
  });
  module.def("_locate", [](const std::string& text) {
    VORGridLocation location;
    VORGridTextError error;
    bool found = false;
    {
      HostCall call;
      VORGridReferences references(PyHost::Get().Host().Document());
      found = references.Resolve(text, location, error);
    }
    if (!found) Raise(2, error.Describe());
    py::dict out;
    out["grid_set"] = location.gridSet;
    out["face"] = location.face;
    out["face_position"] = location.facePosition;
    out["offset"] = location.offset;
    out["position"] = location.position;
    out["point"] = location.placed ? py::object(py::make_tuple(location.point.x, location.point.y, location.point.z))
                                   : py::object(py::none());
    out["normal"] = location.placed
                        ? py::object(py::make_tuple(location.normal.x, location.normal.y, location.normal.z))
                        : py::object(py::none());
    return out;
  });
  module.def("_where", [](double x, double y, double z) {
    std::vector<VORGridNearest> nearest;
    {
      HostCall call;
      VORGridReferences references(PyHost::Get().Host().Document());
      nearest = references.Where(VORMathPoint(x, y, z));
    }
    py::list out;
    for (const VORGridNearest& one : nearest) {
      py::dict item;
      item["grid_set"] = one.gridSet;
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
