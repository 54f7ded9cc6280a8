// VORFuzzDefaults: a defaults store of any bytes. Reading always answers usable values (a spacing
// finite and not negative, counts from 0 to the panel's maximum); an OK's save then succeeds,
// replaces the file whole, and the next reading gives exactly the values saved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class VORFuzzDefaults {
public:
  // Empty when everything held, else what went wrong.
  static std::string Check(const std::uint8_t* data, std::size_t size);
};
