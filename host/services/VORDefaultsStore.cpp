/*
 * Loads and saves the grid set defaults as a JSON document at one path, with built-in values
 * whenever the file gives none. Load reads the bytes through ReadWhole and passes them to Parse,
 * which keeps both the typed values and the whole document; Save edits a copy of that document and
 * has VORAtomicFile replace the file. Load belongs before Save, since it sets the state and the
 * read-failure flag by which Save keeps old content or refuses. Trouble goes through Report, which
 * drops repeats, to Tell, which also calls a listener shared by the whole process.
 */
#include "services/VORDefaultsStore.h"

#include "runtime/VORProgramName.h"
#include "services/VORAtomicFile.h"
#include "services/VORFileFaults.h"
#include "services/VORWholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A store is a few hundred bytes; anything much larger is not one, and is not read into memory.
constexpr std::size_t MaximumSize = 1 << 20;
// Parse demands this exact text under "format" and Save writes it, so changing it turns existing
// files into damaged ones.
constexpr const char* Format = "gridset-defaults";
// A store nests three levels; deeper values are not kept (each copy and print of them recurses).
constexpr int MaximumDepth = 16;
// The panel takes no count above this (a grid set holds at most 10,000,001 faces).
constexpr std::int64_t MaximumCount = 5'000'000;

// Reads the file to its end (or past the largest store), failing as the system's read does or
// where a read fault is armed (failAt, or -1).
bool ReadWhole(int fd, std::string& content, std::int64_t failAt, int& error) {
  char block[4096];
  for (;;) {
    std::size_t wanted = sizeof block;
    if (failAt >= 0) {
      // An armed fault shortens the last read so that the failure falls on the exact byte: with
      // failAt 5000 and full reads, 4096 bytes are asked for, then 904, then EIO is reported.
      const auto done = static_cast<std::int64_t>(content.size());
      if (done >= failAt) {
        error = EIO;
        return false;
      }
      wanted = std::min<std::size_t>(wanted, static_cast<std::size_t>(failAt - done));
    }
    ssize_t got = ::read(fd, block, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = errno;
      return false;
    }
    if (got == 0) return true;
    content.append(block, static_cast<std::size_t>(got));
    // Stopping past the limit counts as success; Parse then refuses the content as too large. At
    // most one block beyond MaximumSize is ever held.
    if (content.size() > MaximumSize) return true;
  }
}

// Leaves count untouched unless the value is a JSON integer from 0 to MaximumCount, a range that
// makes the cast to int exact. 5.0 is refused, because the library holds it as a floating-point
// number.
bool ReadCount(const nlohmann::json& object, const char* key, int& count) {
  auto found = object.find(key);
  if (found == object.end() || !found->is_number_integer()) return false;
  const auto value = found->get<std::int64_t>();
  if (value < 0 || value > MaximumCount) return false;
  count = static_cast<int>(value);
  return true;
}

}  // namespace

VORDefaultsStore::VORDefaultsStore(std::string path) : path_(std::move(path)) {}

namespace {

std::mutex& ListenerLock() {
  static std::mutex lock;
  return lock;
}

VORDefaultsStore::Listener& CurrentListener() {
  static VORDefaultsStore::Listener listener;
  return listener;
}

}  // namespace

VORDefaultsStore::Listener VORDefaultsStore::SetListener(Listener listener) {
  std::lock_guard<std::mutex> guard(ListenerLock());
  // The caller gets the previous listener back and can restore it later.
  return std::exchange(CurrentListener(), std::move(listener));
}

void VORDefaultsStore::Tell(const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", VORProgramName(), text.c_str());
  Listener listener;
  {
    // The listener is copied under the lock but called after its release, so a listener may itself
    // call SetListener without a deadlock.
    std::lock_guard<std::mutex> guard(ListenerLock());
    listener = CurrentListener();
  }
  if (listener) listener(text);
}

void VORDefaultsStore::Report(const std::string& text) const {
  // Each path is reported once per kind of trouble, however many commands read it.
  static std::mutex lock;
  static std::set<std::string> reported;
  {
    std::lock_guard<std::mutex> guard(lock);
    // The key holds the text too, so a second reason for the same path is still told. The set is
    // shared by all stores of the process.
    if (!reported.insert(path_ + '\n' + text).second) return;
  }
  Tell(text);
}

VORDefaultsStore::State VORDefaultsStore::Load() {
  // Start from the built-in values, so that a repeated Load that fails keeps nothing from the one
  // before.
  gridSet_ = GridSetDefaults();
  document_ = nlohmann::json();
  readFailed_ = false;
  // O_NONBLOCK keeps the open from waiting for a writer when a named pipe stands at the path; the
  // fstat below then turns it down.
  int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return state_ = State::Missing;
    Report("cannot read the defaults file " + path_ + " (" + std::strerror(errno) +
           "); using the built-in defaults");
    return state_ = State::Unreadable;
  }
  struct stat info {};
  std::string content;
  int error = 0;
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  VORFileFaults::Armed faults;
  const std::int64_t failAt = VORFileFaults::ReadFaultsFor(path_, faults) ? faults.failAt : -1;
  const bool read = regular && ReadWhole(fd, content, failAt, error);
  ::close(fd);
  // Something other than a regular file does not set the flag: a later Save goes on, and
  // VORAtomicFile decides whether the thing may be replaced.
  readFailed_ = regular && !read;
  if (!read) {
    const std::string why = regular ? std::strerror(error) : "not a regular file";
    Report("cannot read the defaults file " + path_ + " (" + why + "); using the built-in defaults");
    return state_ = State::Unreadable;
  }
  std::string reason;
  state_ = Parse(content, reason);
  if (state_ == State::Damaged)
    Report("the defaults file " + path_ + " is damaged (" + reason + "); using the built-in defaults");
  else if (state_ == State::NewerVersion)
    Report("the defaults file " + path_ + " was written by a newer version; using the built-in defaults");
  if (state_ != State::Valid) {
    gridSet_ = GridSetDefaults();
    document_ = nlohmann::json();
  }
  return state_;
}

// Members are assigned only after the last check has passed, so a refused document leaves no
// half-read values behind.
VORDefaultsStore::State VORDefaultsStore::Parse(const std::string& content, std::string& reason) {
  if (content.size() > MaximumSize) {
    reason = "too large";
    return State::Damaged;
  }
  // Depth is measured on the raw text, before parsing could build a deeply nested value.
  if (std::size_t at = 0; VORTextChecks::JsonNestsDeeperThan(content, MaximumDepth, at)) {
    reason = "nested deeper than " + std::to_string(MaximumDepth) + " levels";
    return State::Damaged;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value.
  nlohmann::json document = nlohmann::json::parse(content, nullptr, false);
  if (document.is_discarded()) {
    reason = content.empty() ? "empty" : "not JSON";
    return State::Damaged;
  }
  auto format = document.is_object() ? document.find("format") : document.end();
  if (!document.is_object() || format == document.end() || !format->is_string() ||
      format->get<std::string>() != Format) {
    reason = "not a defaults file";
    return State::Damaged;
  }
  auto version = document.find("version");
  if (version == document.end() || !version->is_number_integer() || version->get<std::int64_t>() < 1) {
    reason = "no version";
    return State::Damaged;
  }
  // Tested before the grid set is looked at, so a newer layout is reported as newer and not as
  // damaged.
  if (version->get<std::int64_t>() > Version) return State::NewerVersion;
  auto gridSet = document.find("gridSet");
  if (gridSet == document.end() || !gridSet->is_object()) {
    reason = "no grid set defaults";
    return State::Damaged;
  }
  GridSetDefaults values;
  auto spacing = gridSet->find("spacing");
  if (spacing == gridSet->end() || !spacing->is_number() || !std::isfinite(spacing->get<double>()) ||
      spacing->get<double>() < 0.0) {
    reason = "bad spacing";
    return State::Damaged;
  }
  values.spacing = spacing->get<double>();
  if (!ReadCount(*gridSet, "facesBeforeOrigin", values.before) ||
      !ReadCount(*gridSet, "facesAfterOrigin", values.after)) {
    reason = "bad face count";
    return State::Damaged;
  }
  gridSet_ = values;
  document_ = std::move(document);
  return State::Valid;
}

bool VORDefaultsStore::Save(const GridSetDefaults& values) {
  // A file that could not be read may hold the user's defaults all the same (a failing disk, a
  // file without read permission): it is not replaced by what this run knows.
  if (readFailed_) {
    Report("the defaults were not saved: the defaults file " + path_ + " cannot be read");
    return false;
  }
  // Work on a copy, so that a failed write leaves document_ matching the last good state. Any
  // state but Valid starts from an empty object.
  nlohmann::json document = state_ == State::Valid ? document_ : nlohmann::json::object();
  document["format"] = Format;
  document["version"] = Version;
  nlohmann::json& gridSet = document["gridSet"];
  // The lookup above inserts null when the key is absent; an existing object keeps its unknown
  // keys.
  if (!gridSet.is_object()) gridSet = nlohmann::json::object();
  gridSet["spacing"] = values.spacing;
  gridSet["facesBeforeOrigin"] = values.before;
  gridSet["facesAfterOrigin"] = values.after;
  const std::string content = document.dump(2) + "\n";

  const VORResult<> written = VORAtomicFile::Replace(path_, content, VORAtomicFile::Folders::Create);
  if (written) {
    // Only a completed write updates the members; the next Save then builds on this document, even
    // if no file existed at first.
    gridSet_ = values;
    document_ = std::move(document);
    state_ = State::Valid;
    return true;
  }
  Report("cannot save the defaults file " + path_ + " (" + written.Reason() + ")");
  return false;
}
