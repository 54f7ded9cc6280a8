// VORMacroDriver: runs macros against one host and one document, in order. Every macro is read
// and checked (known lines, argument counts) before the first line runs; then the lines run
// one by one until the first that fails.
//
// The answer is the exit status of gridset run: 0 when every line ran and every expectation
// held, 1 at the first expectation that failed, 2 for a macro that cannot run. A failure is
// written to the error stream as "MACRO:LINE: reason", one line, which says too that the
// document was not saved when a save was asked for.
#pragma once

#include "VORExport.h"
#include "macro/VORMacroScript.h"

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class VORCommandEngine;
class VORMacroHost;

enum class VORMacroLineGroup { Document, User, Expectation };

// One kind of macro line as the reference of the macro language shows it.
struct VORMacroLineReference {
  VORMacroLineGroup group;
  std::string_view usage;        // "set WIDGET VALUE"
  std::string_view description;  // what it does or checks
};

// A line a program adds to those of the host (the import of a format, whose reader the host does
// not link): every driver of the process knows it from then on, and the reference lists it after
// the host's lines of its group.
struct VORMacroAddedLine {
  std::string word;
  std::size_t minimum = 0, maximum = 0;  // arguments
  void (*run)(VORMacroHost& host, const VORMacroLine& line) = nullptr;
  VORMacroLineGroup group = VORMacroLineGroup::Document;
  std::string usage, description;
};

struct VORMacroOptions {
  bool verbose = false;     // echo each line, each state change and each message box on out
  std::string saveFile;     // write the document there when the macros end (empty: no)
  bool loadPlugins = true;  // load the plug-in directory of the settings in force first
  // The program's own engine (the workbench's): the macros act on it and on the current
  // document, which stays as they leave it. Null: the driver makes its own host.
  VORCommandEngine* engine = nullptr;
  // With engine: the file the program's document was read from or saved to last, which the
  // exports name the document after (see VORMacroHost::DocumentPath).
  std::string documentPath;
  // Put before every failure written to the error stream ("gridset run: "); GetFailure has
  // the message without it.
  std::string messagePrefix;
};

class VORHostAPI VORMacroDriver {
public:
  VORMacroDriver(std::ostream& out, std::ostream& err, VORMacroOptions options);
  ~VORMacroDriver();

  int RunFiles(const std::vector<std::string>& paths);
  int RunScripts(const std::vector<VORMacroScript>& scripts);

  // The message of the failure that ended the last run; empty when it ran to the end.
  const std::string& GetFailure() const { return failure_; }
  // Whether the last run stopped because a line ran out of memory (a program that runs macros
  // as one action of its user takes the whole run back then).
  bool RanOutOfMemory() const { return outOfMemory_; }

  // Every kind of line the driver runs, in the order of its tables.
  static std::vector<VORMacroLineReference> Reference();
  // Adds a line (not an expectation); a word the driver knows already is refused (false).
  static bool AddLine(VORMacroAddedLine line);

  // Checks one line: a known command with a fitting number of arguments. Empty when it is
  // fine, else the reason.
  static std::string CheckLine(const VORMacroLine& line);

  // Runs one line against host as a macro would (checked first), ending its user event. The
  // answer is the line's status (0, 1 or 2, as for a macro), with message set to the reason of
  // a failure; outOfMemory, when given, tells whether the line ran out of memory. For programs
  // that drive the host line by line (the Python module).
  static int Execute(VORMacroHost& host, const VORMacroLine& line, std::string& message,
                     bool* outOfMemory = nullptr);

private:
  int RunLine(VORMacroHost& host, const VORMacroScript& script, const VORMacroLine& line);
  int Report(int status, const std::string& message);

  std::ostream& out_;
  std::ostream& err_;
  VORMacroOptions options_;
  std::string failure_;
  bool outOfMemory_ = false;
};
