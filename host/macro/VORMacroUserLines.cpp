/*
 * Carries out the macro lines that act as the user would, each function taking the host and the
 * line already split into words. A function finds its target through the host, reads the other
 * arguments, acts through the command engine or the user-action helpers and turns a refusal into a
 * macro failure. Failures go through VORMacroHost::CannotRun and VORMacroHost::Unexpected, and the
 * code after such a call relies on it not returning. The functions that start a command share the
 * host's refusal text with Pick: they clear it first, the edit starts fill it when no command is
 * left running, and Pick reports it.
 */
#include "macro/VORMacroUserLines.h"

#include "VORDictionary.h"
#include "VORDlgCheckButton.h"
#include "VORDlgCombo.h"
#include "VORDlgDialog.h"
#include "VORDlgEditor.h"
#include "VORDlgMultiList.h"
#include "VORDlgPushButton.h"
#include "VORDlgSpinner.h"
#include "VORIZELRunCommand.h"
#include "VORStateCommand.h"
#include "VORZELUIFrameDirection.h"
#include "VORZELUISelector.h"
#include "commands/VORCommandEngine.h"
#include "features/VORDocumentEditor.h"
#include "knowledge/VORKvxParmEditor.h"
#include "macro/VORMacroArguments.h"
#include "macro/VORMacroNumbers.h"
#include "runtime/VORTransaction.h"
#include "toolkit/VORFileDialogBox.h"
#include "toolkit/VORMessageBoxes.h"
#include "toolkit/VORUserActions.h"
#include "zelui/VORZELUIUserActions.h"

namespace VORMacroUserLines {

using namespace VORMacroArguments;

namespace {

// Asked only after an action was refused, to word the message. Hidden is tested first, so a widget
// both hidden and insensitive is called hidden; "not usable" remains when neither explains the
// refusal.
std::string Reachability(VORDialog* widget) {
  if (!widget->IsShownOnScreen()) return "hidden";
  if (!widget->IsEffectivelySensitive()) return "insensitive";
  return "not usable";
}

// The outcome of a user action on widget at path.
void Done(VORStatus status, VORDialog* widget, const VORMacroLine& line, const std::string& path) {
  if (status >= 0) return;
  // An invalid argument means the macro gave a value the widget cannot hold, so the macro cannot
  // run; other failures mean the user could not have acted, and count as a failed expectation.
  if (status == VOR_E_INVALIDARG)
    VORMacroHost::CannotRun(line.Command() + " " + path + ": the widget does not take that value");
  VORMacroHost::Unexpected("expected to " + line.Command() + " " + path + ", but the widget is " + Reachability(widget));
}

// Checked before the engine is asked to start, so that a plug-in that is not loaded gives a
// message pointing to the plug-in directory.
void RequireCommandFactory() {
  if (!VORDictionary::FindCommand(CommandName))
    VORMacroHost::CannotRun(std::string("no command ") + CommandName +
                            " is registered (is the plug-in in the plug-in directory?)");
}

// Looks the frame up in the host's current panel at each call and does not return null, so callers
// use the result unchecked.
VORZELUIFrameDirection* DirectionFrame(VORMacroHost& host) {
  VORZELUIFrameDirection* frame = VORZELUIUserActions::FindDirectionFrame(host.Panel());
  if (!frame) VORMacroHost::CannotRun("the panel has no direction field");
  return frame;
}

// An edition that moved faces of a set of given labels says what became of the names, as the
// workbench's status bar does.
void SayLabelNotes(VORMacroHost& host) {
  for (const VORFeature_var& feature : host.Document().FeaturesOfKind(VORFeatureKind::GridSet)) {
    VORGridSetFeature_var gridSet(feature);
    if (!gridSet) continue;
    const std::string note = gridSet->TakeLabelNote();
    if (!note.empty()) host.Out() << gridSet->NameText() << ": " << note << '\n';
  }
}

// Shared by Click and by the Ok, Preview and Cancel lines, so both ways of pressing a button fail
// with the same messages.
void PressPanelButton(VORMacroHost& host, VORDlgButton button) {
  VORDlgDialog* panel = host.Panel();
  const char* names[] = {"OK", "PREVIEW", "CANCEL"};
  // The enum value is the index, so names must keep the order of VORDlgButton: OK, Preview,
  // Cancel.
  const std::string name = names[static_cast<int>(button)];
  VORStatus status = VOR_E_FAIL;
  switch (button) {
    case VORDlgButton::OK: status = VORUserActions::PressOK(panel); break;
    case VORDlgButton::Preview: status = VORUserActions::PressPreview(panel); break;
    case VORDlgButton::Cancel: status = VORUserActions::PressCancel(panel); break;
  }
  if (status >= 0) {
    // Label notes are printed after a successful OK only; Preview and Cancel print none.
    if (button == VORDlgButton::OK) SayLabelNotes(host);
    return;
  }
  if (!panel->IsShownOnScreen()) VORMacroHost::Unexpected("expected to press " + name + ", but the panel is hidden");
  VORMacroHost::Unexpected("expected to press " + name + ", but the button is insensitive");
}

// What a refused edition tells: the grid set, and the rule it breaks when one is known.
std::string CannotBeEdited(const std::string& name, const std::string& why) {
  // With a known rule the text reads "NAME cannot be edited: RULE"; with an empty one the colon is
  // left out too.
  return name + " cannot be edited" + (why.empty() ? std::string() : ": " + why);
}

}  // namespace

void Create(VORMacroHost& host, const VORMacroLine& line) {
  RequireCommandFactory();
  // Clears the refusal of an earlier edit, which Pick would otherwise report against this command.
  host.SetRefusal(std::string());
  host.Engine().StartCommand(CommandName);
  host.NoteCommandStart(line);
}

// Starts the edition of a grid set through its path in the document. A refused start does not fail
// the macro here: the reason is stored in the host, so that later lines can test or report it.
void Edit(VORMacroHost& host, const VORMacroLine& line) {
  VORFeature_var feature = host.Feature(line.Argument(0));
  VORGridSetFeature_var gridSet(feature);
  // The name may belong to a feature of another kind; the typed handle is then empty, and it is
  // used further down.
  if (!gridSet) VORMacroHost::CannotRun("edit " + line.Argument(0) + ": it is no grid set");
  VORDocumentEditor editor(host.Document());
  VORHandle<VORPathElement> path = editor.PathOf(line.Argument(0));
  host.SetLastGridSet(feature);
  host.SetRefusal(std::string());
  // Both conditions are needed: a start that returns false while a command is still running leaves
  // the refusal empty, because Pick then has a command to go to.
  if (!host.Engine().StartEdit(path.get()) && !host.Engine().IsRunning())
    host.SetRefusal(CannotBeEdited(line.Argument(0), gridSet->EditRefusal(VORGridSetFeature::EditStart::Edit)));
  host.NoteCommandStart(line);
}

// Starts creation through the run-command adapter of the grid set component instead of straight
// from the command name. The adapter is looked up first, so that a missing registration is named
// in the message.
void RunCreate(VORMacroHost& host, const VORMacroLine& line) {
  if (!VORDictionary::FindExtension(GridSetComponent, VORIZELRunCommand::ClassId()))
    VORMacroHost::CannotRun(std::string("no run-command adapter is registered for ") + GridSetComponent);
  host.SetRefusal(std::string());
  host.Engine().StartRunCreate(GridSetComponent, CommandName);
  host.NoteCommandStart(line);
}

// Like Edit, but the engine gets the feature itself and the command name, not a path. The reason
// for a refusal is asked for with EditStart::RunEdit, so it answers for this way of starting.
void RunEdit(VORMacroHost& host, const VORMacroLine& line) {
  VORFeature_var feature = host.Feature(line.Argument(0));
  VORGridSetFeature_var gridSet(feature);
  if (!gridSet) VORMacroHost::CannotRun("run-edit " + line.Argument(0) + ": it is no grid set");
  host.SetLastGridSet(feature);
  host.SetRefusal(std::string());
  if (!host.Engine().StartRunEdit(VORBaseUnknown_var(feature), CommandName) && !host.Engine().IsRunning())
    host.SetRefusal(CannotBeEdited(line.Argument(0), gridSet->EditRefusal(VORGridSetFeature::EditStart::RunEdit)));
  host.NoteCommandStart(line);
}

// Hands the named feature's path to the running command. With no command running, the pick fails
// only when a refusal is stored; without one it goes on to the engine, and the host notes whether
// it was taken.
void Pick(VORMacroHost& host, const VORMacroLine& line) {
  host.Feature(line.Argument(0));
  VORDocumentEditor editor(host.Document());
  VORHandle<VORPathElement> path = editor.PathOf(line.Argument(0));
  // A pick meant for a command that ended at once would go nowhere without a word.
  if (!host.Engine().IsRunning() && !host.Refusal().empty())
    VORMacroHost::CannotRun(host.WithRefusal("no command runs to take the pick"));
  // A pick no agent takes is ignored, as the workbench ignores it.
  host.SetPickTaken(false);
  // The flag is already false at this point, so a pick that fails by an exception does not leave
  // the result of an earlier pick behind.
  host.SetPickTaken(host.Engine().Pick(path.get()));
}

void DirectionField(VORMacroHost& host, const VORMacroLine&) {
  VORZELUIFrameDirection* frame = DirectionFrame(host);
  if (!VORZELUIUserActions::ClickDirectionField(frame))
    VORMacroHost::CannotRun("the direction field cannot be clicked");
}

void OriginField(VORMacroHost& host, const VORMacroLine&) {
  // The field is found by its widget name, so renaming "SelOrg" in the panel makes this line fail
  // with "no origin field".
  VORZELUISelector* selector = VORZELUIUserActions::FindSelector(host.Panel(), "SelOrg");
  if (!selector) VORMacroHost::CannotRun("the panel has no origin field");
  if (!VORZELUIUserActions::ClickField(selector)) VORMacroHost::CannotRun("the origin field cannot be clicked");
}

// Gives the direction as three numbers in one line: opens the coordinates panel, types the vector
// and presses its OK. A panel left open by CoordsOpen is used as it stands.
void Coords(VORMacroHost& host, const VORMacroLine& line) {
  VORZELUIFrameDirection* frame = DirectionFrame(host);
  // Read before the panel is opened, so a malformed number fails the line without leaving a panel
  // open.
  const VORMathVector vector = Vector(line, 0);
  if (!frame->IsDirPanelOpen() && !VORZELUIUserActions::OpenCoordinates(frame))
    VORMacroHost::Unexpected("expected the direction-by-coordinates panel to open, but it did not");
  // A refused vector is a value that cannot be given, hence CannotRun; the panel failing to open
  // or to take its OK is an Unexpected.
  if (VORZELUIUserActions::TypeCoordinates(frame, vector.x, vector.y, vector.z) < 0)
    VORMacroHost::CannotRun("coords: the panel refuses the vector " + line.Argument(0) + " " + line.Argument(1) + " " +
                            line.Argument(2));
  if (VORZELUIUserActions::ConfirmCoordinates(frame) < 0)
    VORMacroHost::Unexpected("expected the direction-by-coordinates panel to take its OK, but it refused it");
}

// Opens the panel and leaves it so, which lets a macro look at it or act on it before Coords or
// CoordsClose.
void CoordsOpen(VORMacroHost& host, const VORMacroLine&) {
  if (!VORZELUIUserActions::OpenCoordinates(DirectionFrame(host)))
    VORMacroHost::Unexpected("expected the direction-by-coordinates panel to open, but it did not");
}

void CoordsClose(VORMacroHost& host, const VORMacroLine&) {
  if (!VORZELUIUserActions::CloseCoordinates(DirectionFrame(host)))
    VORMacroHost::Unexpected("expected an open direction-by-coordinates panel to close, but none is open");
}

// Needs a running command, since the arrow is looked for through it. No command means the macro
// cannot run; a command that shows no arrow is a failed expectation.
void Arrow(VORMacroHost& host, const VORMacroLine&) {
  VORStateCommand* command = host.Engine().GetCommand();
  if (!command) VORMacroHost::CannotRun("arrow: no command runs");
  bool clicked = false;
  {
    // The click is one user event, as the view's own handling of a click is.
    VORTransaction event;
    // The result is kept and tested after the block, so the transaction has ended before a failure
    // is raised.
    clicked = VORZELUIUserActions::ClickArrow(command);
  }
  if (!clicked) VORMacroHost::Unexpected("expected a direction arrow to click, but none is shown");
}

// A short form of Combo for the creation mode, with the widget path fixed.
void Mode(VORMacroHost& host, const VORMacroLine& line) {
  const std::string path = "FrmCommon/CmbCreationMode";
  auto* combo = host.WidgetAs<VORDlgCombo>(path, "combo");
  const int index = Count(line, 0, 0);
  // Lines count from 0: with 2 lines, 0 and 1 are valid and 2 is refused here, with the number of
  // lines in the message, before PickLine sees it.
  if (index >= combo->GetLineCount())
    VORMacroHost::CannotRun("mode " + line.Argument(0) + ": the combo has " + std::to_string(combo->GetLineCount()) +
                            " lines");
  Done(VORUserActions::PickLine(combo, index), combo, line, path);
}

void Combo(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& path = line.Argument(0);
  auto* combo = host.WidgetAs<VORDlgCombo>(path, "combo");
  const int index = Count(line, 1, 0);
  // An index past the end is an error of the macro (CannotRun), whereas Row treats the same case
  // as a failed expectation.
  if (index >= combo->GetLineCount())
    VORMacroHost::CannotRun("combo " + path + " " + line.Argument(1) + ": the combo has " +
                            std::to_string(combo->GetLineCount()) + " lines");
  Done(VORUserActions::PickLine(combo, index), combo, line, path);
}

// Types into a plain editor or a parameter editor, which has its own TypeText. The widget's class
// is found by casts because the line does not state it.
void Type(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& path = line.Argument(0);
  VORDialog* widget = host.Widget(path);
  const VORUnicodeString text(line.Argument(1));
  if (auto* editor = dynamic_cast<VORDlgEditor*>(widget)) {
    // Tested ahead of the typing, so that a display-only field is reported as one and not through
    // Done as a widget that is merely not usable.
    if (editor->IsReadOnly())
      VORMacroHost::CannotRun("type " + path + ": the field only shows its text and cannot be typed into");
    return Done(VORUserActions::TypeText(editor, text), widget, line, path);
  }
  if (auto* parm = dynamic_cast<VORKvxParmEditor*>(widget)) return Done(parm->TypeText(text), widget, line, path);
  VORMacroHost::CannotRun("type " + path + ": it is no editor (it is a " + VORMacroHost::ClassOf(widget) + ")");
}

// Sets a number directly on a spinner or a parameter editor. The value is read before the widget's
// class is tested, so a bad number is reported first.
void Set(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& path = line.Argument(0);
  VORDialog* widget = host.Widget(path);
  // A value with a unit is a length, taken in millimetres like every length of the macro.
  const double value = Length(line, 1);
  if (auto* spinner = dynamic_cast<VORDlgSpinner*>(widget))
    return Done(VORUserActions::SetValue(spinner, value), widget, line, path);
  if (auto* parm = dynamic_cast<VORKvxParmEditor*>(widget)) return Done(parm->SetValue(value), widget, line, path);
  VORMacroHost::CannotRun("set " + path + ": it is no spinner or parameter editor (it is a " +
                          VORMacroHost::ClassOf(widget) + ")");
}

// Steps a spinner or a parameter editor as its arrows would. The direction becomes a sign and
// multiplies the count: "down 3" gives -1 * 3, one call with -3, and "up" without a count gives 1.
void Spin(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& path = line.Argument(0);
  VORDialog* widget = host.Widget(path);
  const int sign = OneOf(line, 1, {"up", "down"}) == 0 ? 1 : -1;
  const int times = line.ArgumentCount() > 2 ? Count(line, 2, 1) : 1;
  if (auto* spinner = dynamic_cast<VORDlgSpinner*>(widget))
    return Done(VORUserActions::StepSpinner(spinner, sign * times), widget, line, path);
  if (auto* parm = dynamic_cast<VORKvxParmEditor*>(widget)) return Done(parm->StepBy(sign * times), widget, line, path);
  VORMacroHost::CannotRun("spin " + path + ": it is no spinner or parameter editor (it is a " +
                          VORMacroHost::ClassOf(widget) + ")");
}

void Check(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& path = line.Argument(0);
  auto* button = host.WidgetAs<VORDlgCheckButton>(path, "check button");
  // The line names the state wanted, on or off; it does not toggle the button.
  const VORCheck check = OnOff(line, 1) ? VORCheck::On : VORCheck::Off;
  Done(VORUserActions::SetCheck(button, check), button, line, path);
}

void Row(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& path = line.Argument(0);
  auto* list = host.WidgetAs<VORDlgMultiList>(path, "list");
  // The word "none" keeps -1, which is passed to SelectRow in place of a row; other words must be
  // an index from 0.
  int index = -1;
  if (line.Argument(1) != "none") {
    index = Count(line, 1, 0);
    // With 3 lines, 2 is the last valid index and 3 fails. The failure is an Unexpected, worded as
    // an expectation about how many lines the list has.
    if (index >= list->GetLineCount())
      VORMacroHost::Unexpected("expected list " + path + " to have a line " + line.Argument(1) + ", but it has " +
                               std::to_string(list->GetLineCount()) + " lines");
  }
  Done(VORUserActions::SelectRow(list, index), list, line, path);
}

// Presses a push button by its path. OK, PREVIEW and CANCEL are tested first and mean the panel's
// own buttons, so a widget whose path is one of these words cannot be reached here. The match is
// exact: "ok" is looked up as a widget path.
void Click(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& path = line.Argument(0);
  if (path == "OK") return PressPanelButton(host, VORDlgButton::OK);
  if (path == "PREVIEW") return PressPanelButton(host, VORDlgButton::Preview);
  if (path == "CANCEL") return PressPanelButton(host, VORDlgButton::Cancel);
  auto* button = host.WidgetAs<VORDlgPushButton>(path, "push button");
  Done(VORUserActions::Press(button), button, line, path);
}

// Answers the file box now shown with a file name. The name is taken with PathArgument, so one
// that was not UTF-8 in the macro keeps its bytes.
void Choose(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& given = line.PathArgument(0);
  // An empty name is passed on empty; a name with text goes through the host's Resolve first.
  const std::string path = given.empty() ? given : host.Resolve(given);
  if (VORUserActions::ChooseFile(VORUnicodeString(path)) < 0)
    VORMacroHost::Unexpected("expected a file box to choose in, but none is shown");
}

void Dismiss(VORMacroHost&, const VORMacroLine&) {
  if (VORUserActions::DismissFileBox() < 0) VORMacroHost::Unexpected("expected a file box to dismiss, but none is shown");
}

// Queues an answer for message boxes, so the line belongs before the one that makes the box
// appear.
void Answer(VORMacroHost&, const VORMacroLine& line) {
  const VORMessageAnswer answers[] = {VORMessageAnswer::GoOn, VORMessageAnswer::Stop, VORMessageAnswer::Ok};
  // OneOf gives the position of the word, which indexes answers, so both lists must keep the same
  // order: "stop" gives 1 and so VORMessageAnswer::Stop. Without a count the answer is queued
  // once.
  const VORMessageAnswer answer = answers[OneOf(line, 0, {"go-on", "stop", "ok"})];
  const int times = line.ArgumentCount() > 1 ? Count(line, 1, 1) : 1;
  VORMessageBoxes::QueueAnswer(answer, times);
}

void Preview(VORMacroHost& host, const VORMacroLine&) { PressPanelButton(host, VORDlgButton::Preview); }
void Ok(VORMacroHost& host, const VORMacroLine&) { PressPanelButton(host, VORDlgButton::OK); }
void Cancel(VORMacroHost& host, const VORMacroLine&) { PressPanelButton(host, VORDlgButton::Cancel); }

// Ctrl+Z and Ctrl+Y with nothing to undo or redo do nothing, as in the workbench.
void Undo(VORMacroHost& host, const VORMacroLine&) { host.Engine().Undo(); }
void Redo(VORMacroHost& host, const VORMacroLine&) { host.Engine().Redo(); }

}  // namespace VORMacroUserLines
