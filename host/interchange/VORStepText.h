// VORStepText: the text of an exchange file in the clear-text encoding that both the STEP and the
// IFC exports write (a header section, then one numbered entity a line). It streams: each entity
// is appended as it is made, and nothing of the model is kept but the numbers already given out.
//
// Values are added in order after Begin; the commas between them and the brackets of lists
// follow from the calls. Strings are escaped as the encoding requires (a quote doubled, a
// backslash doubled, every character outside printable ASCII as a \X2\ or \X4\ hex run); reals
// are the shortest text that reads back as the same double, with the decimal point the encoding
// asks for, in every locale.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class VORStepText {
public:
  using Id = std::size_t;

  // Takes the text written so far; answers false once it could not be written.
  using Sink = std::function<bool(std::string_view text)>;

  // Appends to out, which the caller owns.
  explicit VORStepText(std::string& out) : out_(out) {}
  // Streams: out only holds the entities not yet handed to sink, which takes them whenever
  // about a mebibyte has gathered at the end of an entity, and the rest at Finish. The text
  // sink sees is the text that the other form leaves in out, byte for byte.
  VORStepText(std::string& out, Sink sink);

  // False once the sink failed: what follows is not written.
  bool Good() const { return good_; }

  // The header section and the start of the data section. timeStamp is the header's time of
  // writing (ISO 8601); left empty, the same model gives the same file whenever it is written.
  void Header(std::string_view description, std::string_view fileName, std::string_view schema,
              std::string_view timeStamp = std::string_view());
  // The end of the data section and of the file.
  void Finish();

  // Starts entity #n=TYPE( and answers n. Entities are numbered from 1 in the order they begin.
  Id Begin(std::string_view type);
  // Starts the entity of a number reserved before, for an entity that names ones written after it.
  void Begin(std::string_view type, Id reserved);
  Id Reserve() { return next_++; }
  // A whole entity #n=BODY; given as text (the complex entities), answering n.
  Id Line(std::string_view body);
  // Closes the entity begun last.
  void End();
  // Answers the number the next Begin will give, so that an entity can name one written later.
  Id NextId() const { return next_; }
  // Goes on numbering from next, past entities another text holds.
  void SkipTo(Id next) { next_ = next; }
  // Appends whole entities made by another text (numbered from NextId; SkipTo past them).
  void Raw(std::string_view entities) {
    out_ += entities;
    Pass();
  }
  // Hands what has gathered to the sink now.
  void Flush() { Pass(true); }

  VORStepText& Str(std::string_view utf8);
  VORStepText& Real(double value);
  VORStepText& Int(long long value);
  VORStepText& Ref(Id id);
  VORStepText& Enum(std::string_view name);  // .NAME.
  VORStepText& Bool(bool value) { return Enum(value ? "T" : "F"); }
  VORStepText& Unset();    // $
  VORStepText& Derived();  // *
  // A typed value, TYPE(, closed by Close as a list is.
  VORStepText& Typed(std::string_view type);
  VORStepText& Open();   // (
  VORStepText& Close();  // )

  // The escaped form of a string's content (without the quotes). Bytes that are not UTF-8 are
  // taken as Latin-1 characters, each byte its code point, so that nothing is lost.
  static std::string Escaped(std::string_view utf8);
  // The text of a real in the encoding: 1000. 0.5 -2.5E-7 1.E100. The encoding has no text for
  // infinities and NaN: the writers check their numbers before they write them.
  static std::string RealText(double value);

private:
  static void AppendReal(std::string& out, double value);
  void Separate();
  // Hands the text gathered to the sink once there is enough of it (or, with all, whatever there is).
  void Pass(bool all = false);
  static constexpr std::size_t PieceBytes = 1 << 20;

  std::string& out_;
  Id next_ = 1;
  bool comma_ = false;
  Sink sink_;
  bool good_ = true;
};
