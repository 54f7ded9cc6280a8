/*
 * Turns Python values into the text words of a host line, and host failures into Python
 * exceptions. VORPyWordOf picks the form by the value's type, handing strings to VORPyText and
 * floats to VORPyNumberWord; VORPyRunWords packs finished words into a VORPyLine and runs it. The
 * exception classes are process-wide state filled by VORPySetErrors, and until that call the
 * raising functions fall back to Python's built-in classes. Callers must hold the interpreter
 * lock, since nearly every step touches Python objects.
 */
#include "VORPyWords.h"

#include "VORPyLine.h"
#include "runtime/VORNumberText.h"

#include <climits>
#include <cmath>

namespace py = pybind11;

namespace {

// Kept for the life of the process, never released: a static's release would run after the
// interpreter has gone.
py::object* RefusedClass = nullptr;
py::object* UsageClass = nullptr;
py::object* WrongValueClass = nullptr;

std::string TypeName(const py::handle& value) { return py::str(value.get_type().attr("__name__")); }

}  // namespace

void VORPySetErrors(py::object refused, py::object usage, py::object wrongValue) {
  // The three objects are made together, so one pointer answers for all; a second call only
  // assigns new classes into them.
  if (!RefusedClass) {
    RefusedClass = new py::object();
    UsageClass = new py::object();
    WrongValueClass = new py::object();
  }
  *RefusedClass = std::move(refused);
  *UsageClass = std::move(usage);
  *WrongValueClass = std::move(wrongValue);
}

void VORPyRaise(int status, const std::string& message) {
  // Any status other than 1 counts as a usage error.
  PyObject* kind = RefusedClass ? (status == 1 ? RefusedClass : UsageClass)->ptr() : PyExc_RuntimeError;
  PyErr_SetString(kind, message.c_str());
  throw py::error_already_set();
}

void VORPyRaiseWrongValue(const std::string& message) {
  PyErr_SetString(WrongValueClass ? WrongValueClass->ptr() : PyExc_ValueError, message.c_str());
  throw py::error_already_set();
}

std::string VORPyNumberWord(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
  return VORNumberText::Shortest(value);
}

std::string VORPyText(const py::handle& value, const std::string& what) {
  if (!PyUnicode_Check(value.ptr())) throw py::type_error(what + " must be a text, not " + TypeName(value));
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(value.ptr(), &size);
  if (!data) throw py::error_already_set();  // UnicodeEncodeError, a ValueError
  // Built with the explicit size, so an embedded NUL survives to be found by the check below.
  std::string text(data, static_cast<std::size_t>(size));
  if (text.find('\0') != std::string::npos)
    throw py::value_error(what + " holds a NUL character, which no name or text of the host can hold: " +
                          std::string(py::repr(value)));
  return text;
}

std::string VORPyWordOf(const py::handle& value) {
  // Tested before int because Python's bool derives from int: True must become "on", not "1".
  if (py::isinstance<py::bool_>(value)) return value.cast<bool>() ? "on" : "off";
  if (py::isinstance<py::int_>(value)) {
    int overflow = 0;
    // An integer beyond long long, such as 2**63, sets overflow and leaves no Python error
    // pending, so the flag is what must be checked.
    const long long number = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
    if (overflow != 0) throw py::value_error(std::string(py::str(value)) + " is too large a whole number for the host");
    return std::to_string(number);
  }
  if (py::isinstance<py::float_>(value)) return VORPyNumberWord(value.cast<double>());
  if (py::isinstance<py::str>(value)) return VORPyText(value, "a text");
  throw py::type_error("expected a text, a number or a feature, not " + TypeName(value));
}

std::string VORPyRunWords(const std::vector<std::string>& words) {
  py::tuple args(words.size());
  for (std::size_t i = 0; i < words.size(); ++i) args[i] = py::str(words[i]);
  return VORPyLine(py::args(args)).Run();
}
