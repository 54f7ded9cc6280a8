// VORHash: the final mix of the project's 64-bit hashes (the document identity of a file's
// bytes, the IFC GlobalIds), so that inputs that differ in one bit differ in about half the bits
// of the result. The same on every machine: the files those hashes name depend on it.
#pragma once

#include <cstdint>

class VORHash {
public:
  static std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebULL;
    h ^= h >> 31;
    return h;
  }
};
