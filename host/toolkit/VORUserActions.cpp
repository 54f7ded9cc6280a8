/*
 * Performs user actions on widgets in a fixed order: check that the widget is there and reachable,
 * check the value, then change the widget inside a transaction. The widget calls that take a
 * notify flag get VORDlg::Notify, so that reactions run. Checks come before RunAsUserEvent, so a
 * refused action opens no transaction. File boxes and closing a window have their own, different
 * preconditions.
 */
#include "toolkit/VORUserActions.h"

#include "VORDlgCheckButton.h"
#include "VORDlgCombo.h"
#include "VORDlgDialog.h"
#include "VORDlgEditor.h"
#include "VORDlgMultiList.h"
#include "VORDlgPushButton.h"
#include "VORDlgSelectorList.h"
#include "VORDlgSpinner.h"
#include "VORDlgStyles.h"
#include "runtime/VORTransaction.h"
#include "toolkit/VORFileDialogBox.h"

#include <cmath>

namespace {
// Tests for null before reachability, since CanReach answers false for both and the caller needs
// to tell a missing widget from one that cannot be used now.
VORStatus Check(const VORDialog* widget) {
  if (!widget) return VOR_E_INVALIDARG;
  return VORUserActions::CanReach(widget) ? VOR_S_OK : VOR_E_FAIL;
}
}  // namespace

bool VORUserActions::CanReach(const VORDialog* widget) {
  return widget && widget->IsEffectivelySensitive() && widget->IsShownOnScreen();
}

void VORUserActions::RunAsUserEvent(const std::function<void()>& action) {
  // Lives until the function returns, so the transaction ends after the action and the reactions
  // it runs directly. An empty function is accepted and gives an empty transaction.
  VORTransaction transaction;
  if (action) action();
}

VORStatus VORUserActions::TypeText(VORDlgEditor* editor, const VORUnicodeString& text) {
  if (VORStatus status = Check(editor); status != VOR_S_OK) return status;
  if (editor->IsReadOnly()) return VOR_E_FAIL;
  RunAsUserEvent([&] { editor->SetText(text, VORDlg::Notify); });
  return VOR_S_OK;
}

VORStatus VORUserActions::SetValue(VORDlgSpinner* spinner, double value) {
  if (VORStatus status = Check(spinner); status != VOR_S_OK) return status;
  // Refuses NaN and infinities here, before the spinner has to bring the value into its range.
  if (!std::isfinite(value)) return VOR_E_INVALIDARG;
  RunAsUserEvent([&] { spinner->SetValue(value, VORDlg::Notify); });
  return VOR_S_OK;
}

// Each step has its own transaction, so the effects of one click are complete before the next.
// With a count of 3, if the reaction to the first click disables the spinner, the answer is
// VOR_E_FAIL and that first step remains.
VORStatus VORUserActions::StepSpinner(VORDlgSpinner* spinner, int count) {
  if (VORStatus status = Check(spinner); status != VOR_S_OK) return status;
  // A count of 0 also gives -1, but the loop then does not run and the answer is VOR_S_OK.
  const int direction = count > 0 ? 1 : -1;
  for (int i = 0; i < std::abs(count); ++i) {
    // A reaction may make the spinner unreachable between two clicks.
    if (!CanReach(spinner)) return VOR_E_FAIL;
    RunAsUserEvent([&] { spinner->StepBy(direction, VORDlg::Notify); });
  }
  return VOR_S_OK;
}

VORStatus VORUserActions::PickLine(VORDlgCombo* combo, int line) {
  if (VORStatus status = Check(combo); status != VOR_S_OK) return status;
  if (line < 0 || line >= combo->GetLineCount()) return VOR_E_INVALIDARG;
  RunAsUserEvent([&] { combo->SetSelect(line, VORDlg::Notify); });
  return VOR_S_OK;
}

VORStatus VORUserActions::SetCheck(VORDlgCheckButton* button, VORCheck check) {
  if (VORStatus status = Check(button); status != VOR_S_OK) return status;
  int state = check == VORCheck::On ? VORDlg::Ticked : VORDlg::Unticked;
  RunAsUserEvent([&] { button->SetState(state, VORDlg::Notify); });
  return VOR_S_OK;
}

VORStatus VORUserActions::SelectRow(VORDlgMultiList* list, int line) {
  if (VORStatus status = Check(list); status != VOR_S_OK) return status;
  // -1 passes even for an empty list, where it is the one accepted value.
  if (line < -1 || line >= list->GetLineCount()) return VOR_E_INVALIDARG;
  RunAsUserEvent([&] {
    if (line == -1)
      list->ClearSelect(VORDlg::Notify);
    else
      list->SetSelect(line, VORDlg::Notify);
  });
  return VOR_S_OK;
}

VORStatus VORUserActions::Press(VORDlgPushButton* button) {
  if (VORStatus status = Check(button); status != VOR_S_OK) return status;
  RunAsUserEvent([&] { button->Activate(); });
  return VOR_S_OK;
}

VORStatus VORUserActions::ClickField(VORDlgSelectorList* field) {
  if (VORStatus status = Check(field); status != VOR_S_OK) return status;
  RunAsUserEvent([&] { field->Click(); });
  return VOR_S_OK;
}

VORStatus VORUserActions::PressOK(VORDlgDialog* dialog) {
  if (VORStatus status = Check(dialog); status != VOR_S_OK) return status;
  // Filled inside the action and read after the transaction has ended; 0 means that the dialog did
  // not send its OK, which is reported as a failure.
  int sent = 0;
  RunAsUserEvent([&] { sent = dialog->PressOK(); });
  return sent ? VOR_S_OK : VOR_E_FAIL;
}

VORStatus VORUserActions::PressPreview(VORDlgDialog* dialog) {
  if (VORStatus status = Check(dialog); status != VOR_S_OK) return status;
  int sent = 0;
  RunAsUserEvent([&] { sent = dialog->PressPreview(); });
  return sent ? VOR_S_OK : VOR_E_FAIL;
}

VORStatus VORUserActions::PressCancel(VORDlgDialog* dialog) {
  if (VORStatus status = Check(dialog); status != VOR_S_OK) return status;
  // Unlike OK and Preview, no result is taken from the dialog, so a reachable dialog always gives
  // VOR_S_OK.
  RunAsUserEvent([&] { dialog->PressCancel(); });
  return VOR_S_OK;
}

VORStatus VORUserActions::CloseWindow(VORDlgDialog* dialog) {
  // Checks for null alone and not with Check, so the window can be closed even when the dialog is
  // insensitive or not shown.
  if (!dialog) return VOR_E_INVALIDARG;
  RunAsUserEvent([&] { dialog->Close(); });
  return VOR_S_OK;
}

VORStatus VORUserActions::ChooseFile(const VORUnicodeString& path, VORFileDialogBox* box) {
  if (!box) box = VORFileDialogBox::FindShown();
  // A box given by the caller must pass the same visibility test as one that was looked up.
  if (!box || box->GetBoxVisibility() != 2) return VOR_E_FAIL;
  RunAsUserEvent([&] { box->Confirm(path); });
  return VOR_S_OK;
}

VORStatus VORUserActions::DismissFileBox(VORFileDialogBox* box) {
  if (!box) box = VORFileDialogBox::FindShown();
  if (!box || box->GetBoxVisibility() != 2) return VOR_E_FAIL;
  RunAsUserEvent([&] { box->Dismiss(); });
  return VOR_S_OK;
}
