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

#include <cstdint>
#include <functional>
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
  // one just read (its values and the entities read so far at hand), answering false.
  struct Wanted {
    std::vector<std::string> types;
    std::function<bool(const VORStepFile& file, const Entity& entity)> filter;
  };

  // Reads the file at path; false with error set (naming path) when it cannot be read or is not
  // a well-formed exchange file. progress, when given, is told the bytes read of the total now
  // and then and stops the reading when it answers false.
  bool Read(const std::string& path, const Wanted& wanted, std::string& error,
            const std::function<bool(std::size_t done, std::size_t total)>& progress = nullptr);
  // The same from a text, source naming it in messages.
  bool ReadText(std::string_view text, const std::string& source, const Wanted& wanted, std::string& error);

  // The schema names of the header's FILE_SCHEMA.
  const std::vector<std::string>& Schemas() const { return schemas_; }
  // The kept entity of number id, or null.
  const Entity* Find(Id id) const;
  // The kept entities of the type at index type of Wanted::types, in the file's order.
  std::vector<const Entity*> OfType(std::uint16_t type) const;
  const std::vector<Entity>& Entities() const { return entities_; }
  Value Values(const Entity& entity) const { return Value(this, entity.values); }
  // The value of the entity's attribute k, or an invalid value when it has fewer.
  Value Attribute(const Entity& entity, std::size_t k) const;
  // The bytes the kept entities take, about.
  std::size_t KeptBytes() const;

  static constexpr int MaximumDepth = 64;

private:
  friend class Value;
  friend class VORStepParser;
  struct Token {
    Kind kind = Kind::Unset;
    std::uint32_t span = 1;  // the tokens of this value, itself and what it holds
    union {
      double real;
      long long integer;
      Id ref;
      struct {
        std::uint32_t offset, length;
      } text;
    };
    Token() : integer(0) {}
  };
  void Clear();

  std::vector<std::string> schemas_;
  std::vector<Token> tokens_;
  std::string texts_;
  std::vector<Entity> entities_;
  std::vector<std::pair<Id, std::uint32_t>> index_;  // sorted by id: the entity's place in entities_
};
