/*
 * Parses the input as a macro and goes through its lines in order, splitting each line's stored
 * text again to compare the words with those kept at the first reading. Each word is then offered
 * to the number readers, whether or not its command expects a number. The first broken rule ends
 * the check.
 */
#include "VORFuzzMacro.h"

#include "macro/VORMacroDriver.h"
#include "macro/VORMacroNumbers.h"
#include "macro/VORMacroScript.h"

#include <algorithm>
#include <cmath>

std::string VORFuzzMacro::Check(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  VORMacroScript script;
  std::string error;
  // The folder does not exist: nothing that reading does may touch the disk.
  if (!VORMacroScript::Parse(text, "fuzz.macro", "/nonexistent-fuzz-folder", script, error)) {
    if (error.rfind("fuzz.macro:", 0) != 0) return "a refused macro gives the message \"" + error + "\"";
    return "";
  }
  // This is an upper bound: two lines that each end in a line feed give 3, as the empty rest
  // counts too.
  const int physicalLines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  int previous = 0;
  for (const VORMacroLine& line : script.lines) {
    const std::string where = "line " + std::to_string(line.number) + ": ";
    if (line.words.empty()) return where + "a line without command";
    // Numbers may leave gaps but not repeat; as previous starts at 0, the first is at least 1.
    if (line.number <= previous || line.number > physicalLines) return where + "the line number is out of order";
    previous = line.number;
    std::vector<VORMacroWord> words;
    std::string reason;
    if (!VORMacroScript::SplitWords(line.text, words, reason)) return where + "its own text does not split: " + reason;
    // The loop below indexes both lists with one i, so their sizes must agree first.
    if (words.size() != line.words.size()) return where + "its own text splits into other words";
    for (std::size_t i = 0; i < words.size(); ++i)
      if (words[i].text != line.words[i].text || words[i].quoted != line.words[i].quoted)
        return where + "its own text splits into other words";
    // The answer is not used; the call only has to return.
    VORMacroDriver::CheckLine(line);
    for (const VORMacroWord& word : line.words) {
      if (auto number = VORMacroNumbers::ParseNumber(word.text); number && !std::isfinite(*number))
        return where + "the number " + word.text + " is not finite";
      if (auto length = VORMacroNumbers::ParseLength(word.text); length && !std::isfinite(*length))
        return where + "the length " + word.text + " is not finite";
      VORMacroNumbers::ParseInteger(word.text);
    }
  }
  return "";
}
