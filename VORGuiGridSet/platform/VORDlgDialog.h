// VORDlgDialog: a dialog box, a window of its own with OK, Preview and Cancel buttons. It starts
// hidden. Each button, and closing the window, sends its notification up the tree from the box
// itself, so that the box can react to its own buttons before its father does.
#pragma once

#include "VORDialog.h"

enum class VORDlgButton { OK, Preview, Cancel };

class VORHostAPI VORDlgDialog : public VORDialog {
  VOR_DECLARE_DIALOG_CLASS(VORDlgDialog)

public:
  VORDlgDialog(VORDialog* parent, const VORString& name, int style = 0);
  ~VORDlgDialog() override;

  const char* GetResourceFilename(int level = 0) override;

  // Sensitivity of the OK and Preview buttons (8 on, 16 off; both start on). Published as
  // ButtonsChanged on a real change. Virtual, so that a dialog box can combine what its command
  // asks with conditions of its own.
  virtual void SetOKSensitivity(int sensitivity);
  virtual void SetPREVIEWSensitivity(int sensitivity);
  int GetOKSensitivity() const { return okSensitivity_; }
  int GetPREVIEWSensitivity() const { return previewSensitivity_; }

  // The text of a button, from the resource files of the box ("Button.OK", "Button.Preview",
  // "Button.Cancel"; the host's own file answers when the box's class does not).
  VORUnicodeString GetButtonTitle(VORDlgButton button);

  // The user's presses. OK and Preview do nothing while their button is insensitive; answers 1
  // when the notification was sent.
  int PressOK();
  int PressPreview();
  int PressCancel();
  // The user closes the window (its title bar's close button).
  int Close();

  VORNotification* GetOKNotification() const { return ok_; }
  VORNotification* GetPreviewNotification() const { return preview_; }
  VORNotification* GetCancelNotification() const { return cancel_; }
  VORNotification* GetCloseNotification() const { return close_; }

private:
  int okSensitivity_ = 8;
  int previewSensitivity_ = 8;
  VORNotification* ok_;
  VORNotification* preview_;
  VORNotification* cancel_;
  VORNotification* close_;
};
