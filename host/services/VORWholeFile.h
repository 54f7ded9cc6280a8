// VORWholeFile: reads a whole file into memory, for the readers of documents, macros and the
// host's own files. Only a regular file is read, opened without blocking (a named pipe or a
// device could hang the program or feed it without end); a file beyond the caller's limit is
// refused before it is read; a failing read is reported as one, never as the end of the file.
// The read faults of VORFileFaults apply.
#pragma once

#include "VORExport.h"

#include <cstddef>
#include <string>

class VORHostAPI VORWholeFile {
public:
  // Fills content with the file's bytes and answers true, or answers false with the reason
  // (the system's, or why the file is not read) and content empty. The read faults armed for
  // faultPath (path itself when empty) apply: a scratch file is read with its destination's.
  static bool Read(const std::string& path, std::size_t limit, std::string& content, std::string& reason,
                   const std::string& faultPath = std::string());

  // A size in words: "1 GiB", "64 MiB", "512 bytes".
  static std::string SizeText(std::size_t bytes);
};

// Text checks for what files bring into the model.
namespace VORTextChecks {
// True when text is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
VORHostAPI bool IsUtf8(const std::string& text);
// text itself when it is UTF-8, else its bytes read as Latin-1 (each byte its code point).
VORHostAPI std::string Utf8OrLatin1(const std::string& text);
// A JSON text whose strings are each UTF-8, or read as Latin-1 where they are not (each string on
// its own, as Utf8OrLatin1 reads a name): a document written by an editor in Latin-1 keeps its
// names. Bytes outside strings are left as they are.
VORHostAPI std::string JsonStringsUtf8OrLatin1(const std::string& text);
// The deepest nesting of arrays and objects in a JSON text stops at limit: true when the text
// goes deeper, with at the byte offset where it does. Texts in strings are skipped.
VORHostAPI bool JsonNestsDeeperThan(const std::string& text, int limit, std::size_t& at);
// At most limit bytes of text, cut at a character boundary, with "..." when cut: for messages.
VORHostAPI std::string Clipped(const std::string& text, std::size_t limit = 80);
}  // namespace VORTextChecks
