/*
 * Two constant tables map the words of the macro language to handler functions, and the driver
 * checks each line against them before it runs it. RunFiles loads the scripts for RunScripts,
 * which checks every line, makes one host and passes the lines through RunLine to Execute. Execute
 * can also be called without a driver object, so it repeats the check, then calls the handler and
 * turns what it throws into a status and a message. Lines added by a program sit in one store for
 * the whole process, guarded by a mutex and searched after the table of commands. A word must be
 * added before the check of the macro that uses it.
 */
#include "macro/VORMacroDriver.h"

#include "macro/VORMacroDocumentLines.h"
#include "macro/VORMacroExpectLines.h"
#include "macro/VORMacroGridPointLines.h"
#include "macro/VORMacroGridTextLines.h"
#include "macro/VORMacroHost.h"
#include "macro/VORMacroUserLines.h"
#include "runtime/VORCallout.h"
#include "runtime/VORPluginLoader.h"
#include "runtime/VORTransaction.h"
#include "services/VORSettings.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <exception>
#include <new>
#include <limits>
#include <string_view>

namespace {

using Handler = void (*)(VORMacroHost&, const VORMacroLine&);

// As a maximum this makes the upper test in CheckedKind pass for every count, since no std::size_t
// is larger; the minimum still applies.
constexpr std::size_t Many = std::numeric_limits<std::size_t>::max();

// The three texts are views and own nothing. For the tables they view string literals; for an
// added line they view the strings kept in Added::lines, which therefore have to live as long as
// the entry.
struct LineKind {
  std::string_view word;
  // Both bounds are inclusive. They are a first filter only: a handler that takes several forms
  // still has to tell them apart itself.
  std::size_t minimum;  // arguments
  std::size_t maximum;
  // Gets the whole line. For an expectation, argument 0 is then still the expectation's own word,
  // although the bounds above do not count it.
  Handler run;
  VORMacroLineGroup group;
  // Also quoted in the message for a wrong number of arguments, so it must name the arguments as
  // the bounds count them.
  std::string_view usage;
  std::string_view description;  // for the reference of the macro language
};

namespace D = VORMacroDocumentLines;
namespace U = VORMacroUserLines;
namespace E = VORMacroExpectLines;
namespace G = VORMacroGridTextLines;
namespace P = VORMacroGridPointLines;
using K = VORMacroLineGroup;

// Reference lists the entries in this order, and Find takes the first match, so a word belongs
// here once. The bounds span all forms of a line: `point P 0 0 0` and `point P at A B` both have 4
// arguments, and a third reference makes 5. Two words may share a handler, as `hide` and `show`
// do; the handler gets the line and can look at its command.
constexpr LineKind Commands[] = {
    {"new", 0, 0, D::New, K::Document, "new", "an empty document (the start state)"},
    {"open", 1, 1, D::Open, K::Document, "open FILE", "reads a document (JSON) and makes it the current one"},
    {"save", 1, 1, D::Save, K::Document, "save FILE", "writes the current document (JSON)"},
    {"point", 4, 5, P::Point, K::Document, "point NAME X Y Z | point NAME at REF REF [REF]",
     "a point; with `at`, a point on the grid where two or three grid references meet (two: the point of their "
     "line nearest the first grid set's origin), refused when they do not meet; it follows editions, moves and "
     "label changes of its grid sets, and stays where it was, broken, while a reference does not resolve"},
    {"line", 7, 7, D::Line, K::Document, "line NAME X Y Z DX DY DZ", "a line through the point along the vector"},
    {"plane", 7, 8, D::Plane, K::Document, "plane NAME X Y Z NX NY NZ [no-origin]",
     "a plane with origin point and normal; `no-origin`: a plane feature that has no origin point of its own (its "
     "geometry still has one)"},
    {"axes", 4, 4, D::Axes, K::Document, "axes NAME X Y Z",
     "an axis system at the point, axes parallel to the model's"},
    {"move", 4, 4, P::Move, K::Document, "move NAME X Y Z",
     "moves a point, or the point of a line, the origin of a plane or axis system, as one step of the undo; the "
     "grid sets it places and the points on them follow"},
    {"turn", 4, 4, P::Turn, K::Document, "turn NAME DX DY DZ",
     "turns the vector of a line or the normal of a plane (not null), as one step of the undo; the grid sets it "
     "directs follow"},
    {"file", 1, 1, D::File, K::Document, "file PATH ... end",
     "writes the lines up to the line `end`, verbatim (`\\t` stands for a TAB), to PATH: for value files"},
    {"rename", 1, 2, D::Rename, K::Document, "rename [OLD] NEW",
     "renames a feature in the tree (without OLD: the grid set the last command worked on)"},
    {"delete", 1, 1, D::Delete, K::Document, "delete NAME",
     "deletes the top-level feature NAME as one step of the document's undo; the features using it lose the link"},
    {"bubbles", 1, 2, D::Bubbles, K::Document, "bubbles [GRIDSET] both|start|end|none",
     "where a grid set (without GRIDSET: the last one made) draws its bubbles: at both ends of its faces, at the "
     "start, at the end, or none"},
    {"labels", 1, Many, D::Labels, K::Document,
     "labels [GRIDSET] spec|letters|numbers|roman|given [from START] [prefix TEXT] [descending] [keep-io] [lower] "
     "[width N] [names NAME ...]",
     "how a grid set's faces (without GRIDSET: the last one made) are called wherever they are read, in position "
     "order: `spec` the command's names; `letters` A, B, ... Z, AA, ... with I and O left out unless `keep-io` "
     "(`lower`: a, b, c); `numbers` from START (default 1), zero-padded to `width` digits; `roman` I, II, III; "
     "`given` the names after `names`, one per face. `prefix` goes before each label of a sequence, `descending` "
     "gives the first face the last label. Options not named take their defaults; one step of the undo"},
    {"hide", 1, 1, D::Hide, K::Document, "hide NAME",
     "hides the top-level feature NAME (it stays in the document, is saved hidden and is neither drawn nor picked "
     "in the workbench's view) as one step of the document's undo"},
    {"show", 1, 1, D::Hide, K::Document, "show NAME", "shows the hidden feature NAME again, as one step of the undo"},
    {"dimensions", 1, 2, D::Dimensions, K::Document, "dimensions [GRIDSET] on|off",
     "whether a grid set (without GRIDSET: the last one made) shows its dimension chain in the workbench's view; "
     "kept with the document"},
    {"print", 0, 1, D::Print, K::Document, "print [NAME]",
     "prints the grid set (default: the command's, or the last one a command worked on) in the printed form"},
    {"create", 0, 0, U::Create, K::User, "create", "Insert > Grid Set: a creation command from the command factory"},
    {"edit", 1, 1, U::Edit, K::User, "edit NAME",
     "double-click of grid set NAME in the tree: the edit extension with the path to it"},
    {"run-create", 0, 0, U::RunCreate, K::User, "run-create", "starts a creation through the run-command adapter"},
    {"run-edit", 1, 1, U::RunEdit, K::User, "run-edit NAME",
     "starts an edition through the run-command adapter; a refused grid set leaves no command running (check with "
     "`expect state none`)"},
    {"pick", 1, 1, U::Pick, K::User, "pick NAME", "picks feature NAME in the 3D view or the tree"},
    {"direction-field", 0, 0, U::DirectionField, K::User, "direction-field", "clicks the direction field of the panel"},
    {"origin-field", 0, 0, U::OriginField, K::User, "origin-field", "clicks the origin field of the panel"},
    {"coords", 3, 3, U::Coords, K::User, "coords DX DY DZ",
     "opens the direction-by-coordinates panel, types the vector, presses its OK"},
    {"coords-open", 0, 0, U::CoordsOpen, K::User, "coords-open",
     "opens the direction-by-coordinates panel without OK (a `pick` of an axis system then goes to it)"},
    {"coords-close", 0, 0, U::CoordsClose, K::User, "coords-close",
     "closes the direction-by-coordinates panel without OK"},
    {"arrow", 0, 0, U::Arrow, K::User, "arrow", "clicks the direction arrow in the 3D view"},
    {"mode", 1, 1, U::Mode, K::User, "mode N", "picks line N (from 0) of the creation-mode combo"},
    {"combo", 2, 2, U::Combo, K::User, "combo WIDGET N", "picks line N (from 0) of a combo"},
    {"type", 2, 2, U::Type, K::User, "type WIDGET TEXT",
     "replaces the text of an editor, as typing would (its reaction runs)"},
    {"set", 2, 2, U::Set, K::User, "set WIDGET VALUE", "sets a spinner or parameter editor, as typing would"},
    {"spin", 2, 3, U::Spin, K::User, "spin WIDGET up|down [N]", "steps a spinner N times (default 1) with its arrows"},
    {"check", 2, 2, U::Check, K::User, "check WIDGET on|off", "ticks or unticks a check button"},
    {"row", 2, 2, U::Row, K::User, "row WIDGET N|none", "selects line N (from 0) of a list, or clears the selection"},
    {"click", 1, 1, U::Click, K::User, "click WIDGET", "presses a push button"},
    {"choose", 1, 1, U::Choose, K::User, "choose PATH",
     "confirms the open file box with that file (`choose \"\"`: with no file)"},
    {"dismiss", 0, 0, U::Dismiss, K::User, "dismiss", "cancels the open file box"},
    {"answer", 1, 2, U::Answer, K::User, "answer go-on|stop|ok [N]",
     "the answer to the next N message boxes (default 1); unanswered boxes take the first button"},
    {"preview", 0, 0, U::Preview, K::User, "preview", "the panel's Preview button"},
    {"ok", 0, 0, U::Ok, K::User, "ok", "the panel's OK button"},
    {"cancel", 0, 0, U::Cancel, K::User, "cancel", "the panel's Cancel button"},
    {"undo", 0, 0, U::Undo, K::User, "undo", "Ctrl+Z"},
    {"redo", 0, 0, U::Redo, K::User, "redo", "Ctrl+Y"},
    {"intervals", 1, 1, G::Intervals, K::User, "intervals \"TEXT\"",
     "lays a spacing text into the semi-regular frame's list through its Add button, interval after interval, "
     "outward from the ends of the chain already there; a text that cannot be read or does not fit shows an error "
     "box naming the column and changes nothing"},
};

// The counts are of the arguments after the expectation's own word.
constexpr LineKind Expectations[] = {
    {"state", 1, 1, E::State, K::Expectation, "expect state State00|State01|State02|none",
     "the running command is in that state / no command runs"},
    {"faces", 0, Many, E::Faces, K::Expectation, "expect faces [NAME] N:P ...",
     "the grid set's faces, ordered by position, have exactly these names and positions (mm, within the model "
     "tolerance)"},
    {"labels", 0, Many, E::Labels, K::Expectation, "expect labels [NAME] LABEL:P ...",
     "the grid set's faces, ordered by position, have exactly these labels and positions (mm, within the model "
     "tolerance)"},
    {"subsets", 0, Many, E::Subsets, K::Expectation, "expect subsets [NAME] PREFIX:COUNT ...",
     "its subsets, in order, have these prefixes and face counts"},
    {"origin", 1, 1, E::Origin, K::Expectation, "expect origin NAME", "the grid set's origin is that feature"},
    {"direction", 1, 1, E::Direction, K::Expectation, "expect direction NAME|DX,DY,DZ",
     "the grid set's direction element is that feature, or its vector is that one"},
    {"orientation", 1, 1, E::Orientation, K::Expectation, "expect orientation +|-", "the grid set's orientation"},
    {"mode", 1, 1, E::Mode, K::Expectation, "expect mode N", "the panel's creation mode"},
    {"text", 2, 2, E::Text, K::Expectation, "expect text WIDGET TEXT",
     "an editor's text, a combo's selected line, a label's or button's title"},
    {"value", 2, 2, E::Value, K::Expectation, "expect value WIDGET NUMBER",
     "a spinner's or parameter editor's value (lengths in mm)"},
    {"range", 3, 3, E::Range, K::Expectation, "expect range WIDGET MIN MAX", "a spinner's range"},
    {"rows", 1, Many, E::Rows, K::Expectation, "expect rows WIDGET \"c0|c1|...\" ...",
     "a list's lines, cells joined by `|`; a cell `*` matches any text, and a plain number matches a length cell "
     "whose text reads (in the current unit) as that many mm within the model tolerance; without rows: the list is "
     "empty"},
    {"lines", 2, 2, E::Lines, K::Expectation, "expect lines WIDGET N", "a combo has N lines"},
    {"sensitive", 2, 2, E::Sensitive, K::Expectation, "expect sensitive WIDGET on|off",
     "the widget is sensitive / insensitive"},
    {"visible", 2, 2, E::Visible, K::Expectation, "expect visible WIDGET on|off", "the widget is shown / hidden"},
    {"checked", 2, 2, E::Checked, K::Expectation, "expect checked WIDGET on|off",
     "a check button is ticked / unticked"},
    {"message", 2, 2, E::Message, K::Expectation, "expect message error|warning|info TEXT",
     "the oldest message box not yet expected had that kind and text"},
    {"no-message", 0, 0, E::NoMessage, K::Expectation, "expect no-message",
     "every message box shown so far has been expected"},
    {"arrow", 1, 6, E::Arrow, K::Expectation, "expect arrow hidden | expect arrow X Y Z DX DY DZ",
     "the direction arrow is hidden / placed at the point along the unit vector"},
    {"defaults", 3, 3, E::Defaults, K::Expectation, "expect defaults SPACING BEFORE AFTER",
     "the user's defaults store holds these"},
    {"exists", 1, 1, E::Exists, K::Expectation, "expect exists NAME", "a feature of that name is in the document"},
    {"gone", 1, 1, E::Gone, K::Expectation, "expect gone NAME", "no feature of that name is in the document"},
    {"count", 2, 2, E::Count, K::Expectation, "expect count point|line|plane|axes|gridset N",
     "the document holds N features of that kind"},
    {"point", 4, 4, P::ExpectPoint, K::Expectation, "expect point NAME X Y Z",
     "the point (of any kind) is at that place (mm, within the model tolerance)"},
    {"broken", 2, 2, P::ExpectBroken, K::Expectation, "expect broken NAME yes|no",
     "the point on the grid is broken (a reference that does not resolve) or placed"},
    {"locate", 4, 4, G::ExpectLocate, K::Expectation, "expect locate REF X Y Z",
     "the grid reference REF (`FACE[+-OFFSET]`, `GRIDSET:FACE` where two grid sets use the name) is at that point"},
    {"where", 6, 6, G::ExpectWhere, K::Expectation, "expect where X Y Z GRIDSET FACE OFFSET",
     "the face of GRIDSET nearest to the point is FACE, the point lying OFFSET from it"},
};

// The array is taken by reference with its length as N, so one function serves both tables. The
// comparison is exact, upper and lower case included.
template <std::size_t N>
const LineKind* Find(const LineKind (&kinds)[N], std::string_view word) {
  // Iterating by reference matters: the address returned must be that of the table's entry, which
  // lasts as long as the program, and not that of a loop copy.
  for (const LineKind& kind : kinds)
    if (kind.word == word) return &kind;
  return nullptr;
}

// The lines programs added: their texts, and their kinds that view them (both stay in place).
struct Added {
  // A deque does not move its elements when one is added at the end. In a vector, growth would
  // move the strings, and a short text stored inside its string object would leave the views in
  // kinds dangling.
  std::deque<VORMacroAddedLine> lines;
  // FindCommand hands out pointers into this deque that are used after the lock is released. That
  // holds because entries are only appended, and not changed or removed later.
  std::deque<LineKind> kinds;
  // Guards both deques; whoever reads or extends them takes it first.
  std::mutex mutex;
};

// The store is made at the first call, so a static initializer of another source file may add a
// line before main starts without depending on the order of initialization.
Added& AddedLines() {
  static Added added;
  return added;
}

// The host's own commands are searched first and need no lock, as that table is constant. The
// mutex is taken only for a word the table does not have.
const LineKind* FindCommand(std::string_view word) {
  if (const LineKind* kind = Find(Commands, word)) return kind;
  Added& added = AddedLines();
  // Callers must not hold this mutex already: std::mutex cannot be locked twice by the same
  // thread.
  const std::lock_guard<std::mutex> lock(added.mutex);
  for (const LineKind& kind : added.kinds)
    if (kind.word == word) return &kind;
  return nullptr;
}

// The kind of line and the number of arguments it has by that kind's counting.
const LineKind* KindOf(const VORMacroLine& line, std::size_t& arguments, std::string& reason) {
  // For a command the count is used as it is. For an expectation the expectation's word is taken
  // off below: `expect mode 2` has two arguments on the line, counts as one, and so fits the
  // bounds 1 and 1.
  arguments = line.ArgumentCount();
  if (line.Command() != "expect") {
    // `expect` itself never gets here, which is why it appears in no table and AddLine refuses it
    // as a word.
    const LineKind* kind = FindCommand(line.Command());
    if (!kind) reason = "unknown command \"" + line.Command() + "\"";
    return kind;
  }
  // This test has to come before Argument(0) is read and before the count is lowered: zero minus
  // one would wrap to the largest std::size_t.
  if (arguments == 0) {
    reason = "expect what? (state, faces, subsets, origin, direction, orientation, mode, text, value, range, rows, "
             "lines, sensitive, visible, checked, message, no-message, arrow, defaults, exists, gone, count, point, broken, "
             "locate, where)";
    return nullptr;
  }
  const LineKind* kind = Find(Expectations, line.Argument(0));
  if (!kind) reason = "unknown expectation \"" + line.Argument(0) + "\"";
  // Lowered even for an unknown expectation; the count has no meaning then, because CheckedKind
  // stops at the null kind.
  --arguments;
  return kind;
}

// Whether a line only reads the document and the command: an expectation, or print.
bool ReadsOnly(const LineKind& kind) { return kind.group == VORMacroLineGroup::Expectation || kind.word == "print"; }

// The kind of a known line with a fitting number of arguments; null, with reason set, otherwise.
const LineKind* CheckedKind(const VORMacroLine& line, std::string& reason) {
  // Checks of a line before a run and at its execution both go through here, so the two cannot
  // disagree on what a valid line is.
  std::size_t arguments = 0;
  const LineKind* kind = KindOf(line, arguments, reason);
  // KindOf has set the reason already, and there are no bounds to test without a kind.
  if (!kind) return nullptr;
  // With `spin`, whose bounds are 2 and 3, `spin W up` and `spin W up 4` pass, while `spin W` has
  // one argument and is refused.
  if (arguments < kind->minimum || arguments > kind->maximum) {
    // The usage is a string_view, so it is made a std::string before it is joined to the text.
    reason = "wrong number of arguments; usage: " + std::string(kind->usage);
    return nullptr;
  }
  return kind;
}

}  // namespace

// Builds the list anew at each call, so that lines added since the last call are in it. The texts
// returned are views of the tables and of the store, not copies.
std::vector<VORMacroLineReference> VORMacroDriver::Reference() {
  std::vector<VORMacroLineReference> lines;
  for (const LineKind& kind : Commands) lines.push_back({kind.group, kind.usage, kind.description});
  Added& added = AddedLines();
  {
    // Held for the whole loop, since another thread's AddLine could otherwise extend the deque
    // while it is walked.
    const std::lock_guard<std::mutex> lock(added.mutex);
    // Each after the last line of its group.
    for (const LineKind& kind : added.kinds) {
      // The place is searched again for each added line, because an insertion invalidates the
      // iterators of a vector. With groups Document, Document, User, an added Document line goes
      // to index 2; the next one finds that line as the last of the group and goes to index 3,
      // which keeps the order in which they were added. A group with no line yet gets its first at
      // the end.
      auto at = lines.end();
      for (auto k = lines.begin(); k != lines.end(); ++k)
        if (k->group == kind.group) at = k + 1;
      lines.insert(at, {kind.group, kind.usage, kind.description});
    }
  }
  // The expectations come after the added lines are placed. AddLine admits none of that group, so
  // the search above does not need them.
  for (const LineKind& kind : Expectations) lines.push_back({kind.group, kind.usage, kind.description});
  return lines;
}

// Takes the line by value and keeps it for the rest of the process; there is no call to take it
// back. A refused line leaves the store as it was.
bool VORMacroDriver::AddLine(VORMacroAddedLine line) {
  // Each test keeps out a line that could not work: KindOf treats `expect` apart before any
  // command is looked up, a null run would be called by Execute, and a known word would be found
  // in its older entry first. FindCommand locks the mutex itself, so this test has to stand before
  // the lock below.
  if (line.word.empty() || line.word == "expect" || !line.run || line.group == VORMacroLineGroup::Expectation ||
      FindCommand(line.word))
    return false;
  Added& added = AddedLines();
  const std::lock_guard<std::mutex> lock(added.mutex);
  // The line is moved into the store first and viewed only there. Views of the parameter would
  // dangle once this function returns.
  const VORMacroAddedLine& kept = added.lines.emplace_back(std::move(line));
  added.kinds.push_back({kept.word, kept.minimum, kept.maximum, kept.run, kept.group, kept.usage, kept.description});
  return true;
}

// The two streams are held by reference and must outlive the driver.
VORMacroDriver::VORMacroDriver(std::ostream& out, std::ostream& err, VORMacroOptions options)
    : out_(out), err_(err), options_(std::move(options)) {}

VORMacroDriver::~VORMacroDriver() = default;

// Only the reason is of interest, so the kind is dropped. No host is needed, and nothing of the
// line is run.
std::string VORMacroDriver::CheckLine(const VORMacroLine& line) {
  std::string reason;
  CheckedKind(line, reason);
  return reason;
}

// Ends a run: keeps the message for GetFailure, writes it with the prefix to the error stream, and
// gives the status back so that a caller can return it in the same statement.
int VORMacroDriver::Report(int status, const std::string& message) {
  failure_ = message;
  // What the user asked for and did not get: the run stopped before the save.
  if (!options_.saveFile.empty()) failure_ += "; the document was not saved to " + options_.saveFile;
  err_ << options_.messagePrefix << failure_ << '\n';
  err_.flush();
  return status;
}

// Loads all files before the first line of any of them runs; the first that does not load ends the
// call with status 2.
int VORMacroDriver::RunFiles(const std::vector<std::string>& paths) {
  // Sized in advance, so that each file is loaded straight into its place and the scripts run in
  // the order of the paths.
  std::vector<VORMacroScript> scripts(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    std::string error;
    if (!VORMacroScript::Load(paths[i], scripts[i], error)) return Report(2, error);
  }
  return RunScripts(scripts);
}

int VORMacroDriver::RunScripts(const std::vector<VORMacroScript>& scripts) {
  // Cleared here so that the same driver can run again without showing the failure of its previous
  // run.
  failure_.clear();
  outOfMemory_ = false;
  // Every macro is checked before anything runs, so that a typing error late in a long macro
  // does not leave a half-run document behind.
  for (const VORMacroScript& script : scripts)
    for (const VORMacroLine& line : script.lines)
      if (std::string reason = CheckLine(line); !reason.empty())
        return Report(2, script.path + ":" + std::to_string(line.number) + ": " + reason);

  // Comes after the check, so a macro that is refused loads no plug-in, and before the host is
  // made.
  if (options_.loadPlugins) VORPluginLoader::LoadDirectory(VORSettings::Current().PluginDirectory(), err_);
  // One host serves all scripts: a second macro goes on with the document and the command the
  // first one left. It belongs to this call and is destroyed at each return, also at an early one
  // after a failed line.
  std::unique_ptr<VORMacroHost> made = options_.engine ? std::make_unique<VORMacroHost>(out_, options_.verbose, *options_.engine)
                                                      : std::make_unique<VORMacroHost>(out_, options_.verbose);
  VORMacroHost& host = *made;
  if (options_.engine) host.SetDocumentPath(options_.documentPath);
  for (const VORMacroScript& script : scripts) {
    // The host is given a pointer to the caller's script, which must stay in place while its lines
    // run.
    host.SetScript(&script);
    for (const VORMacroLine& line : script.lines)
      if (int status = RunLine(host, script, line); status != 0) return status;
  }
  // No script is current any more once the lines have ended, and the save below belongs to none.
  host.SetScript(nullptr);
  if (!options_.saveFile.empty()) {
    // The failure is written here and not through Report, which would append its clause about the
    // save that was not reached. The status is 1 whatever status the failure carries.
    try {
      VORMacroDocumentLines::SaveTo(host, options_.saveFile);
    } catch (const VORMacroFailure& failure) {
      // Every line ran; what failed is the writing of the file, as an export that cannot write.
      failure_ = failure.reason;
      err_ << options_.messagePrefix << failure_ << '\n';
      err_.flush();
      return 1;
    }
  }
  out_.flush();
  return 0;
}

// Adds the place of the line, such as `a.macro:12: `, to the echo and to the message of a failure;
// the rest is left to Execute.
int VORMacroDriver::RunLine(VORMacroHost& host, const VORMacroScript& script, const VORMacroLine& line) {
  const std::string where = script.path + ":" + std::to_string(line.number) + ": ";
  // Echoed before the line runs, so that what the host writes for it appears below it.
  if (options_.verbose) out_ << where << line.text << '\n';
  std::string message;
  // Execute sets its flag back to false for each line. The member is therefore only raised from
  // this local one, and RunScripts clears it at the start of a run.
  bool outOfMemory = false;
  const int status = Execute(host, line, message, &outOfMemory);
  if (outOfMemory) outOfMemory_ = true;
  // Flushed before Report writes to the error stream, so that the echo comes before the failure
  // where both streams go to the same place.
  if (options_.verbose) out_.flush();
  return status == 0 ? 0 : Report(status, where + message);
}

// Status 0 is success, 1 a refusal during a callout or what a failure carries, and 2 a line that
// cannot run, a lack of memory or an error of the host. The exceptions named below are turned into
// a status here and do not reach the caller.
int VORMacroDriver::Execute(VORMacroHost& host, const VORMacroLine& line, std::string& message, bool* outOfMemory) {
  message.clear();
  if (outOfMemory) *outOfMemory = false;
  // The message doubles as the reason: CheckedKind fills it when it returns null.
  const LineKind* kind = CheckedKind(line, message);
  if (!kind) return 2;
  // Run from inside an action of the host (a message box's handler, an export's progress): only
  // the lines that read may run, and what the outer action deferred is not its to delete.
  const char* callout = VORCallout::Refusal();
  if (callout && !ReadsOnly(*kind)) {
    message = "\"" + line.Command() + "\" cannot run while " + callout + ": the document and the command may not change until it ends";
    return 1;
  }
  int status = 0;
  try {
    kind->run(host, line);
  } catch (const VORMacroFailure& failure) {
    // The values of the failure's status are the exit status itself, so they are cast and not
    // translated.
    status = static_cast<int>(failure.status);
    message = failure.reason;
  } catch (const std::bad_alloc&) {
    status = 2;
    message = "there is not enough memory for this line: the macro stops here";
    if (outOfMemory) *outOfMemory = true;
  } catch (const std::exception& error) {
    status = 2;
    message = std::string("the host failed: ") + error.what();
  }
  // Whatever the line handed to deferred deletion goes now, as at the end of a user event.
  if (!callout) VORTransaction::Flush();
  host.EchoNewMessages();
  // A line that failed keeps its own message. One that returned normally still fails when the host
  // collected errors meanwhile, and the first of them is reported.
  if (status == 0) {
    const std::vector<std::string> errors = host.TakeHostErrors();
    if (!errors.empty()) {
      status = 2;
      message = "host error: " + errors.front();
    }
  }
  return status;
}
