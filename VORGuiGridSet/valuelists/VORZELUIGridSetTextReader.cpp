#include "valuelists/VORZELUIGridSetTextReader.h"

#include "VORFile.h"

#include <algorithm>
#include <utility>

namespace {

// Leaves no field behind and answers status.
VORStatus NoFields(VORListValVORUnicodeString& fields, VORStatus status) {
  fields.RemoveAll();
  return status;
}

}  // namespace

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
    atStart_ = true;
  }
  return status;
}

bool VORZELUIGridSetTextReader::IsOpen() const { return open_; }

VORStatus VORZELUIGridSetTextReader::Rewind() {
  if (!open_) return VOR_E_FAIL;
  atStart_ = true;
  return VORFSeek(descriptor_, 0, 0);
}

bool VORZELUIGridSetTextReader::IsEof() const { return !open_ || VORFEof(descriptor_) == 0; }

VORStatus VORZELUIGridSetTextReader::ReadRecord(VORListValVORUnicodeString& fields) {
  if (!open_) {
    fields.RemoveAll();
    return VOR_E_FAIL;
  }

  // One host call per line: the same bytes, end state and errors as reading byte by byte.
  for (;;) {
    VORStatus status = VORFReadLine(descriptor_, line_);
    if (VORFailed(status)) return NoFields(fields, status);
    // A UTF-8 byte-order mark that an editor put at the start of the file is no part of the text.
    if (std::exchange(atStart_, false) && line_.size() >= 3 && line_[0] == '\xEF' && line_[1] == '\xBB' &&
        line_[2] == '\xBF')
      line_.erase(line_.begin(), line_.begin() + 3);
    if (!line_.empty() && line_[0] != '#') break;
    if (IsEof()) return NoFields(fields, VOR_S_OK);
  }
  const std::size_t length = line_.size();

  // The field texts of the previous record are reused, so that cutting allocates nothing.
  std::vector<VORUnicodeString>& items = fields.Items();
  std::size_t count = 0;
  std::string_view rest(line_.data(), length);
  for (;;) {
    const std::size_t found = rest.find(separator_);
    if (count == items.size()) items.emplace_back();
    items[count++].str().assign(rest.substr(0, found));
    if (found == std::string_view::npos) break;
    rest.remove_prefix(found + 1);
  }
  items.resize(count);
  return VOR_S_OK;
}
