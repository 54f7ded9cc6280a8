// VORMacroWidgets: the widgets of the grid set command's panel as macro lines name them, read
// from the panel itself: the reference of the macro language, `gridset widgets` and the shell's
// completion list them, so that they cannot drift from the panel.
#pragma once

#include "VORExport.h"

#include <string>
#include <vector>

class VORDialog;

struct VORMacroWidget {
  std::string path;   // below the panel: "_FrmCartRegPriSub/SpnSpacing"
  std::string kind;   // "spinner", "combo", "push button", ... or the toolkit's class name
  std::string lines;  // the macro lines that act on it: "set, spin" (empty: only expect lines)
  std::string title;  // the text it shows, when it has a title of its own
  bool shown = true;  // shown, with every frame it lies in
};

struct VORMacroPanelMode {
  int mode = 0;      // line of the creation-mode combo
  std::string name;  // that line's text
  std::vector<VORMacroWidget> widgets;
};

class VORHostAPI VORMacroWidgets {
public:
  // Every widget below panel, depth first, in the order the panel holds them.
  static std::vector<VORMacroWidget> Below(VORDialog* panel);
  // The creation command's panel in each creation mode, in a host of its own (the plug-in
  // directory of the settings in force is loaded, its problems written to errors). Empty, with
  // error set, when the command cannot show its panel.
  static std::vector<VORMacroPanelMode> CreationPanel(std::ostream& errors, std::string& error);
};
