// VORGuiDlgSeparatorWithLabel: a horizontal rule with a title, heading a group of widgets.
#pragma once

#include "VORDialog.h"

class VORHostAPI VORGuiDlgSeparatorWithLabel : public VORDialog {
  VOR_DECLARE_DIALOG_CLASS(VORGuiDlgSeparatorWithLabel)

public:
  VORGuiDlgSeparatorWithLabel(VORDialog* parent, const VORString& name, int style = 0);
  ~VORGuiDlgSeparatorWithLabel() override;

  const char* GetResourceFilename(int level = 0) override;
};
