/*
 * Turns a script's arguments into one line of the host's and runs it. The constructor makes a word
 * of each argument but leaves a feature's word blank beside its handle; Run fills the blanks with
 * current names, executes the line through the macro driver, and raises or returns only after the
 * host is released.
 */
#include "VORPyLine.h"

#include "VORPyFeature.h"
#include "VORPyHost.h"
#include "VORPyWords.h"
#include "features/VORDocument.h"
#include "features/VORFeatureKind.h"
#include "macro/VORMacroDriver.h"
#include "macro/VORMacroScript.h"

#include <memory>
#include <new>

namespace py = pybind11;

namespace {

// Accepts a bound feature or an object that carries one in _feature; null sends the argument to
// VORPyWordOf instead.
const VORPyFeature* FeatureOf(const py::handle& value) {
  if (py::isinstance<VORPyFeature>(value)) return &value.cast<const VORPyFeature&>();
  if (py::hasattr(value, "_feature")) {
    py::object inner = value.attr("_feature");
    if (py::isinstance<VORPyFeature>(inner)) return &inner.cast<const VORPyFeature&>();
  }
  return nullptr;
}

// A kind of feature in the user's words ("grid set", not the line's "gridset").
std::string KindName(VORFeatureKind kind) {
  if (kind == VORFeatureKind::GridSet) return "grid set";
  if (kind == VORFeatureKind::AxisSystem) return "axis system";
  return std::string(VORFeatureKindWord(kind));
}

VORMacroLine MacroLine(const std::vector<std::string>& words) {
  VORMacroLine line;
  line.number = 1;
  for (const std::string& word : words) {
    line.words.push_back({word, true, std::string()});
    if (!line.text.empty()) line.text += ' ';
    line.text += word;
  }
  return line;
}

}  // namespace

VORPyLine::VORPyLine(const py::args& args) {
  for (const py::handle& arg : args) {
    if (const VORPyFeature* feature = FeatureOf(arg)) {
      // The index is taken before the blank word is added, so it is that word's own: a feature
      // given second is kept with index 1.
      features_.emplace_back(words_.size(), feature->Handle());
      words_.emplace_back();
    } else {
      words_.push_back(VORPyWordOf(arg));
    }
  }
  if (words_.empty()) throw py::value_error("no line to run");
}

std::string VORPyLine::Run() {
  int status = 0;
  std::string message;
  std::string printed;
  std::unique_ptr<py::error_already_set> kept;
  {
    VORPyHost::Call call;
    VORPyHost& py = VORPyHost::Get();
    VORMacroHost& host = py.Host();
    for (auto& [index, feature] : features_) {
      // Checked and named under the same Call that executes the line, so no other thread can
      // delete or rename the feature in between.
      if (!host.Document().Holds(*feature)) {
        status = 2;
        message = "the " + KindName(feature->Kind()) + " " + feature->GetName().str() +
                  " is not in this document (deleted, undone, or of another document): it is not taken for "
                  "another of its name";
        break;
      }
      words_[index] = feature->GetName().str();
    }
    if (status == 0) {
      try {
        status = VORMacroDriver::Execute(host, MacroLine(words_), message);
      } catch (const std::bad_alloc&) {
        status = 2;
        message = "out of memory";
      }
    }
    // Taken after a failure too, or the text would turn up in the next line's output.
    printed = py.TakeOutput();
    kept = call.TakeKept();
  }
  // A callback's own error goes before the line's status, which may only be its consequence.
  VORPyHost::RaiseKept(std::move(kept));
  if (status != 0) VORPyRaise(status, message);
  return printed;
}
