/*
 * Hands out the application's single frame and, through it, the main window, which is null when
 * the settings run without one.
 */
#include "VORApplicationFrame.h"

#include "services/VORSettings.h"
#include "toolkit/VORMainWindow.h"

namespace {
class HostApplicationFrame : public VORApplicationFrame {};
}  // namespace

VORApplicationFrame* VORApplicationFrame::GetFrame() {
  static auto* frame = new HostApplicationFrame();
  return frame;
}

VORDialog* VORApplicationFrame::GetMainWindow() const {
  if (VORSettings::Current().noMainWindow) return nullptr;
  return VORMainWindow::Instance();
}
