/*
 * Keeps a combo's lines and the index of its selected line, where -1 means none. Each SetLine
 * overload ends in the pointer version, which inserts for option 64, replaces for option 128 and
 * ignores other options. Edits adjust or drop the selection so that it stays inside the list, and
 * publish what changed; SetSelect can also notify the father.
 */
#include "VORDlgCombo.h"

#include "toolkit/VORToolkitMeta.h"
#include "toolkit/VORToolkitNotification.h"

VOR_DEFINE_DIALOG_CLASS(VORDlgCombo, VORDialog)
VOR_DEFINE_RESOURCE_FILENAME(VORDlgCombo, VORDialog)

VORDlgCombo::VORDlgCombo(VORDialog* parent, const VORString& name, int style)
    : VORDialog(parent, name, style), select_(new VORToolkitNotification("VORDlgComboSelectNotification")) {}

VORDlgCombo::~VORDlgCombo() { select_->Release(); }

void VORDlgCombo::SetLine(const VORUnicodeString* lines, int count, int position, int option) {
  if (!lines || count <= 0) return;
  const int size = GetLineCount();
  if (option == 64) {
    if (position < -1 || position > size) return;
    int at = position == -1 ? size : position;
    lines_.insert(lines_.begin() + at, lines, lines + count);
    if (selected_ >= at) selected_ += count;  // the selected line keeps its text
    Publish(LinesChanged);
    return;
  }
  if (option == 128) {
    if (position < -1 || position > size) return;
    // Position -1 replaces the whole list. The selection is kept by index, not by text, and is
    // dropped when the new list is too short for it.
    if (position == -1) {
      lines_.assign(lines, lines + count);
      if (selected_ >= count) {
        selected_ = -1;
        Publish(SelectionChanged);
      }
      Publish(LinesChanged);
      return;
    }
    for (int i = 0; i < count; ++i) {
      size_t at = static_cast<size_t>(position + i);
      if (at < lines_.size())
        lines_[at] = lines[i];
      else
        lines_.push_back(lines[i]);
    }
    Publish(LinesChanged);
  }
}

void VORDlgCombo::SetLine(const VORUnicodeString& line, int position, int option) { SetLine(&line, 1, position, option); }

void VORDlgCombo::SetLine(const VORListValVORUnicodeString& lines, int position, int option) {
  if (lines.IsEmpty()) return;
  SetLine(lines.Items().data(), lines.Size(), position, option);
}

void VORDlgCombo::ClearLine() {
  if (lines_.empty()) return;
  lines_.clear();
  if (selected_ != -1) {
    selected_ = -1;
    Publish(SelectionChanged);
  }
  Publish(LinesChanged);
}

VORUnicodeString VORDlgCombo::GetLine(int line) const {
  if (line < 0 || line >= GetLineCount()) return VORUnicodeString();
  return lines_[static_cast<size_t>(line)];
}

void VORDlgCombo::SetSelect(int line, int notify) {
  if (line < -1 || line >= GetLineCount()) return;
  if (line != selected_) {
    selected_ = line;
    Publish(SelectionChanged);
  }
  // Picking the line already selected is still a pick: the reaction runs.
  if (notify) SendToFather(select_);
}

VORUnicodeString VORDlgCombo::GetShownText() { return GetLine(selected_); }
