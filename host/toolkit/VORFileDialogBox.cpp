/*
 * Wraps a VORDlgDialog as a file-selection box and keeps the filters and the chosen path beside
 * it. Confirm and Dismiss play the user's part by pressing the dialog's buttons, whose
 * notifications are the ones handed to subscribers. Every live box is listed in a registry,
 * through which FindShown finds the one shown last.
 */
#include "toolkit/VORFileDialogBox.h"

#include "VORDlgDialog.h"
#include "VORMetaClass.h"

#include <algorithm>

namespace {
struct BoxRegistry {
  std::vector<VORFileDialogBox*> boxes;
  unsigned long counter = 0;
};
BoxRegistry& Registry() {
  // Allocated once and not destroyed, so a box that dies during program exit can still remove
  // itself from the list.
  static auto* registry = new BoxRegistry();
  return *registry;
}
}  // namespace

VORFileDialogBox::VORFileDialogBox(VORDialog* parent, const VORString& name, int style)
    : dialog_(new VORDlgDialog(parent, name, style)) {
  dialog_->AddRef();  // ours, on top of the parent's
  Registry().boxes.push_back(this);
}

VORFileDialogBox::~VORFileDialogBox() {
  // Must happen before the box is gone, since FindShown dereferences every pointer in the list.
  std::erase(Registry().boxes, this);
  // The dialog still in its parent's tree goes with the box, at the end of the transaction.
  if (dialog_->GetParent()) dialog_->RequestDelayedDestruction();
  dialog_->Release();
}

VORMetaClass* VORFileDialogBox::GetMetaObject() const {
  static VORMetaClass* meta =
      fct_RetrieveMetaObject("VORFileDialogBox", 0, VORIFmuDialogBox::MetaObject(), "", "", sizeof(VORFileDialogBox));
  return meta;
}

VORStatus VORFileDialogBox::QueryInterface(const VORIID& iid, void** out) {
  if (out && Offer<VORIFmuDialogBox>(this, iid, out)) return VOR_S_OK;
  return VORIFmuDialogBox::QueryInterface(iid, out);
}

void VORFileDialogBox::SetFilters(const VORUnicodeString* descriptions, const VORUnicodeString* patterns, int count) {
  filters_.clear();
  for (int i = 0; descriptions && patterns && i < count; ++i) filters_.push_back({descriptions[i], patterns[i]});
}

void VORFileDialogBox::SetBoxVisibility(int visibility) {
  // Only the step from hidden to shown takes a new number; showing a visible box again does not
  // move it to the front.
  if (visibility == 2 && dialog_->GetVisibility() != 2) shownOrder_ = ++Registry().counter;
  dialog_->SetVisibility(visibility);
}

int VORFileDialogBox::GetBoxVisibility() const { return dialog_->GetVisibility(); }

VORStatus VORFileDialogBox::GetSelectedPath(VORUnicodeString& path) {
  path = selected_;
  return VOR_S_OK;
}

VORDialog* VORFileDialogBox::GetBoxDialog() { return dialog_; }

VORNotification* VORFileDialogBox::GetOKNotification() { return dialog_->GetOKNotification(); }

VORNotification* VORFileDialogBox::GetCancelNotification() { return dialog_->GetCancelNotification(); }

void VORFileDialogBox::Confirm(const VORUnicodeString& path) {
  // Stored before the OK is sent, so a reaction that calls GetSelectedPath gets the new path.
  selected_ = path;
  // The box's dialog is the sender its subscribers name; keep the box alive through the travel.
  AddRef();
  dialog_->PressOK();
  Release();
}

void VORFileDialogBox::Dismiss() {
  // A reaction to the cancel may release the last outside reference; this one keeps the box until
  // PressCancel has returned.
  AddRef();
  dialog_->PressCancel();
  Release();
}

VORFileDialogBox* VORFileDialogBox::FindShown() {
  VORFileDialogBox* found = nullptr;
  // If box A was shown as number 1 and B as number 2, B is found; once B is hidden, A is.
  for (VORFileDialogBox* box : Registry().boxes)
    if (box->GetBoxVisibility() == 2 && (!found || box->shownOrder_ > found->shownOrder_)) found = box;
  return found;
}
