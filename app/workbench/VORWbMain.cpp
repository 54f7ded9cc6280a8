// gridset-workbench: the Qt 6 workbench on the grid set host.
#include "VORWbApplication.h"
#include "VORWbMainWindow.h"
#include "VORWbOptions.h"
#include "VORWbQtNoise.h"
#include "VORWbView3D.h"
#include "VORWbViewDump.h"
#include "runtime/VORPluginLoader.h"
#include "services/VORAtomicFile.h"
#include "services/VORSettings.h"

#include <QApplication>
#include <QBuffer>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <new>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  // The command line is read once before Qt starts, so that --help needs no display and the
  // platform can still be chosen; Qt's own options are taken out by QApplication, and the
  // program's are read again from what it leaves.
  {
    QStringList raw;
    for (int i = 0; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
    VORWbOptions early;
    std::string ignored;
    const bool parsed = early.Parse(raw, ignored);
    if (parsed && early.help) {
      std::cout << VORWbOptions::Usage();
      return 0;
    }
    if (!parsed) early.quit = raw.contains("--quit");
    if (early.NeedsOffscreenFallback([](const char* name) { return std::getenv(name); })) {
      std::cerr << "gridset-workbench: no display; running offscreen\n";
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
  }
  // A file-size limit makes a save fail with a message instead of killing the program.
  VORFileSizeSignalGuard::IgnoreForProcess();
  // Answered before the window system is asked for: they work without a display.
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--help" || word == "-h") {
      std::cout << VORWbOptions::Usage();
      return std::cout.flush() ? 0 : 1;
    }
    if (word == "--version") {
      std::cout << "gridset-workbench " << VOR_VERSION << "\n";
      return std::cout.flush() ? 0 : 1;
    }
  }
  VORWbQtNoise::Install();
  VORWbApplication application(argc, argv);
  // QApplication puts the C library in the user's locale; numbers must read the same in every
  // locale.
  VORWbOptions::KeepNumbersLocaleFree();
  QApplication::setApplicationName("gridset-workbench");
  VORWbOptions options;
  std::string error;
  // QApplication has taken its own options out of argv; what is left are the program's, with
  // their bytes.
  if (!options.Parse(QApplication::arguments(), error, std::vector<std::string>(argv, argv + argc))) {
    std::cerr << "gridset-workbench: " << error << "\n" << VORWbOptions::Usage();
    return 2;
  }
  if (options.help) {
    std::cout << VORWbOptions::Usage();
    return 0;
  }
  // A variable the settings cannot take is refused as gridset refuses it, unless an option
  // given replaces it.
  for (const VORSettingsProblem& problem : VORSettings::Current().environmentProblems) {
    const bool replaced = (problem.variable == "GRIDSET_LANG" && options.language) ||
                          (problem.variable == "GRIDSET_UNIT" && options.unit) ||
                          (problem.variable == "GRIDSET_MANIPULATOR" && options.manipulator);
    if (replaced) continue;
    std::cerr << "gridset-workbench: " << problem.variable << "=\"" << problem.value << "\" is not "
              << problem.expected << "\n";
    return 2;
  }
  options.Apply();
  VORWbApplication::SetUnattended(options.quit);
  VORPluginLoader::LoadDirectory(VORSettings::Current().PluginDirectory(), std::cerr);

  int status = 0;
  {
    VORWbMainWindow window;
    bool opened = options.document.empty();
    if (!opened) {
      // Before the event loop: no action boundary catches a failure here, and the program ends.
      try {
        opened = window.OpenFile(options.document, error);
      } catch (const std::bad_alloc&) {
        error = options.document + ": there is not enough memory to open it";
      }
    }
    if (!opened) {
      // A document that cannot be read is a failure of the work, as for gridset print.
      std::cerr << "gridset-workbench: " << error << "\n";
      return 1;
    }
    window.show();
    QTimer::singleShot(0, &window, [&] {
      if (!options.macro.empty() && !window.RunMacro(options.macro, error)) {
        std::cerr << "gridset-workbench: " << error << "\n";
        status = 1;
      }
      window.Refresh();
      VORWbStandardView view = VORWbStandardView::Iso;
      if (VORWbViewDump::FromWord(options.view, view)) window.View()->SetStandardView(view);
      if (!options.dumpView.empty()) {
        QApplication::processEvents();
        // A repaint at the view's size makes what the dump describes.
        window.View()->grab();
        std::string dumpError;
        const QByteArray json = VORWbViewDump::Json(*window.View(), window.StatusMessage(), window.StatusState());
        if (!VORWbViewDump::Write(options.dumpView, json, dumpError)) {
          std::cerr << "gridset-workbench: " << dumpError << "\n";
          status = 1;
        }
      }
      if (!options.screenshot.empty()) {
        QApplication::processEvents();
        // The picture is made in memory and saved as every file is: only to a regular file or a
        // new name, whole or not at all, with the system's reason when it fails.
        QByteArray png;
        QBuffer buffer(&png);
        VORResult<> written = VORFailure{"the picture cannot be made"};
        if (buffer.open(QIODevice::WriteOnly) && window.grab().save(&buffer, "PNG"))
          written = VORAtomicFile::Replace(options.screenshot, png.toStdString());
        if (!written) {
          std::cerr << "gridset-workbench: cannot write " << options.screenshot << " (" << written.Reason() << ")\n";
          status = 1;
        }
      }
      if (options.quit) QApplication::exit(status);
    });
    const int loop = QApplication::exec();
    if (status == 0) status = loop;
  }
  return status;
}
