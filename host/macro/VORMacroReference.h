// VORMacroReference: the reference of the macro language in Markdown, as docs/macro-language.md
// holds it and `gridset help macros` prints it. The lines come from the macro driver's table and
// the widget paths from the creation panel built in a headless host, so the reference says what
// the programs do.
#pragma once

#include "VORExport.h"

#include <ostream>
#include <string>

class VORHostAPI VORMacroReference {
public:
  // Writes the whole reference to out. It shows the built-in texts and settings whatever the
  // environment or the options say (the settings in force are put back after it), and never
  // reads the user's defaults store. False, with the reason, when the panel cannot be shown; the
  // plug-in loader's problems go to errors.
  // copy: Repository for docs/macro-language.md, which opens with a note that the file is
  // generated; Help for the user's reading, without it.
  enum class Copy { Repository, Help };
  static bool Write(std::ostream& out, std::ostream& errors, std::string& error, Copy copy = Copy::Repository);
};
