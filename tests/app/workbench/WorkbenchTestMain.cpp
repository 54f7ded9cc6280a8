// The workbench tests need one QApplication for the whole run, made before any test: the
// workbench's own, so that every event a test sends meets the boundary of a user action.
#include "VORWbApplication.h"
#include "VORWbOptions.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  VORWbApplication application(argc, argv);
  // QApplication puts the C library in the user's locale; numbers must read the same in every
  // locale, as in the program.
  VORWbOptions::KeepNumbersLocaleFree();
  return RUN_ALL_TESTS();
}
