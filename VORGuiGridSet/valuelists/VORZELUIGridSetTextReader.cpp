#include "valuelists/VORZELUIGridSetTextReader.h"

#include "VORFile.h"

VORZELUIGridSetTextReader::VORZELUIGridSetTextReader(char separator) : separator_(separator) {}

VORZELUIGridSetTextReader::~VORZELUIGridSetTextReader() { Close(); }

void VORZELUIGridSetTextReader::Close() {
  if (!open_) return;
  VORFClose(descriptor_);
  descriptor_ = 0;
  open_ = false;
}

VORStatus VORZELUIGridSetTextReader::Open(const VORUnicodeString& path) {
  if (path.IsEmpty()) return VOR_E_INVALIDARG;
  Close();
  std::uint32_t descriptor = 0;
  const VORStatus status = VORFOpen(path, "rt", &descriptor);
  if (VORSucceeded(status)) {
    descriptor_ = descriptor;
    open_ = true;
  }
  return status;
}

bool VORZELUIGridSetTextReader::IsOpen() const { return open_; }

VORStatus VORZELUIGridSetTextReader::Rewind() {
  if (!open_) return VOR_E_FAIL;
  return VORFSeek(descriptor_, 0, 0);
}

bool VORZELUIGridSetTextReader::IsEof() const { return !open_ || VORFEof(descriptor_) == 0; }

VORStatus VORZELUIGridSetTextReader::ReadRecord(VORListValVORUnicodeString& fields) {
  fields.RemoveAll();
  if (!open_) return VOR_E_FAIL;

  std::string& line = line_;
  for (;;) {
    line.clear();
    char byte = 0;
    VORStatus status = VORFGetc(descriptor_, &byte);
    if (VORFailed(status)) return status;
    while (byte != '\n') {
      // Reading past the last byte is no failure: it sets the end state, and that byte is void.
      // The host gives the byte 0 when it sets the end state, so only a 0 needs the question.
      if (byte == '\0' && VORFEof(descriptor_) == 0) break;
      line.push_back(byte);
      status = VORFGetc(descriptor_, &byte);
      if (VORFailed(status)) return status;
    }
    if (!line.empty() && line.front() != '#') break;
    if (IsEof()) return VOR_S_OK;
  }

  std::string_view rest(line);
  for (std::size_t found = rest.find(separator_); found != std::string_view::npos; found = rest.find(separator_)) {
    fields.Append(VORUnicodeString(rest.substr(0, found)));
    rest.remove_prefix(found + 1);
  }
  fields.Append(VORUnicodeString(rest));
  return VOR_S_OK;
}
