/*
 * Turns a panel widget into a plain VORWidgetReading by trying the toolkit classes in turn, and
 * turns the engine's state and the panel's OK button into prompt texts. MissingForOK is the common
 * base of the prompts: Prompt hands its condition word to VORCommandPrompts with the command's and
 * the state's name, and WhyNotOK answers that same prompt only while the condition is not empty.
 * Nothing is kept between calls, so each answer describes the widgets and the engine as they are
 * at that moment.
 */
#include "macro/VORPanelReadout.h"

#include "VORDialog.h"
#include "VORDlgCheckButton.h"
#include "VORDlgCombo.h"
#include "VORDlgDialog.h"
#include "VORDlgEditor.h"
#include "VORDlgFrame.h"
#include "VORDlgLabel.h"
#include "VORDlgMultiList.h"
#include "VORDlgPushButton.h"
#include "VORDlgSelectorList.h"
#include "VORDlgSpinner.h"
#include "VORDlgStyles.h"
#include "VORStateCommand.h"
#include "VORZELUISelector.h"
#include "commands/VORCommandEngine.h"
#include "knowledge/VORKvxParmEditor.h"
#include "toolkit/VORCommandPrompts.h"

namespace {

// The first class that matches gives the word, so the order counts wherever one toolkit class
// derives from another: the derived one has to be tested before its base. Separators are known by
// their class name alone. The widget must not be null, since that test calls IsA on it.
std::string KindOf(VORDialog* widget) {
  if (dynamic_cast<VORDlgDialog*>(widget)) return "panel";
  if (dynamic_cast<VORKvxParmEditor*>(widget)) return "value";
  if (dynamic_cast<VORDlgSpinner*>(widget)) return "spinner";
  if (dynamic_cast<VORDlgCombo*>(widget)) return "combo";
  if (dynamic_cast<VORDlgMultiList*>(widget)) return "list";
  if (dynamic_cast<VORDlgCheckButton*>(widget)) return "check";
  if (dynamic_cast<VORDlgPushButton*>(widget)) return "button";
  if (dynamic_cast<VORDlgSelectorList*>(widget)) return "field";
  // A selection field's frame (its label, the field, its contextual menu).
  if (dynamic_cast<VORZELUISelector*>(widget)) return "selector";
  if (dynamic_cast<VORDlgEditor*>(widget)) return "text";
  if (dynamic_cast<VORDlgLabel*>(widget)) return "label";
  if (dynamic_cast<VORDlgFrame*>(widget)) return "frame";
  if (std::string(widget->IsA()).find("Separator") != std::string::npos) return "separator";
  return "widget";
}

void ReadList(VORDlgMultiList* list, VORWidgetReading& reading) {
  // Only visible columns are read, and the same count bounds titles and cells, so cell k of a row
  // belongs under columns[k].
  const int columns = list->GetVisibleColumnCount();
  for (int column = 0; column < columns; ++column) reading.columns.push_back(list->GetColumnTitle(column).str());
  for (int line = 0; line < list->GetLineCount(); ++line) {
    std::vector<std::string> row;
    for (int column = 0; column < columns; ++column) row.push_back(list->GetCell(line, column).str());
    reading.rows.push_back(std::move(row));
  }
  // When several lines are selected, the reading keeps the first one only.
  reading.selected = list->GetFirstSelected();
}

// Null for a null panel, for a path that leads nowhere and for a widget that exists but is not on
// screen; callers need one test for all three.
VORDialog* Shown(VORDlgDialog* panel, const char* path) {
  VORDialog* widget = panel ? panel->FindByPath(path) : nullptr;
  return widget && widget->IsShownOnScreen() ? widget : nullptr;
}

std::string CommandName(VORCommandEngine& engine) {
  VORStateCommand* command = engine.IsRunning() ? engine.GetCommand() : nullptr;
  return command ? std::string(command->GetName().c_str()) : std::string();
}

}  // namespace

VORWidgetReading VORPanelReadout::Read(VORDialog* widget) {
  VORWidgetReading reading;
  // A null widget gives the default reading: empty kind, no value, selected -1, neither visible
  // nor sensitive.
  if (!widget) return reading;
  reading.kind = KindOf(widget);
  reading.text = widget->GetShownText().str();
  reading.visible = widget->IsShownOnScreen();
  reading.sensitive = widget->GetSensitivity() == VORDlg::Sensitive;
  // The classes are tested in the same order as in KindOf, so that the fields filled in agree with
  // the kind. A bound the editor lacks stays empty instead of becoming 0.
  if (auto* parm = dynamic_cast<VORKvxParmEditor*>(widget)) {
    reading.text = parm->GetText().str();
    reading.value = parm->GetValue();
    if (parm->HasMinimum()) reading.minimum = parm->GetMinimum();
    if (parm->HasMaximum()) reading.maximum = parm->GetMaximum();
  } else if (auto* spinner = dynamic_cast<VORDlgSpinner*>(widget)) {
    reading.value = spinner->GetValue();
    reading.minimum = spinner->GetMinimum();
    reading.maximum = spinner->GetMaximum();
  } else if (auto* combo = dynamic_cast<VORDlgCombo*>(widget)) {
    for (int line = 0; line < combo->GetLineCount(); ++line) reading.lines.push_back(combo->GetLine(line).str());
    reading.selected = combo->GetSelect();
    // With no line selected the index lies outside the lines, and the text from GetShownText
    // stays.
    if (reading.selected >= 0 && reading.selected < combo->GetLineCount())
      reading.text = reading.lines[static_cast<std::size_t>(reading.selected)];
  } else if (auto* list = dynamic_cast<VORDlgMultiList*>(widget)) {
    ReadList(list, reading);
  } else if (auto* check = dynamic_cast<VORDlgCheckButton*>(widget)) {
    reading.checked = check->IsTicked();
  }
  return reading;
}

std::string VORPanelReadout::MissingForOK(VORDlgDialog* panel) {
  // Only VORDlg::Insensitive counts as off; a null panel or another sensitivity gives the empty
  // answer.
  if (!panel || panel->GetOKSensitivity() != VORDlg::Insensitive) return std::string();
  // The file mode's faces come from its value file.
  if (VORDialog* file = Shown(panel, "_FrmCartIrreg/EdtFilePath"))
    return file->GetShownText().str().find_first_not_of(" \t") == std::string::npos ? "NoValueFile" : "NoFaces";
  // The secondary subsets take every n-th face: n below 2 leaves no secondary face.
  auto* secondary = dynamic_cast<VORDlgCheckButton*>(Shown(panel, "_FrmCartRegSecSub/ChkEnable"));
  // The step counts only while the check button is on screen and ticked: a step of 1 answers
  // "NoStep", a step of 2 goes on to "NoFaces". A step field that is not found reads as a null
  // widget, has no value and goes on as well.
  if (secondary && secondary->IsTicked()) {
    const VORWidgetReading step = Read(panel->FindByPath("_FrmCartRegSecSub/SpnStep"));
    if (step.value && *step.value < 2.0) return "NoStep";
  }
  return "NoFaces";
}

std::string VORPanelReadout::Prompt(VORCommandEngine& engine, VORDlgDialog* panel) {
  if (!engine.IsRunning()) return std::string();
  return VORCommandPrompts::Prompt(CommandName(engine), engine.GetStateName().str(), MissingForOK(panel));
}

std::string VORPanelReadout::WhyNotOK(VORCommandEngine& engine, VORDlgDialog* panel) {
  if (!engine.IsRunning() || MissingForOK(panel).empty()) return std::string();
  return Prompt(engine, panel);
}

std::string VORPanelReadout::PickRefusal(VORCommandEngine& engine, const std::string& feature) {
  return VORCommandPrompts::Refused(feature, CommandName(engine), engine.GetStateName().str());
}
