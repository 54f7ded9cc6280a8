// VORReadAhead: the lines of a large file opened in text mode, read ahead of its reader and cut
// on a pool of threads.
//
// The calling thread reads the file in blocks, as the reader would, and cuts what it read into
// chunks at line ends: a chunk ends at the first LF at or after its first ChunkBytes bytes, so
// chunks are the same whatever the number of threads. Each chunk is cut into lines, and the
// number at the start of each line read, on a worker thread; the calling thread hands the lines
// out in file order, as VORFileReader::ReadLine would give them (CR LF read as LF, a lone CR kept,
// the last line ended by the end of the file), and leaves each line's first field and its reading
// with VORNumberAhead. A failing read is handed out where the reader would meet it: the lines
// read whole before it, then the failure, which stays. Only a few chunks are ahead at any time,
// so memory stays bounded whatever the file's size.
//
// The number of threads is GRIDSET_THREADS when it is a whole number from 1 (never more than the
// processors this process may use), else those processors up to 8; with one, files are read
// without this, as are files smaller than Tuning::smallestFile.
#pragma once

#include "VORExport.h"
#include "VORStatus.h"
#include "services/VORServedRecords.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class VORHostAPI VORReadAhead {
public:
  // Reads at most wanted bytes of the file, from where the last read ended, into into: answers
  // the bytes read, 0 at the end of the file, or a negative status. Called on the calling thread.
  using BlockReader = std::function<VORStatus(char* into, std::size_t wanted, std::int64_t offset)>;

  struct Tuning {
    std::size_t chunkBytes = 128 * 1024;
    std::int64_t smallestFile = 4 * 1024 * 1024;
    // 0: GRIDSET_THREADS or the processors, and one thread reads as without read-ahead (cutting
    // on the calling thread only adds work); a number here reads ahead even on one, for tests.
    int threads = 0;
  };
  // For tests: how files are cut and how many threads cut them; answers the tuning it replaces.
  static Tuning SetTuning(const Tuning& tuning);
  // True when a file of that size is read ahead.
  static bool Wanted(std::int64_t fileSize);
  // The threads a read-ahead uses, the calling thread included.
  static int Threads();

  // Takes over the reading of a file at offset (where the next read starts). With served, the
  // records of the lines are gathered on the threads too, for that log.
  VORReadAhead(std::int64_t offset, BlockReader reader, const VORServedRecords* served);
  ~VORReadAhead();
  VORReadAhead(const VORReadAhead&) = delete;
  VORReadAhead& operator=(const VORReadAhead&) = delete;

  // As VORFileReader::ReadLine; atEnd is set when the line was ended by the end of the file.
  VORStatus ReadLine(std::vector<char>& line, bool& atEnd, VORServedRecords* served);
  // The offset in the file of the first byte not handed out yet.
  std::int64_t Position() const;

private:
  // A line of a chunk, in 16 bytes: the calling thread reads millions of them from the memory
  // the workers wrote them to. It starts after the line before it (at 0 for the first).
  struct Line {
    static constexpr std::uint64_t Read = 1;    // its first field reads as a number, value
    static constexpr std::uint64_t Crlf = 2;    // a CR before its LF is left out
    static constexpr std::uint64_t Record = 4;  // a value file's reader takes it
    double value;
    // Its LF (or the end of the chunk's bytes for the last line) << 16, the bytes up to its first
    // TAB (at most VORNumberAhead::Longest + 1) << 8, the flags above.
    std::uint64_t bits;
    std::size_t End() const { return static_cast<std::size_t>(bits >> 16); }
    std::size_t Field() const { return static_cast<std::size_t>((bits >> 8) & 0xFF); }
  };
  struct Chunk {
    std::int64_t offset = 0;  // in the file, of its first byte
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    std::size_t capacity = 0;
    // The last chunk ends with the line the end of the file or a failing read ended.
    bool atEnd = false;
    VORStatus failure = VOR_S_OK;
    std::vector<Line> lines;
    bool cut = false;  // its lines are ready (under the mutex while workers run)
    std::exception_ptr error;
    std::unique_ptr<VORServedRecords::Block> kept;  // its records, when they are kept
    void Reserve(std::size_t wanted);
  };

  void CutLines(Chunk& chunk) const;
  std::unique_ptr<Chunk> ReadChunk();
  void Advance();
  void Work();

  static constexpr std::size_t BlockSize = 64 * 1024;

  BlockReader reader_;
  std::size_t chunkBytes_;
  std::size_t window_;  // chunks read ahead at most
  bool keep_;           // the records are gathered for a log
  std::int64_t readOffset_;
  bool readDone_ = false;
  std::vector<char> carry_;  // the start of the next chunk's first line

  std::unique_ptr<Chunk> current_;
  std::size_t next_ = 0;   // the next line of current_ to hand out
  std::size_t start_ = 0;  // where it starts in the chunk's bytes
  std::deque<std::unique_ptr<Chunk>> ahead_;
  std::vector<std::unique_ptr<Chunk>> spare_;

  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable cut_;
  std::deque<Chunk*> queue_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};
