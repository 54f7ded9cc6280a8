// VORFrmDialog: the dialog box of a workbench command, placed beside the 3D view. It behaves as
// VORDlgDialog.
#pragma once

#include "VORDlgDialog.h"

class VORHostAPI VORFrmDialog : public VORDlgDialog {
  VOR_DECLARE_DIALOG_CLASS(VORFrmDialog)

public:
  VORFrmDialog(VORDialog* parent, const VORString& name, int style = 0);
  ~VORFrmDialog() override;

  const char* GetResourceFilename(int level = 0) override;
};
