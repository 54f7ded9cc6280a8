/*
 * Reads the widget tree of a dialog into flat lists of path, kind, usable macro lines, title and
 * visibility. The walk recurses depth first and hands the shown state of each widget down to its
 * children. For the creation command it loads the plug-ins, plays a short macro in a private host,
 * and then switches the creation-mode combo through its lines, walking the panel once per mode.
 * Pending releases are flushed after every macro line. A failing line ends the run with an
 * exception, which becomes the error text and an empty result.
 */
#include "macro/VORMacroWidgets.h"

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
#include "VORGuiDlgSeparatorWithLabel.h"
#include "VORMetaClass.h"
#include "VORZELUISelector.h"
#include "knowledge/VORKvxParmEditor.h"
#include "macro/VORMacroDocumentLines.h"
#include "macro/VORMacroHost.h"
#include "macro/VORMacroUserLines.h"
#include "runtime/VORPluginLoader.h"
#include "runtime/VORTransaction.h"
#include "services/VORSettings.h"

#include <ostream>
#include <sstream>

namespace {

// Both members point to string literals, so a Kind can be copied freely. A null name makes Collect
// fall back on the toolkit's class name.
struct Kind {
  const char* name;
  const char* lines;
};

// Checked in this order: a parameter editor is a frame too.
Kind KindOf(VORDialog* widget) {
  if (dynamic_cast<VORKvxParmEditor*>(widget)) return {"parameter editor", "set, spin, type"};
  if (dynamic_cast<VORDlgSpinner*>(widget)) return {"spinner", "set, spin"};
  if (dynamic_cast<VORDlgCombo*>(widget)) return {"combo", "combo"};
  if (dynamic_cast<VORDlgPushButton*>(widget)) return {"push button", "click"};
  if (dynamic_cast<VORDlgCheckButton*>(widget)) return {"check button", "check"};
  if (dynamic_cast<VORDlgEditor*>(widget)) return {"editor", "type"};
  if (dynamic_cast<VORDlgMultiList*>(widget)) return {"list", "row"};
  if (dynamic_cast<VORZELUISelector*>(widget)) return {"selector", ""};
  if (dynamic_cast<VORDlgSelectorList*>(widget)) return {"selector field", ""};
  if (dynamic_cast<VORGuiDlgSeparatorWithLabel*>(widget)) return {"separator", ""};
  if (dynamic_cast<VORDlgLabel*>(widget)) return {"label", ""};
  if (dynamic_cast<VORDlgFrame*>(widget)) return {"frame", ""};
  if (dynamic_cast<VORDlgDialog*>(widget)) return {"dialog box", ""};
  return {nullptr, ""};
}

void Collect(VORDialog* panel, VORDialog* widget, bool shown, std::vector<VORMacroWidget>& widgets) {
  for (VORDialog* child : widget->GetChildren()) {
    VORMacroWidget entry;
    // The path starts at panel rather than at the direct parent, which is why panel travels
    // unchanged through the recursion.
    entry.path = child->GetNamePath(panel).str();
    const Kind kind = KindOf(child);
    VORMetaClass* meta = child->GetMetaObject();
    entry.kind = kind.name ? kind.name : (meta ? meta->GetClassName() : "widget");
    entry.lines = kind.lines;
    entry.title = child->GetTitle().str();
    // Visibility 2 is not enough by itself: a visible spinner in a hidden frame is listed with
    // shown false.
    entry.shown = shown && child->GetVisibility() == 2;
    widgets.push_back(entry);
    Collect(panel, child, entry.shown, widgets);
  }
}

VORMacroLine LineOf(const std::string& text) {
  VORMacroLine line;
  std::string error;
  VORMacroScript::SplitWords(text, line.words, error);
  line.text = text;
  return line;
}

}  // namespace

std::vector<VORMacroWidget> VORMacroWidgets::Below(VORDialog* panel) {
  std::vector<VORMacroWidget> widgets;
  // The panel itself gets no entry, and a null panel gives an empty list.
  if (panel) Collect(panel, panel, true, widgets);
  return widgets;
}

std::vector<VORMacroPanelMode> VORMacroWidgets::CreationPanel(std::ostream& errors, std::string& error) {
  std::vector<VORMacroPanelMode> modes;
  VORPluginLoader::LoadDirectory(VORSettings::Current().PluginDirectory(), errors);
  std::ostringstream quiet;
  // The host writes to a local string stream that is never read, so the macro's output does not
  // mix with the plug-in problems in errors.
  VORMacroHost host(quiet, false);
  try {
    // The road of a user: a line and a point picked, then each mode in turn.
    for (const char* text : {"line L 0 0 0 1 0 0", "point P 0 0 0", "create", "pick L", "pick P"}) {
      const VORMacroLine line = LineOf(text);
      if (line.Command() == "line")
        VORMacroDocumentLines::Line(host, line);
      else if (line.Command() == "point")
        VORMacroDocumentLines::Point(host, line);
      else if (line.Command() == "create")
        VORMacroUserLines::Create(host, line);
      else
        VORMacroUserLines::Pick(host, line);
      VORTransaction::Flush();
    }
    auto* combo = host.WidgetAs<VORDlgCombo>("FrmCommon/CmbCreationMode", "combo");
    for (int mode = 0; mode < combo->GetLineCount(); ++mode) {
      VORMacroUserLines::Mode(host, LineOf("mode " + std::to_string(mode)));
      VORTransaction::Flush();
      modes.push_back({mode, combo->GetLine(mode).str(), Below(host.Panel())});
    }
  } catch (const VORMacroFailure& failure) {
    error = failure.reason;
    // Modes read before the failure are dropped too, so the caller never gets a partial list.
    modes.clear();
  }
  return modes;
}
