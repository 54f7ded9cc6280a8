/*
 * Gathers streamed text in a fixed buffer and passes it to write(2) when the buffer runs full, on
 * a flush, in Finish and on destruction. Each path ends in WriteOut, which does nothing once
 * error_ is set. Drain still empties the buffer then, so the stream goes on accepting text until
 * Finish reports the failure.
 */
#include "VORCliOutput.h"

#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace {
constexpr std::size_t BufferSize = 64 * 1024;
}

VORCliOutput::VORCliOutput(int descriptor) : descriptor_(descriptor), buffer_(BufferSize) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

VORCliOutput::~VORCliOutput() { Drain(); }

void VORCliOutput::WriteOut(const char* bytes, std::size_t count) {
  while (count > 0 && error_ == 0) {
    const ssize_t written = ::write(descriptor_, bytes, count);
    if (written < 0) {
      // A signal interrupted the call before a byte was written: the same bytes are tried again.
      if (errno == EINTR) continue;
      error_ = errno;
      break;
    }
    // A zero result would repeat without end and leaves no errno, so EIO stands in as the reason.
    if (written == 0) {
      error_ = EIO;
      break;
    }
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
}

bool VORCliOutput::Drain() {
  WriteOut(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

VORCliOutput::int_type VORCliOutput::overflow(int_type c) {
  Drain();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  // A failed write is reported once, by Finish: the stream itself stays good, so that the
  // program runs to its end instead of stopping at the first line it could not write.
  return traits_type::not_eof(c);
}

std::streamsize VORCliOutput::xsputn(const char* bytes, std::streamsize count) {
  const auto size = static_cast<std::size_t>(count);
  if (size <= static_cast<std::size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), bytes, size);
    pbump(static_cast<int>(size));
    return count;
  }
  Drain();
  // Text of 65536 bytes or more skips the buffer. It may do so because Drain has just sent the
  // earlier bytes, which keeps the order.
  if (size >= buffer_.size()) {
    WriteOut(bytes, size);
  } else {
    std::memcpy(pptr(), bytes, size);
    pbump(static_cast<int>(size));
  }
  return count;
}

int VORCliOutput::sync() {
  Drain();
  return 0;
}

bool VORCliOutput::Finish(std::string& reason) {
  if (Drain()) return true;
  reason = std::strerror(error_);
  return false;
}
