// The resource texts of the host and its plug-ins: files `<folder>/<language>/<Name>.txt`, one
// `Key = Text` per line (UTF-8; `#` starts a comment line; `\n`, `\t` and `\\` are escapes in
// texts), looked up by file name and key. The folders searched are the plug-in directory's
// `resources` folder, the host's own `resources` folder next to the programs, and any folder a
// program or test adds. Files are read once and kept.
//
// Languages: the settings' language ("en" by default). A text missing in another language is
// taken from English. The pseudo-language "keys" finds exactly the keys English finds and
// answers each as its key, followed by its parameters in parentheses when there are any:
// `ImportWarningMsg.3(2)`.
#pragma once

#include "VORExport.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class VORHostAPI VORResourceCatalog {
public:
  static VORResourceCatalog& Instance();

  // Answers true and fills text when key exists in the resource file name, with /p1, /p2, ...
  // replaced by the parameters.
  bool Find(const std::string& name, const std::string& key, std::string& text,
            const std::vector<std::string>& parameters = {});

  // Folders searched after the plug-in directory's and the host's (first added first).
  void AddFolder(const std::string& folder);
  void RemoveFolder(const std::string& folder);
  // Forgets every file read, so that the next lookups read the files again.
  void Reload();

  // Replaces each /pN (N from 1 to the number of parameters) by parameter N, in one pass: a
  // parameter's own text is never substituted again.
  static std::string Substitute(const std::string& text, const std::vector<std::string>& parameters);
  // The text of the "keys" language.
  static std::string KeyText(const std::string& key, const std::vector<std::string>& parameters);
  // Reads one resource file's text into its table; malformed lines are skipped.
  static std::map<std::string, std::string> Parse(const std::string& content);

private:
  using Table = std::map<std::string, std::string>;
  const Table& FileTable(const std::string& language, const std::string& name);
  // The folders searched, recomputed (and the files read again) when the plug-in directory
  // setting changes.
  const std::vector<std::string>& Folders();

  std::vector<std::string> extraFolders_;
  std::vector<std::string> folders_;
  bool foldersKnown_ = false;
  std::string configuredPluginDirectory_;
  std::map<std::string, Table> files_;  // by language + "/" + name
};
