// VORFuzzDocument: a document file of any bytes. Reading gives a document or a message, never
// both and never neither; what it says of the text as a whole (not JSON, not a document of this
// format and version) is what a reader of the whole tree of values says, wherever the defects lie;
// a document that was read writes a text that reads back to a document that writes the very same
// text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class VORFuzzDocument {
public:
  // Empty when everything held, else what went wrong.
  static std::string Check(const std::uint8_t* data, std::size_t size);
};
