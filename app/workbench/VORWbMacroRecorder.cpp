#include "VORWbMacroRecorder.h"

#include "macro/VORMacroLineWriter.h"
#include "services/VORAtomicFile.h"

void VORWbMacroRecorder::Start() {
  lines_.clear();
  answers_.clear();
  recording_ = true;
}

void VORWbMacroRecorder::Stop() { recording_ = false; }

void VORWbMacroRecorder::Record(const std::string& line) {
  if (!recording_) return;
  for (const std::string& answer : answers_) lines_.push_back(VORMacroLineWriter("answer").Word(answer));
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
  // Saved as documents are: whole or not at all, only to a regular file or a new name in an
  // existing folder.
  if (VORResult<> written = VORAtomicFile::Replace(path, Text()); !written) {
    error = "cannot write the macro file " + path + " (" + written.Reason() + ")";
    return false;
  }
  return true;
}
