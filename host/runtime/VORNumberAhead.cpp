#include "runtime/VORNumberAhead.h"

#include "runtime/VORNumberText.h"

#include <cmath>
#include <cstring>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// One per thread: the line handed over on this thread is converted on this thread. The text is
// copied, so that nothing here points into a buffer its owner may free.
struct Expected {
  char text[VORNumberAhead::Longest];
  std::size_t size = 0;
  bool valid = false;
  bool read = false;
  double value = 0.0;
};

thread_local Expected TheExpected;

}  // namespace

bool VORNumberAhead::Read(std::string_view text, double& value) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  double read = 0.0;
  if (VORNumberText::ReadReal(text.substr(i), read) == 0 || !std::isfinite(read)) return false;
  value = read;
  return true;
}

void VORNumberAhead::Expect(std::string_view text, bool read, double value) {
  Expected& expected = TheExpected;
  if (text.size() > Longest) {
    expected.valid = false;
    return;
  }
  std::memcpy(expected.text, text.data(), text.size());
  expected.size = text.size();
  expected.valid = true;
  expected.read = read;
  expected.value = value;
}

void VORNumberAhead::Forget() { TheExpected.valid = false; }

bool VORNumberAhead::Take(std::string_view text, bool& read, double& value) {
  const Expected& expected = TheExpected;
  if (!expected.valid || expected.size != text.size() || std::memcmp(expected.text, text.data(), text.size()) != 0)
    return false;
  read = expected.read;
  value = expected.value;
  return true;
}
