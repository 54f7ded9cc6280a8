// VORServedRecords: the records of a value file as the host's file functions serve its lines to
// a reader, kept while a scope lives, so that a program can tell the user where each record it
// was told about lies and what it says, without reading the file again.
//
// A record is a line that a value file's reader takes: not empty and not starting with "#", after
// the UTF-8 byte-order mark an editor may put at the start of the file. Records are numbered
// from 1 in the order they are served; their lines from 1 as the file has them. The text of each
// is kept up to Longest bytes, with its whole length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <memory>
#include <string_view>
#include <vector>

class VORServedRecords {
public:
  static constexpr std::size_t Longest = 80;

  struct Record {
    int number = 0;           // from 1, as the reader counts them
    int line = 0;             // from 1, in the file
    std::string text;         // the first Longest bytes of the line
    std::size_t length = 0;   // the line's whole length in bytes
  };

  // While it lives, the first file opened for reading in text mode through VORFOpen has its
  // records kept here. Scopes do not nest.
  class Scope {
  public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    const VORServedRecords& Records() const { return *records_; }

  private:
    VORServedRecords* records_;
  };

  // The records of consecutive lines, gathered before they are served: the read-ahead's threads
  // gather them with the lines they cut, so that serving a line costs the log a count.
  class Block {
  public:
    Block() = default;
    ~Block();
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    // A record on the block's line of that index (from 0), with its text as the log keeps it.
    void Add(std::uint32_t index, std::string_view line);
    void Clear();

  private:
    friend class VORServedRecords;
    struct Entry {
      std::uint64_t start;   // where its text starts in texts_
      std::uint32_t index;   // its line in the block, from 0
      std::uint32_t length;  // the line's whole length
    };
    // Both grow with realloc: a large block grows in place in the address space, without copying
    // what it holds and without touching its pages again (a log of millions of lines).
    Entry* entries_ = nullptr;
    std::size_t count_ = 0;
    std::size_t entryCapacity_ = 0;
    char* texts_ = nullptr;
    std::size_t textSize_ = 0;
    std::size_t textCapacity_ = 0;
  };

  // The record of that number; false when no such record was served.
  bool Find(int number, Record& record) const;
  int Count() const { return static_cast<int>(count_); }
  // The lines served since the file was opened or moved.
  int Lines() const { return lineCount_; }

  // For the host's file functions: a file opened in text mode (the active scope's log takes
  // the first), the log of a descriptor (null when it has none), a line served to its reader,
  // and a move in the file (its lines start again).
  static void Opened(std::uint32_t descriptor);
  static VORServedRecords* Of(std::uint32_t descriptor);
  void Served(std::string_view line);
  void Moved();
  // The line of that index in block served, a record or not, the lines of the block served in
  // order from its first; the log takes the block at its first line.
  void Served(std::unique_ptr<Block>& block, std::uint32_t index, bool record);

private:
  VORServedRecords() = default;
  ~VORServedRecords() = default;
  VORServedRecords(const VORServedRecords&) = delete;
  VORServedRecords& operator=(const VORServedRecords&) = delete;

  // A block of the log: its records served so far are numbered from firstNumber, its lines from
  // firstLine.
  struct Held {
    std::unique_ptr<Block> block;
    int firstLine;
    std::size_t firstNumber;
    std::size_t served;
  };
  std::vector<Held> held_;
  bool ownLast_ = false;  // the last block holds the lines served one by one
  std::size_t count_ = 0;
  int lineCount_ = 0;
  std::uint32_t descriptor_ = 0;  // the file the log keeps; 0 until one is opened
};
