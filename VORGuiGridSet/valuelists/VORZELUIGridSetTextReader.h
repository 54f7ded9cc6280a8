// VORZELUIGridSetTextReader: cuts a value file into records.
//
// One byte is one character (no multi-byte decoding); lines end at LF, and the file is opened in
// text mode so that CR LF reads as LF. Empty lines and lines whose first character is "#" are
// skipped, and so is a UTF-8 byte-order mark at the start of the file. A record is cut into fields at every separator character; no field is trimmed.
#pragma once

#include "VORListValVORUnicodeString.h"
#include "VORStatus.h"
#include "VORUnicodeString.h"

#include <cstdint>
#include <vector>

class VORZELUIGridSetTextReader {
public:
  explicit VORZELUIGridSetTextReader(char separator);
  virtual ~VORZELUIGridSetTextReader();
  VORZELUIGridSetTextReader(const VORZELUIGridSetTextReader&) = delete;
  VORZELUIGridSetTextReader& operator=(const VORZELUIGridSetTextReader&) = delete;

  // Opens path for reading, closing a file that was open. An empty path answers
  // VOR_E_INVALIDARG and changes nothing; otherwise the host's open status is answered as it is.
  VORStatus Open(const VORUnicodeString& path);
  bool IsOpen() const;
  // Back to the first byte; VOR_E_FAIL when no file is open.
  VORStatus Rewind();
  // True when no file is open or the end of the file has been reached.
  bool IsEof() const;
  // Reads the next record into fields. After the last record it answers 0 with no field.
  // A failing read answers the host's negative status.
  VORStatus ReadRecord(VORListValVORUnicodeString& fields);

private:
  void Close();

  std::uint32_t descriptor_ = 0;
  bool open_ = false;
  // True until the first line after Open or Rewind has been read.
  bool atStart_ = false;
  char separator_;
  // The bytes of the line being read, kept between records so that reading allocates nothing.
  std::vector<char> line_;
};
