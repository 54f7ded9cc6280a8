/*
 * Turns a widget tree into text, one line a widget. Describe starts the walk, DescribeTree indents
 * and recurses in child order, and DescribeOne writes the name, the class, the states that depart
 * from the usual, the details of known widget types and last the shown text.
 */
#include "toolkit/VORDialogDump.h"

#include "VORDialog.h"
#include "VORDlgCheckButton.h"
#include "VORDlgCombo.h"
#include "VORDlgDialog.h"
#include "VORDlgMultiList.h"
#include "VORDlgSelectorList.h"
#include "VORDlgSpinner.h"

#include <sstream>

namespace {
const char* OnOff(int sensitivity) { return sensitivity == 8 ? "on" : "off"; }

// Two spaces a level: a grandchild of the root starts after four. The parent's line comes before
// its children's.
void DescribeTree(VORDialog* widget, int depth, std::ostringstream& out) {
  out << std::string(static_cast<size_t>(depth) * 2, ' ') << VORDialogDump::DescribeOne(widget) << '\n';
  for (VORDialog* child : widget->GetChildren()) DescribeTree(child, depth + 1, out);
}
}  // namespace

std::string VORDialogDump::DescribeOne(VORDialog* widget) {
  if (!widget) return std::string();
  std::ostringstream out;
  out << widget->GetName().str() << ' ' << widget->IsA();
  if (widget->GetVisibility() != 2) out << " hidden";
  if (widget->GetSensitivity() != 8) out << " insensitive";
  // These casts are tried one after another without else, so a widget that is of several of these
  // types gets the details of each.
  if (auto* box = dynamic_cast<VORDlgDialog*>(widget))
    out << " OK=" << OnOff(box->GetOKSensitivity()) << " PREVIEW=" << OnOff(box->GetPREVIEWSensitivity());
  if (auto* spinner = dynamic_cast<VORDlgSpinner*>(widget))
    out << " value=" << spinner->GetValue() << " range=" << spinner->GetMinimum() << ".." << spinner->GetMaximum();
  if (auto* combo = dynamic_cast<VORDlgCombo*>(widget))
    out << " lines=" << combo->GetLineCount() << " selected=" << combo->GetSelect();
  if (auto* check = dynamic_cast<VORDlgCheckButton*>(widget)) out << (check->IsTicked() ? " ticked" : " unticked");
  if (auto* field = dynamic_cast<VORDlgSelectorList*>(widget))
    if (field->IsHighlighted()) out << " active";
  if (auto* list = dynamic_cast<VORDlgMultiList*>(widget)) {
    out << " lines=" << list->GetLineCount() << " selected=" << list->GetFirstSelected();
    const int columns = list->GetVisibleColumnCount();
    for (int line = 0; line < list->GetLineCount(); ++line) {
      out << " [";
      // Bars stand only between cells: a line with the cells a and b reads "[a|b]".
      for (int column = 0; column < columns; ++column) out << (column ? "|" : "") << list->GetCell(line, column).str();
      out << ']';
    }
  }
  std::string text = widget->GetShownText().str();
  if (!text.empty()) out << " \"" << text << '"';
  return out.str();
}

std::string VORDialogDump::Describe(VORDialog* root) {
  if (!root) return std::string();
  std::ostringstream out;
  DescribeTree(root, 0, out);
  return out.str();
}
