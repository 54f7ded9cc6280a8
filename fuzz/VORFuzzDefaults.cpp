/*
 * Writes the input bytes to a store file and checks what VORDefaultsStore makes of them. Check
 * loads those bytes and tests the spacing and counts it gets, then saves values derived from the
 * input and loads them again. The path is shared by the calls of a process, so each call first
 * replaces the content left by the one before.
 */
#include "VORFuzzDefaults.h"

#include "services/VORAtomicFile.h"
#include "services/VORDefaultsStore.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

// The store's folder, made once per process and removed when it ends.
class StoreFolder {
public:
  StoreFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gridset-fuzz-defaults-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in place, so folder_ and path_ are set only
    // after it succeeds.
    if (!::mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    path_ = pattern + "/defaults.json";
  }
  ~StoreFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  StoreFolder(const StoreFolder&) = delete;
  StoreFolder& operator=(const StoreFolder&) = delete;
  const std::string& Path() const { return path_; }

private:
  std::string folder_;
  std::string path_;
};

const std::string& StorePath() {
  static const StoreFolder folder;
  return folder.Path();
}

std::string Usable(const VORDefaultsStore::GridSetDefaults& values) {
  if (!std::isfinite(values.spacing) || values.spacing < 0.0) return "a spacing that cannot be used";
  if (values.before < 0 || values.after < 0 || values.before > 5'000'000 || values.after > 5'000'000)
    return "a count out of range";
  return "";
}

}  // namespace

std::string VORFuzzDefaults::Check(const std::uint8_t* data, std::size_t size) {
  const std::string& path = StorePath();
  const std::string content(reinterpret_cast<const char*>(data), size);
  if (!VORAtomicFile::Replace(path, content)) return "the store cannot be written for the test";

  VORDefaultsStore store(path);
  // Reports of damaged stores go to standard error once per kind: keep the fuzzer's output clean.
  std::fflush(stderr);
  store.Load();
  if (std::string problem = Usable(store.GetGridSet()); !problem.empty()) return "reading gave " + problem;

  // The values of an OK, made from the input so that they vary.
  VORDefaultsStore::GridSetDefaults wanted;
  // An input of 3 bytes gives a spacing of 1.5; an empty one gives 0, 0 and 7. Halves of such
  // whole numbers are exact in binary, so the equality test below needs no tolerance.
  wanted.spacing = static_cast<double>(size) * 0.5;
  wanted.before = size > 0 ? data[0] : 0;
  wanted.after = size > 1 ? data[size - 1] : 7;
  if (!store.Save(wanted)) return "an OK's save failed";
  // A second store object, so that the values compared come from the file and not from memory.
  VORDefaultsStore again(path);
  if (again.Load() != VORDefaultsStore::State::Valid) return "the saved store does not read back as valid";
  if (!(again.GetGridSet() == wanted)) return "the saved store reads back other values";
  return "";
}
