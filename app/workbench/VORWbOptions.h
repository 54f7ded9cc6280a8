// VORWbOptions: the workbench's command line. The host's settings (language, unit, manipulator
// style, defaults file, plug-in directory) are those of gridset; --run, --screenshot and --quit
// let a script drive the window without a person; --view and --dump-view set the 3D view and write
// what it drew.
#pragma once

#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct VORWbOptions {
  std::optional<std::string> language;
  std::optional<std::string> unit;
  std::optional<std::string> manipulator;
  std::optional<std::string> defaults;
  std::optional<std::string> pluginDirectory;
  std::string document;    // a document to open at start
  std::string macro;       // --run
  std::string screenshot;  // --screenshot
  std::string view;        // --view: top, bottom, front, back, left, right, iso
  std::string dumpView;    // --dump-view: a JSON file of what the 3D view drew
  bool quit = false;
  bool help = false;  // --help, -h: print the usage and stop

  // False with error set for an unknown option, a missing value or a value out of its set.
  // bytes, when it holds the same arguments as the program received them, gives the values
  // their own bytes: a file name that is not UTF-8 names the same file.
  bool Parse(const QStringList& arguments, std::string& error, const std::vector<std::string>& bytes = {});
  // Writes the given settings over those read from the environment.
  void Apply() const;
  static const char* Usage();
  // Whether the window needs the offscreen platform to start at all: --quit given, no platform
  // chosen (QT_QPA_PLATFORM unset or empty) and no display to show on (DISPLAY and
  // WAYLAND_DISPLAY unset or empty). The environment is read through lookup.
  bool NeedsOffscreenFallback(const std::function<const char*(const char*)>& lookup) const;
  // Qt sets every category of the user's locale at start; numbers are written and read with a
  // point in this program whatever the locale, so the numeric category goes back to C and Qt's own
  // number fields use the C locale too. Called once the application object exists.
  static void KeepNumbersLocaleFree();
};
