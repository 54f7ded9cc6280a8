/*
 * Reads the command line into a structure and lays the host settings found there over the current
 * ones. Parse goes through the arguments once and stops at the first error; Apply, meant to follow
 * it, writes a setting just when its option was given, so what the environment set stays
 * otherwise. The usage text, the offscreen test and the locale reset stand beside these two and
 * change nothing in the structure.
 */
#include "VORWbOptions.h"

#include "runtime/VORLengthUnits.h"
#include "services/VORSettings.h"

#include <QLocale>

#include <algorithm>
#include <clocale>
#include <set>
#include <string>
#include <vector>

// On false the fields may be partly filled from the arguments before the error, so use them only
// after true.
bool VORWbOptions::Parse(const QStringList& arguments, std::string& error, const std::vector<std::string>& bytes) {
  // An argument as the program received it (a file name need not be UTF-8), or as text.
  const bool haveBytes = bytes.size() == static_cast<std::size_t>(arguments.size());
  auto bytesOf = [&](int i) { return haveBytes ? bytes[static_cast<std::size_t>(i)] : arguments[i].toStdString(); };
  // Takes the value after "=" or else the next argument, moving i past it so that the loop does
  // not read it again as a document. The next argument is taken even when it begins with a dash.
  auto valueOf = [&](int& i, std::string& value) {
    const QString argument = arguments[i];
    const int equals = argument.indexOf('=');
    if (equals > 0) {
      const std::string word = bytesOf(i);
      // Only the first "=" splits, and the cut is made in the bytes, not in the decoded text:
      // "--run=a=b" gives "a=b".
      value = word.substr(word.find('=') + 1);
      return true;
    }
    if (i + 1 >= arguments.size()) {
      error = "option " + argument.toStdString() + " needs a value";
      return false;
    }
    value = bytesOf(++i);
    return true;
  };
  auto inSet = [&](const std::string& option, const std::string& value, const std::set<std::string>& allowed) {
    if (allowed.count(value)) return true;
    error = "option " + option + " does not take the value \"" + value + "\"";
    return false;
  };
  for (int i = 1; i < arguments.size(); ++i) {
    const QString argument = arguments[i];
    const std::string name = argument.section('=', 0, 0).toStdString();
    std::string value;
    if (name == "--lang") {
      if (!valueOf(i, value) || !inSet(name, value, {"en", "keys"})) return false;
      language = value;
    } else if (name == "--unit") {
      const std::vector<std::string> units = VORLengthUnits::Symbols();
      if (!valueOf(i, value) || !inSet(name, value, std::set<std::string>(units.begin(), units.end()))) return false;
      unit = value;
    } else if (name == "--manipulator") {
      if (!valueOf(i, value) || !inSet(name, value, {"old", "new"})) return false;
      manipulator = value;
    } else if (name == "--defaults") {
      if (!valueOf(i, value)) return false;
      defaults = value;
    } else if (name == "--plugin-dir") {
      if (!valueOf(i, value)) return false;
      pluginDirectory = value;
    } else if (name == "--run") {
      if (!valueOf(i, macro)) return false;
    } else if (name == "--screenshot") {
      if (!valueOf(i, screenshot)) return false;
    } else if (name == "--view") {
      if (!valueOf(i, view) || !inSet(name, view, {"top", "bottom", "front", "back", "left", "right", "iso"})) return false;
    } else if (name == "--dump-view") {
      if (!valueOf(i, dumpView)) return false;
    } else if (name == "--quit") {
      quit = true;
    } else if (argument == "--help" || argument == "-h") {
      // Compared whole, so "--help=x" counts as an unknown option. Parsing goes on after it, and a
      // later error still gives false.
      help = true;
    } else if (argument.startsWith("-")) {
      // A lone "-" ends here too.
      error = "unknown option " + argument.toStdString();
      return false;
    } else if (document.empty()) {
      // Stored whole, so a document's name may contain "=".
      document = bytesOf(i);
    } else {
      error = "only one document can be opened";
      return false;
    }
  }
  return true;
}

void VORWbOptions::Apply() const {
  VORSettings& settings = VORSettings::Current();
  if (language) settings.language = *language;
  if (unit) settings.unit = *unit;
  // Parse lets through only "old" and "new", so anything but "new" is the old style.
  if (manipulator) settings.newManipulatorStyle = *manipulator == "new";
  if (defaults) settings.defaultsFile = *defaults;
  if (pluginDirectory) settings.pluginDirectory = *pluginDirectory;
}

bool VORWbOptions::NeedsOffscreenFallback(const std::function<const char*(const char*)>& lookup) const {
  auto set = [&](const char* name) {
    const char* value = lookup(name);
    return value && *value;
  };
  return quit && !set("QT_QPA_PLATFORM") && !set("DISPLAY") && !set("WAYLAND_DISPLAY");
}

// The pointer stays valid until the program ends: the text is built at the first call and kept in
// a static.
const char* VORWbOptions::Usage() {
  // The units' line from the host's table, its description in the column of the others.
  static const std::string unitLine = [] {
    std::string line = "  --unit " + VORLengthUnits::Joined("|");
    // Pads to 26 characters, where the other descriptions begin. The option's own part takes 9, so
    // 10 characters of units give 19 and are padded to 26, while 20 give 29 and get one space, 30
    // in all.
    line.resize(std::max<std::size_t>(line.size() + 1, 26), ' ');
    return line + "the user's current length unit\n";
  }();
  static const std::string usage =
      "usage: gridset-workbench [options] [DOCUMENT]\n"
      "  --lang en|keys          text language\n" +
      unitLine +
      "  --manipulator old|new   the manipulator style\n"
         "  --defaults FILE         the user's defaults store\n"
         "  --plugin-dir DIR        the plug-in directory\n"
         "  --run MACRO             replay a macro in the window\n"
         "  --screenshot FILE       grab the window to a PNG once the macro has run\n"
         "  --view top|bottom|front|back|left|right|iso\n"
         "                          the standard view, fitted, once the document or macro is loaded\n"
         "  --dump-view FILE        write what the 3D view drew as JSON (texts, rectangles, status)\n"
         "  --quit                  close when done (without a display: offscreen)\n"
         "  -h, --help              this help\n"
         "  --version               the program's version\n"
         "The variables GRIDSET_LANG, GRIDSET_UNIT, GRIDSET_MANIPULATOR, GRIDSET_DEFAULTS and\n"
         "GRIDSET_PLUGIN_DIR give the same settings; the options win. Exit status: 0 success,\n"
         "1 a document that cannot be opened, a macro of --run that failed or a screenshot that\n"
         "cannot be written, 2 bad command line.\n";
  return usage.c_str();
}

void VORWbOptions::KeepNumbersLocaleFree() {
  std::setlocale(LC_NUMERIC, "C");
  // Reaches only QLocale objects built without arguments from now on, while the line above acts on
  // the C library's functions at once.
  QLocale::setDefault(QLocale::c());
}
