// What every subcommand of gridset shares. A subcommand lives in its own source file,
// VORCli<Name>.cpp, which defines VORCliRegister<Name>(app, run): it adds itself to app with its
// description, arguments and options, and, when chosen, sets run.action. Its name in the list of
// app/cli/CMakeLists.txt is the one registration line; help, --version, unknown names, the common
// options and the check of the output are the program's (VORCliProgram), the same for all.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <string>

struct VORCliRun {
  // Answers the program's exit status (0 success, 1 the work failed, 2 bad command line); runs
  // once the whole command line is parsed and the settings are in force. Empty when no
  // subcommand was chosen.
  std::function<int()> action;
};

// Writes "gridset SUBCOMMAND: text" (or "gridset: text" for no subcommand) as one line on
// standard error.
void VORCliMessage(const std::string& subcommand, const std::string& text);
// The same for a failure; answers status.
int VORCliFail(const std::string& subcommand, const std::string& text, int status = 1);
