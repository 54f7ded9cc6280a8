// Helpers of the panel tests: a fixture that reads the plug-in's resource texts from the source
// tree and leaves no widget, setting or pending deletion behind, a parent dialog that records the
// notifications its frames send, and access to the parameter editors inside a frame.
#pragma once

#include "VORCommand.h"
#include "VORDialog.h"
#include "VORDlgFrame.h"
#include "VORHostStateGuard.h"
#include "VORNotification.h"
#include "knowledge/VORKvxParmEditor.h"
#include "runtime/VORTransaction.h"
#include "services/VORSettings.h"
#include "toolkit/VORMainWindow.h"
#include "toolkit/VORMessageBoxes.h"
#include "toolkit/VORResourceCatalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class PanelTest : public ::testing::Test {
protected:
  void SetUp() override {
    VORResourceCatalog::Instance().AddFolder(Resources());
    VORResourceCatalog::Instance().Reload();
  }
  void TearDown() override { VORResourceCatalog::Instance().RemoveFolder(Resources()); }
  static std::string Resources() { return std::string(VOR_TEST_SOURCE_DIR) + "/VORGuiGridSet/resources"; }

private:
  VORHostStateGuard hostState_;
};

// A parent for one frame: counts, by class name, the notifications that reach it. It takes
// them, so they travel no farther.
class RecordingParent : public VORDlgFrame {
public:
  explicit RecordingParent(const std::vector<const char*>& classes) : VORDlgFrame(nullptr, "Parent", 0) {
    for (const char* name : classes)
      AddAnalyseNotificationCB(
          nullptr, name, [this](VORCommand*, VORNotification* n, VORCBArg) { received.push_back(n->IsA()); },
          nullptr);
  }
  int Count(const std::string& name) const {
    int count = 0;
    for (const std::string& seen : received) count += seen == name ? 1 : 0;
    return count;
  }
  std::vector<std::string> received;
};

// The parameter editor named name, a direct child of frame; null when there is none.
inline VORKvxParmEditor* EditorOf(VORDialog* frame, const char* name) {
  return dynamic_cast<VORKvxParmEditor*>(frame->FindChild(name));
}

template <class T>
T* ChildOf(VORDialog* frame, const char* name) {
  return dynamic_cast<T*>(frame->FindChild(name));
}
