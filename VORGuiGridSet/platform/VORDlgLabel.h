// VORDlgLabel: a text shown beside other widgets; its text is its title.
#pragma once

#include "VORDialog.h"

class VORHostAPI VORDlgLabel : public VORDialog {
  VOR_DECLARE_DIALOG_CLASS(VORDlgLabel)

public:
  VORDlgLabel(VORDialog* parent, const VORString& name, int style = 0);
  ~VORDlgLabel() override;

  const char* GetResourceFilename(int level = 0) override;
};
