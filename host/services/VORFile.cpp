#include "VORFile.h"

#include "services/VORFileReader.h"
#include "services/VORServedRecords.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {
// Open files by descriptor - 1. Descriptors are never reused, so a stale descriptor cannot
// reach a file opened later; the table grows by one pointer per open.
// Kept for the process's life (never destroyed), so that files still open at exit stay valid
// for any late static destructor.
std::vector<std::unique_ptr<VORFileReader>>* const TheTable = new std::vector<std::unique_ptr<VORFileReader>>();

std::vector<std::unique_ptr<VORFileReader>>& Table() { return *TheTable; }

// Every byte goes through here: no guard, one bounds check.
inline VORFileReader* Find(VORFileDescriptor descriptor) {
  const auto& table = *TheTable;
  const std::size_t index = static_cast<std::size_t>(descriptor) - 1;  // 0 wraps round: out of range
  return index < table.size() ? table[index].get() : nullptr;
}
}  // namespace

VORStatus VORFOpen(const VORUnicodeString& path, const char* mode, VORFileDescriptor* descriptor) {
  if (!descriptor) return VOR_E_INVALIDARG;
  *descriptor = 0;
  if (!mode || path.IsEmpty()) return VOR_E_INVALIDARG;
  VORFileReader::Mode readMode;
  if (std::strcmp(mode, "rt") == 0)
    readMode = VORFileReader::Mode::Text;
  else if (std::strcmp(mode, "rb") == 0 || std::strcmp(mode, "r") == 0)
    readMode = VORFileReader::Mode::Bytes;
  else
    return VOR_E_INVALIDARG;
  auto& table = Table();
  if (table.size() >= 0xFFFFFFFFu) return VOR_E_FAIL;
  std::unique_ptr<VORFileReader> reader;
  VORStatus status = VORFileReader::Open(path.str(), readMode, reader);
  if (status < 0) return status;
  table.push_back(std::move(reader));
  *descriptor = static_cast<VORFileDescriptor>(table.size());
  if (readMode == VORFileReader::Mode::Text) VORServedRecords::Opened(*descriptor);
  return VOR_S_OK;
}

VORStatus VORFGetc(VORFileDescriptor descriptor, char* byte) {
  VORFileReader* reader = Find(descriptor);
  if (!reader) return VOR_E_INVALID_HANDLE;
  if (!byte) return VOR_E_INVALIDARG;
  return reader->Getc(*byte);
}

VORStatus VORFReadLine(VORFileDescriptor descriptor, std::vector<char>& line) {
  VORFileReader* reader = Find(descriptor);
  if (!reader) {
    line.clear();
    return VOR_E_INVALID_HANDLE;
  }
  return reader->ReadLine(line, VORServedRecords::Of(descriptor));
}

VORStatus VORFSeek(VORFileDescriptor descriptor, std::int64_t offset, int origin) {
  VORFileReader* reader = Find(descriptor);
  if (!reader) return VOR_E_INVALID_HANDLE;
  if (VORServedRecords* served = VORServedRecords::Of(descriptor)) served->Moved();
  return reader->Seek(offset, origin);
}

int VORFEof(VORFileDescriptor descriptor) {
  VORFileReader* reader = Find(descriptor);
  if (!reader) return 0;
  return reader->AtEnd() ? 0 : 1;
}

VORStatus VORFClose(VORFileDescriptor descriptor) {
  VORFileReader* reader = Find(descriptor);
  if (!reader) return VOR_E_INVALID_HANDLE;
  Table()[descriptor - 1].reset();
  return VOR_S_OK;
}
