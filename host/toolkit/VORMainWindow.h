// VORMainWindow: the host's main window, root of the widget tree. The application frame makes
// it on first request and keeps it until the host (or a test) destroys it.
#pragma once

#include "VORDialog.h"

class VORHostAPI VORMainWindow : public VORDialog {
  VOR_DECLARE_DIALOG_CLASS(VORMainWindow)

public:
  VORMainWindow();
  ~VORMainWindow() override;

  const char* GetResourceFilename(int level = 0) override;

  // The main window, made on first call.
  static VORMainWindow* Instance();
  // Destroys the main window and every widget under it; the next Instance makes a new one.
  static void Destroy();
  // The main window when it exists, else null (never makes one).
  static VORMainWindow* Existing();
};
