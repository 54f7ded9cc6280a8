// VORDlgMultiList: a list of lines (numbered from 0) in columns of text cells, with column titles.
// The user's selection of a line sends its select notification to its father.
#pragma once

#include "VORDialog.h"

class VORHostAPI VORDlgMultiList : public VORDialog {
  VOR_DECLARE_DIALOG_CLASS(VORDlgMultiList)

public:
  VORDlgMultiList(VORDialog* parent, const VORString& name, int style = 0);
  ~VORDlgMultiList() override;

  const char* GetResourceFilename(int level = 0) override;

  // Columns: how many show, their titles and the visible width of their texts (characters).
  void SetVisibleColumnCount(int columns);
  int GetVisibleColumnCount() const { return visibleColumns_; }
  void SetVisibleLineCount(int lines);
  int GetVisibleLineCount() const { return visibleLines_; }
  void SetColumnTitles(int count, const VORUnicodeString* titles);
  void SetColumnTitle(int column, const VORUnicodeString& title);
  VORUnicodeString GetColumnTitle(int column) const;
  void SetColumnTextWidth(int column, int width);
  int GetColumnTextWidth(int column) const;

  // Cells. option 64 adds a new line before line (-1 or the line count: at the end) holding
  // text in column and empty cells elsewhere; option 128 replaces the text of the cell at line
  // and column. A line or column out of range is refused. Answers 1 when done, 0 when refused.
  int SetColumnItem(int column, const VORUnicodeString& text, int line = -1, int option = 128);
  // Adds a line before line (-1 or the line count: at the end) with these cells (column 0 first).
  int InsertLine(int line, const VORListValVORUnicodeString& cells);
  int AppendLine(const VORListValVORUnicodeString& cells) { return InsertLine(-1, cells); }
  // Removes line; answers 1 when it existed.
  int RemoveLine(int line);
  void ClearLine();
  int GetLineCount() const { return static_cast<int>(lines_.size()); }
  // The text of a cell; answers 1 and fills text, or 0 when the cell does not exist (text emptied).
  int GetColumnItem(int column, VORUnicodeString& text, int line) const;
  VORUnicodeString GetCell(int line, int column) const;

  // Selection, replacing the selected lines. Lines that do not exist are ignored (selecting one
  // line that does not exist changes nothing and notifies nothing). notify 1 sends the select notification as
  // the user's selection would; only a real change is published or notified. A removed line
  // leaves the selection; an insertion moves the selected lines with their content.
  void SetSelect(const int* lines, int count, int notify = 0);
  void SetSelect(int line, int notify = 0);
  void ClearSelect(int notify = 0);
  int GetSelectCount() const { return static_cast<int>(selected_.size()); }
  // Copies up to size selected lines (ascending) into lines; answers how many are selected.
  int GetSelect(int* lines, int size) const;
  // The first selected line, -1 when none.
  int GetFirstSelected() const;

  VORNotification* GetSelectNotification() const { return select_; }

private:
  bool ChangeSelection(std::vector<int> lines, int notify);

  std::vector<std::vector<VORUnicodeString>> lines_;
  std::vector<int> selected_;  // ascending
  std::vector<VORUnicodeString> titles_;
  std::vector<int> textWidths_;
  int visibleColumns_ = 1;
  int visibleLines_ = 0;
  VORNotification* select_;
};
