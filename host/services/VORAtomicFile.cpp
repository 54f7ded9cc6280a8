#include "services/VORAtomicFile.h"

#include "services/VORFileFaults.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Temporary files are ".<name>.gridset-<pid>-XXXXXX" next to the file they replace; earlier
// versions of the host named them "<name>.tmp-<pid>-<n>". Either way the pid tells whether the
// save that made one may still be running.
constexpr const char* TemporaryMark = ".gridset-";

// Writes the pieces of a file at the end of what was written so far. failAt (from -1: never)
// is the offset at which an injected fault makes a write fail.
struct Output {
  int fd;
  std::int64_t failAt;
  std::size_t done = 0;

  bool Write(std::string_view piece) {
    std::size_t at = 0;
    while (at < piece.size()) {
      std::size_t wanted = piece.size() - at;
      if (failAt >= 0) {
        if (static_cast<std::int64_t>(done) >= failAt) {
          errno = EIO;
          return false;
        }
        wanted = std::min<std::size_t>(wanted, static_cast<std::size_t>(failAt) - done);
      }
      ssize_t wrote = ::write(fd, piece.data() + at, wanted);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote < 0) return false;
      if (wrote == 0) {
        errno = ENOSPC;
        return false;
      }
      at += static_cast<std::size_t>(wrote);
      done += static_cast<std::size_t>(wrote);
    }
    return true;
  }
};

// The permissions a new file gets: those of the file it replaces, else the usual ones.
mode_t ModeFor(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
  // The mask can be read only by setting it, so it is put to 0 and restored at once. A mask of 022
  // gives a new file 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// "a.txt" gives ".", "/a.txt" gives "/", and "/x/a.txt" gives "/x".
std::string FolderOf(const std::string& path) {
  const std::string::size_type slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  const std::string::size_type slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The pid in a temporary name of base, or 0 when name is none.
long TemporaryPid(const std::string& name, const std::string& base) {
  const std::string current = "." + base + TemporaryMark;
  std::string rest;
  if (name.compare(0, current.size(), current) == 0) {
    rest = name.substr(current.size());  // <pid>-XXXXXX
    const std::string::size_type dash = rest.find('-');
    // mkostemp fills in exactly six characters. For base "a.txt", ".a.txt.gridset-412-Xy12ab" has
    // six after the dash and yields 412.
    if (dash == std::string::npos || rest.size() - dash - 1 != 6) return 0;
    rest.resize(dash);
  } else {
    const std::string earlier = base + ".tmp-";
    if (name.compare(0, earlier.size(), earlier) != 0) return 0;
    rest = name.substr(earlier.size());  // <pid>-<n>
    const std::string::size_type dash = rest.find('-');
    if (dash == std::string::npos || !AllDigits(rest.substr(dash + 1))) return 0;
    rest.resize(dash);
  }
  // At most nine digits, so the number fits both long and pid_t.
  if (!AllDigits(rest) || rest.size() > 9) return 0;
  return std::strtol(rest.c_str(), nullptr, 10);
}

// Removes the temporary files that saves of base killed half-way left in folder. A file whose
// save may still run (its process is alive, or is this one) stays.
void RemoveStaleTemporaries(const std::string& folder, const std::string& base) {
  DIR* listing = ::opendir(folder.c_str());
  if (!listing) return;
  // Names are collected first and removed after the listing is closed, so the folder does not
  // change while it is read.
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    const long pid = TemporaryPid(name, base);
    if (pid <= 0 || pid == static_cast<long>(::getpid())) continue;
    // Signal 0 sends nothing and only tests whether the process exists. Any error but ESRCH, such
    // as EPERM for another user's process, may mean that it is alive, so the file stays.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    stale.push_back(name);
  }
  ::closedir(listing);
  for (const std::string& name : stale) {
    const std::string path = folder + "/" + name;
    struct stat info {};
    // lstat does not follow links, so a link or folder that happens to bear such a name is left
    // alone.
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
  }
}

}  // namespace

bool VORAtomicFile::IsTemporaryOf(const std::string& name, const std::string& base) {
  return TemporaryPid(name, base) > 0;
}

VORResult<std::string> VORAtomicFile::Destination(const std::string& path, Folders folders) {
  if (path.empty()) {
    return VORFailure{"no file was named"};
  }
  if (BaseOf(path).empty()) {
    return VORFailure{"the path names a folder, not a file"};
  }
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0) {
    if (S_ISREG(info.st_mode)) return path;
    if (folders == Folders::Create) {
      // The host's own file: a link to a regular file is written through (a store kept elsewhere
      // and linked in stays where it is); anything else in its place but a folder or a device is
      // replaced.
      struct stat target {};
      const bool linkToFile = S_ISLNK(info.st_mode) && ::stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode);
      if (!linkToFile) {
        if (!S_ISDIR(info.st_mode) && !S_ISCHR(info.st_mode) && !S_ISBLK(info.st_mode)) return path;
        return VORFailure{std::string("it is ") + KindOf(info.st_mode) + ", not a regular file: it was left as it was"};
      }
    }
    if (!S_ISLNK(info.st_mode)) {
      return VORFailure{std::string("it is ") + KindOf(info.st_mode) + ", not a regular file: it was left as it was"};
    }
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
      if (errno == ELOOP) return VORFailure{"it is a loop of symbolic links: it was left as it was"};
      if (errno == ENOENT) return VORFailure{"it is a symbolic link that leads to no file: it was left as it was"};
      return VORFailure{std::strerror(errno)};
    }
    if (!S_ISREG(target.st_mode)) {
      return VORFailure{std::string("it is a symbolic link to ") + KindOf(target.st_mode) +
                        ", not to a regular file: it was left as it was"};
    }
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) {
      return VORFailure{std::strerror(errno)};
    }
    std::string written = resolved;
    std::free(resolved);
    return written;
  }
  if (errno != ENOENT) {
    return VORFailure{std::strerror(errno)};
  }
  const std::string folder = FolderOf(path);
  if (::stat(folder.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return path;
    return VORFailure{"the folder " + folder + " is not a folder"};
  }
  if (errno == ENOENT && folders == Folders::Create) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) return path;
    return VORFailure{"the folder " + folder + " cannot be made (" + error.message() + ")"};
  }
  if (errno == ENOENT) return VORFailure{"the folder " + folder + " does not exist"};
  return VORFailure{"the folder " + folder + " cannot be used (" + std::strerror(errno) + ")"};
}

VORResult<> VORAtomicFile::Replace(const std::string& path, const std::string& content, Folders folders) {
  return ReplaceStreamed(path, [&content](const Sink& sink) { return sink(content); }, folders);
}

VORResult<> VORAtomicFile::ReplaceStreamed(const std::string& path,
                                           const std::function<bool(const Sink& sink)>& produce, Folders folders) {
  const auto fail = [](const std::string& text) { return VORFailure{text}; };
  const VORResult<std::string> writable = Destination(path, folders);
  if (!writable) return fail(writable.Reason());
  const std::string& destination = *writable;
  const VORFileFaults::ArmedWrite fault = VORFileFaults::WriteFaultFor(path);
  auto injected = [&fault](VORFileFaults::WriteStep step) { return fault.armed && fault.step == step; };

  const std::string folder = FolderOf(destination);
  const std::string base = BaseOf(destination);
  RemoveStaleTemporaries(folder, base);

  std::string temporary = folder + "/." + base + TemporaryMark + std::to_string(::getpid()) + "-XXXXXX";
  int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return fail(std::string("cannot make a file in ") + folder + " (" + std::strerror(errno) + ")");

  // A file-size limit would kill the program with SIGXFSZ on the first byte too many; a write
  // that does not fit must fail like a full disk instead.
  bool written;
  int error = 0;
  {
    VORFileSizeSignalGuard quiet;
    Output output{fd, injected(VORFileFaults::WriteStep::Write) ? fault.offset : -1};
    bool failedWrite = false;
    // The reason of a failed write is taken when it fails: what the producer does after it (its
    // threads ending, say) may change errno, and the write may have run on another thread.
    int writeError = 0;
    const Sink sink = [&output, &failedWrite, &writeError](std::string_view piece) {
      if (!failedWrite && !output.Write(piece)) {
        failedWrite = true;
        writeError = errno;
      }
      return !failedWrite;
    };
    written = ::fchmod(fd, ModeFor(destination)) == 0;
    if (written && !produce(sink)) {
      written = false;
      errno = failedWrite ? writeError : ECANCELED;
    }
    if (written && injected(VORFileFaults::WriteStep::Sync)) {
      errno = EIO;
      written = false;
    }
    written = written && ::fsync(fd) == 0;
    error = errno;
  }
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && injected(VORFileFaults::WriteStep::Close)) {
    written = false;
    error = EIO;
  }
  if (written && injected(VORFileFaults::WriteStep::Rename)) {
    written = false;
    error = EXDEV;
  }
  if (written && ::rename(temporary.c_str(), destination.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (!written) {
    ::unlink(temporary.c_str());
    return fail(error == ECANCELED ? std::string("not whole") : std::strerror(error));
  }
  // Make the rename itself durable; the file is whole either way.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

// Ignores SIGXFSZ and keeps the former action, which the destructor restores and frees. Signal
// actions belong to the whole process, so other threads are affected while a guard lives.
VORFileSizeSignalGuard::VORFileSizeSignalGuard() : previous_(new struct sigaction()) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ::sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, static_cast<struct sigaction*>(previous_));
}

VORFileSizeSignalGuard::~VORFileSizeSignalGuard() {
  auto* previous = static_cast<struct sigaction*>(previous_);
  ::sigaction(SIGXFSZ, previous, nullptr);
  delete previous;
}

// Keeps no former action, so unlike a guard it is not undone.
void VORFileSizeSignalGuard::IgnoreForProcess() { std::signal(SIGXFSZ, SIG_IGN); }
