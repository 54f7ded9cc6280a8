/*
 * Turns the toolkit's creation, destruction and visibility events into signals about dialog boxes.
 * Each new widget enters watched_ and gets its own visibility subscription; the class is tested
 * only when an event arrives. Scan brings in widgets that already exist.
 */
#include "VORWbDialogWatch.h"

#include "VORDialog.h"
#include "VORDlgDialog.h"
#include "VORDlgStyles.h"
#include "toolkit/VORFileDialogBox.h"

VORWbDialogWatch::VORWbDialogWatch(QObject* parent) : QObject(parent) {
  VORCallbackManager& toolkit = VORDialog::GetToolkitPublisher();
  // A widget announces itself from the base constructor, before it knows its class: every new
  // widget is watched for its visibility, and only dialog boxes are reported.
  toolkit.Subscribe(
      this, VORDialog::DialogCreated,
      [this](VORCallbackManager*, const char*, void* data, VORCBArg) { Watch(static_cast<VORDialog*>(data)); },
      nullptr);
  toolkit.Subscribe(
      this, VORDialog::DialogDestroyed,
      [this](VORCallbackManager*, const char*, void* data, VORCBArg) {
        // Only a watched widget goes on from here. A box destroyed while shown is reported as
        // hidden, so that receivers can let go of it.
        auto* dialog = static_cast<VORDialog*>(data);
        if (!watched_.erase(dialog)) return;
        dialog->GetEventPublisher().RemoveAllCallbacksOf(this);
        if (auto* box = dynamic_cast<VORDlgDialog*>(dialog); box && box->GetVisibility() == VORDlg::Shown)
          emit PanelHidden(box);
      },
      nullptr);
}

// The callbacks capture this object, so none may remain after it is gone.
VORWbDialogWatch::~VORWbDialogWatch() {
  for (VORDialog* dialog : watched_) dialog->GetEventPublisher().RemoveAllCallbacksOf(this);
  VORDialog::GetToolkitPublisher().RemoveAllCallbacksOf(this);
}

void VORWbDialogWatch::Scan(VORDialog* root) {
  if (!root) return;
  Watch(root);
  // A box that is already shown is reported directly, as its change of visibility came before the
  // subscription.
  if (auto* box = dynamic_cast<VORDlgDialog*>(root); box && box->GetVisibility() == VORDlg::Shown)
    VisibilityChanged(root);
  for (VORDialog* child : root->GetChildren()) Scan(child);
}

void VORWbDialogWatch::Watch(VORDialog* dialog) {
  // The insert guards against a second subscription, which would report each change twice.
  if (!dialog || !watched_.insert(dialog).second) return;
  dialog->GetEventPublisher().Subscribe(
      this, VORDialog::VisibilityChanged,
      [this, dialog](VORCallbackManager*, const char*, void*, VORCBArg) { VisibilityChanged(dialog); }, nullptr);
}

void VORWbDialogWatch::VisibilityChanged(VORDialog* dialog) {
  auto* box = dynamic_cast<VORDlgDialog*>(dialog);
  if (!box) return;
  if (box->GetVisibility() != VORDlg::Shown) {
    emit PanelHidden(box);
    return;
  }
  // Tested before PanelShown, so a file box's dialog is never announced as a panel; its hiding is
  // still reported through PanelHidden.
  if (VORFileDialogBox* fileBox = VORFileDialogBox::FindShown(); fileBox && fileBox->GetBoxDialog() == box) {
    emit FileBoxShown(fileBox);
    return;
  }
  emit PanelShown(box);
}
