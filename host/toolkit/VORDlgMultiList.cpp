/*
 * Keeps a table of text lines with column titles, widths and a multiple selection. Lines may have
 * fewer cells than there are columns; readers treat the missing cells as empty. The selection is a
 * sorted list of distinct valid line indexes: ChangeSelection establishes that, and inserting,
 * removing and clearing lines preserve it. State is updated completely before anything is
 * published, so an observer reads lines and selection that agree.
 */
#include "VORDlgMultiList.h"

#include "toolkit/VORToolkitMeta.h"
#include "toolkit/VORToolkitNotification.h"

#include <algorithm>

VOR_DEFINE_DIALOG_CLASS(VORDlgMultiList, VORDialog)
VOR_DEFINE_RESOURCE_FILENAME(VORDlgMultiList, VORDialog)

VORDlgMultiList::VORDlgMultiList(VORDialog* parent, const VORString& name, int style)
    : VORDialog(parent, name, style), select_(new VORToolkitNotification("VORDlgMultiListSelectNotification")) {}

VORDlgMultiList::~VORDlgMultiList() { select_->Release(); }

void VORDlgMultiList::SetVisibleColumnCount(int columns) {
  if (columns < 1 || columns == visibleColumns_) return;
  visibleColumns_ = columns;
  Publish(ColumnsChanged);
}

void VORDlgMultiList::SetVisibleLineCount(int lines) {
  // Zero is accepted here, whereas the visible column count must be at least 1.
  if (lines < 0 || lines == visibleLines_) return;
  visibleLines_ = lines;
  Publish(LayoutChanged);
}

void VORDlgMultiList::SetColumnTitles(int count, const VORUnicodeString* titles) {
  if (!titles || count < 0) return;
  std::vector<VORUnicodeString> next(titles, titles + count);
  if (next == titles_) return;
  titles_ = std::move(next);
  Publish(ColumnsChanged);
}

void VORDlgMultiList::SetColumnTitle(int column, const VORUnicodeString& title) {
  if (column < 0) return;
  // Setting a title beyond the end grows the list, and the columns between get empty titles.
  if (static_cast<size_t>(column) >= titles_.size()) titles_.resize(static_cast<size_t>(column) + 1);
  if (titles_[static_cast<size_t>(column)] == title) return;
  titles_[static_cast<size_t>(column)] = title;
  Publish(ColumnsChanged);
}

VORUnicodeString VORDlgMultiList::GetColumnTitle(int column) const {
  if (column < 0 || static_cast<size_t>(column) >= titles_.size()) return VORUnicodeString();
  return titles_[static_cast<size_t>(column)];
}

void VORDlgMultiList::SetColumnTextWidth(int column, int width) {
  if (column < 0 || width < 0) return;
  // Skipped columns get width 0, which is also what GetColumnTextWidth answers for a column that
  // was not set.
  if (static_cast<size_t>(column) >= textWidths_.size()) textWidths_.resize(static_cast<size_t>(column) + 1, 0);
  if (textWidths_[static_cast<size_t>(column)] == width) return;
  textWidths_[static_cast<size_t>(column)] = width;
  Publish(ColumnsChanged);
}

int VORDlgMultiList::GetColumnTextWidth(int column) const {
  if (column < 0 || static_cast<size_t>(column) >= textWidths_.size()) return 0;
  return textWidths_[static_cast<size_t>(column)];
}

int VORDlgMultiList::SetColumnItem(int column, const VORUnicodeString& text, int line, int option) {
  if (column < 0) return 0;
  if (option == 64) {
    // Option 64 inserts a new line instead of changing one. For column 2 the line becomes two
    // empty cells followed by text, and line may be -1 to append.
    VORListValVORUnicodeString cells;
    for (int c = 0; c < column; ++c) cells.Append(VORUnicodeString());
    cells.Append(text);
    return InsertLine(line, cells);
  }
  if (option != 128 || line < 0 || line >= GetLineCount()) return 0;
  std::vector<VORUnicodeString>& cells = lines_[static_cast<size_t>(line)];
  // The line may be shorter than the column asked for, so it is padded with empty cells first.
  if (static_cast<size_t>(column) >= cells.size()) cells.resize(static_cast<size_t>(column) + 1);
  if (cells[static_cast<size_t>(column)] == text) return 1;
  cells[static_cast<size_t>(column)] = text;
  Publish(LinesChanged);
  return 1;
}

int VORDlgMultiList::InsertLine(int line, const VORListValVORUnicodeString& cells) {
  const int size = GetLineCount();
  if (line < -1 || line > size) return 0;
  int at = line == -1 ? size : line;
  lines_.insert(lines_.begin() + at, cells.Items());
  bool moved = false;
  for (int& selected : selected_)
    if (selected >= at) {
      ++selected;
      moved = true;
    }
  Publish(LinesChanged);
  if (moved) Publish(SelectionChanged);
  return 1;
}

int VORDlgMultiList::RemoveLine(int line) {
  if (line < 0 || line >= GetLineCount()) return 0;
  lines_.erase(lines_.begin() + line);
  bool changed = false;
  std::vector<int> next;
  for (int selected : selected_) {
    if (selected == line) {
      changed = true;
      continue;
    }
    if (selected > line) changed = true;
    next.push_back(selected > line ? selected - 1 : selected);
  }
  selected_ = std::move(next);
  Publish(LinesChanged);
  if (changed) Publish(SelectionChanged);
  return 1;
}

void VORDlgMultiList::ClearLine() {
  if (lines_.empty()) return;
  lines_.clear();
  bool hadSelection = !selected_.empty();
  selected_.clear();
  Publish(LinesChanged);
  if (hadSelection) Publish(SelectionChanged);
}

int VORDlgMultiList::GetColumnItem(int column, VORUnicodeString& text, int line) const {
  text.Reset();
  if (line < 0 || line >= GetLineCount() || column < 0) return 0;
  const std::vector<VORUnicodeString>& cells = lines_[static_cast<size_t>(line)];
  // A missing cell in a visible column counts as empty and succeeds. With three visible columns
  // and a line of one cell, column 2 returns 1 with empty text, and column 3 returns 0.
  if (static_cast<size_t>(column) >= cells.size()) return column < std::max<int>(visibleColumns_, 1) ? 1 : 0;
  text = cells[static_cast<size_t>(column)];
  return 1;
}

VORUnicodeString VORDlgMultiList::GetCell(int line, int column) const {
  VORUnicodeString text;
  GetColumnItem(column, text, line);
  return text;
}

bool VORDlgMultiList::ChangeSelection(std::vector<int> lines, int notify) {
  // Invalid indexes are dropped, then the rest sorted and made unique, because unique removes only
  // neighbouring duplicates and the comparison with selected_ needs the same order. In a list of
  // four lines, {3, 1, 3, 9} becomes {1, 3}.
  std::erase_if(lines, [this](int l) { return l < 0 || l >= GetLineCount(); });
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  bool changed = lines != selected_;
  if (changed) {
    selected_ = std::move(lines);
    Publish(SelectionChanged);
  }
  if (notify) SendToFather(select_);
  return changed;
}

void VORDlgMultiList::SetSelect(const int* lines, int count, int notify) {
  std::vector<int> next;
  // A null array selects nothing, so it clears the selection.
  for (int i = 0; lines && i < count; ++i) next.push_back(lines[i]);
  ChangeSelection(std::move(next), notify);
}

void VORDlgMultiList::SetSelect(int line, int notify) {
  // An invalid line leaves the selection as it is and sends nothing, unlike the array form, which
  // drops bad indexes and applies the rest.
  if (line < 0 || line >= GetLineCount()) return;
  ChangeSelection({line}, notify);
}

void VORDlgMultiList::ClearSelect(int notify) { ChangeSelection({}, notify); }

int VORDlgMultiList::GetSelect(int* lines, int size) const {
  // Copies at most size indexes but returns the full count, so a caller can pass null first to
  // learn how large an array it needs.
  for (int i = 0; lines && i < size && static_cast<size_t>(i) < selected_.size(); ++i)
    lines[i] = selected_[static_cast<size_t>(i)];
  return GetSelectCount();
}

int VORDlgMultiList::GetFirstSelected() const { return selected_.empty() ? -1 : selected_.front(); }
