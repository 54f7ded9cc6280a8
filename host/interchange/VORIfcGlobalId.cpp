#include "interchange/VORIfcGlobalId.h"

#include "runtime/VORHash.h"

namespace {

// A 64-bit hash of text, seeded; the same on every machine (bytes in, no platform hashing).
std::uint64_t Hash(std::string_view text, std::uint64_t seed) {
  std::uint64_t h = 0xcbf29ce484222325ULL ^ seed;
  for (unsigned char c : text) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  // A final mix, so that names differing in their last byte differ in every bit.
  return VORHash::Mix(h);
}

}  // namespace

std::string VORIfcGlobalId::Encode(const std::array<std::uint8_t, 16>& bytes) {
  std::string text;
  text.reserve(22);
  text += Digits[bytes[0] >> 6];
  text += Digits[bytes[0] & 63];
  for (std::size_t k = 1; k < 16; k += 3) {
    const std::uint32_t group = (std::uint32_t{bytes[k]} << 16) | (std::uint32_t{bytes[k + 1]} << 8) | bytes[k + 2];
    for (int shift = 18; shift >= 0; shift -= 6) text += Digits[(group >> shift) & 63];
  }
  return text;
}

std::string VORIfcGlobalId::Of(std::string_view document, std::string_view name) {
  std::string key;
  key.reserve(document.size() + name.size() + 1);
  key.append(document).append(1, '\0').append(name);
  const std::uint64_t high = Hash(key, 0x6772696473657431ULL);
  const std::uint64_t low = Hash(key, 0x6966632d67756964ULL);
  std::array<std::uint8_t, 16> bytes{};
  for (int k = 0; k < 8; ++k) {
    bytes[k] = static_cast<std::uint8_t>(high >> (56 - 8 * k));
    bytes[8 + k] = static_cast<std::uint8_t>(low >> (56 - 8 * k));
  }
  // A UUID of the kind its maker defines (version 8, the standard variant).
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x80);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  return Encode(bytes);
}
