// VORPanelReadout: the running command's panel read back in the user's terms, for front ends that
// show or script it: a widget's kind in plain words and what it shows (its text, value, range,
// lines, rows, tick), the prompt the status bar shows, and what the panel still lacks while OK
// is off.
#pragma once

#include "VORExport.h"

#include <optional>
#include <string>
#include <vector>

class VORCommandEngine;
class VORDialog;
class VORDlgDialog;

struct VORWidgetReading {
  // "panel", "frame", "label", "separator", "text" (a text editor), "value" (a value editor: a
  // length in the panel's unit, or a number), "spinner", "combo", "list", "check", "button",
  // "field" (a selection field: direction, origin), "selector" (the frame of one), else "widget".
  std::string kind;
  std::string text;                    // what it shows; a value editor: "12.5mm"
  std::optional<double> value;         // spinner, value editor (millimetres for a length)
  std::optional<double> minimum;       // the bounds that apply, when it has them
  std::optional<double> maximum;
  std::vector<std::string> lines;      // a combo's lines
  std::vector<std::string> columns;    // a list's column titles
  std::vector<std::vector<std::string>> rows;  // a list's rows, cell by cell
  int selected = -1;                   // combo, list: the selected line, -1 for none
  std::optional<bool> checked;         // check button
  bool visible = false;                // shown, its frames too
  bool sensitive = false;
};

class VORHostAPI VORPanelReadout {
public:
  static VORWidgetReading Read(VORDialog* widget);

  // The condition of the state's prompt while OK is off ("NoValueFile", "NoFaces", "NoStep");
  // empty while OK is on.
  static std::string MissingForOK(VORDlgDialog* panel);
  // What the running command asks for, as the status bar shows it (empty when none runs).
  static std::string Prompt(VORCommandEngine& engine, VORDlgDialog* panel);
  // Why OK is off, the prompt of what is missing; empty while OK is on.
  static std::string WhyNotOK(VORCommandEngine& engine, VORDlgDialog* panel);
  // Why a pick of the feature of that name was not taken in the current state.
  static std::string PickRefusal(VORCommandEngine& engine, const std::string& feature);
};
