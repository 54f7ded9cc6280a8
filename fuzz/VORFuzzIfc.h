// VORFuzzIfc: the IFC import of any bytes. The first byte chooses what is checked (even: a file,
// odd: a string), the rest is the text.
//
// A file is read into grid sets or refused with a message that names it; what is read has, per
// grid set, finite positions in increasing order with a label each, names and subsets that fit
// (or none), a finite origin and a direction that is not null, and goes into a document as
// grid sets of those faces. A string is escaped as the writers escape it, read back by the
// reader and must be the same text (the bytes taken as Latin-1 where they are not UTF-8).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class VORFuzzIfc {
public:
  // Empty when everything held, else what went wrong.
  static std::string Check(const std::uint8_t* data, std::size_t size);
};
