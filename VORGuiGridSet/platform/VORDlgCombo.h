// VORDlgCombo: a drop-down list of lines (numbered from 0), one of which is selected. The user's
// pick of a line sends its select notification to its father.
#pragma once

#include "VORDialog.h"

class VORHostAPI VORDlgCombo : public VORDialog {
  VOR_DECLARE_DIALOG_CLASS(VORDlgCombo)

public:
  VORDlgCombo(VORDialog* parent, const VORString& name, int style = 0);
  ~VORDlgCombo() override;

  const char* GetResourceFilename(int level = 0) override;
  VORUnicodeString GetShownText() override;

  // Puts count lines in one call. option 64 adds them before line position (-1: at the end);
  // option 128 replaces the lines from position on (-1: replaces every line), adding those past
  // the end. Any other option, or a position out of the lines, changes nothing.
  void SetLine(const VORUnicodeString* lines, int count, int position = -1, int option = 64);
  void SetLine(const VORUnicodeString& line, int position = -1, int option = 64);
  void SetLine(const VORListValVORUnicodeString& lines, int position = -1, int option = 64);
  // Removes every line (the selection goes too).
  void ClearLine();
  int GetLineCount() const { return static_cast<int>(lines_.size()); }
  // Line number line (from 0); empty when there is none.
  VORUnicodeString GetLine(int line) const;

  // Selects line (from 0; -1 clears the selection; a line that does not exist is refused).
  // notify 1 sends the select notification as the user's pick would; only a real change is
  // published or notified.
  void SetSelect(int line, int notify = 0);
  // The selected line, -1 when none.
  int GetSelect() const { return selected_; }

  VORNotification* GetSelectNotification() const { return select_; }

private:
  std::vector<VORUnicodeString> lines_;
  int selected_ = -1;
  VORNotification* select_;
};
