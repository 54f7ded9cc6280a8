// The options every gridset subcommand takes; they become the host's settings.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

struct VORCliOptions {
  std::optional<std::string> language;
  std::optional<std::string> unit;
  std::optional<std::string> defaults;
  std::optional<std::string> manipulator;
  std::optional<std::string> pluginDirectory;
  bool noMainWindow = false;

  // Adds the options to app (they may be given before or after the subcommand).
  void AddTo(CLI::App& app);
  // Writes the given options over the settings in force (those read from the environment).
  void Apply() const;
};
