// A fixture for the value-list frames: the plug-in's resource texts, the key language, a main
// window and an empty message-box log; nothing is left behind.
#pragma once

#include "VORCommand.h"
#include "VORHostStateGuard.h"
#include "runtime/VORTransaction.h"
#include "services/VORFileFaults.h"
#include "services/VORSettings.h"
#include "toolkit/VORMainWindow.h"
#include "toolkit/VORMessageBoxes.h"
#include "toolkit/VORResourceCatalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ValueListsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The resource files are read from the source tree: <dir>/resources/<language>/.
    VORSettings::Current().pluginDirectory = std::string(VOR_TEST_SOURCE_DIR) + "/VORGuiGridSet";
    VORSettings::Current().language = "keys";
    VORResourceCatalog::Instance().Reload();
  }

  // The message boxes shown so far, as "kind text".
  static std::vector<std::string> Messages() {
    std::vector<std::string> shown;
    for (const VORMessageBoxRecord& box : VORMessageBoxes::Log()) {
      const char* kind = box.kind == VORDlgNotifyKind::Error       ? "error"
                         : box.kind == VORDlgNotifyKind::Warning   ? "warning"
                                                                   : "info";
      shown.push_back(std::string(kind) + " " + box.text);
    }
    return shown;
  }

private:
  VORHostStateGuard hostState_;
};
