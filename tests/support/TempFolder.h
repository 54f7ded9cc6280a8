// A fresh folder for one test, removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class TempFolder {
public:
  TempFolder() {
    // The process id keeps test programs running side by side apart, and the counter separates
    // folders within one process: the third folder of process 4210 ends in "-4210-3".
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("gridset-services-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // A process id can come round again, so a folder left by an earlier run may bear this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // The overload taking an error code reports a failed removal without throwing, which in a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(File(name), std::ios::binary);
    out << bytes;
    return File(name);
  }
  // A file that can't be opened reads as an empty string, just like an empty file.
  static std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::filesystem::path& Path() const { return path_; }

private:
  std::filesystem::path path_;
};
