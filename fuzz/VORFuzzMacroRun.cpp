#include "VORFuzzMacroRun.h"

#include "features/VORDocumentFile.h"
#include "macro/VORMacroDriver.h"
#include "macro/VORMacroNumbers.h"
#include "macro/VORMacroScript.h"
#include "runtime/VORPluginLoader.h"
#include "services/VORSettings.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The folder every input runs in, made once per process, emptied before each input and removed
// when the process ends.
class RunFolder {
public:
  RunFolder() {
    std::string pattern = (fs::temp_directory_path() / "gridset-fuzz-run-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~RunFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  const fs::path& Path() const { return path_; }

private:
  fs::path path_;
};

const fs::path& Folder() {
  static const RunFolder folder;
  return folder.Path();
}

bool Skipped(const VORMacroScript& script) {
  for (const VORMacroLine& line : script.lines)
    for (const VORMacroWord& word : line.words) {
      const std::string& text = word.text;
      if (text.empty() || text.front() == '/' || text.find("..") != std::string::npos) return true;
      if (auto number = VORMacroNumbers::ParseNumber(text); number && std::fabs(*number) > 10000.0) return true;
      if (auto length = VORMacroNumbers::ParseLength(text); length && std::fabs(*length) > 10000.0) return true;
    }
  return false;
}

}  // namespace

std::string VORFuzzMacroRun::Check(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const fs::path& folder = Folder();
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) fs::remove_all(entry.path(), ignored);
  VORSettings::Current().defaultsFile = (folder / "defaults.json").string();

  VORMacroScript script;
  std::string error;
  if (!VORMacroScript::Parse(text, "fuzz.macro", folder.string(), script, error) || Skipped(script)) return "";
  static bool loaded = false;
  std::ostringstream out, err;
  if (!loaded) {
    VORPluginLoader::LoadDirectory(VORSettings::Current().PluginDirectory(), err);
    loaded = true;
  }
  VORMacroOptions options;
  options.loadPlugins = false;
  int status;
  {
    VORMacroDriver driver(out, err, options);
    status = driver.RunScripts({script});
  }
  if (status < 0 || status > 2) return "the run ended with " + std::to_string(status);

  // What the run left: regular files and folders only, and every saved document opens again. A
  // file block may write any text, one that looks like a document included: its files (named by
  // the bytes the macro holds, as the block writes them) are not taken for saved documents.
  std::set<fs::path> written;
  for (const VORMacroLine& line : script.lines)
    if (line.Command() == "file" && line.ArgumentCount() >= 1) written.insert((folder / line.PathArgument(0)).lexically_normal());
  for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
    const fs::file_status kind = entry.symlink_status(ignored);
    if (!fs::is_regular_file(kind) && !fs::is_directory(kind))
      return "the run left a special file " + entry.path().filename().string();
    if (!fs::is_regular_file(kind)) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string head(64, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    // A document the program wrote starts as Serialize writes one; file blocks may hold anything.
    if (head.rfind("{\n \"features\"", 0) != 0 || written.count(entry.path().lexically_normal())) continue;
    if (VORResult<VORDocument_var> opened = VORDocumentFile::Open(entry.path().string()); !opened)
      return "a saved document does not open: " + opened.Reason();
  }
  return "";
}
