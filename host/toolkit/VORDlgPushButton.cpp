/*
 * Implements a push button without state of its own: Activate sends the activation notification to
 * the father, and that notification is released with the button.
 */
#include "VORDlgPushButton.h"

#include "toolkit/VORToolkitMeta.h"
#include "toolkit/VORToolkitNotification.h"

VOR_DEFINE_DIALOG_CLASS(VORDlgPushButton, VORDialog)
VOR_DEFINE_RESOURCE_FILENAME(VORDlgPushButton, VORDialog)

VORDlgPushButton::VORDlgPushButton(VORDialog* parent, const VORString& name, int style)
    : VORDialog(parent, name, style), activate_(new VORToolkitNotification("VORDlgPushButtonActivateNotification")) {}

VORDlgPushButton::~VORDlgPushButton() { activate_->Release(); }

void VORDlgPushButton::Activate() { SendToFather(activate_); }
