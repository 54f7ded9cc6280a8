// VORDlgCheckButton: a box that is ticked (0x40000) or not (0x80000); its text is its title.
// A change of its state by the user sends its modify notification to its father.
#pragma once

#include "VORDialog.h"

class VORHostAPI VORDlgCheckButton : public VORDialog {
  VOR_DECLARE_DIALOG_CLASS(VORDlgCheckButton)

public:
  VORDlgCheckButton(VORDialog* parent, const VORString& name, int style = 0);
  ~VORDlgCheckButton() override;

  const char* GetResourceFilename(int level = 0) override;

  // Sets the state (0x40000 or 0x80000; any other value is refused). notify 1 sends the modify
  // notification as the user's click would, but only when the state really changes: setting the
  // state the button already has never starts its reaction again.
  void SetState(int state, int notify = 0);
  int GetState() const { return state_; }
  bool IsTicked() const;

  VORNotification* GetModifyNotification() const { return modify_; }

private:
  int state_;
  VORNotification* modify_;
};
