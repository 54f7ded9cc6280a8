// gridset-workbench: the Qt 6 workbench on the grid set host.
#include "VORWbMainWindow.h"
#include "VORWbOptions.h"
#include "VORWbView3D.h"
#include "VORWbViewDump.h"
#include "runtime/VORPluginLoader.h"
#include "services/VORSettings.h"

#include <QApplication>
#include <QTimer>

#include <iostream>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // QApplication puts the C library in the user's locale; numbers must read the same in every
  // locale.
  VORWbOptions::KeepNumbersLocaleFree();
  QApplication::setApplicationName("gridset-workbench");
  VORWbOptions options;
  std::string error;
  if (!options.Parse(QApplication::arguments(), error)) {
    std::cerr << "gridset-workbench: " << error << "\n" << VORWbOptions::Usage();
    return 2;
  }
  options.Apply();
  VORPluginLoader::LoadDirectory(VORSettings::Current().PluginDirectory(), std::cerr);

  int status = 0;
  {
    VORWbMainWindow window;
    if (!options.document.empty() && !window.OpenFile(options.document, error)) {
      std::cerr << "gridset-workbench: " << error << "\n";
      return 2;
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
        if (!window.grab().save(QString::fromStdString(options.screenshot), "PNG")) {
          std::cerr << "gridset-workbench: cannot write " << options.screenshot << "\n";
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
