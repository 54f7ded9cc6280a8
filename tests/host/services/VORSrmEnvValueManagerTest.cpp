/*
 * Checks that VORSrmEnvValueManager answers from the current settings: the flag goes off, on and
 * off again, so an answer kept from an earlier call would fail.
 */
#include "VORSrmEnvValueManager.h"
#include "VORHostStateGuard.h"

#include <gtest/gtest.h>

namespace {

TEST(SrmEnvValueManager, ManipulatorStyleIsReadAnewAtEveryCall) {
  VORHostStateGuard guard;
  VORSettings::Current().newManipulatorStyle = false;
  EXPECT_FALSE(VORSrmEnvValueManager::UseNewManipulatorStyle());
  VORSettings::Current().newManipulatorStyle = true;
  EXPECT_TRUE(VORSrmEnvValueManager::UseNewManipulatorStyle());
  VORSettings::Current().newManipulatorStyle = false;
  EXPECT_FALSE(VORSrmEnvValueManager::UseNewManipulatorStyle());
}

}  // namespace
