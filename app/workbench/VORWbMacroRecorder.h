// VORWbMacroRecorder: Tools > Record Macro. While recording, every gesture the window hands to the
// host is kept as the macro line that does the same, so that replaying the macro rebuilds the same
// document. Lines are kept in memory until the user stops and saves them; they are written by
// VORMacroLineWriter, the recorder only collects them.
#pragma once

#include <string>
#include <vector>

class VORWbMacroRecorder {
public:
  void Start();
  void Stop();
  bool IsRecording() const { return recording_; }
  // Keeps line while recording; ignored otherwise. Answers given to message boxes while the
  // gesture ran come first, as a macro gives them before the line that shows the boxes.
  void Record(const std::string& line);
  // The user's answer to a message box ("go-on", "stop", "ok"), kept for the next line.
  void RecordAnswer(const std::string& answer);
  const std::vector<std::string>& Lines() const { return lines_; }
  // Forgets the lines after the first count and the answers waiting (an action taken back).
  void KeepFirst(std::size_t count) {
    if (count < lines_.size()) lines_.resize(count);
    answers_.clear();
  }
  // The recorded macro as a file's text, with a heading comment.
  std::string Text() const;
  // False with error set when the file cannot be written.
  bool Save(const std::string& path, std::string& error) const;

private:
  bool recording_ = false;
  std::vector<std::string> lines_;
  std::vector<std::string> answers_;
};
