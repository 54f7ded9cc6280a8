// VORDlgPushButton: a button; its text is its title. Pressing it sends its activate
// notification to its father.
#pragma once

#include "VORDialog.h"

class VORHostAPI VORDlgPushButton : public VORDialog {
  VOR_DECLARE_DIALOG_CLASS(VORDlgPushButton)

public:
  VORDlgPushButton(VORDialog* parent, const VORString& name, int style = 0);
  ~VORDlgPushButton() override;

  const char* GetResourceFilename(int level = 0) override;

  // Presses the button: sends the activate notification as the user's click does.
  void Activate();

  VORNotification* GetActivateNotification() const { return activate_; }

private:
  VORNotification* activate_;
};
