// A file with given bytes in the test's temporary folder, removed at the end of its scope.
#pragma once

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class TempFile {
public:
  explicit TempFile(const std::string& content, const std::string& extension = ".tsv") {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("vor-valuelists-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + extension);
    std::ofstream out(path_, std::ios::binary);
    out << content;
  }
  ~TempFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  std::string Path() const { return path_.string(); }

private:
  std::filesystem::path path_;
};
