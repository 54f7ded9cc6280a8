// VORMacroLineWriter: writes a macro line as the script reader reads it back (VORMacroScript):
// its command, then its words, each quoted where the reader would otherwise split or skip it,
// and its numbers in the shortest text that reads back as the same double. The workbench's
// recorder and panel mirror, and any other front end that records what the user does, put
// their lines together here.
//
//   VORMacroLineWriter("rename").Word(oldName).Word(newName)   ->  rename Point.2 "My tower"
//   VORMacroLineWriter("point").Word(name).Point(p)           ->  point P 1 2.5 0
#pragma once

#include "VORMath.h"

#include <string>
#include <vector>

class VORMacroLineWriter {
public:
  explicit VORMacroLineWriter(const std::string& command) : text_(command) {}

  // A name, a path or a typed text: kept whole. A newline cannot be in a line: it becomes a blank.
  VORMacroLineWriter& Word(const std::string& text);
  // Each of texts as Word writes it.
  VORMacroLineWriter& Words(const std::vector<std::string>& texts);
  // A word of the line's own language (on, off, up, none, no-origin): written as it is.
  VORMacroLineWriter& Keyword(const std::string& keyword);
  VORMacroLineWriter& Number(double value);
  VORMacroLineWriter& Integer(long long value);
  // The three coordinates, as three numbers.
  VORMacroLineWriter& Point(const VORMathPoint& point);
  VORMacroLineWriter& Vector(const VORMathVector& vector);

  const std::string& Text() const { return text_; }
  operator const std::string&() const { return text_; }

  // A word as Word writes it: plain when the reader takes it so, else in double quotes with
  // \" \\ \t escapes.
  static std::string Quoted(const std::string& text);
  // A number as Number writes it ("0" for both zeros).
  static std::string NumberText(double value);

private:
  std::string text_;
};
