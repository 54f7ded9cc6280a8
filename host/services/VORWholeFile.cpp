/*
 * Reads a regular file into memory under a size limit, and checks or repairs the text that files
 * bring in. Read opens first and then examines the open descriptor, so the file it checked is the
 * one it reads, block by block until the end. The text functions work on bytes already in memory:
 * the Latin-1 conversions rest on the UTF-8 check, while the nesting check and the clipping scan
 * bytes on their own.
 */
#include "services/VORWholeFile.h"

#include "services/VORFileFaults.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Closes the file on whichever return Read takes; copying is barred because two owners would close
// the same number twice.
class Descriptor {
public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

private:
  int fd_;
};

}  // namespace

// A larger unit is used only when it divides exactly, so no size is rounded: 1.5 GiB reads as
// "1536 MiB" and 1000 as "1000 bytes".
std::string VORWholeFile::SizeText(std::size_t bytes) {
  if (bytes >= (std::size_t{1} << 30) && bytes % (std::size_t{1} << 30) == 0)
    return std::to_string(bytes >> 30) + " GiB";
  if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
    return std::to_string(bytes >> 20) + " MiB";
  return std::to_string(bytes) + " bytes";
}

bool VORWholeFile::Read(const std::string& path, std::size_t limit, std::string& content, std::string& reason,
                        const std::string& faultPath) {
  content.clear();
  reason.clear();
  if (path.empty()) {
    reason = "no file was named";
    return false;
  }
  // Without O_NONBLOCK, opening a named pipe that has no writer would wait here, before its kind
  // could be checked. O_NOCTTY keeps a terminal from becoming the program's controlling one.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.Get() < 0) {
    reason = std::strerror(errno);
    return false;
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) {
    reason = std::strerror(errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    reason = std::string("it is ") + KindOf(info.st_mode) + ", not a regular file";
    return false;
  }
  // Shared by the check before reading and the one during it; shrinking gives back the memory
  // already reserved.
  const auto tooLarge = [&] {
    content.clear();
    content.shrink_to_fit();
    reason = "it is larger than the " + SizeText(limit) + " this program reads";
    return false;
  };
  if (static_cast<std::uintmax_t>(info.st_size) > limit) return tooLarge();
  const int flags = ::fcntl(fd.Get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);

  VORFileFaults::Armed faults;
  const std::int64_t failAt = VORFileFaults::ReadFaultsFor(faultPath.empty() ? path : faultPath, faults) ? faults.failAt : -1;
  try {
    // The reported size is only a hint for the reservation; the loop below reads until the system
    // reports the end.
    content.reserve(static_cast<std::size_t>(info.st_size));
    char block[64 * 1024];
    for (;;) {
      std::size_t wanted = sizeof block;
      if (failAt >= 0) {
        const auto done = static_cast<std::int64_t>(content.size());
        if (done >= failAt) {
          content.clear();
          reason = std::strerror(EIO);
          return false;
        }
        // The read is shortened to stop exactly at the fault: with failAt 100000, the first read
        // asks for 65536 bytes and the next for at most 34464, after which the check above fails
        // with EIO.
        wanted = std::min<std::size_t>(wanted, static_cast<std::size_t>(failAt - done));
      }
      const ssize_t got = ::read(fd.Get(), block, wanted);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        reason = std::strerror(errno);
        content.clear();
        return false;
      }
      if (got == 0) {
        // A fault armed at the last byte or beyond the end still strikes: the read that would
        // have seen the end fails.
        if (failAt >= 0 && static_cast<std::int64_t>(content.size()) >= failAt) {
          content.clear();
          reason = std::strerror(EIO);
          return false;
        }
        return true;
      }
      // Tested before appending, so content does not pass the limit even when the file grows after
      // its size was taken.
      if (content.size() + static_cast<std::size_t>(got) > limit) return tooLarge();  // it grew meanwhile
      content.append(block, static_cast<std::size_t>(got));
    }
  } catch (const std::bad_alloc&) {
    content.clear();
    content.shrink_to_fit();
    reason = "there is not enough memory to read it";
    return false;
  }
}

namespace VORTextChecks {

bool IsUtf8(const std::string& text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    const unsigned char lead = bytes[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length;
    std::uint32_t code;
    // C0 and C1 are left out because they could only begin overlong forms, and leads above F4
    // because they would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07;
    } else {
      return false;
    }
    if (size - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
      code = (code << 6) | (bytes[i + k] & 0x3F);
    }
    // The lead byte alone does not rule these out: E0 80 80 is overlong, ED A0 80 gives the
    // surrogate D800, and F4 90 80 80 gives 0x110000.
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF))
      return false;
    i += length;
  }
  return true;
}

std::string Utf8OrLatin1(const std::string& text) {
  if (IsUtf8(text)) return text;
  std::string converted;
  converted.reserve(text.size() * 2);
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      converted.push_back(c);
    } else {
      // Two bytes are enough for any Latin-1 character: E9 becomes C3 A9.
      converted.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      converted.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return converted;
}

std::string JsonStringsUtf8OrLatin1(const std::string& text) {
  std::string converted;
  converted.reserve(text.size() + text.size() / 8);
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '"') {
      converted.push_back(text[i++]);
      continue;
    }
    // A string: its bytes up to the closing quote that no backslash escapes.
    std::size_t end = i + 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    // A backslash as the last byte makes the scan step one past the end. An unclosed string then
    // runs to the end of the text and gets no closing quote added.
    end = std::min(end, text.size());
    converted.push_back('"');
    converted += Utf8OrLatin1(text.substr(i + 1, end - i - 1));
    if (end < text.size()) converted.push_back('"');
    i = end + 1;
  }
  return converted;
}

bool JsonNestsDeeperThan(const std::string& text, int limit, std::size_t& at) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so that an escaped quote does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With limit 2, "[[[" answers true with at 2; at is left untouched when the answer is false.
      if (++depth > limit) {
        at = i;
        return true;
      }
    } else if (c == ']' || c == '}') {
      // A stray closing bracket does not take the depth below zero, where it would hide later
      // nesting. The kinds of bracket are not matched against each other.
      if (depth > 0) --depth;
    }
  }
  return false;
}

std::string Clipped(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  // Steps back while the first dropped byte is a continuation byte: the bytes 61 C3 A9 with limit
  // 2 are cut to 61. The dots come on top of the limit, so the result can be three bytes longer.
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "...";
}

}  // namespace VORTextChecks
