// VORDlgSelectorList: the field of a feature selector. It shows the name of the selected
// feature (or a hint when there is none) and is highlighted while its selector is the one the
// next pick goes to. A click in the field sends its select notification to its father.
#pragma once

#include "VORDialog.h"

class VORHostAPI VORDlgSelectorList : public VORDialog {
  VOR_DECLARE_DIALOG_CLASS(VORDlgSelectorList)

public:
  VORDlgSelectorList(VORDialog* parent, const VORString& name, int style = 0);
  ~VORDlgSelectorList() override;

  const char* GetResourceFilename(int level = 0) override;
  VORUnicodeString GetShownText() override;

  // The text of the field (published as TextChanged).
  void SetFieldText(const VORUnicodeString& text);
  const VORUnicodeString& GetFieldText() const { return text_; }
  // Highlighted while active (published as StateChanged).
  void SetHighlighted(bool highlighted);
  bool IsHighlighted() const { return highlighted_; }

  // A click in the field: sends the select notification as the user's click does.
  void Click();

  VORNotification* GetSelectNotification() const { return select_; }

private:
  VORUnicodeString text_;
  bool highlighted_ = false;
  VORNotification* select_;
};
