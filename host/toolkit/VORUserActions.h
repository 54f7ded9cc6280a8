// The user's actions on widgets: one entry per kind of action, the same for the macro driver
// and the workbench. Each runs as the handling of one user event (a transaction): it changes the
// widget's state and runs the widget's reaction exactly as the user's own change does.
//
// A user cannot act on a widget that is insensitive (itself or an ancestor) or not shown (itself
// or an ancestor inside its window): such an action changes nothing and answers VOR_E_FAIL. A
// missing widget or an impossible value answers VOR_E_INVALIDARG.
#pragma once

#include "VORExport.h"
#include "VORStatus.h"
#include "VORUnicodeString.h"

#include <functional>

class VORDialog;
class VORDlgCheckButton;
class VORDlgCombo;
class VORDlgDialog;
class VORDlgEditor;
class VORDlgMultiList;
class VORDlgPushButton;
class VORDlgSelectorList;
class VORDlgSpinner;
class VORFileDialogBox;

enum class VORCheck { Off, On };

class VORHostAPI VORUserActions {
public:
  // Replaces the editor's text, as typing would.
  static VORStatus TypeText(VORDlgEditor* editor, const VORUnicodeString& text);
  // Sets the spinner's value, as typing would (brought into its range).
  static VORStatus SetValue(VORDlgSpinner* spinner, double value);
  // Clicks the spinner's arrows: count clicks up (count > 0) or down (count < 0), each click one
  // user event. A click at the end of the range does nothing.
  static VORStatus StepSpinner(VORDlgSpinner* spinner, int count);
  // Picks line (from 0) of the combo.
  static VORStatus PickLine(VORDlgCombo* combo, int line);
  // Ticks or unticks the check button (a click when its state differs).
  static VORStatus SetCheck(VORDlgCheckButton* button, VORCheck check);
  // Selects line (from 0) of the list; -1 clears the selection.
  static VORStatus SelectRow(VORDlgMultiList* list, int line);
  // Presses the push button.
  static VORStatus Press(VORDlgPushButton* button);
  // A click in a feature selector's field.
  static VORStatus ClickField(VORDlgSelectorList* field);
  // The buttons of a dialog box and the close button of its window. OK and Preview answer
  // VOR_E_FAIL while insensitive.
  static VORStatus PressOK(VORDlgDialog* dialog);
  static VORStatus PressPreview(VORDlgDialog* dialog);
  static VORStatus PressCancel(VORDlgDialog* dialog);
  static VORStatus CloseWindow(VORDlgDialog* dialog);
  // Confirms the shown file box (box null: the one shown last) with path, possibly empty; or
  // cancels it. VOR_E_FAIL when no file box is shown.
  static VORStatus ChooseFile(const VORUnicodeString& path, VORFileDialogBox* box = nullptr);
  static VORStatus DismissFileBox(VORFileDialogBox* box = nullptr);

  // True when the user can reach widget (see above).
  static bool CanReach(const VORDialog* widget);
  // Runs action as the handling of one user event: inside a transaction, whose end releases
  // what the action handed to deferred deletion. For widgets of other libraries (parameter
  // editors) that have their own user entries.
  static void RunAsUserEvent(const std::function<void()>& action);
};
