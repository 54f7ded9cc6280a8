// VORIfcGlobalId: the 22-character identifiers of an IFC file, derived from names so that the same
// document exports with the same identifiers every time.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class VORIfcGlobalId {
public:
  // The identifier of the object called name in the document called document: 128 bits from a
  // hash of both (marked as a name-derived identifier), in the IFC base-64 encoding.
  static std::string Of(std::string_view document, std::string_view name);

  // 128 bits, most significant byte first, in the IFC base-64 encoding: the first byte as two
  // digits, then each three bytes as four.
  static std::string Encode(const std::array<std::uint8_t, 16>& bytes);

  static constexpr std::string_view Digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
};
