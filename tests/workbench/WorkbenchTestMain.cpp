// The workbench tests need one QApplication for the whole run, made before any test.
#include <QApplication>

#include <clocale>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication application(argc, argv);
  // QApplication puts the C library in the user's locale; the host writes and reads numbers
  // with it ("%.3f" in the lengths' texts), and they must read the same in every locale.
  std::setlocale(LC_NUMERIC, "C");
  return RUN_ALL_TESTS();
}
