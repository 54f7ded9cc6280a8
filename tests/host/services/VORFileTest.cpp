/*
 * Reads real files in a temporary folder through the VORF functions and checks the bytes, statuses
 * and end states that come back. Many tests go through ReadFile, which opens a file, drains it
 * with ReadAll, closes it and returns one Reading to compare; tests of seeking, end states and
 * descriptors call the functions directly. Watchers and injected faults are set without a
 * descriptor, so a test arms them before it opens the file. VORFEof answers 0 at the end and
 * nonzero before it, the reverse of C's feof.
 */
#include "VORFile.h"
#include "services/VORFileFaults.h"
#include "services/VORReadWatch.h"
#include "TempFolder.h"
#include "VORHostStateGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <sys/stat.h>

namespace {

// Everything a file gives through VORFGetc until the end state, with the status that stopped it.
struct Reading {
  std::string bytes;
  VORStatus status = VOR_S_OK;
  // Number of bytes given before a read failed, or -1 if none did; a failed open also leaves -1,
  // next to its negative status. In text mode a joined CR LF counts as one byte.
  std::int64_t failedAt = -1;
};

// Reads from the current position, so it also serves after a seek. The status is checked first,
// then the end state, and only then is the byte kept.
Reading ReadAll(VORFileDescriptor fd) {
  Reading reading;
  for (;;) {
    // Starts nonzero so that the check for 0 at the end shows that VORFGetc itself wrote the zero.
    char byte = 'x';
    VORStatus status = VORFGetc(fd, &byte);
    if (status < 0) {
      reading.status = status;
      reading.failedAt = static_cast<std::int64_t>(reading.bytes.size());
      return reading;
    }
    // Only the read past the end sets the end state, so the byte of that read is not content. A
    // nul inside the file is kept, because the end state is not yet set there.
    if (VORFEof(fd) == 0) {
      EXPECT_EQ(byte, 0);
      return reading;
    }
    reading.bytes += byte;
  }
}

Reading ReadFile(const std::string& path, const char* mode = "rt") {
  VORFileDescriptor fd = 0;
  Reading reading;
  reading.status = VORFOpen(path.c_str(), mode, &fd);
  // A failed open gives no descriptor, so there is nothing to read or close.
  if (reading.status < 0) return reading;
  reading = ReadAll(fd);
  EXPECT_EQ(VORFClose(fd), VOR_S_OK);
  return reading;
}

class FileFunctions : public testing::Test {
protected:
  VORHostStateGuard hostState;  // clears the injected faults
  TempFolder folder;
};

// A read watcher hears of each block with the bytes read of the file's size; once it answers
// false the reading fails as a failing disk would, and stays failed.
TEST_F(FileFunctions, AReadWatcherFollowsTheReadingAndCanStopIt) {
  const std::string bytes(200000, 'a');
  const std::string path = folder.Write("watched", bytes);
  std::vector<std::int64_t> seen;
  // The watcher captures this by reference, so a later change alters the answers of the watcher
  // already set; -1 lets every read go on.
  std::int64_t stopAt = -1;
  VORReadWatch::Set([&](const std::string& read, std::int64_t done, std::int64_t total) {
    EXPECT_EQ(read, path);
    EXPECT_EQ(total, static_cast<std::int64_t>(bytes.size()));
    seen.push_back(done);
    return stopAt < 0 || done < stopAt;
  });
  Reading whole = ReadFile(path);
  EXPECT_EQ(whole.status, VOR_S_OK);
  EXPECT_EQ(whole.bytes.size(), bytes.size());
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.back(), static_cast<std::int64_t>(bytes.size()));

  stopAt = 100000;
  Reading stopped = ReadFile(path);
  EXPECT_EQ(stopped.status, VOR_E_READ_FAULT);
  EXPECT_LT(stopped.failedAt, static_cast<std::int64_t>(bytes.size()));
  // Once stopped, the file stays failed even when the watcher would let it go on.
  VORFileDescriptor fd = 0;
  ASSERT_EQ(VORFOpen(path.c_str(), "rt", &fd), VOR_S_OK);
  std::vector<char> line;
  // The file holds no LF, so this one line needs all 200000 bytes and must run into the stop.
  EXPECT_EQ(VORFReadLine(fd, line), VOR_E_READ_FAULT);
  stopAt = -1;
  char byte = 0;
  EXPECT_EQ(VORFGetc(fd, &byte), VOR_E_READ_FAULT);
  EXPECT_EQ(VORFClose(fd), VOR_S_OK);
  // The watcher refers to locals of this test and must be removed before they go.
  VORReadWatch::Set(VORReadWatch::Watcher());
  EXPECT_EQ(ReadFile(path).status, VOR_S_OK) << "without a watcher nothing stops";
}

// Only a CR directly before an LF is dropped: CR CR LF keeps its first CR, and a CR at the end of
// the file stays.
TEST_F(FileFunctions, TextModeReadsCarriageReturnLineFeedAsLineFeedOnly) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;   // as read in "rt"
  } cases[] = {
      {"empty", "", ""},
      {"lf", "5\tA\n-3\tB\n", "5\tA\n-3\tB\n"},
      {"crlf", "5\tA\r\n-3\tB\r\n", "5\tA\n-3\tB\n"},
      {"last line without lf", "5\tA\r\n-3\tB", "5\tA\n-3\tB"},
      {"lone cr stays", "a\rb\r", "a\rb\r"},
      {"cr cr lf", "a\r\r\nb", "a\r\nb"},
      {"bytes above 127 and nul", std::string("\xff\x80\0z", 4), std::string("\xff\x80\0z", 4)},
  };
  for (const Case& c : cases) {
    Reading text = ReadFile(folder.Write(c.name, c.bytes), "rt");
    EXPECT_EQ(text.status, VOR_S_OK) << c.name;
    EXPECT_EQ(text.bytes, c.text) << c.name;
    Reading bytes = ReadFile(folder.File(c.name), "rb");
    EXPECT_EQ(bytes.bytes, c.bytes) << c.name << " read as bytes";
  }
}

TEST_F(FileFunctions, CarriageReturnLineFeedAcrossTheBufferBoundaryIsJoined) {
  // Large enough that several blocks are read, with a CR LF pair straddling each block limit.
  std::string bytes;
  for (std::size_t limit : {65536u, 131072u, 196608u}) {
    // First round: 65535 letters, CR at offset 65535, LF at 65536, 65537 bytes in all. Second
    // round: 131071 - 65537 = 65534 letters put the next CR at 131071.
    bytes.append(limit - 1 - bytes.size(), 'a');  // the CR is the last byte of a block
    bytes += "\r\n";
  }
  std::string expected;
  // Every CR here stands before an LF, so dropping them all gives the expected text.
  for (char c : bytes)
    if (c != '\r') expected += c;
  Reading reading = ReadFile(folder.Write("blocks", bytes));
  EXPECT_EQ(reading.status, VOR_S_OK);
  EXPECT_EQ(reading.bytes, expected);
}

TEST_F(FileFunctions, EndStateComesOnlyFromReadingPastTheLastByte) {
  VORFileDescriptor fd = 0;
  ASSERT_EQ(VORFOpen(folder.Write("ab", "ab").c_str(), "rt", &fd), VOR_S_OK);
  ASSERT_NE(fd, 0u);
  char byte = 0;
  EXPECT_NE(VORFEof(fd), 0);
  ASSERT_EQ(VORFGetc(fd, &byte), VOR_S_OK);
  EXPECT_EQ(byte, 'a');
  ASSERT_EQ(VORFGetc(fd, &byte), VOR_S_OK);
  EXPECT_EQ(byte, 'b');
  EXPECT_NE(VORFEof(fd), 0) << "the last byte was read, but not past it";
  ASSERT_EQ(VORFGetc(fd, &byte), VOR_S_OK) << "reading past the end is no failure";
  EXPECT_EQ(VORFEof(fd), 0);
  ASSERT_EQ(VORFGetc(fd, &byte), VOR_S_OK);
  EXPECT_EQ(VORFEof(fd), 0);

  // Rewinding clears the end state and reads the file again from its start.
  ASSERT_EQ(VORFSeek(fd, 0, VORFSeekSet), VOR_S_OK);
  EXPECT_NE(VORFEof(fd), 0);
  EXPECT_EQ(ReadAll(fd).bytes, "ab");
  // One byte before the end of "ab" is offset 1, so only "b" is left.
  ASSERT_EQ(VORFSeek(fd, -1, VORFSeekEnd), VOR_S_OK);
  EXPECT_EQ(ReadAll(fd).bytes, "b");
  EXPECT_EQ(VORFSeek(fd, -5, VORFSeekSet), VOR_E_INVALIDARG);
  EXPECT_EQ(VORFSeek(fd, 0, 7), VOR_E_INVALIDARG);
  EXPECT_EQ(VORFClose(fd), VOR_S_OK);

  // An empty file: the first read already goes past the end.
  ASSERT_EQ(VORFOpen(folder.Write("empty", "").c_str(), "rt", &fd), VOR_S_OK);
  EXPECT_NE(VORFEof(fd), 0);
  EXPECT_EQ(VORFGetc(fd, &byte), VOR_S_OK);
  EXPECT_EQ(VORFEof(fd), 0);
  VORFClose(fd);
}

TEST_F(FileFunctions, SeekingFarInALargeFileReadsFromThere) {
  std::string bytes;
  // Neighbouring bytes differ, so a seek that lands one byte off is noticed.
  for (int i = 0; i < 300000; ++i) bytes += static_cast<char>('a' + i % 26);
  VORFileDescriptor fd = 0;
  ASSERT_EQ(VORFOpen(folder.Write("large", bytes).c_str(), "rb", &fd), VOR_S_OK);
  for (std::int64_t offset : {250000, 10, 70000, 299999}) {
    ASSERT_EQ(VORFSeek(fd, offset, VORFSeekSet), VOR_S_OK);
    char byte = 0;
    ASSERT_EQ(VORFGetc(fd, &byte), VOR_S_OK);
    EXPECT_EQ(byte, bytes[static_cast<std::size_t>(offset)]) << offset;
    // Relative to the byte after the one just read: from 250000 the read moves to 250001 and this
    // seek to 250002. From 299999 it goes to 300001, past the end, which must still succeed; there
    // is then no byte to compare.
    ASSERT_EQ(VORFSeek(fd, 1, VORFSeekCurrent), VOR_S_OK);
    if (offset + 2 < 300000) {
      ASSERT_EQ(VORFGetc(fd, &byte), VOR_S_OK);
      EXPECT_EQ(byte, bytes[static_cast<std::size_t>(offset + 2)]) << offset;
    }
  }
  VORFClose(fd);
}

TEST_F(FileFunctions, FailuresAnswerNegativeStatusesAndNoDescriptor) {
  struct Case {
    std::string path;
    const char* mode;
    VORStatus status;
  } cases[] = {
      {folder.File("missing.tsv"), "rt", VOR_E_FILE_NOT_FOUND},
      {folder.File("missing/deeper.tsv"), "rt", VOR_E_FILE_NOT_FOUND},
      {folder.Path().string(), "rt", VOR_E_FAIL},  // a folder
      {"", "rt", VOR_E_INVALIDARG},
      {folder.Write("good", "x"), "w", VOR_E_INVALIDARG},
      {folder.File("good"), "", VOR_E_INVALIDARG},
  };
  // The cases are built in order, so "good" already exists when the empty mode is tried and the
  // mode alone is at fault.
  for (const Case& c : cases) {
    // Starts nonzero to show that a failed open sets the descriptor to 0.
    VORFileDescriptor fd = 99;
    EXPECT_EQ(VORFOpen(c.path.c_str(), c.mode, &fd), c.status) << c.path << " " << c.mode;
    EXPECT_EQ(fd, 0u) << c.path;
  }
  EXPECT_EQ(VORFOpen(folder.File("good").c_str(), "rt", nullptr), VOR_E_INVALIDARG);

  // A named pipe would block the user-interface thread and could feed it without end.
  std::string fifo = folder.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  VORFileDescriptor fd = 0;
  EXPECT_EQ(VORFOpen(fifo.c_str(), "rt", &fd), VOR_E_FAIL);
  EXPECT_EQ(fd, 0u);
}

TEST_F(FileFunctions, ClosedAndUnknownDescriptorsAreRefusedAndNeverReused) {
  VORFileDescriptor first = 0;
  ASSERT_EQ(VORFOpen(folder.Write("a", "a").c_str(), "rt", &first), VOR_S_OK);
  ASSERT_EQ(VORFClose(first), VOR_S_OK);
  VORFileDescriptor second = 0;
  ASSERT_EQ(VORFOpen(folder.Write("b", "b").c_str(), "rt", &second), VOR_S_OK);
  // The first descriptor is closed before the second open, so a reused number would show here.
  EXPECT_NE(second, first);
  char byte = 0;
  for (VORFileDescriptor stale : {first, VORFileDescriptor{0}, VORFileDescriptor{0xFFFFFFF0u}}) {
    EXPECT_EQ(VORFGetc(stale, &byte), VOR_E_INVALID_HANDLE) << stale;
    EXPECT_EQ(VORFSeek(stale, 0, VORFSeekSet), VOR_E_INVALID_HANDLE) << stale;
    EXPECT_EQ(VORFClose(stale), VOR_E_INVALID_HANDLE) << stale;
    // A refused descriptor reads as at its end, so a loop that runs until the end state stops.
    EXPECT_EQ(VORFEof(stale), 0) << stale;
  }
  EXPECT_EQ(VORFGetc(second, nullptr), VOR_E_INVALIDARG);
  VORFClose(second);
}

TEST_F(FileFunctions, ReadErrorAtAByteFailsThereAndAfter) {
  std::string bytes(200000, 'v');
  // The first two bytes, one inside the first block, the first byte of the second block and one in
  // the third.
  for (std::int64_t k : {0, 1, 4095, 65536, 150000}) {
    std::string path = folder.Write("faulty", bytes);
    VORFileFaults::FailReadAt(path, k);
    Reading reading = ReadFile(path);
    EXPECT_EQ(reading.status, VOR_E_READ_FAULT) << k;
    EXPECT_EQ(reading.failedAt, k);
    VORFileFaults::Clear();
  }
  // In text mode a CR just before the faulty byte is still given: only the byte after it fails.
  std::string path = folder.Write("cr", "ab\rcd");
  // Offset 3 is the "c". The reader must look at it to know whether the CR belongs to a CR LF
  // pair.
  VORFileFaults::FailReadAt(path, 3);
  Reading reading = ReadFile(path);
  EXPECT_EQ(reading.bytes, "ab\r");
  EXPECT_EQ(reading.status, VOR_E_READ_FAULT);
}

TEST_F(FileFunctions, FileThatVanishesBeforeTheOpenIsNotFound) {
  std::string path = folder.Write("chosen.tsv", "1\tA\n");
  VORFileFaults::VanishBeforeOpen(path);
  VORFileDescriptor fd = 0;
  EXPECT_EQ(VORFOpen(path.c_str(), "rt", &fd), VOR_E_FILE_NOT_FOUND);
  EXPECT_EQ(fd, 0u);
  // The open itself removed the file; the status was not merely made up.
  EXPECT_FALSE(std::filesystem::exists(path));
  // The fault is spent: a new file there opens again.
  folder.Write("chosen.tsv", "1\tA\n");
  EXPECT_EQ(ReadFile(path).bytes, "1\tA\n");
}

TEST_F(FileFunctions, FileThatGrowsWhileReadGivesTheGrownBytesInOrder) {
  const std::string start(100000, 's');
  // From before the first byte to the old end. Wherever the growth happens, the new bytes follow
  // the old ones; at 100000 the reader must not take the size at opening for the end.
  for (std::int64_t at : {0, 10, 65536, 100000}) {
    std::string path = folder.Write("growing", start);
    VORFileFaults::GrowWhileRead(path, at, "\r\nmore\tX\r\n");
    Reading reading = ReadFile(path, "rt");
    EXPECT_EQ(reading.status, VOR_S_OK) << at;
    EXPECT_EQ(reading.bytes, start + "\nmore\tX\n") << at;
    VORFileFaults::Clear();
  }
}

}  // namespace
