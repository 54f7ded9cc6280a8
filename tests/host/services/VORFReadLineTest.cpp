// A line read in one call gives what reading its bytes one by one gives: the same lines, the same
// end state, in text mode (CR LF as LF, also across the reading blocks) and in byte mode.
#include "VORFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The lines and the end state after each, as a byte-by-byte reader sees them.
struct Reading {
  std::vector<std::string> lines;
  std::vector<int> endStates;
  bool operator==(const Reading&) const = default;
};

Reading ByBytes(const std::string& path, const char* mode) {
  Reading reading;
  VORFileDescriptor d = 0;
  EXPECT_EQ(VORFOpen(path, mode, &d), VOR_S_OK);
  while (VORFEof(d) != 0) {
    std::string line;
    char byte = 0;
    EXPECT_GE(VORFGetc(d, &byte), 0);
    while (byte != '\n' && !(byte == '\0' && VORFEof(d) == 0)) {
      line.push_back(byte);
      EXPECT_GE(VORFGetc(d, &byte), 0);
    }
    reading.lines.push_back(line);
    reading.endStates.push_back(VORFEof(d));
  }
  VORFClose(d);
  return reading;
}

Reading ByLines(const std::string& path, const char* mode) {
  Reading reading;
  VORFileDescriptor d = 0;
  EXPECT_EQ(VORFOpen(path, mode, &d), VOR_S_OK);
  std::vector<char> line;
  while (VORFEof(d) != 0) {
    EXPECT_EQ(VORFReadLine(d, line), VOR_S_OK);
    reading.lines.emplace_back(line.begin(), line.end());
    reading.endStates.push_back(VORFEof(d));
  }
  VORFClose(d);
  return reading;
}

TEST(VORFReadLine, ReadsWhatByteByByteReadingReads) {
  const std::size_t block = 64 * 1024;
  std::string acrossBlock(block - 1, 'a');
  acrossBlock += "\r\nnext\r";  // CR at the block's last byte, LF at the next block's first
  std::string loneCrAtBlock(block - 1, 'b');
  loneCrAtBlock += "\rx\n";
  const std::string cases[] = {
      "",
      "\n",
      "one\ntwo\n",
      "last line without LF",
      "crlf\r\nlines\r\n",
      "lone\rcr\n\r",
      "cr at the end\r",
      std::string("nul\0inside\n\0", 12),
      "\n\n#comment\n\t\t\n",
      acrossBlock,
      loneCrAtBlock,
      std::string(3 * block + 17, 'z'),
  };
  TempFolder folder;
  int n = 0;
  for (const std::string& bytes : cases) {
    const std::string path = folder.Write("case" + std::to_string(n++), bytes);
    for (const char* mode : {"rt", "rb"}) {
      EXPECT_EQ(ByLines(path, mode), ByBytes(path, mode)) << "case " << n - 1 << " mode " << mode;
    }
  }
}

TEST(VORFReadLine, AnUnknownDescriptorIsRefused) {
  std::vector<char> line{'x'};
  EXPECT_EQ(VORFReadLine(12345, line), VOR_E_INVALID_HANDLE);
  EXPECT_TRUE(line.empty());
}

}  // namespace
