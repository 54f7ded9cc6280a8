// The toolkit's numeric values: visibility, sensitivity, check states, list and combo options,
// notify flags and message-box kinds. Widget styles other than these are kept as given and
// passed through unchanged.
#pragma once

namespace VORDlg {
// SetVisibility / GetVisibility.
inline constexpr int Shown = 2;
inline constexpr int Hidden = 4;
// SetSensitivity / GetSensitivity, also for the OK and Preview buttons of a dialog box.
inline constexpr int Sensitive = 8;
inline constexpr int Insensitive = 16;
// VORDlgCheckButton states.
inline constexpr int Ticked = 0x40000;
inline constexpr int Unticked = 0x80000;
// Options of the line and cell setters of combos and lists: add a new line, or replace.
inline constexpr int AddLine = 64;
inline constexpr int Replace = 128;
// Notify flag of the setters: silent, or running the widget's reaction as a user's change does.
inline constexpr int Silent = 0;
inline constexpr int Notify = 1;
// Style of VORDlgEditor: the editor shows its text, which only the program sets; the user
// cannot type into it.
inline constexpr int ReadOnlyEditor = 0x4000000;
// Styles of VORDlgNotify message boxes.
inline constexpr int ErrorBox = 0x10100200;
inline constexpr int InformationBox = 0x4100200;
inline constexpr int WarningGoOnStopBox = 0x8200200;
inline constexpr int WarningBox = 0x8100200;
// Answers of VORDlgNotify::DisplayBlocked.
inline constexpr int FirstButton = 1;
inline constexpr int SecondButton = 2;
}  // namespace VORDlg
