/*
 * Builds one macro line by appending to a single string that starts as the command. Words, numbers
 * and coordinates all pass through Keyword, which puts one blank before each, and return the
 * writer so calls can be chained. Only Word quotes its text.
 */
#include "macro/VORMacroLineWriter.h"

#include "runtime/VORNumberText.h"

VORMacroLineWriter& VORMacroLineWriter::Word(const std::string& text) { return Keyword(Quoted(text)); }

VORMacroLineWriter& VORMacroLineWriter::Words(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) Word(text);
  return *this;
}

// Text passed here directly must not hold blanks or be empty, or the reader would see a different
// number of words.
VORMacroLineWriter& VORMacroLineWriter::Keyword(const std::string& keyword) {
  text_ += ' ';
  text_ += keyword;
  return *this;
}

VORMacroLineWriter& VORMacroLineWriter::Number(double value) { return Keyword(NumberText(value)); }

VORMacroLineWriter& VORMacroLineWriter::Integer(long long value) { return Keyword(std::to_string(value)); }

VORMacroLineWriter& VORMacroLineWriter::Point(const VORMathPoint& point) {
  return Number(point.x).Number(point.y).Number(point.z);
}

VORMacroLineWriter& VORMacroLineWriter::Vector(const VORMathVector& vector) {
  return Number(vector.x).Number(vector.y).Number(vector.z);
}

// An empty text becomes "" so that it still counts as a word. For example, a"b c becomes "a\"b c",
// while a#b stays plain because # matters only in front.
std::string VORMacroLineWriter::Quoted(const std::string& text) {
  // The reader splits at blanks, takes a line starting with # as a comment and reads quotes
  // and backslashes inside quotes only.
  bool plain = !text.empty() && text.front() != '#';
  for (char c : text)
    if (c == ' ' || c == '\t' || c == '"' || c == '\\' || c == '\n' || c == '\r') plain = false;
  if (plain) return text;
  std::string word = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      word += '\\';
      word += c;
    } else if (c == '\t') {
      word += "\\t";
    } else if (c == '\n' || c == '\r') {
      word += ' ';
    } else {
      word += c;
    }
  }
  return word + "\"";
}

std::string VORMacroLineWriter::NumberText(double value) {
  // Negative zero compares equal to 0.0, so it is caught here too and loses its sign.
  if (value == 0.0) return "0";
  return VORNumberText::Shortest(value);
}
