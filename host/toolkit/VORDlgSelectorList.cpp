/*
 * Holds a selector field's text and highlight, and reports clicks to the father. The setters
 * publish real changes but send no notification; Click sends the notification and changes neither
 * text nor highlight, which is left to whoever reacts.
 */
#include "VORDlgSelectorList.h"

#include "toolkit/VORToolkitMeta.h"
#include "toolkit/VORToolkitNotification.h"

VOR_DEFINE_DIALOG_CLASS(VORDlgSelectorList, VORDialog)
VOR_DEFINE_RESOURCE_FILENAME(VORDlgSelectorList, VORDialog)

VORDlgSelectorList::VORDlgSelectorList(VORDialog* parent, const VORString& name, int style)
    : VORDialog(parent, name, style), select_(new VORToolkitNotification("VORDlgSelectorListSelectNotification")) {}

VORDlgSelectorList::~VORDlgSelectorList() { select_->Release(); }

void VORDlgSelectorList::SetFieldText(const VORUnicodeString& text) {
  if (text == text_) return;
  text_ = text;
  Publish(TextChanged);
}

void VORDlgSelectorList::SetHighlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  Publish(StateChanged);
}

void VORDlgSelectorList::Click() { SendToFather(select_); }

VORUnicodeString VORDlgSelectorList::GetShownText() { return text_; }
