/*
 * Finds texts by file name and key in "<folder>/<language>/<name>.txt" and fills in their
 * parameters. Find first lets Folders check whether the plug-in directory changed, then asks
 * FileTable for the table of the language and, if the key is missing there, for the English one.
 * FileTable reads a file from the folders once, merges what Parse gives and keeps the result in
 * files_. Adding or removing a folder calls Reload, which drops these tables so that the next
 * lookup reads again.
 */
#include "toolkit/VORResourceCatalog.h"
#include "runtime/VORInstallLayout.h"

#include "services/VORSettings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
std::string Trim(const std::string& text) {
  // The carriage return is included because files are opened in binary mode, where lines ending in
  // CR LF keep it after getline.
  const char* blanks = " \t\r";
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return std::string();
  size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// Reads pairs from left to right, so a doubled backslash followed by n gives one backslash and an
// n, not a line break. An unknown pair, or a backslash at the end, is kept as written.
std::string Unescape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      char next = text[i + 1];
      if (next == 'n') { out += '\n'; ++i; continue; }
      if (next == 't') { out += '\t'; ++i; continue; }
      if (next == '\\') { out += '\\'; ++i; continue; }
    }
    out += text[i];
  }
  return out;
}

// A resource name or a language names one file or folder: letters, digits, '_', '-' and '.',
// never a path of its own, so that a name cannot reach outside the resource folders.
bool IsPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  });
}

std::string HostResourceFolder() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without a readable link the result is empty, and Folders leaves this folder out.
  if (error) return std::string();
  return (exe.parent_path() / "resources").string();
}
}  // namespace

VORResourceCatalog& VORResourceCatalog::Instance() {
  static auto* catalog = new VORResourceCatalog();
  return *catalog;
}

std::map<std::string, std::string> VORResourceCatalog::Parse(const std::string& content) {
  Table table;
  std::istringstream in(content);
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    // A byte order mark left in place would become part of the first key, which would then never
    // be found.
    if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    first = false;
    std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    // The first equal sign splits the line, so "A.Title = x=y" gives key "A.Title" and value
    // "x=y". Values are trimmed before they are unescaped, so a written "\t" at either end
    // survives.
    size_t equal = trimmed.find('=');
    if (equal == std::string::npos) continue;
    std::string key = Trim(trimmed.substr(0, equal));
    if (key.empty()) continue;
    // The first definition of a key stands; a later one is a mistake in the file.
    table.emplace(key, Unescape(Trim(trimmed.substr(equal + 1))));
  }
  return table;
}

const std::vector<std::string>& VORResourceCatalog::Folders() {
  const VORSettings& settings = VORSettings::Current();
  if (foldersKnown_ && settings.pluginDirectory == configuredPluginDirectory_) return folders_;
  // The tables were merged from the old folders, so they go together with the list.
  files_.clear();
  configuredPluginDirectory_ = settings.pluginDirectory;
  folders_.clear();
  const std::string pluginDirectory = settings.PluginDirectory();
  // The order is a ranking: FileTable lets earlier folders win, so the extra folders added at the
  // end supply only keys that the others lack.
  folders_.push_back((std::filesystem::path(pluginDirectory) / "resources").string());
  if (std::string host = HostResourceFolder(); !host.empty()) folders_.push_back(host);
  // An installed tree keeps the resources of the host and of the plug-ins in one shared folder.
  folders_.push_back(VORInstallLayout::InstalledResourceFolder(pluginDirectory));
  folders_.insert(folders_.end(), extraFolders_.begin(), extraFolders_.end());
  foldersKnown_ = true;
  return folders_;
}

const VORResourceCatalog::Table& VORResourceCatalog::FileTable(const std::string& language, const std::string& name) {
  std::string id = language + "/" + name;
  auto found = files_.find(id);
  if (found != files_.end()) return found->second;
  // Stays empty when either name is not plain or no folder has the file. The empty table is kept
  // too, so a missing file is not looked for again until files_ is cleared.
  Table merged;
  if (IsPlainName(language) && IsPlainName(name)) {
    for (const std::string& folder : Folders()) {
      std::ifstream file(std::filesystem::path(folder) / language / (name + ".txt"), std::ios::binary);
      if (!file) continue;
      std::ostringstream content;
      content << file.rdbuf();
      // A key found in an earlier folder stands over the same key of a later one.
      merged.merge(Parse(content.str()));
    }
  }
  return files_.emplace(id, std::move(merged)).first->second;
}

bool VORResourceCatalog::Find(const std::string& name, const std::string& key, std::string& text,
                              const std::vector<std::string>& parameters) {
  Folders();  // a changed plug-in directory drops the files read from the old one
  const std::string& language = VORSettings::Current().language;
  // The language "keys" shows the key in place of its text, but only for a key the English file
  // has; otherwise the lookup fails as in any language.
  bool keys = language == "keys";
  const std::string* found = nullptr;
  if (!keys && language != "en") {
    const Table& table = FileTable(language, name);
    if (auto it = table.find(key); it != table.end()) found = &it->second;
  }
  if (!found) {
    const Table& table = FileTable("en", name);
    if (auto it = table.find(key); it != table.end()) found = &it->second;
  }
  if (!found) return false;
  text = keys ? KeyText(key, parameters) : Substitute(*found, parameters);
  return true;
}

void VORResourceCatalog::AddFolder(const std::string& folder) {
  if (std::find(extraFolders_.begin(), extraFolders_.end(), folder) == extraFolders_.end())
    extraFolders_.push_back(folder);
  // Done even when the folder was already listed, so adding it again makes changed files be read
  // anew.
  Reload();
}

void VORResourceCatalog::RemoveFolder(const std::string& folder) {
  std::erase(extraFolders_, folder);
  Reload();
}

void VORResourceCatalog::Reload() {
  files_.clear();
  foldersKnown_ = false;
}

// With parameters "A" and "B", "Move /p2 to /p1" gives "Move B to A". "/p0" and numbers beyond the
// list stay as written. Inserted text is not searched again, so a parameter that contains "/p1" is
// left alone.
std::string VORResourceCatalog::Substitute(const std::string& text, const std::vector<std::string>& parameters) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '/' && i + 2 < text.size() && text[i + 1] == 'p' && text[i + 2] >= '0' && text[i + 2] <= '9') {
      size_t end = i + 2;
      size_t number = 0;
      // Takes all the digits, so "/p12" means parameter 12 and not parameter 1 followed by "2".
      // The bound keeps a long row of digits from overflowing.
      while (end < text.size() && text[end] >= '0' && text[end] <= '9' && number < 100000)
        number = number * 10 + static_cast<size_t>(text[end++] - '0');
      if (number >= 1 && number <= parameters.size()) {
        out += parameters[number - 1];
        i = end;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

// Key "Pad.Title" with "A" and "B" gives "Pad.Title(A,B)", which keeps the values visible when
// keys are shown.
std::string VORResourceCatalog::KeyText(const std::string& key, const std::vector<std::string>& parameters) {
  if (parameters.empty()) return key;
  std::string out = key + "(";
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (i) out += ",";
    out += parameters[i];
  }
  return out + ")";
}
