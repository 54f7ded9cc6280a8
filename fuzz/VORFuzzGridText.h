// VORFuzzGridText: grid references and spacing texts of any bytes. The first byte chooses the
// language (even: spacing text, odd: reference), the rest is the text.
//
// A spacing text is read into rows or refused with a column inside the text; rows read form a
// chain within the index range whose text reads back to the very same rows, with one position
// per plane, ascending and finite. A reference, resolved against a document of grid sets with
// awkward names (dots, minus signs, colons, quotes, blanks, a name two grid sets share), leads
// to a face its grid set has, at the face's position plus a finite offset; or it is refused with
// a column inside the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class VORFuzzGridText {
public:
  // Empty when everything held, else what went wrong.
  static std::string Check(const std::uint8_t* data, std::size_t size);
};
