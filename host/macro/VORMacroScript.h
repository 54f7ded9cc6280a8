// VORMacroScript: a macro file split into lines of words. Reading checks the syntax only (words,
// quotes, escapes, file blocks); what a line means is the driver's business.
//
// Words are separated by blanks. A word that starts with a double quote runs to the next
// unescaped double quote and may hold blanks and the escapes \" \\ \t. A line whose first
// non-blank character is # is a comment. "file PATH" starts a block that runs to a line that
// reads "end"; the lines in between are kept verbatim, \t standing for a TAB.
#pragma once

#include "VORExport.h"

#include <string>
#include <vector>

struct VORMacroWord {
  std::string text;
  bool quoted = false;  // written in double quotes ("" is an empty word, not a missing one)
  std::string bytes;    // the word's bytes in the file when text was read from Latin-1, else empty
};

struct VORMacroLine {
  int number = 0;                    // 1-based line number in the file
  std::string text;                  // the line as written, for echoes and messages
  std::vector<VORMacroWord> words;   // words[0] is the command
  std::vector<std::string> body;     // a file block's lines, TABs already in place

  const std::string& Command() const { return words.front().text; }
  std::size_t ArgumentCount() const { return words.size() - 1; }
  // The argument at index (0 is the first after the command).
  const std::string& Argument(std::size_t index) const { return words.at(index + 1).text; }
  // The same as a file name: the bytes the macro holds, so that a name that is not UTF-8 names
  // the file it is.
  const std::string& PathArgument(std::size_t index) const {
    const VORMacroWord& word = words.at(index + 1);
    return word.bytes.empty() ? word.text : word.bytes;
  }
};

struct VORMacroScript {
  std::string path;    // as given, for messages
  std::string folder;  // where relative paths of the macro are taken from
  std::vector<VORMacroLine> lines;

  // The largest macro read (only regular files are read).
  static constexpr std::size_t MaximumSize = std::size_t{256} << 20;

  // Reads the macro at path. False with error set ("PATH:LINE: reason", or "PATH: reason"
  // when the file cannot be read).
  static bool Load(const std::string& path, VORMacroScript& script, std::string& error);
  // The same from a text; source names it in messages, folder is the base of relative paths.
  static bool Parse(const std::string& text, const std::string& source, const std::string& folder,
                    VORMacroScript& script, std::string& error);
  // Splits one line into words. False with error set to the reason.
  static bool SplitWords(const std::string& line, std::vector<VORMacroWord>& words, std::string& error);
};
