/*
 * Collects macro lines in memory and writes them out as text. Answers to message boxes wait in a
 * list of their own until the line of their gesture arrives, then go in ahead of it. Stopping
 * keeps the lines for saving, while starting again discards them.
 */
#include "VORWbMacroRecorder.h"

#include "runtime/VORNumberText.h"

#include <fstream>

void VORWbMacroRecorder::Start() {
  lines_.clear();
  answers_.clear();
  recording_ = true;
}

void VORWbMacroRecorder::Stop() { recording_ = false; }

void VORWbMacroRecorder::Record(const std::string& line) {
  if (!recording_) return;
  for (const std::string& answer : answers_) lines_.push_back("answer " + answer);
  answers_.clear();
  lines_.push_back(line);
}

void VORWbMacroRecorder::RecordAnswer(const std::string& answer) {
  if (recording_) answers_.push_back(answer);
}

std::string VORWbMacroRecorder::Text() const {
  std::string text = "# Recorded in the grid set workbench.\n";
  for (const std::string& line : lines_) text += line + "\n";
  return text;
}

bool VORWbMacroRecorder::Save(const std::string& path, std::string& error) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write the macro file " + path;
    return false;
  }
  out << Text();
  // Writes are buffered, so a full disk may show only here; the stream is tested after the flush
  // for that reason.
  out.flush();
  if (!out) {
    error = "cannot write the macro file " + path;
    return false;
  }
  return true;
}

std::string VORWbMacroRecorder::Word(const std::string& text) {
  // A leading '#' is quoted too, as it would otherwise look like the comment heading in Text().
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
      // Line breaks become blanks, because a macro line must stay on one line; they do not come
      // back on replay.
      word += ' ';
    } else {
      word += c;
    }
  }
  return word + "\"";
}

std::string VORWbMacroRecorder::Number(double value) {
  // Negative zero compares equal to zero, so it is written as "0" as well.
  if (value == 0.0) return "0";
  return VORNumberText::Shortest(value);
}
