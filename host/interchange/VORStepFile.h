// VORStepFile: what an import keeps of a file in the clear-text exchange encoding (the encoding the
// STEP and IFC exports write): its schema names and the entities of the types it asks for, each
// with its values. The text is read as a stream, a block at a time; the entities of other types
// are passed over without being built, so that memory follows what is kept, not the file.
//
// Strings are decoded as the encoding defines them ('' and \\, \S\ and \X\ of the Latin-1 page,
// \X2\ and \X4\ runs of hexadecimal code units) into UTF-8. A file that is cut short, holds a
// string or comment without end, a number that is no finite double, a value it cannot read,
// lists nested deeper than MaximumDepth or one entity number twice among the kept is refused with
// a message naming the entity's number and the line.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class VORStepFile {
public:
  using Id = std::uint64_t;
  enum class Kind : std::uint8_t { Unset, Derived, Integer, Real, String, Enum, Ref, List, Typed, Binary };

  // One value of an entity, a view into the file (valid while the file lives).
  class Value {
  public:
    Value() = default;
    Value(const VORStepFile* file, std::uint32_t index) : file_(file), index_(index) {}
    bool IsValid() const { return file_ != nullptr; }
    Kind GetKind() const;
    bool Is(Kind kind) const { return IsValid() && GetKind() == kind; }
    // A number, of an integer or a real, or of a typed value that holds one (IFCLENGTHMEASURE(2.)).
    bool Number(double& value) const;
    Id Ref() const;
    // The text of a string, an enumeration (without its dots) or the type of a typed value.
    std::string_view Text() const;
    // The items of a list, or the values inside a typed value's brackets.
    std::size_t Size() const;
    Value operator[](std::size_t k) const;
    // All the items at once: operator[] walks the list from its start.
    std::vector<Value> Items() const;
    // The value a typed value holds (IFCLABEL('A') holds 'A'); the value itself when not typed.
    Value Inner() const;

  private:
    const VORStepFile* file_ = nullptr;
    std::uint32_t index_ = 0;
  };

  struct Entity {
    Id id = 0;
    std::uint16_t type = 0;     // the index of its type in the types asked for
    std::uint32_t values = 0;   // its list of values
    std::uint32_t line = 0;     // where it begins, for messages
  };

  // Which entities to keep: the types by their names in capitals; filter, when given, may drop
  // one just read (its values at hand; Find answers nothing while the file is read), answering
  // false. Of the
  // types also named in deferred, only where each entity lies is noted: it is read when Find
  // first asks for it (the points and placements of a whole building, of which a grid needs few).
  struct Wanted {
    std::vector<std::string> types;
    std::function<bool(const VORStepFile& file, const Entity& entity)> filter;
    std::vector<std::string> deferred;
  };
  // What Find meets in a deferred entity that cannot be read.
  struct LateDefect {
    std::string what;
  };

  // Reads the file at path; false with error set (naming path) when it cannot be read or is not
  // a well-formed exchange file. progress, when given, is told the bytes read of the total now
  // and then and stops the reading when it answers false.
  bool Read(const std::string& path, const Wanted& wanted, std::string& error,
            const std::function<bool(std::size_t done, std::size_t total)>& progress = nullptr);
  // The same from a text, source naming it in messages; text must outlive the reading of the
  // deferred entities.
  bool ReadText(std::string_view text, const std::string& source, const Wanted& wanted, std::string& error);

  // The schema names of the header's FILE_SCHEMA.
  const std::vector<std::string>& Schemas() const { return schemas_; }
  // The kept entity of number id, or null; a deferred one is read now (LateDefect when it cannot be).
  const Entity* Find(Id id) const;
  // The kept entities of the type at index type of Wanted::types, in the file's order (not the
  // deferred ones).
  std::vector<const Entity*> OfType(std::uint16_t type) const;
  const std::vector<Entity>& Entities() const { return entities_; }
  Value Values(const Entity& entity) const { return Value(this, entity.values); }
  // The value of the entity's attribute k, or an invalid value when it has fewer.
  Value Attribute(const Entity& entity, std::size_t k) const;
  // What Find has read of the deferred entities up to now. Release forgets what it read since
  // the mark (the entities found since become invalid; Find reads them again when asked), so
  // that going through a great many of them once takes the room of a few.
  struct Mark {
    std::size_t tokens = 0, texts = 0, late = 0, readLate = 0;
  };
  Mark Marked() const;
  void Release(const Mark& mark) const;
  // The bytes the kept entities take, about.
  std::size_t KeptBytes() const;

  static constexpr int MaximumDepth = 64;

private:
  friend class Value;
  friend class VORStepParser;
  struct TextSpan {
    std::uint32_t offset, length;  // in texts_
  };
  struct Token {
    Kind kind = Kind::Unset;
    std::uint32_t span = 1;  // the tokens of this value, itself and what it holds
    union {
      double real;
      long long integer;
      Id ref;
      TextSpan text;
    };
    Token() : integer(0) {}
  };
  // The tokens in blocks that stay where they are, so that growing never copies them (a million
  // axes make tens of millions).
  class Tokens {
  public:
    Token& operator[](std::size_t k) { return blocks_[k >> Shift][k & (Block - 1)]; }
    const Token& operator[](std::size_t k) const { return blocks_[k >> Shift][k & (Block - 1)]; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return blocks_.size() * Block; }
    void push_back(const Token& token) {
      if ((size_ >> Shift) == blocks_.size()) Grow();
      (*this)[size_++] = token;
    }
    // Drops the tokens from size on (the blocks stay for the next ones).
    void resize(std::size_t size) { size_ = std::min(size_, size); }
    void clear() {
      blocks_.clear();
      size_ = 0;
    }

  private:
    static constexpr std::size_t Shift = 16, Block = std::size_t{1} << Shift;
    [[gnu::noinline]] void Grow() { blocks_.emplace_back(new Token[Block]); }
    std::vector<std::unique_ptr<Token[]>> blocks_;
    std::size_t size_ = 0;
  };
  void Clear();
  bool IndexDensely();
  const Entity* Late(Id id, std::uint64_t where) const;

  std::vector<std::string> schemas_;
  // Grown by the reading of deferred entities too.
  mutable Tokens tokens_;
  mutable std::string texts_;
  std::vector<Entity> entities_;
  std::vector<std::pair<Id, std::uint32_t>> index_;  // sorted by id: the entity's place in entities_
  // The deferred entities: by id, where each begins (the byte offset, shifted by 16) and its type.
  std::vector<std::pair<Id, std::uint64_t>> deferred_;
  // Instead of both sorted, when the numbers are dense: by number, the place in entities_ + 1, or
  // Deferred with the place in deferred_ (then in the file's order) + 1; 0 for none.
  static constexpr std::uint32_t Deferred = 0x80000000u;
  std::vector<std::uint32_t> slot_;
  mutable std::deque<Entity> late_;  // those read, at addresses that stay
  mutable std::vector<std::uint32_t> lateOf_;  // by deferred_: its place in late_ + 1, 0 while unread
  mutable std::vector<std::uint32_t> readLate_;  // the places in deferred_ read, in the order read
  // A block of the file around the deferred entities read last: they lie near each other.
  mutable std::string window_;
  mutable std::uint64_t windowStart_ = 0;
  mutable bool windowToEnd_ = false;
  std::string path_;       // read again for deferred entities
  std::string_view text_;  // or the text they are in
  mutable int fd_ = -1;
  bool reading_ = false;  // while the file is read, nothing is found

public:
  VORStepFile() = default;
  VORStepFile(const VORStepFile&) = delete;
  VORStepFile& operator=(const VORStepFile&) = delete;
  ~VORStepFile();
};
