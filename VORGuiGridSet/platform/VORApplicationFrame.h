// VORApplicationFrame: the application's frame, holder of the main window. The main window is
// the root of the widget tree (its father is null): a notification that no widget or dialog
// takes goes on from it to the running command. With the host's no-main-window setting there is
// no main window and GetMainWindow answers null.
#pragma once

#include "VORExport.h"

class VORDialog;

class VORHostAPI VORApplicationFrame {
public:
  // The frame of the application (null only before the host starts its toolkit).
  static VORApplicationFrame* GetFrame();

  VORDialog* GetMainWindow() const;

protected:
  VORApplicationFrame() = default;
  virtual ~VORApplicationFrame() = default;
};
