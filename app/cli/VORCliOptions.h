// The options every gridset subcommand takes, before or after the subcommand's name; they
// become the host's settings, over those of the environment (GRIDSET_*).
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

// One common option as help shows it.
struct VORCliCommonOption {
  const char* name;      // "--unit"
  const char* value;     // what it takes ("mm|cm|m|in|ft", "FILE"); null for a flag
  const char* variable;  // the environment variable of the same setting
  const char* description;
};

struct VORCliOptions {
  std::optional<std::string> language;
  std::optional<std::string> unit;
  std::optional<std::string> defaults;
  std::optional<std::string> manipulator;
  std::optional<std::string> pluginDirectory;
  bool noMainWindow = false;

  // The common options, in the order help lists them.
  static const std::vector<VORCliCommonOption>& All();
  // The environment variables that only the environment sets, as help lists them.
  static const std::vector<VORCliCommonOption>& EnvironmentOnly();

  // Adds the options to app (they may be given before or after the subcommand).
  void AddTo(CLI::App& app);
  // Writes the given options over the settings in force (those read from the environment).
  void Apply() const;
  // The variables of the environment whose value the settings could not take and that no option
  // given on the command line replaces, one message each ("GRIDSET_UNIT=yd: ...").
  std::vector<std::string> EnvironmentProblems(const CLI::App& app) const;
};

// A check that the value is one of choices; the message names the value, the choices and the
// nearest one when it is close.
CLI::Validator VORCliOneOf(std::vector<std::string> choices);
