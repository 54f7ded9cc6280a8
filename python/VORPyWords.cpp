#include "VORPyWords.h"

#include "VORPyFeature.h"
#include "VORPyHost.h"
#include "macro/VORMacroDriver.h"
#include "macro/VORMacroScript.h"
#include "runtime/VORNumberText.h"

#include <cmath>
#include <new>

namespace py = pybind11;

namespace {

py::object RefusedClass;
py::object UsageClass;

}  // namespace

void VORPySetErrors(py::object refused, py::object usage) {
  RefusedClass = std::move(refused);
  UsageClass = std::move(usage);
}

void VORPyRaise(int status, const std::string& message) {
  py::object kind = status == 1 ? RefusedClass : UsageClass;
  PyErr_SetString(kind.ptr(), message.c_str());
  throw py::error_already_set();
}

std::string VORPyNumberWord(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
  return VORNumberText::Shortest(value);
}

std::string VORPyWordOf(const py::handle& value) {
  if (py::isinstance<py::bool_>(value)) return value.cast<bool>() ? "on" : "off";
  if (py::isinstance<py::int_>(value)) return std::to_string(value.cast<long long>());
  if (py::isinstance<py::float_>(value)) return VORPyNumberWord(value.cast<double>());
  if (py::isinstance<py::str>(value)) return value.cast<std::string>();
  if (py::isinstance<VORPyFeature>(value)) return value.cast<const VORPyFeature&>().Name();
  if (py::hasattr(value, "name") && py::isinstance<VORPyFeature>(value.attr("_feature")))
    return value.attr("_feature").cast<const VORPyFeature&>().Name();
  throw py::type_error("expected a text, a number or a feature, not " +
                       std::string(py::str(value.get_type().attr("__name__"))));
}

std::string VORPyRunWords(const std::vector<std::string>& words) {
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
    VORPyHost::Call call;
    VORPyHost& py = VORPyHost::Get();
    try {
      status = VORMacroDriver::Execute(py.Host(), line, message);
    } catch (const std::bad_alloc&) {
      status = 2;
      message = "out of memory";
    }
    printed = py.TakeOutput();
  }
  if (status != 0) VORPyRaise(status, message);
  return printed;
}
