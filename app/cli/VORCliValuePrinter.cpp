/*
 * Turns two parallel lists, positions and names, into text and writes it to a stream buffer. Print
 * cuts the rows into blocks, has Format build each block's text in a buffer of its own, and hands
 * the finished blocks on for writing. Making a block only reads the lists, so several can be made
 * at once, but neither list may change meanwhile. There must be a name for each position.
 */
#include "VORCliValuePrinter.h"

#include "runtime/VORNumberText.h"
#include "services/VORRunsInOrder.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t BlockLines = 8192;
// Room for a position's text and the TAB and line end around it.
constexpr std::size_t NumberRoom = 32 + 2;

// Sizes text for the longest possible result, writes through a bare pointer, then cuts off what
// was not used. A name of 5 bytes gets 34 + 5 = 39 bytes: up to 32 for the number, then the TAB,
// the name and the line end.
void Format(const VORRawColldouble& values, const VORListValVORUnicodeString& names, std::size_t first,
            std::size_t last, std::string& text) {
  const auto& items = names.Items();
  std::size_t room = 0;
  for (std::size_t i = first; i < last; ++i) room += NumberRoom + items[i].str().size();
  text.resize(room);
  char* const start = text.data();
  char* at = start;
  for (std::size_t i = first; i < last; ++i) {
    // values counts from 1 and items from 0, hence i + 1.
    at = VORNumberText::WriteFewestDecimals(at, at + 32, values[static_cast<int>(i + 1)]);
    *at++ = '\t';
    const std::string& name = items[i].str();
    std::memcpy(at, name.data(), name.size());
    at += name.size();
    *at++ = '\n';
  }
  text.resize(static_cast<std::size_t>(at - start));
}

}  // namespace

void VORCliValuePrinter::Print(const VORRawColldouble& values, const VORListValVORUnicodeString& names,
                               std::streambuf& output, int threads) {
  const auto count = static_cast<std::size_t>(values.Size());
  // Rounded up so that a last, partly filled block counts: 8193 values make 2 blocks, none make 0.
  const std::size_t blocks = (count + BlockLines - 1) / BlockLines;
  const auto make = [&](std::size_t block, std::string& text) {
    Format(values, names, block * BlockLines, std::min(count, (block + 1) * BlockLines), text);
  };
  const auto take = [&](std::size_t, std::string& text) {
    output.sputn(text.data(), static_cast<std::streamsize>(text.size()));
    return true;
  };
  // A few blocks are made on the calling thread alone; otherwise the others make blocks ahead.
  const std::size_t helpers = threads <= 1 || blocks < 4 ? 0 : static_cast<std::size_t>(threads - 1);
  // With 8 threads, 3 blocks get no helpers and 4 blocks get 7, the calling thread being the
  // eighth.
  VORRunsInOrder::Run(blocks, make, take, helpers);
}
