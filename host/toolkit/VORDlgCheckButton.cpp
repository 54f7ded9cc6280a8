#include "VORDlgCheckButton.h"

#include "VORDlgStyles.h"
#include "toolkit/VORToolkitMeta.h"
#include "toolkit/VORToolkitNotification.h"

VOR_DEFINE_DIALOG_CLASS(VORDlgCheckButton, VORDialog)
VOR_DEFINE_RESOURCE_FILENAME(VORDlgCheckButton, VORDialog)

VORDlgCheckButton::VORDlgCheckButton(VORDialog* parent, const VORString& name, int style)
    : VORDialog(parent, name, style),
      state_(VORDlg::Unticked),
      modify_(new VORToolkitNotification("VORDlgCheckButtonModifyNotification")) {}

VORDlgCheckButton::~VORDlgCheckButton() { modify_->Release(); }

void VORDlgCheckButton::SetState(int state, int notify) {
  if (state != VORDlg::Ticked && state != VORDlg::Unticked) return;
  // A click always changes a check button: setting the state it has is no user's change, so
  // it neither publishes nor notifies (a reaction that sets the state it reads back ends there).
  if (state == state_) return;
  state_ = state;
  Publish(StateChanged);
  if (notify) SendToFather(modify_);
}

bool VORDlgCheckButton::IsTicked() const { return state_ == VORDlg::Ticked; }
