/*
 * Turns the words of a macro line into numbers, lengths, points, vectors and choices. The parsing
 * itself is left to VORMacroNumbers; a word it cannot read goes to Bad, which does not return, so
 * the readers need no error result. Point, Vector and OnOff are built from the readers for single
 * words.
 */
#include "macro/VORMacroArguments.h"

#include "macro/VORMacroHost.h"
#include "macro/VORMacroNumbers.h"

namespace VORMacroArguments {

namespace {

// Indexes count from 0 but the message counts from 1, and on an expect line the expectation's own
// word is argument 1: a bad N in "expect mode N" is called argument 2 of "expect mode".
[[noreturn]] void Bad(const VORMacroLine& line, std::size_t index, const std::string& wanted) {
  const std::string what = line.Command() == "expect" ? "expect " + line.Argument(0) : line.Command();
  VORMacroHost::CannotRun(what + ": argument " + std::to_string(index + 1) + " \"" + line.Argument(index) +
                          "\" is not " + wanted);
}

}  // namespace

double Number(const VORMacroLine& line, std::size_t index) {
  if (auto value = VORMacroNumbers::ParseNumber(line.Argument(index))) return *value;
  Bad(line, index, "a number");
}

int Integer(const VORMacroLine& line, std::size_t index) {
  if (auto value = VORMacroNumbers::ParseInteger(line.Argument(index))) return *value;
  Bad(line, index, "a whole number");
}

int Count(const VORMacroLine& line, std::size_t index, int minimum) {
  auto value = VORMacroNumbers::ParseInteger(line.Argument(index));
  if (value && *value >= minimum) return *value;
  Bad(line, index, "a whole number of at least " + std::to_string(minimum));
}

double Length(const VORMacroLine& line, std::size_t index) {
  if (auto value = VORMacroNumbers::ParseLength(line.Argument(index))) return *value;
  Bad(line, index, "a length (a number, optionally with a unit mm, cm, m, in or ft)");
}

VORMathPoint Point(const VORMacroLine& line, std::size_t first) {
  return VORMathPoint(Length(line, first), Length(line, first + 1), Length(line, first + 2));
}

VORMathVector Vector(const VORMacroLine& line, std::size_t first) {
  return VORMathVector(Number(line, first), Number(line, first + 1), Number(line, first + 2));
}

bool OnOff(const VORMacroLine& line, std::size_t index) { return OneOf(line, index, {"off", "on"}) == 1; }

int OneOf(const VORMacroLine& line, std::size_t index, std::initializer_list<const char*> words) {
  int position = 0;
  std::string listed;
  for (const char* word : words) {
    if (line.Argument(index) == word) return position;
    // Builds a text such as "error, warning or info" while the words fail to match: " or " goes
    // before the last one.
    listed += (position ? (position + 1 == static_cast<int>(words.size()) ? " or " : ", ") : "") + std::string(word);
    ++position;
  }
  Bad(line, index, listed);
}

}  // namespace VORMacroArguments
