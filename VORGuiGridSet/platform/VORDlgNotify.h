// VORDlgNotify: a modal message box. Its style gives its kind and buttons:
//   0x10100200 error, one button (OK)
//   0x4100200  information, one button (OK)
//   0x8200200  warning, two answers (go on, stop)
//   0x8100200  warning, one button (OK)
// DisplayBlocked shows it and waits for the answer: 1 for the first button, 2 for the second.
#pragma once

#include "VORDialog.h"

enum class VORDlgNotifyKind { Error, Information, Warning };

class VORHostAPI VORDlgNotify : public VORDialog {
  VOR_DECLARE_DIALOG_CLASS(VORDlgNotify)

public:
  VORDlgNotify(VORDialog* parent, const VORString& name, int style = 0);
  ~VORDlgNotify() override;

  const char* GetResourceFilename(int level = 0) override;

  // Shows the box with message and title, blocks until it is answered and answers the button
  // (1 first, 2 second).
  int DisplayBlocked(const VORUnicodeString& message, const VORUnicodeString& title);

  // The text of button 1 or 2 ("Button.OK", or "Button.GoOn" and "Button.Stop" for a box with
  // two answers), and the title a box given no title shows ("Kind.Error", ...).
  VORUnicodeString GetButtonTitle(int button);
  VORUnicodeString GetKindTitle();

  VORDlgNotifyKind GetKind() const;
  // 1 or 2.
  int GetButtonCount() const;
  const VORUnicodeString& GetMessage() const { return message_; }

private:
  VORUnicodeString message_;
};
