// VORDefaultsStore: the file that keeps the user's defaults from one run of the host to the
// next: a small JSON document, replaced atomically (a temporary file in the same folder, then a
// rename), so that a crash or a full disk leaves either the old or the new file.
#pragma once

#include "VORExport.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

class VORHostAPI VORDefaultsStore {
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

  // Where the reports about stores go besides standard error (the workbench shows them in its
  // status bar); an empty listener: standard error only. Answers the listener it replaces.
  using Listener = std::function<void(const std::string& text)>;
  static Listener SetListener(Listener listener);
  // Tells the user text, a sentence about a store: on standard error and to the listener.
  static void Tell(const std::string& text);

private:
  State Parse(const std::string& content, std::string& reason);
  void Report(const std::string& text) const;

  std::string path_;
  State state_ = State::Missing;
  GridSetDefaults gridSet_;
  nlohmann::json document_;  // the valid file's document, kept so that Save loses nothing
  bool readFailed_ = false;   // the last Load opened a regular file and failed to read it
};
