// VORWbMacroActions: the Tools menu's macros. Recording (the window's recorder keeps the lines
// of what the user does), saving the recording, and running a macro file against the host as
// one action of the user.
#pragma once

#include <QObject>

#include <functional>
#include <string>

class VORWbMainWindow;

class VORWbMacroActions : public QObject {
  Q_OBJECT

public:
  // A macro runner: runs the macro file at path against the host, answers true when every line
  // ran and held, false with error set otherwise.
  using Runner = std::function<bool(const std::string& path, std::string& error)>;

  explicit VORWbMacroActions(VORWbMainWindow& window) : window_(window) {}

  // Runs the macro at path (through the runner when one is set); false with error set.
  bool RunMacro(const std::string& path, std::string& error);
  void SetRunner(Runner runner) { runner_ = std::move(runner); }
  // While a macro runs it answers the host's boxes itself.
  bool IsRunning() const { return running_; }

  // The menu's entries.
  void StartRecording();
  void StopRecording();
  void AskRunMacro();

private:
  // The host's own macro driver, on the window's engine; a run that runs out of memory is taken
  // back whole.
  bool RunWithDriver(const std::string& path, std::string& error);

  VORWbMainWindow& window_;
  Runner runner_;
  bool running_ = false;
};
