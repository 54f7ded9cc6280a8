// VORDefaultsStore: the file that keeps the user's defaults from one run of the host to the
// next: a small JSON document, replaced atomically (a temporary file in the same folder, then a
// rename), so that a crash or a full disk leaves either the old or the new file.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

class VORDefaultsStore {
public:
  // The version this host writes; a file of a higher version is not read.
  static constexpr int Version = 1;

  enum class State { Valid, Missing, Unreadable, Damaged, NewerVersion };

  struct GridSetDefaults {
    double spacing = 1000.0;  // millimetres
    int before = 5;
    int after = 5;
    friend bool operator==(const GridSetDefaults&, const GridSetDefaults&) = default;
  };

  explicit VORDefaultsStore(std::string path);

  // Reads the file. Whatever the file holds, the answer is usable: a file that is not a valid
  // store gives the built-in defaults, and the user is told once per path on standard error
  // (a missing file is the normal first run and is not reported).
  State Load();
  State GetState() const { return state_; }
  const GridSetDefaults& GetGridSet() const { return gridSet_; }

  // Writes the defaults, keeping whatever else a valid file held. Answers false (the file stays
  // as it was, the user is told once on standard error) when it cannot be written, or when the
  // last Load failed to read the regular file there.
  bool Save(const GridSetDefaults& gridSet);

  const std::string& GetPath() const { return path_; }

private:
  State Parse(const std::string& content, std::string& reason);
  void Report(const std::string& text) const;

  std::string path_;
  State state_ = State::Missing;
  GridSetDefaults gridSet_;
  nlohmann::json document_;  // the valid file's document, kept so that Save loses nothing
  bool readFailed_ = false;   // the last Load opened a regular file and failed to read it
};
