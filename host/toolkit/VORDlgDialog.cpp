/*
 * Models a dialog box with OK, Preview, Cancel and close actions, each with a notification of its
 * own that is created with the dialog and released with it. The Press methods and Close stand for
 * the user's clicks and send from the dialog itself; their return value says whether the click was
 * accepted.
 */
#include "VORDlgDialog.h"

#include "toolkit/VORToolkitMeta.h"
#include "toolkit/VORToolkitNotification.h"

VOR_DEFINE_DIALOG_CLASS(VORDlgDialog, VORDialog)
VOR_DEFINE_RESOURCE_FILENAME(VORDlgDialog, VORDialog)

VORDlgDialog::VORDlgDialog(VORDialog* parent, const VORString& name, int style)
    : VORDialog(parent, name, style),
      ok_(new VORToolkitNotification("VORDlgDialogOKNotification")),
      preview_(new VORToolkitNotification("VORDlgDialogPreviewNotification")),
      cancel_(new VORToolkitNotification("VORDlgDialogCancelNotification")),
      close_(new VORToolkitNotification("VORDlgDialogCloseNotification")) {
  // The dialog starts hidden; showing it takes a later change of visibility.
  InitVisibility(4);
}

VORDlgDialog::~VORDlgDialog() {
  ok_->Release();
  preview_->Release();
  cancel_->Release();
  close_->Release();
}

void VORDlgDialog::SetOKSensitivity(int sensitivity) {
  // 8 means sensitive and 16 insensitive; other values are ignored, so PressOK can rely on
  // comparing with 8.
  if ((sensitivity != 8 && sensitivity != 16) || sensitivity == okSensitivity_) return;
  okSensitivity_ = sensitivity;
  Publish(ButtonsChanged);
}

void VORDlgDialog::SetPREVIEWSensitivity(int sensitivity) {
  if ((sensitivity != 8 && sensitivity != 16) || sensitivity == previewSensitivity_) return;
  previewSensitivity_ = sensitivity;
  Publish(ButtonsChanged);
}

int VORDlgDialog::PressOK() {
  // An insensitive button swallows the click: nothing is sent and the caller gets 0. Cancel and
  // Close have no such gate.
  if (okSensitivity_ != 8) return 0;
  SendFromHere(ok_);
  return 1;
}

int VORDlgDialog::PressPreview() {
  if (previewSensitivity_ != 8) return 0;
  SendFromHere(preview_);
  return 1;
}

int VORDlgDialog::PressCancel() {
  SendFromHere(cancel_);
  return 1;
}

int VORDlgDialog::Close() {
  SendFromHere(close_);
  return 1;
}

VORUnicodeString VORDlgDialog::GetButtonTitle(VORDlgButton button) {
  const char* key = "Button.Cancel";
  switch (button) {
    case VORDlgButton::OK: key = "Button.OK"; break;
    case VORDlgButton::Preview: key = "Button.Preview"; break;
    case VORDlgButton::Cancel: key = "Button.Cancel"; break;
  }
  VORUnicodeString text;
  // The key is looked up in the dialog's resources, so the title follows the resource files.
  GetResourceValueFromKey(key, text);
  return text;
}
