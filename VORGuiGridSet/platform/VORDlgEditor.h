// VORDlgEditor: a one-line text editor. Each change of its text by the user sends its modify
// notification to its father. A read-only editor takes no typing.
#pragma once

#include "VORDialog.h"

class VORHostAPI VORDlgEditor : public VORDialog {
  VOR_DECLARE_DIALOG_CLASS(VORDlgEditor)

public:
  VORDlgEditor(VORDialog* parent, const VORString& name, int style = 0);
  ~VORDlgEditor() override;

  const char* GetResourceFilename(int level = 0) override;
  VORUnicodeString GetShownText() override;

  const VORUnicodeString& GetText() const { return text_; }
  // True for the style VORDlg::ReadOnlyEditor: the user cannot type into it.
  bool IsReadOnly() const;
  // Replaces the text. notify 1 sends the modify notification, as the user's typing would; only
  // a real change of the text is published or notified.
  void SetText(const VORUnicodeString& text, int notify = 0);

  // Sent (from this editor, to its father) after the user changed the text.
  VORNotification* GetModifyNotification() const { return modify_; }

private:
  VORUnicodeString text_;
  VORNotification* modify_;
};
