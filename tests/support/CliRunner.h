// Runs a built program of the project and collects its exit status, standard output and error.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct CliResult {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string ShellQuote(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Where and with what a program runs: its working folder (empty: the test's), the variables
// taken out of its environment and those set, and whether its standard output is a full disk.
struct CliOptions {
  std::string folder;
  std::vector<std::string> unset;
  std::vector<std::string> environment;  // NAME=VALUE
  bool fullDisk = false;
};

inline CliResult RunCli(const std::vector<std::string>& words, const CliOptions& options = {}) {
  const auto errFile = std::filesystem::temp_directory_path() / ("gridset-cli-err-" + std::to_string(::getpid()));
  std::string command;
  if (!options.folder.empty()) command += "cd " + ShellQuote(options.folder) + " && ";
  if (!options.unset.empty() || !options.environment.empty()) {
    command += "env ";
    for (const auto& name : options.unset) command += "-u " + ShellQuote(name) + " ";
    for (const auto& setting : options.environment) command += ShellQuote(setting) + " ";
  }
  for (const auto& word : words) command += ShellQuote(word) + " ";
  command += "2>" + ShellQuote(errFile.string());
  if (options.fullDisk) command += " >/dev/full";
  CliResult result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
  const int raw = ::pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream err(errFile);
  std::stringstream text;
  text << err.rdbuf();
  result.err = text.str();
  std::filesystem::remove(errFile);
  return result;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}
