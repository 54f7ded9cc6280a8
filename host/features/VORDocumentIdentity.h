// VORDocumentIdentity: the 128 bits that tell one document from every other, made once when the
// document is made and kept with it in its file. Exports that give their objects lasting
// identifiers (IFC's GlobalIds) derive them from it, so that the same document always exports
// the same identifiers and two documents never share one, whatever their files are called.
#pragma once

#include "VORExport.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class VORHostAPI VORDocumentIdentity {
public:
  using Bytes = std::array<std::uint8_t, 16>;

  // A fresh random identity (a UUID of the random kind).
  static VORDocumentIdentity Random();
  // The identity of a document whose file holds none (written before documents had one): a hash
  // of the file's bytes, so that the same file always gets the same identity.
  static VORDocumentIdentity OfFileBytes(std::string_view bytes);
  // The identity written as Text writes it; false for anything but 32 hexadecimal digits.
  static bool FromText(std::string_view text, VORDocumentIdentity& identity);

  // 32 lowercase hexadecimal digits, most significant first.
  std::string Text() const;
  const Bytes& Value() const { return bytes_; }
  bool operator==(const VORDocumentIdentity& other) const { return bytes_ == other.bytes_; }
  bool operator!=(const VORDocumentIdentity& other) const { return bytes_ != other.bytes_; }

private:
  Bytes bytes_{};
};
