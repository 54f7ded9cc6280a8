// VORDlgFrame: a container of widgets, laid out by grid places or tabulation attachments.
#pragma once

#include "VORDialog.h"

class VORHostAPI VORDlgFrame : public VORDialog {
  VOR_DECLARE_DIALOG_CLASS(VORDlgFrame)

public:
  VORDlgFrame(VORDialog* parent, const VORString& name, int style = 0);
  ~VORDlgFrame() override;

  const char* GetResourceFilename(int level = 0) override;
};
