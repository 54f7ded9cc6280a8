#include "features/VORDocumentIdentity.h"

#include "runtime/VORHash.h"

#include <cstring>
#include <random>

namespace {

// Marks bytes as a UUID of the given version with the standard variant.
void MarkVersion(VORDocumentIdentity::Bytes& bytes, unsigned version) {
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | (version << 4));
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

VORDocumentIdentity VORDocumentIdentity::Random() {
  std::random_device device;
  VORDocumentIdentity identity;
  for (std::size_t k = 0; k < identity.bytes_.size(); k += 4) {
    const std::uint32_t word = device();
    std::memcpy(&identity.bytes_[k], &word, 4);
  }
  MarkVersion(identity.bytes_, 4);
  return identity;
}

VORDocumentIdentity VORDocumentIdentity::OfFileBytes(std::string_view bytes) {
  // Two lanes of eight bytes at a time, so that a file of a gigabyte is hashed in a fraction of
  // a second; the length and a final mix of each lane spread every byte over all 128 bits.
  std::uint64_t a = 0x9e3779b97f4a7c15ULL, b = 0xc2b2ae3d27d4eb4fULL;
  std::size_t k = 0;
  for (; k + 8 <= bytes.size(); k += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + k, 8);
    a = (a ^ word) * 0x100000001b3ULL;
    a = (a << 29) | (a >> 35);
    b = (b ^ word) * 0xff51afd7ed558ccdULL;
    b = (b << 31) | (b >> 33);
  }
  for (; k < bytes.size(); ++k) {
    a = (a ^ static_cast<unsigned char>(bytes[k])) * 0x100000001b3ULL;
    b = (b ^ static_cast<unsigned char>(bytes[k])) * 0xff51afd7ed558ccdULL;
  }
  a = VORHash::Mix(a ^ bytes.size());
  b = VORHash::Mix(b ^ VORHash::Mix(a) ^ (bytes.size() << 1));
  VORDocumentIdentity identity;
  for (int i = 0; i < 8; ++i) {
    identity.bytes_[i] = static_cast<std::uint8_t>(a >> (56 - 8 * i));
    identity.bytes_[8 + i] = static_cast<std::uint8_t>(b >> (56 - 8 * i));
  }
  MarkVersion(identity.bytes_, 8);
  return identity;
}

bool VORDocumentIdentity::FromText(std::string_view text, VORDocumentIdentity& identity) {
  if (text.size() != 32) return false;
  Bytes bytes{};
  for (std::size_t k = 0; k < 16; ++k) {
    const int high = HexValue(text[2 * k]), low = HexValue(text[2 * k + 1]);
    if (high < 0 || low < 0) return false;
    bytes[k] = static_cast<std::uint8_t>(high * 16 + low);
  }
  identity.bytes_ = bytes;
  return true;
}

std::string VORDocumentIdentity::Text() const {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string text;
  text.reserve(32);
  for (std::uint8_t byte : bytes_) {
    text += Hex[byte >> 4];
    text += Hex[byte & 15];
  }
  return text;
}
