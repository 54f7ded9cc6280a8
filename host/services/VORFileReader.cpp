#include "services/VORFileReader.h"

#include "VORFile.h"
#include "runtime/VORNumberAhead.h"
#include "services/VORReadWatch.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {
VORStatus StatusOfErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return VOR_E_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
      return VOR_E_ACCESS_DENIED;
    default:
      return VOR_E_FAIL;
  }
}
}  // namespace

VORStatus VORFileReader::Open(const std::string& path, Mode mode, std::unique_ptr<VORFileReader>& reader) {
  reader.reset();
  if (path.empty()) return VOR_E_INVALIDARG;
  if (VORFileFaults::TakeVanish(path)) ::unlink(path.c_str());
  // Opened without blocking so that a named pipe cannot hang the user-interface thread; only
  // regular files are read: a device or a pipe could feed it without end.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return StatusOfErrno(errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return VOR_E_FAIL;
  }
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  reader.reset(new VORFileReader(fd, path, mode));
  reader->size_ = static_cast<std::int64_t>(info.st_size);
  return VOR_S_OK;
}

VORFileReader::VORFileReader(int fd, std::string path, Mode mode)
    : fd_(fd), path_(std::move(path)), mode_(mode), buffer_(new char[BufferSize]) {
  hasFaults_ = VORFileFaults::ReadFaultsFor(path_, faults_);
}

VORFileReader::~VORFileReader() { ::close(fd_); }

bool VORFileReader::ReadAheadWanted() {
  if (mode_ != Mode::Text || position_ != filled_) return false;
  // Asked once: the size is the one at the open, and the threads do not change meanwhile.
  if (aheadWanted_ < 0) aheadWanted_ = VORReadAhead::Wanted(size_) ? 1 : 0;
  return aheadWanted_ == 1;
}

void VORFileReader::LeaveReadAhead() {
  const std::int64_t at = ahead_->Position();
  ahead_.reset();
  VORNumberAhead::Forget();
  bufferOffset_ = at;
  position_ = 0;
  filled_ = 0;
  // The read-ahead read further than it handed out; a failing move shows at the next read.
  if (::lseek(fd_, static_cast<off_t>(at), SEEK_SET) < 0) stopped_ = true;
}

VORStatus VORFileReader::ReadLine(std::vector<char>& line, VORServedRecords* served) {
  if (!ahead_ && ReadAheadWanted()) {
    const std::int64_t offset = bufferOffset_ + static_cast<std::int64_t>(filled_);
    ahead_ = std::make_unique<VORReadAhead>(
        offset, [this](char* into, std::size_t wanted, std::int64_t at) { return ReadBlock(into, wanted, at); }, served);
  }
  if (ahead_) {
    bool atEnd = false;
    const VORStatus status = ahead_->ReadLine(line, atEnd, served);
    if (atEnd) endState_ = true;
    return status;
  }
  const VORStatus status = ReadBufferedLine(line);
  if (VORSucceeded(status) && served) served->Served(std::string_view(line.data(), line.size()));
  return status;
}

VORStatus VORFileReader::ReadBufferedLine(std::vector<char>& line) {
  line.clear();
  // With faults armed every byte goes the way VORFGetc takes it, so that they strike where a
  // byte-by-byte reader would meet them.
  if (hasFaults_) {
    for (;;) {
      char byte = 0;
      VORStatus status = Getc(byte);
      if (status < 0) return status;
      if (byte == '\n' || endState_) return VOR_S_OK;
      line.push_back(byte);
    }
  }
  for (;;) {
    if (position_ == filled_) {
      VORStatus status = Refill();
      if (status < 0) return status;
      if (status == 0) {
        endState_ = true;  // the read past the last byte ends the line
        return VOR_S_OK;
      }
    }
    const char* begin = buffer_.get() + position_;
    const char* end = buffer_.get() + filled_;
    const char* lf = static_cast<const char*>(std::memchr(begin, '\n', static_cast<std::size_t>(end - begin)));
    const char* stop = lf ? lf : end;
    if (mode_ == Mode::Text) {
      // A CR may start a CR LF pair, possibly across the block's end: Getc decides.
      if (const char* cr = static_cast<const char*>(std::memchr(begin, '\r', static_cast<std::size_t>(stop - begin)))) {
        line.insert(line.end(), begin, cr);
        position_ += static_cast<std::size_t>(cr - begin);
        char byte = 0;
        VORStatus status = Getc(byte);
        if (status < 0) return status;
        if (byte == '\n' || endState_) return VOR_S_OK;
        line.push_back(byte);
        continue;
      }
    }
    line.insert(line.end(), begin, stop);
    position_ += static_cast<std::size_t>(stop - begin);
    if (lf) {
      ++position_;
      return VOR_S_OK;
    }
  }
}

void VORFileReader::JoinCarriageReturn(char& byte) {
  char next = 0;
  int got = NextByte(next);
  if (got <= 0) return;  // the CR is the last byte (or the next one cannot be read yet): it stays
  if (next == '\n') {
    byte = '\n';
    return;
  }
  --position_;  // NextByte just took it from the buffer, so it is still there
}

VORStatus VORFileReader::Refill() {
  const std::int64_t offset = bufferOffset_ + static_cast<std::int64_t>(filled_);
  const VORStatus got = ReadBlock(buffer_.get(), BufferSize, offset);
  bufferOffset_ = offset;
  position_ = 0;
  filled_ = got > 0 ? static_cast<std::size_t>(got) : 0;
  return got;
}

VORStatus VORFileReader::ReadBlock(char* into, std::size_t wanted, std::int64_t offset) {
  if (stopped_) return VOR_E_READ_FAULT;
  if (hasFaults_) {
    if (faults_.growAt >= 0 && !grown_ && offset >= faults_.growAt) {
      grown_ = true;
      int out = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
      if (out >= 0) {
        ssize_t written = ::write(out, faults_.growData.data(), faults_.growData.size());
        (void)written;
        ::close(out);
      }
    }
    if (faults_.failAt >= 0) {
      if (offset >= faults_.failAt) return VOR_E_READ_FAULT;
      wanted = std::min<std::size_t>(wanted, static_cast<std::size_t>(faults_.failAt - offset));
    }
    if (faults_.memoryAt >= 0) {
      if (offset >= faults_.memoryAt) throw std::bad_alloc();
      wanted = std::min<std::size_t>(wanted, static_cast<std::size_t>(faults_.memoryAt - offset));
    }
    // Stop the block at the growth point so that the growth happens when reading reaches it.
    if (faults_.growAt >= 0 && !grown_)
      wanted = std::min<std::size_t>(wanted, static_cast<std::size_t>(faults_.growAt - offset));
    if (wanted == 0) wanted = 1;
  }
  ssize_t got;
  do {
    got = ::read(fd_, into, wanted);
  } while (got < 0 && errno == EINTR);
  if (got < 0) return VOR_E_READ_FAULT;
  // A reading stopped by its watcher fails as a failing disk would, and stays failed.
  if (!VORReadWatch::Report(path_, offset + got, size_)) {
    stopped_ = true;
    return VOR_E_READ_FAULT;
  }
  return static_cast<VORStatus>(got);
}

VORStatus VORFileReader::Seek(std::int64_t offset, int origin) {
  if (ahead_) LeaveReadAhead();
  std::int64_t base = 0;
  switch (origin) {
    case VORFSeekSet:
      base = 0;
      break;
    case VORFSeekCurrent:
      base = bufferOffset_ + static_cast<std::int64_t>(position_);
      break;
    case VORFSeekEnd: {
      struct stat info {};
      if (::fstat(fd_, &info) != 0) return VOR_E_FAIL;
      base = static_cast<std::int64_t>(info.st_size);
      break;
    }
    default:
      return VOR_E_INVALIDARG;
  }
  const std::int64_t target = base + offset;
  if (target < 0) return VOR_E_INVALIDARG;
  endState_ = false;
  if (target >= bufferOffset_ && target <= bufferOffset_ + static_cast<std::int64_t>(filled_)) {
    position_ = static_cast<std::size_t>(target - bufferOffset_);
    return VOR_S_OK;
  }
  if (::lseek(fd_, static_cast<off_t>(target), SEEK_SET) < 0) return VOR_E_FAIL;
  bufferOffset_ = target;
  position_ = 0;
  filled_ = 0;
  return VOR_S_OK;
}
