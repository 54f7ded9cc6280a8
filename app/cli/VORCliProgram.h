// VORCliProgram: what gridset does around its subcommands, the same for each: the common
// options, help ("gridset --help", "gridset help [SUBCOMMAND]", "gridset SUBCOMMAND --help"),
// --version, unknown subcommands and options named with the nearest valid one, the environment's
// bad values, usage errors as one line and exit status 2, and the check that the output was
// written (exit status 1 with the system's reason when it was not).
#pragma once

#include "VORCliOptions.h"
#include "VORCliSubcommand.h"

#include <CLI/CLI.hpp>

#include <ostream>
#include <string>

class VORCliProgram {
public:
  VORCliProgram();

  CLI::App& App() { return app_; }
  VORCliRun& Run() { return run_; }

  // Parses the command line, runs the chosen subcommand and answers the exit status.
  int Main(int argc, char** argv);

  // The help of the program (subcommand null) or of one subcommand.
  void WriteHelp(std::ostream& out, const CLI::App* subcommand) const;

private:
  struct Scan;
  Scan ScanWords(int argc, char** argv);
  int UsageError(const CLI::App* subcommand, const std::string& text) const;
  std::string Usage(const CLI::App& subcommand) const;
  std::vector<std::string> SubcommandNames() const;

  CLI::App app_;
  VORCliOptions options_;
  VORCliRun run_;
};
