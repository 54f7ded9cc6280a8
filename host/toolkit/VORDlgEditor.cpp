/*
 * Holds the text of an edit field: SetText publishes a real change and, when asked, notifies the
 * father.
 */
#include "VORDlgEditor.h"

#include "VORDlgStyles.h"
#include "toolkit/VORToolkitMeta.h"
#include "toolkit/VORToolkitNotification.h"

VOR_DEFINE_DIALOG_CLASS(VORDlgEditor, VORDialog)
VOR_DEFINE_RESOURCE_FILENAME(VORDlgEditor, VORDialog)

VORDlgEditor::VORDlgEditor(VORDialog* parent, const VORString& name, int style)
    : VORDialog(parent, name, style), modify_(new VORToolkitNotification("VORDlgEditorModifyNotification")) {}

VORDlgEditor::~VORDlgEditor() { modify_->Release(); }

bool VORDlgEditor::IsReadOnly() const { return (GetStyle() & VORDlg::ReadOnlyEditor) != 0; }

void VORDlgEditor::SetText(const VORUnicodeString& text, int notify) {
  if (!(text == text_)) {
    text_ = text;
    Publish(TextChanged);
  }
  // Sent even when the text is the same, unlike the publication above. Read-only style is not
  // checked here, so code can still fill such a field.
  if (notify) SendToFather(modify_);
}

VORUnicodeString VORDlgEditor::GetShownText() { return text_; }
