/*
 * Shows a message box whose kind and number of buttons are read from bits of its style.
 * DisplayBlocked stores the message, makes the widget visible and hands over to
 * VORMessageBoxes::Show, which returns the number of the button that answered. The title methods
 * turn buttons and kind into resource texts.
 */
#include "VORDlgNotify.h"

#include "toolkit/VORMessageBoxes.h"
#include "toolkit/VORToolkitMeta.h"

VOR_DEFINE_DIALOG_CLASS(VORDlgNotify, VORDialog)
VOR_DEFINE_RESOURCE_FILENAME(VORDlgNotify, VORDialog)

namespace {
// Each flag is a single bit, so a style can combine a kind with the two-button choice.
constexpr int ErrorFlag = 0x10000000;
constexpr int WarningFlag = 0x8000000;
constexpr int TwoButtonsFlag = 0x200000;
}  // namespace

VORDlgNotify::VORDlgNotify(VORDialog* parent, const VORString& name, int style) : VORDialog(parent, name, style) {
  InitVisibility(4);
}

VORDlgNotify::~VORDlgNotify() = default;

VORDlgNotifyKind VORDlgNotify::GetKind() const {
  // Error wins over warning, warning over information, for a style that names several.
  if (GetStyle() & ErrorFlag) return VORDlgNotifyKind::Error;
  if (GetStyle() & WarningFlag) return VORDlgNotifyKind::Warning;
  return VORDlgNotifyKind::Information;
}

int VORDlgNotify::GetButtonCount() const { return (GetStyle() & TwoButtonsFlag) ? 2 : 1; }

int VORDlgNotify::DisplayBlocked(const VORUnicodeString& message, const VORUnicodeString& title) {
  message_ = message;
  SetTitle(title);
  // The widget is visible (2) just while Show runs, so a presenter finds it shown, and it is
  // hidden (4) again before the answer is returned.
  SetVisibility(2);
  int answer = VORMessageBoxes::Show(*this, title, message);
  SetVisibility(4);
  return answer;
}

VORUnicodeString VORDlgNotify::GetButtonTitle(int button) {
  const char* key = nullptr;
  // Button numbers start at 1, like the answers of DisplayBlocked. A number the box does not have
  // leaves key null and gives an empty title.
  if (GetButtonCount() == 1 && button == 1) key = "Button.OK";
  if (GetButtonCount() == 2 && button == 1) key = "Button.GoOn";
  if (GetButtonCount() == 2 && button == 2) key = "Button.Stop";
  VORUnicodeString text;
  if (key) GetResourceValueFromKey(key, text);
  return text;
}

VORUnicodeString VORDlgNotify::GetKindTitle() {
  const char* key = "Kind.Information";
  switch (GetKind()) {
    case VORDlgNotifyKind::Error: key = "Kind.Error"; break;
    case VORDlgNotifyKind::Warning: key = "Kind.Warning"; break;
    case VORDlgNotifyKind::Information: key = "Kind.Information"; break;
  }
  VORUnicodeString text;
  GetResourceValueFromKey(key, text);
  return text;
}
