// gridset-macro-reference [FILE]: the reference of the macro language in Markdown, on standard
// output or into FILE (docs/macro-language.md is written so).
#include "interchange/VORExportLines.h"
#include "interchange/VORIfcImportLine.h"
#include "macro/VORMacroReference.h"
#include "services/VORAtomicFile.h"

#include <iostream>
#include <sstream>
#include <string>

// Goes to standard output when asked for, and to standard error after a bad command line.
const char* const Usage =
    "usage: gridset-macro-reference [FILE]\n"
    "Writes the reference of the macro language (Markdown) to FILE, or to standard output.\n"
    "Exit status: 0 written, 1 the panel cannot be shown or FILE cannot be written, 2 bad command line.\n";

// Builds the whole reference in memory before writing any of it, so when it cannot be made,
// standard output stays empty and FILE is left alone.
int main(int argc, char** argv) {
  const std::string first = argc > 1 ? argv[1] : std::string();
  if (argc == 2 && (first == "--help" || first == "-h")) {
    std::cout << Usage;
    // Flushed first, so that a write that fails only when the buffer is emptied still gives status
    // 1.
    return std::cout.flush() ? 0 : 1;
  }
  if (argc == 2 && first == "--version") {
    std::cout << "gridset-macro-reference " << VOR_VERSION << "\n";
    return std::cout.flush() ? 0 : 1;
  }
  // A lone "-" is refused as an option too. An empty argument passes, since first[0] of an empty
  // string is the null character, and is then taken as FILE. With two or more arguments the count
  // is reported, even if the first is --help.
  if (argc > 2 || (argc == 2 && first[0] == '-')) {
    std::cerr << "gridset-macro-reference: " << (argc > 2 ? "one FILE at most" : "unknown option " + first) << "\n"
              << Usage;
    return 2;
  }
  std::ostringstream text;
  std::string error;
  // The lines the programs that run macros add are part of the language.
  VORIfcImportLine::Add();
  VORExportLines::Add();
  // A failure here gives status 1, as a failed write does; status 2 is kept for the command line.
  if (!VORMacroReference::Write(text, std::cerr, error)) {
    std::cerr << "gridset-macro-reference: " << error << "\n";
    return 1;
  }
  if (argc == 1) {
    std::cout << text.str();
    std::cout.flush();
    if (!std::cout) {
      std::cerr << "gridset-macro-reference: cannot write the output\n";
      return 1;
    }
    return 0;
  }
  // The finished text is handed over in one call, and the reason is printed if it was not written.
  if (VORResult<> written = VORAtomicFile::Replace(argv[1], text.str()); !written) {
    std::cerr << "gridset-macro-reference: " << argv[1] << ": not written (" << written.Reason() << ")\n";
    return 1;
  }
  return 0;
}
