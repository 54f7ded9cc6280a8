// VORGridLabelStyle: how a grid set's faces are called where a person reads them (tree, bubbles,
// references, prints, exports). The command names its faces prefix.±index; a style numbers the
// faces in position order instead: letters (A, B, … Z, AA, …, I and O left out unless kept),
// numbers (from a start, optionally zero-padded), roman numerals, or names given one per face.
// `spec` keeps the command's names.
//
// A style is a plain value: the grid set keeps one and derives its labels from its faces
// whenever either changes (VORGridSetFeature::Labels).
#pragma once

#include "VORExport.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class VORGridLabelKind : unsigned char { Spec, Letters, Numbers, Roman, Given };

// The word macros, files and the Python module use for it ("spec", "letters", "numbers",
// "roman", "given"), and back.
VORHostAPI const char* VORGridLabelKindWord(VORGridLabelKind kind);
VORHostAPI std::optional<VORGridLabelKind> VORGridLabelKindFromWord(const std::string& word);

struct VORHostAPI VORGridLabelStyle {
  VORGridLabelKind kind = VORGridLabelKind::Spec;
  // The number of the first label of the sequence: letters count A = 1, roman numerals I = 1.
  std::int64_t start = 1;
  std::string prefix;        // put before every label of a sequence ("Fr" gives Fr12)
  bool descending = false;   // the first face in position order gets the last label
  bool keepIO = false;       // letters: I and O are labels too
  bool lower = false;        // letters and roman numerals in lower case
  int width = 0;             // numbers: zero-padded to this many digits (0: as they come)
  // given: one per face in position order; an empty entry stands for the command's name (a face
  // that an edition added to a set of given names).
  std::vector<std::string> names;

  // The largest roman numeral written; faces past it keep the command's name.
  static constexpr std::int64_t LargestRoman = 3999;

  bool operator==(const VORGridLabelStyle& other) const;
  bool operator!=(const VORGridLabelStyle& other) const { return !(*this == other); }

  // Why the style cannot label faceCount faces (an option that is not of the style, a given
  // list of another length, with an empty or a repeated name, a start out of range); empty when
  // it can. gaps: whether given names may be empty (a file keeps the faces that an edition added
  // to a set of given names as gaps; a person gives every name).
  enum class Gaps { Refused, Allowed };
  std::string Refusal(std::size_t faceCount, Gaps gaps = Gaps::Refused) const;

  // Reads a start as the style writes it ("C", "-2", "XIV"); the error says why it is not one.
  bool ReadStart(const std::string& text, std::int64_t& value, std::string& error) const;
  // The start as it is written in a macro line and a file ("A", "1", "I").
  std::string StartText() const;

  // The labels of faces whose command names are given, in position order.
  std::vector<std::string> Apply(const std::vector<std::string>& commandNames) const;
  // The label of the number-th label of a sequence (start, start + 1, …), prefix included;
  // empty when the style has no label for it (a roman numeral past LargestRoman).
  std::string Format(std::int64_t number) const;

  // The style's words as the macro line `labels` takes them after the grid set (letters, prefix,
  // C-, descending), given names one word each after "names"; plain texts, which the macro line
  // writer quotes where the line needs it.
  std::vector<std::string> Words() const;
  // The style in one short line, without given names: "letters prefix=C- descending", "given".
  std::string Summary() const;
  // A short example for a person choosing a style, for faces of those command names: "A, B, C …
  // H (I and O left out)".
  std::string Example(const std::vector<std::string>& commandNames) const;

  // Reads the words of a `labels` line after the grid set: a style word, then its options.
  // Options it does not name take their defaults. nullopt with the reason when they are not a
  // style.
  static std::optional<VORGridLabelStyle> FromWords(const std::vector<std::string>& words, std::string& error);
};
