#include "VORSrmEnvValueManager.h"
#include "SettingsGuard.h"

#include <gtest/gtest.h>

namespace {

TEST(SrmEnvValueManager, ManipulatorStyleIsReadAnewAtEveryCall) {
  SettingsGuard guard;
  VORSettings::Current().newManipulatorStyle = false;
  EXPECT_FALSE(VORSrmEnvValueManager::UseNewManipulatorStyle());
  VORSettings::Current().newManipulatorStyle = true;
  EXPECT_TRUE(VORSrmEnvValueManager::UseNewManipulatorStyle());
  VORSettings::Current().newManipulatorStyle = false;
  EXPECT_FALSE(VORSrmEnvValueManager::UseNewManipulatorStyle());
}

}  // namespace
