// VORFileReader: one file open for reading through the host's file functions, with its buffer,
// its end state and the faults armed for it.
#pragma once

#include "VORStatus.h"
#include "services/VORFileFaults.h"
#include "services/VORReadAhead.h"

#include <cstdint>
#include <memory>
#include <vector>
#include <string>

class VORFileReader {
public:
  enum class Mode { Text, Bytes };

  // Opens path; answers 0 or a negative status (reader then null).
  static VORStatus Open(const std::string& path, Mode mode, std::unique_ptr<VORFileReader>& reader);
  ~VORFileReader();
  VORFileReader(const VORFileReader&) = delete;
  VORFileReader& operator=(const VORFileReader&) = delete;

  // See VORFGetc.
  VORStatus Getc(char& byte) {
    if (ahead_) [[unlikely]]
      LeaveReadAhead();
    int got = NextByte(byte);
    if (got < 0) return got;
    if (got == 0) {
      endState_ = true;
      byte = 0;
      return VOR_S_OK;
    }
    if (byte == '\r' && mode_ == Mode::Text) JoinCarriageReturn(byte);
    return VOR_S_OK;
  }
  // See VORFReadLine; a line served is kept in served when there is one.
  VORStatus ReadLine(std::vector<char>& line, VORServedRecords* served = nullptr);
  VORStatus Seek(std::int64_t offset, int origin);
  bool AtEnd() const { return endState_; }

private:
  VORFileReader(int fd, std::string path, Mode mode);

  // 1 and the next raw byte, 0 at the end of the file, or a negative status.
  int NextByte(char& byte) {
    if (position_ == filled_) {
      VORStatus status = Refill();
      if (status <= 0) return status;
    }
    byte = buffer_[position_++];
    return 1;
  }
  // ReadLine through the buffer.
  VORStatus ReadBufferedLine(std::vector<char>& line);
  // After a CR in text mode: a following LF replaces it; any other byte stays unread.
  void JoinCarriageReturn(char& byte);
  // Reads the next block; answers the number of bytes read (0 at the end) or a negative status.
  VORStatus Refill();
  // Reads at most wanted bytes at offset (where the file's own position is) into into, with the
  // faults armed, and tells the read watcher; answers as Refill.
  VORStatus ReadBlock(char* into, std::size_t wanted, std::int64_t offset);
  // A large file in text mode is read ahead from the first line read when the buffer is empty.
  bool ReadAheadWanted();
  // Back to reading through the buffer, at the first byte the read-ahead did not hand out.
  void LeaveReadAhead();

  static constexpr std::size_t BufferSize = 64 * 1024;

  int fd_;
  std::string path_;
  Mode mode_;
  bool endState_ = false;
  std::unique_ptr<char[]> buffer_;
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  std::int64_t bufferOffset_ = 0;  // offset in the file of buffer_[0]
  std::int64_t size_ = 0;  // the file's size when it was opened
  bool stopped_ = false;   // the read watcher stopped the reading
  bool hasFaults_ = false;
  bool grown_ = false;
  VORFileFaults::Armed faults_;
  std::unique_ptr<VORReadAhead> ahead_;
  int aheadWanted_ = -1;  // whether the file is read ahead: -1 until first asked
};
