#include "VORPyPresenter.h"

namespace py = pybind11;

int VORPyPresenter::Present(VORDlgNotify& box, const VORUnicodeString& title, const VORUnicodeString& text) {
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
