// Lines read ahead on a pool of threads are the lines the reader gives without it: the same
// bytes, end states and failures, for chunks cut anywhere in the file, on one thread and on many;
// a move or a byte read in the middle goes on from the first byte not handed out.
#include "VORFile.h"
#include "VORHostStateGuard.h"
#include "TempFolder.h"
#include "VORUnicodeString.h"
#include "runtime/VORNumberAhead.h"
#include "services/VORReadAhead.h"
#include "services/VORReadWatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Reading {
  std::vector<std::string> lines;
  std::vector<int> endStates;
  VORStatus failure = VOR_S_OK;
  bool operator==(const Reading&) const = default;
};

// Every line up to the end of the file or the first failure, with the end state after each.
Reading ByLines(const std::string& path) {
  Reading reading;
  VORFileDescriptor d = 0;
  EXPECT_EQ(VORFOpen(path, "rt", &d), VOR_S_OK);
  std::vector<char> line;
  while (VORFEof(d) != 0) {
    const VORStatus status = VORFReadLine(d, line);
    reading.lines.emplace_back(line.begin(), line.end());
    reading.endStates.push_back(VORFEof(d));
    if (VORFailed(status)) {
      reading.failure = status;
      // The failure stays.
      EXPECT_TRUE(VORFailed(VORFReadLine(d, line)));
      break;
    }
  }
  VORFClose(d);
  return reading;
}

// Tunings under which a file is read: without read-ahead, then read ahead in small chunks.
std::vector<VORReadAhead::Tuning> Tunings() {
  std::vector<VORReadAhead::Tuning> tunings;
  for (int threads : {1, 3})
    for (std::size_t chunk : {std::size_t{1}, std::size_t{4096}, std::size_t{70000}})
      tunings.push_back({chunk, 0, threads});
  return tunings;
}

const VORReadAhead::Tuning Off{1 << 16, INT64_MAX, 1};

const std::size_t Block = 64 * 1024;

std::vector<std::string> AwkwardFiles() {
  std::string acrossBlock(Block - 1, 'a');
  acrossBlock += "\r\nnext\r";  // CR at a block's last byte, LF at the next block's first
  std::string many;
  for (int i = 0; i < 5000; ++i) many += std::to_string(i * 7 % 1000) + (i % 3 ? "\tN\r\n" : "\tM\n");
  return {
      "",
      "\n",
      "one\ntwo\n",
      "last line without LF",
      "crlf\r\nlines\r\n",
      "lone\rcr\n\r",
      "cr at the end\r",
      "\r\r\n\r\n\r",
      std::string("nul\0inside\n\0", 12),
      "\xEF\xBB\xBF" "5\tA\n\n#c\n\t\t\n",
      acrossBlock,
      std::string(3 * Block + 17, 'z') + "\nshort\n" + std::string(Block, 'y'),
      many,
  };
}

TEST(VORReadAhead, ReadsWhatTheReaderReadsWithoutIt) {
  const VORHostStateGuard guard;  // the tuning, the watcher and the faults back as they were
  TempFolder folder;
  int n = 0;
  for (const std::string& bytes : AwkwardFiles()) {
    const std::string path = folder.Write("case" + std::to_string(n++), bytes);
    VORReadAhead::SetTuning(Off);
    const Reading expected = ByLines(path);
    for (const VORReadAhead::Tuning& tuning : Tunings()) {
      VORReadAhead::SetTuning(tuning);
      EXPECT_EQ(ByLines(path), expected) << "case " << n - 1 << ", chunks of " << tuning.chunkBytes << ", "
                                         << tuning.threads << " threads";
    }
  }
}

// A reading the watcher stops fails where the reader without read-ahead fails: after the lines
// of the blocks read before, at the line the stopped block holds.
TEST(VORReadAhead, AStoppedReadingFailsAtTheSameLine) {
  const VORHostStateGuard guard;  // the tuning, the watcher and the faults back as they were
  TempFolder folder;
  std::string bytes;
  for (int i = 0; bytes.size() < 5 * Block; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  const std::string path = folder.Write("stopped", bytes);
  for (int stopAt : {1, 2, 4, 100}) {
    int reports = 0;
    VORReadWatch::Set([&](const std::string&, std::int64_t, std::int64_t) { return ++reports < stopAt; });
    VORReadAhead::SetTuning(Off);
    const Reading expected = ByLines(path);
    ASSERT_EQ(expected.failure, stopAt < 100 ? VOR_E_READ_FAULT : VOR_S_OK);
    for (const VORReadAhead::Tuning& tuning : {VORReadAhead::Tuning{4096, 0, 1}, VORReadAhead::Tuning{100, 0, 4}}) {
      reports = 0;
      VORReadAhead::SetTuning(tuning);
      EXPECT_EQ(ByLines(path), expected) << "stopped at report " << stopAt << ", " << tuning.threads << " threads";
    }
  }
}

TEST(VORReadAhead, AMoveOrAByteReadGoesOnFromTheFirstByteNotHandedOut) {
  const VORHostStateGuard guard;  // the tuning, the watcher and the faults back as they were
  TempFolder folder;
  std::string bytes;
  for (int i = 0; i < 20000; ++i) bytes += std::to_string(i) + "\n";
  const std::string path = folder.Write("moves", bytes);
  VORReadAhead::SetTuning({1000, 0, 4});
  VORFileDescriptor d = 0;
  ASSERT_EQ(VORFOpen(path, "rt", &d), VOR_S_OK);
  std::vector<char> line;
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(VORFReadLine(d, line), VOR_S_OK);
  EXPECT_EQ(std::string(line.begin(), line.end()), "4999");
  char byte = 0;
  ASSERT_EQ(VORFGetc(d, &byte), VOR_S_OK);
  EXPECT_EQ(byte, '5');
  ASSERT_EQ(VORFReadLine(d, line), VOR_S_OK);
  EXPECT_EQ(std::string(line.begin(), line.end()), "000");
  ASSERT_EQ(VORFReadLine(d, line), VOR_S_OK);  // read ahead again from here
  EXPECT_EQ(std::string(line.begin(), line.end()), "5001");
  ASSERT_EQ(VORFSeek(d, 2, VORFSeekCurrent), VOR_S_OK);
  ASSERT_EQ(VORFReadLine(d, line), VOR_S_OK);
  EXPECT_EQ(std::string(line.begin(), line.end()), "02");
  ASSERT_EQ(VORFSeek(d, 0, VORFSeekSet), VOR_S_OK);
  ASSERT_EQ(VORFReadLine(d, line), VOR_S_OK);
  EXPECT_EQ(std::string(line.begin(), line.end()), "0");
  VORFClose(d);
}

// The number read ahead for a line's first field is the number a fresh reading of that text gives.
TEST(VORReadAhead, TheNumbersReadAheadAreTheNumbersTheTextsHold) {
  const VORHostStateGuard guard;  // the tuning, the watcher and the faults back as they were
  TempFolder folder;
  const std::vector<std::string> fields = {"12.5", " -3e2", "1e400", "abc", "", "7mm", "0x10", "  ", "-0", "4.9e-324"};
  std::string bytes;
  for (const std::string& field : fields) bytes += field + "\tname\n";
  const std::string path = folder.Write("numbers", bytes);
  VORReadAhead::SetTuning({1, 0, 3});
  VORFileDescriptor d = 0;
  ASSERT_EQ(VORFOpen(path, "rt", &d), VOR_S_OK);
  std::vector<char> line;
  for (const std::string& field : fields) {
    ASSERT_EQ(VORFReadLine(d, line), VOR_S_OK);
    double taken = 99.0;
    const int read = VORUnicodeString(field).ConvertToNum(&taken);
    VORNumberAhead::Forget();
    double fresh = 99.0;
    EXPECT_EQ(VORUnicodeString(field).ConvertToNum(&fresh), read) << field;
    EXPECT_EQ(taken, fresh) << field;
  }
  VORFClose(d);
}

}  // namespace
