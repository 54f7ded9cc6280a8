#include "VORPyPresenter.h"

#include "VORPyHost.h"
#include "macro/VORMacroHost.h"

namespace py = pybind11;

namespace {

// The answer a handler gave: 1 or "go-on"/"ok" the first button, 2 or "stop" the second.
int ButtonOf(const py::object& answer) {
  if (py::isinstance<py::int_>(answer) && !py::isinstance<py::bool_>(answer)) {
    if (answer.equal(py::int_(1))) return 1;
    if (answer.equal(py::int_(2))) return 2;
  } else if (py::isinstance<py::str>(answer)) {
    const std::string word = answer.cast<std::string>();
    if (word == "go-on" || word == "ok") return 1;
    if (word == "stop") return 2;
  }
  throw py::value_error("a message handler answers \"go-on\", \"ok\" or 1 for the first button, \"stop\" or 2 "
                        "for the second, not " + std::string(py::repr(answer)));
}

}  // namespace

int VORPyPresenter::Present(VORDlgNotify& box, const VORUnicodeString& title, const VORUnicodeString& text) {
  const int last = box.GetButtonCount();
  py::gil_scoped_acquire acquire;
  VORPyHost& host = VORPyHost::Get();
  // Once the handler failed in this call, the call is on its way out: the cautious answer.
  if (host.HasKept()) return last;
  try {
    py::dict record;
    record["kind"] = VORMacroHost::KindWord(static_cast<int>(box.GetKind()));
    record["title"] = std::string(title.ConvertToChar());
    record["text"] = std::string(text.ConvertToChar());
    record["buttons"] = last;
    return ButtonOf(handler_(record));
  } catch (py::error_already_set& error) {
    host.Keep(error);
  } catch (const py::builtin_exception& error) {
    error.set_error();
    py::error_already_set raised;
    host.Keep(raised);
  }
  return last;
}
