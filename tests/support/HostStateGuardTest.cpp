// The guard puts back every piece of process-wide host state that a test changed inside it.
#include "VORHostStateGuard.h"

#include "services/VORFileFaults.h"
#include "services/VORReadWatch.h"
#include "services/VORSettings.h"
#include "toolkit/VORMainWindow.h"
#include "toolkit/VORMessageBoxes.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

TEST(HostStateGuard, PutsBackTheSettingsTheWindowTheAnswersTheFaultsAndTheLocale) {
  // A copy, not a reference: the block below writes through Current(), and a reference would
  // change with it and make each comparison pass.
  const VORSettings before = VORSettings::Current();
  const std::string cLocaleBefore = std::setlocale(LC_ALL, nullptr);
  const std::string streamLocaleBefore = std::locale().name();
  {
    // Lives only in this inner block, so its destructor has already run when the expectations
    // below read the state.
    VORHostStateGuard guard;
    VORSettings& settings = VORSettings::Current();
    // Each new value is picked to differ from the present one, so equality afterwards shows a
    // restore. A unit of "in" becomes "mm"; any other unit becomes "in".
    settings.language = before.language == "keys" ? "en" : "keys";
    settings.unit = before.unit == "in" ? "mm" : "in";
    settings.newManipulatorStyle = !before.newManipulatorStyle;
    settings.pluginDirectory = "/nowhere/plugins";
    settings.defaultsFile = "/nowhere/defaults.json";
    settings.noMainWindow = !before.noMainWindow;
    VORMessageBoxes::QueueAnswer(VORMessageAnswer::Stop, 2);
    // There must be a window for the guard to destroy, or the null check on Existing() would prove
    // nothing.
    ASSERT_NE(VORMainWindow::Instance(), nullptr);
    // Nothing in the block opens this path, so the fault is still pending when the guard ends.
    VORFileFaults::VanishBeforeOpen("/nowhere/values.tsv");
    VORReadWatch::Set([](const std::string&, std::int64_t, std::int64_t) { return false; });
    // A locale whose numbers read differently from the C locale's would do; this one is built in.
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    std::locale::global(std::locale("C.UTF-8"));
  }
  const VORSettings& after = VORSettings::Current();
  EXPECT_EQ(after.language, before.language);
  EXPECT_EQ(after.unit, before.unit);
  EXPECT_EQ(after.newManipulatorStyle, before.newManipulatorStyle);
  EXPECT_EQ(after.pluginDirectory, before.pluginDirectory);
  EXPECT_EQ(after.defaultsFile, before.defaultsFile);
  EXPECT_EQ(after.noMainWindow, before.noMainWindow);
  EXPECT_EQ(VORMessageBoxes::PendingAnswers(), 0);
  EXPECT_EQ(VORMainWindow::Existing(), nullptr);
  EXPECT_FALSE(VORFileFaults::TakeVanish("/nowhere/values.tsv"));
  EXPECT_FALSE(VORReadWatch::IsSet()) << "a watcher that stops every reading is gone";
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), cLocaleBefore);
  EXPECT_EQ(std::locale().name(), streamLocaleBefore);
}

TEST(HostStateGuard, ATestStartsWithNoAnswerQueuedAndAnEmptyLog) {
  // Queued before the guard exists, so it is the constructor that has to drop these three answers;
  // the destructor has not run when they are counted.
  VORMessageBoxes::QueueAnswer(VORMessageAnswer::GoOn, 3);
  VORHostStateGuard guard;
  EXPECT_EQ(VORMessageBoxes::PendingAnswers(), 0);
  EXPECT_TRUE(VORMessageBoxes::Log().empty());
}
