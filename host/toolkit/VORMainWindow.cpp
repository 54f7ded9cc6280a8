/*
 * Manages the single main window through one static pointer, which Instance fills on demand and
 * Destroy empties.
 */
#include "toolkit/VORMainWindow.h"

#include "toolkit/VORToolkitMeta.h"

VOR_DEFINE_DIALOG_CLASS(VORMainWindow, VORDialog)
VOR_DEFINE_RESOURCE_FILENAME(VORMainWindow, VORDialog)

namespace {
VORMainWindow*& Window() {
  static VORMainWindow* window = nullptr;
  return window;
}
}  // namespace

VORMainWindow::VORMainWindow() : VORDialog(nullptr, "MainWindow", 0) {}

VORMainWindow::~VORMainWindow() {
  // The constructor is public, so a window made outside Instance must not clear the pointer to the
  // registered one.
  if (Window() == this) Window() = nullptr;
}

VORMainWindow* VORMainWindow::Instance() {
  if (!Window()) Window() = new VORMainWindow();
  return Window();
}

VORMainWindow* VORMainWindow::Existing() { return Window(); }

void VORMainWindow::Destroy() {
  if (VORMainWindow* window = Window()) {
    // Cleared before the release, so Existing answers null while the widgets are being torn down.
    Window() = nullptr;
    window->Release();
  }
}
