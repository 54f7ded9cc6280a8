#include "macro/VORMacroDriver.h"

#include "macro/VORMacroDocumentLines.h"
#include "macro/VORMacroExpectLines.h"
#include "macro/VORMacroGridTextLines.h"
#include "macro/VORMacroHost.h"
#include "macro/VORMacroUserLines.h"
#include "runtime/VORPluginLoader.h"
#include "runtime/VORTransaction.h"
#include "services/VORSettings.h"

#include <cstddef>
#include <exception>
#include <limits>
#include <string_view>

namespace {

using Handler = void (*)(VORMacroHost&, const VORMacroLine&);

constexpr std::size_t Many = std::numeric_limits<std::size_t>::max();

struct LineKind {
  std::string_view word;
  std::size_t minimum;  // arguments
  std::size_t maximum;
  Handler run;
  std::string_view usage;
};

namespace D = VORMacroDocumentLines;
namespace U = VORMacroUserLines;
namespace E = VORMacroExpectLines;
namespace G = VORMacroGridTextLines;

constexpr LineKind Commands[] = {
    {"new", 0, 0, D::New, "new"},
    {"open", 1, 1, D::Open, "open FILE"},
    {"save", 1, 1, D::Save, "save FILE"},
    {"point", 4, 4, D::Point, "point NAME X Y Z"},
    {"line", 7, 7, D::Line, "line NAME X Y Z DX DY DZ"},
    {"plane", 7, 8, D::Plane, "plane NAME X Y Z NX NY NZ [no-origin]"},
    {"axes", 4, 4, D::Axes, "axes NAME X Y Z"},
    {"file", 1, 1, D::File, "file PATH ... end"},
    {"rename", 1, 2, D::Rename, "rename [OLD] NEW"},
    {"bubbles", 1, 2, D::Bubbles, "bubbles [GRIDSET] both|start|end|none"},
    {"print", 0, 1, D::Print, "print [NAME]"},
    {"create", 0, 0, U::Create, "create"},
    {"edit", 1, 1, U::Edit, "edit NAME"},
    {"run-create", 0, 0, U::RunCreate, "run-create"},
    {"run-edit", 1, 1, U::RunEdit, "run-edit NAME"},
    {"pick", 1, 1, U::Pick, "pick NAME"},
    {"direction-field", 0, 0, U::DirectionField, "direction-field"},
    {"origin-field", 0, 0, U::OriginField, "origin-field"},
    {"coords", 3, 3, U::Coords, "coords DX DY DZ"},
    {"coords-open", 0, 0, U::CoordsOpen, "coords-open"},
    {"coords-close", 0, 0, U::CoordsClose, "coords-close"},
    {"arrow", 0, 0, U::Arrow, "arrow"},
    {"mode", 1, 1, U::Mode, "mode N"},
    {"combo", 2, 2, U::Combo, "combo WIDGET N"},
    {"type", 2, 2, U::Type, "type WIDGET TEXT"},
    {"set", 2, 2, U::Set, "set WIDGET VALUE"},
    {"spin", 2, 3, U::Spin, "spin WIDGET up|down [N]"},
    {"check", 2, 2, U::Check, "check WIDGET on|off"},
    {"row", 2, 2, U::Row, "row WIDGET N|none"},
    {"click", 1, 1, U::Click, "click WIDGET"},
    {"choose", 1, 1, U::Choose, "choose PATH"},
    {"dismiss", 0, 0, U::Dismiss, "dismiss"},
    {"answer", 1, 2, U::Answer, "answer go-on|stop|ok [N]"},
    {"preview", 0, 0, U::Preview, "preview"},
    {"ok", 0, 0, U::Ok, "ok"},
    {"cancel", 0, 0, U::Cancel, "cancel"},
    {"undo", 0, 0, U::Undo, "undo"},
    {"redo", 0, 0, U::Redo, "redo"},
    {"intervals", 1, 1, G::Intervals, "intervals \"TEXT\""},
};

// The counts are of the arguments after the expectation's own word.
constexpr LineKind Expectations[] = {
    {"state", 1, 1, E::State, "expect state State00|State01|State02|none"},
    {"faces", 0, Many, E::Faces, "expect faces [NAME] N:P ..."},
    {"subsets", 0, Many, E::Subsets, "expect subsets [NAME] PREFIX:COUNT ..."},
    {"origin", 1, 1, E::Origin, "expect origin NAME"},
    {"direction", 1, 1, E::Direction, "expect direction NAME|DX,DY,DZ"},
    {"orientation", 1, 1, E::Orientation, "expect orientation +|-"},
    {"mode", 1, 1, E::Mode, "expect mode N"},
    {"text", 2, 2, E::Text, "expect text WIDGET TEXT"},
    {"value", 2, 2, E::Value, "expect value WIDGET NUMBER"},
    {"range", 3, 3, E::Range, "expect range WIDGET MIN MAX"},
    {"rows", 1, Many, E::Rows, "expect rows WIDGET \"c0|c1|...\" ..."},
    {"lines", 2, 2, E::Lines, "expect lines WIDGET N"},
    {"sensitive", 2, 2, E::Sensitive, "expect sensitive WIDGET on|off"},
    {"visible", 2, 2, E::Visible, "expect visible WIDGET on|off"},
    {"checked", 2, 2, E::Checked, "expect checked WIDGET on|off"},
    {"message", 2, 2, E::Message, "expect message error|warning|info TEXT"},
    {"no-message", 0, 0, E::NoMessage, "expect no-message"},
    {"arrow", 1, 6, E::Arrow, "expect arrow hidden | expect arrow X Y Z DX DY DZ"},
    {"defaults", 3, 3, E::Defaults, "expect defaults SPACING BEFORE AFTER"},
    {"exists", 1, 1, E::Exists, "expect exists NAME"},
    {"gone", 1, 1, E::Gone, "expect gone NAME"},
    {"count", 2, 2, E::Count, "expect count point|line|plane|axes|gridset N"},
    {"locate", 4, 4, G::ExpectLocate, "expect locate REF X Y Z"},
    {"where", 6, 6, G::ExpectWhere, "expect where X Y Z GRIDSET FACE OFFSET"},
};

template <std::size_t N>
const LineKind* Find(const LineKind (&kinds)[N], std::string_view word) {
  for (const LineKind& kind : kinds)
    if (kind.word == word) return &kind;
  return nullptr;
}

// The kind of line and the number of arguments it has by that kind's counting.
const LineKind* KindOf(const VORMacroLine& line, std::size_t& arguments, std::string& reason) {
  arguments = line.ArgumentCount();
  if (line.Command() != "expect") {
    const LineKind* kind = Find(Commands, line.Command());
    if (!kind) reason = "unknown command \"" + line.Command() + "\"";
    return kind;
  }
  if (arguments == 0) {
    reason = "expect what? (state, faces, subsets, origin, direction, orientation, mode, text, value, range, rows, "
             "lines, sensitive, visible, checked, message, no-message, arrow, defaults, exists, gone, count, locate, where)";
    return nullptr;
  }
  const LineKind* kind = Find(Expectations, line.Argument(0));
  if (!kind) reason = "unknown expectation \"" + line.Argument(0) + "\"";
  --arguments;
  return kind;
}

}  // namespace

VORMacroDriver::VORMacroDriver(std::ostream& out, std::ostream& err, VORMacroOptions options)
    : out_(out), err_(err), options_(std::move(options)) {}

VORMacroDriver::~VORMacroDriver() = default;

std::string VORMacroDriver::CheckLine(const VORMacroLine& line) {
  std::size_t arguments = 0;
  std::string reason;
  const LineKind* kind = KindOf(line, arguments, reason);
  if (!kind) return reason;
  if (arguments < kind->minimum || arguments > kind->maximum)
    return "wrong number of arguments; usage: " + std::string(kind->usage);
  return std::string();
}

int VORMacroDriver::Report(int status, const std::string& message) {
  failure_ = message;
  err_ << message << '\n';
  err_.flush();
  return status;
}

int VORMacroDriver::RunFiles(const std::vector<std::string>& paths) {
  std::vector<VORMacroScript> scripts(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    std::string error;
    if (!VORMacroScript::Load(paths[i], scripts[i], error)) return Report(2, error);
  }
  return RunScripts(scripts);
}

int VORMacroDriver::RunScripts(const std::vector<VORMacroScript>& scripts) {
  failure_.clear();
  // Every macro is checked before anything runs, so that a typing error late in a long macro
  // does not leave a half-run document behind.
  for (const VORMacroScript& script : scripts)
    for (const VORMacroLine& line : script.lines)
      if (std::string reason = CheckLine(line); !reason.empty())
        return Report(2, script.path + ":" + std::to_string(line.number) + ": " + reason);

  if (options_.loadPlugins) VORPluginLoader::LoadDirectory(VORSettings::Current().PluginDirectory(), err_);
  std::unique_ptr<VORMacroHost> made = options_.engine ? std::make_unique<VORMacroHost>(out_, options_.verbose, *options_.engine)
                                                      : std::make_unique<VORMacroHost>(out_, options_.verbose);
  VORMacroHost& host = *made;
  for (const VORMacroScript& script : scripts) {
    host.SetScript(&script);
    for (const VORMacroLine& line : script.lines)
      if (int status = RunLine(host, script, line); status != 0) return status;
  }
  host.SetScript(nullptr);
  if (!options_.saveFile.empty()) {
    try {
      VORMacroDocumentLines::SaveTo(host, options_.saveFile);
    } catch (const VORMacroFailure& failure) {
      return Report(2, "--save " + options_.saveFile + ": " + failure.reason);
    }
  }
  out_.flush();
  return 0;
}

int VORMacroDriver::RunLine(VORMacroHost& host, const VORMacroScript& script, const VORMacroLine& line) {
  const std::string where = script.path + ":" + std::to_string(line.number) + ": ";
  if (options_.verbose) out_ << where << line.text << '\n';
  std::string message;
  const int status = Execute(host, line, message);
  if (options_.verbose) out_.flush();
  return status == 0 ? 0 : Report(status, where + message);
}

int VORMacroDriver::Execute(VORMacroHost& host, const VORMacroLine& line, std::string& message) {
  message.clear();
  std::size_t arguments = 0;
  std::string reason;
  const LineKind* kind = KindOf(line, arguments, reason);
  if (!kind) {
    message = reason;
    return 2;
  }
  if (arguments < kind->minimum || arguments > kind->maximum) {
    message = "wrong number of arguments; usage: " + std::string(kind->usage);
    return 2;
  }
  int status = 0;
  try {
    kind->run(host, line);
  } catch (const VORMacroFailure& failure) {
    status = static_cast<int>(failure.status);
    message = failure.reason;
  } catch (const std::exception& error) {
    status = 2;
    message = std::string("the host failed: ") + error.what();
  }
  // Whatever the line handed to deferred deletion goes now, as at the end of a user event.
  VORTransaction::Flush();
  host.EchoNewMessages();
  if (status == 0) {
    const std::vector<std::string> errors = host.TakeHostErrors();
    if (!errors.empty()) {
      status = 2;
      message = "host error: " + errors.front();
    }
  }
  return status;
}
