// The host's file functions. A descriptor is a non-zero number given by VORFOpen; 0 is never a
// valid descriptor. Reading is buffered. Every function answers a negative status on failure.
// All of them run in the host's user-interface thread.
#pragma once

#include "VORExport.h"
#include "VORStatus.h"
#include "VORUnicodeString.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using VORFileDescriptor = std::uint32_t;

// Statuses of the file functions, beyond VOR_E_FAIL and VOR_E_INVALIDARG.
inline constexpr VORStatus VOR_E_FILE_NOT_FOUND = static_cast<VORStatus>(0x80070002u);
inline constexpr VORStatus VOR_E_ACCESS_DENIED = static_cast<VORStatus>(0x80070005u);
inline constexpr VORStatus VOR_E_INVALID_HANDLE = static_cast<VORStatus>(0x80070006u);
inline constexpr VORStatus VOR_E_READ_FAULT = static_cast<VORStatus>(0x8007001Eu);

// Origins of VORFSeek.
inline constexpr int VORFSeekSet = 0;
inline constexpr int VORFSeekCurrent = 1;
inline constexpr int VORFSeekEnd = 2;

// Opens path for reading. mode "rt" (text: a CR LF pair reads as one LF), "rb" or "r" (bytes as
// they are). Answers 0 and the descriptor, or a negative status (descriptor set to 0):
// VOR_E_INVALIDARG for an empty path, a null descriptor or another mode, VOR_E_FILE_NOT_FOUND,
// VOR_E_ACCESS_DENIED, VOR_E_FAIL (a folder, or any other failure).
VORHostAPI VORStatus VORFOpen(const VORUnicodeString& path, const char* mode, VORFileDescriptor* descriptor);

// Reads the next byte. Reading past the last byte is no failure: it answers 0, sets the end state
// (see VORFEof) and gives the byte 0, which the caller discards. A read error answers
// VOR_E_READ_FAULT; an unknown descriptor VOR_E_INVALID_HANDLE.
VORHostAPI VORStatus VORFGetc(VORFileDescriptor descriptor, char* byte);

// Reads the bytes up to the next LF into line (which it replaces; the LF is not kept), exactly as
// repeated VORFGetc calls would: a read past the last byte ends the line, sets the end state and
// is not kept; a read error answers its status at once (line then holds what was read before it).
// One call per line instead of one per byte, for readers of large text files. A line of any
// length is kept whole (only regular files are read, so a line ends with the file); one that the
// memory cannot hold throws std::bad_alloc, as any allocation would.
VORHostAPI VORStatus VORFReadLine(VORFileDescriptor descriptor, std::vector<char>& line);

// Moves to offset bytes from origin (VORFSeekSet, VORFSeekCurrent, VORFSeekEnd) in the file's
// bytes and clears the end state. VOR_E_INVALIDARG for a position before the start.
VORHostAPI VORStatus VORFSeek(VORFileDescriptor descriptor, std::int64_t offset, int origin);

// 0 when the end state is set (a read went past the last byte), non-zero otherwise; 0 also for an
// unknown descriptor.
VORHostAPI int VORFEof(VORFileDescriptor descriptor);

// Closes the file; the descriptor is then unknown.
VORHostAPI VORStatus VORFClose(VORFileDescriptor descriptor);
