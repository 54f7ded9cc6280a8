/*
 * Labels a series of faces by a chosen style and converts that style to and from option words.
 * FromWords reads the words and leaves the start to ReadStart; Refusal then tells whether the
 * options fit the kind and the number of faces, which FromWords mostly does not check. Apply gives
 * each face a number counted from start and has Format spell it, keeping the command's own name
 * wherever no label results. Words writes a style back in the form FromWords reads, while Summary
 * and Example describe it to a reader.
 */
#include "features/VORGridLabelStyle.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace {

// VORGridLabelKindFromWord finds only the kinds listed here, so a new kind needs an entry here as
// well as a word in VORGridLabelKindWord.
constexpr VORGridLabelKind AllKinds[] = {VORGridLabelKind::Spec, VORGridLabelKind::Letters, VORGridLabelKind::Numbers,
                                         VORGridLabelKind::Roman, VORGridLabelKind::Given};

// Starts stay well inside 64 bits with ten million faces after them, and labels stay short.
constexpr std::int64_t LargestNumberStart = 1'000'000'000'000;
constexpr std::size_t LongestLetterStart = 8;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The letters a label is written with, upper case.
std::string Alphabet(bool keepIO) {
  std::string letters;
  for (char c = 'A'; c <= 'Z'; ++c)
    if (keepIO || (c != 'I' && c != 'O')) letters += c;
  return letters;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Letters count as a spreadsheet's columns do: A … Z, then AA, AB, … (no zero digit).
std::string LettersOf(std::int64_t number, bool keepIO) {
  const std::string alphabet = Alphabet(keepIO);
  const auto base = static_cast<std::int64_t>(alphabet.size());
  std::string text;
  for (; number > 0; number = (number - 1) / base) text += alphabet[static_cast<std::size_t>((number - 1) % base)];
  std::reverse(text.begin(), text.end());
  return text;
}

std::string RomanOf(std::int64_t number) {
  static constexpr struct {
    int value;
    const char* digits;
  } Steps[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
               {40, "XL"},  {10, "X"},   {9, "IX"},   {5, "V"},    {4, "IV"},   {1, "I"}};
  std::string text;
  // Takes the largest step that still fits. The subtractive pairs are steps of their own, so 1994
  // becomes M, CM, XC, IV without a special case.
  for (const auto& step : Steps)
    for (; number >= step.value; number -= step.value) text += step.digits;
  return text;
}

// The width counts digits only and the sign goes in front of the padding: -7 at width 3 is "-007".
// A longer number is never cut.
std::string NumberOf(std::int64_t number, int width) {
  std::string digits = std::to_string(number < 0 ? -number : number);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  return number < 0 ? "-" + digits : digits;
}

std::string UpperText(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), Upper);
  return text;
}

// The kinds that count from a start, and so the ones that take a start, a prefix and an order.
bool IsSequence(VORGridLabelKind kind) {
  return kind == VORGridLabelKind::Letters || kind == VORGridLabelKind::Numbers || kind == VORGridLabelKind::Roman;
}

}  // namespace

const char* VORGridLabelKindWord(VORGridLabelKind kind) {
  switch (kind) {
    case VORGridLabelKind::Spec: return "spec";
    case VORGridLabelKind::Letters: return "letters";
    case VORGridLabelKind::Numbers: return "numbers";
    case VORGridLabelKind::Roman: return "roman";
    case VORGridLabelKind::Given: return "given";
  }
  return "spec";
}

std::optional<VORGridLabelKind> VORGridLabelKindFromWord(const std::string& word) {
  // Compares with the words VORGridLabelKindWord writes, so the two directions can't drift apart.
  // The match is exact, including case.
  for (VORGridLabelKind kind : AllKinds)
    if (word == VORGridLabelKindWord(kind)) return kind;
  return std::nullopt;
}

bool VORGridLabelStyle::operator==(const VORGridLabelStyle& other) const {
  return kind == other.kind && start == other.start && prefix == other.prefix && descending == other.descending &&
         keepIO == other.keepIO && lower == other.lower && width == other.width && names == other.names;
}

// Returns the reason the style can't be used, or an empty text when it can. Options that don't
// belong to the kind are refused rather than ignored, and the first problem found is the one
// reported.
std::string VORGridLabelStyle::Refusal(std::size_t faceCount, Gaps gaps) const {
  const std::string style = VORGridLabelKindWord(kind);
  if (!IsSequence(kind)) {
    if (start != 1 || !prefix.empty() || descending)
      return style + " labels take no start, prefix or order (those are for letters, numbers and roman)";
  }
  if (keepIO && kind != VORGridLabelKind::Letters) return "keep-io is an option of letters, not of " + style;
  if (lower && kind != VORGridLabelKind::Letters && kind != VORGridLabelKind::Roman)
    return "lower is an option of letters and roman, not of " + style;
  if (width != 0 && kind != VORGridLabelKind::Numbers) return "width is an option of numbers, not of " + style;
  // Zero passes here: it stands for no padding, and Words leaves it out.
  if (width < 0 || width > 18) return "the width must be from 1 to 18 digits, not " + std::to_string(width);
  if (!names.empty() && kind != VORGridLabelKind::Given) return "names are given only with the style given";
  switch (kind) {
    case VORGridLabelKind::Spec: return std::string();
    case VORGridLabelKind::Letters:
      // The test for start below 1 is needed on its own: LettersOf gives an empty text there,
      // which would pass the length test.
      if (start < 1 || LettersOf(start, keepIO).size() > LongestLetterStart)
        return "letters start from one to eight letters";
      return std::string();
    case VORGridLabelKind::Numbers:
      if (start < -LargestNumberStart || start > LargestNumberStart)
        return "numbers start from -1000000000000 to 1000000000000, not " + std::to_string(start);
      return std::string();
    case VORGridLabelKind::Roman:
      // Only the start is checked. Faces whose number runs past LargestRoman get no numeral from
      // Format and keep their command names in Apply.
      if (start < 1 || start > LargestRoman) return "roman numerals start from I to MMMCMXCIX";
      return std::string();
    case VORGridLabelKind::Given: {
      if (names.size() != faceCount)
        return "given labels need one name per face: " + std::to_string(names.size()) + " names for " +
               std::to_string(faceCount) + " faces";
      std::unordered_set<std::string> seen;
      for (const std::string& name : names) {
        if (name.empty()) {
          // An allowed gap skips the duplicate test too, so several faces may be left without a
          // label; Apply gives them their command names.
          if (gaps == Gaps::Allowed) continue;
          return "a given label is empty";
        }
        if (!seen.insert(name).second) return "the label " + Quoted(name) + " is given twice";
      }
      return std::string();
    }
  }
  return std::string();
}

// Reads a start in the spelling of the style's own kind, so kind and, for letters, keepIO must be
// set beforehand. value is written only on success, error only on failure.
bool VORGridLabelStyle::ReadStart(const std::string& text, std::int64_t& value, std::string& error) const {
  switch (kind) {
    case VORGridLabelKind::Letters: {
      const std::string alphabet = Alphabet(keepIO);
      if (text.empty() || text.size() > LongestLetterStart) {
        error = "letters start from one to eight letters, not " + Quoted(text);
        return false;
      }
      std::int64_t number = 0;
      for (char c : text) {
        const std::size_t digit = alphabet.find(Upper(c));
        if (digit == std::string::npos) {
          error = (Upper(c) == 'I' || Upper(c) == 'O')
                      ? "letters leave out I and O unless keep-io is given: " + Quoted(text) + " is not a start"
                      : "letters start from a letter, not " + Quoted(text);
          return false;
        }
        // The inverse of LettersOf: with all 26 letters "AB" goes 0 * 26 + 1 = 1, then 1 * 26 + 2
        // = 28. Eight letters at most keep the result far inside 64 bits.
        number = number * static_cast<std::int64_t>(alphabet.size()) + static_cast<std::int64_t>(digit) + 1;
      }
      value = number;
      return true;
    }
    case VORGridLabelKind::Numbers: {
      std::int64_t number = 0;
      const char* end = text.data() + text.size();
      auto [stop, status] = std::from_chars(text.data(), end, number);
      // from_chars stops at the first character it can't use, so comparing stop with end is what
      // refuses "12a". A leading plus sign or space is refused as well.
      if (text.empty() || status != std::errc() || stop != end || number < -LargestNumberStart ||
          number > LargestNumberStart) {
        error = "numbers start from a whole number (from -1000000000000 to 1000000000000), not " + Quoted(text);
        return false;
      }
      value = number;
      return true;
    }
    case VORGridLabelKind::Roman: {
      // A numeral is read by trying the ones written: only a well-formed numeral matches.
      const std::string wanted = UpperText(text);
      // No numeral up to 3999 is longer than 15 characters (MMMDCCCLXXXVIII, 3888), so a longer
      // text is refused without trying any.
      for (std::int64_t number = 1; number <= LargestRoman && !wanted.empty() && wanted.size() <= 15; ++number)
        if (RomanOf(number) == wanted) {
          value = number;
          return true;
        }
      error = "roman numerals start from a numeral from I to MMMCMXCIX, not " + Quoted(text);
      return false;
    }
    case VORGridLabelKind::Spec:
    case VORGridLabelKind::Given: break;
  }
  error = std::string(VORGridLabelKindWord(kind)) + " labels take no start";
  return false;
}

// Spells the start so that ReadStart gives the same number back. It ignores lower and width, since
// reading takes letters and numerals in either case and numbers need no padding.
std::string VORGridLabelStyle::StartText() const {
  switch (kind) {
    case VORGridLabelKind::Letters: return LettersOf(start, keepIO);
    case VORGridLabelKind::Roman: return RomanOf(start);
    case VORGridLabelKind::Spec:
    case VORGridLabelKind::Numbers:
    case VORGridLabelKind::Given: break;
  }
  return std::to_string(start);
}

// An empty result means that the style has no label for this number, and Apply then falls back.
// That is why a numeral out of range returns without its prefix.
std::string VORGridLabelStyle::Format(std::int64_t number) const {
  std::string text;
  switch (kind) {
    case VORGridLabelKind::Letters: text = LettersOf(number, keepIO); break;
    case VORGridLabelKind::Numbers: return prefix + NumberOf(number, width);
    case VORGridLabelKind::Roman:
      if (number < 1 || number > LargestRoman) return std::string();
      text = RomanOf(number);
      break;
    case VORGridLabelKind::Spec:
    case VORGridLabelKind::Given: return std::string();
  }
  // Lowers the letters or numeral only; the prefix keeps its case.
  if (lower) std::transform(text.begin(), text.end(), text.begin(), Lower);
  return prefix + text;
}

std::vector<std::string> VORGridLabelStyle::Apply(const std::vector<std::string>& commandNames) const {
  const std::size_t count = commandNames.size();
  if (kind == VORGridLabelKind::Spec) return commandNames;
  std::vector<std::string> labels(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::string label;
    if (kind == VORGridLabelKind::Given) {
      // A list that doesn't match the faces is left unused as a whole, so no name lands on the
      // wrong face.
      if (names.size() == count) label = names[i];
    } else {
      // Descending gives start to the last face: three faces from 5 are labelled 7, 6, 5.
      const std::size_t place = descending ? count - 1 - i : i;
      label = Format(start + static_cast<std::int64_t>(place));
    }
    labels[i] = label.empty() ? commandNames[i] : std::move(label);
  }
  return labels;
}

// Options are written only where they differ from the plain style, in an order FromWords accepts.
std::vector<std::string> VORGridLabelStyle::Words() const {
  std::vector<std::string> words{VORGridLabelKindWord(kind)};
  const auto option = [&words](const char* name, std::string value) {
    words.emplace_back(name);
    words.push_back(std::move(value));
  };
  if (IsSequence(kind) && start != 1) option("from", StartText());
  if (!prefix.empty()) option("prefix", prefix);
  if (descending) words.emplace_back("descending");
  if (keepIO) words.emplace_back("keep-io");
  if (lower) words.emplace_back("lower");
  if (width != 0) option("width", std::to_string(width));
  // The names come last because FromWords takes everything after the word names as a name. The
  // word is written even when the list is empty, since FromWords requires it for this kind.
  if (kind == VORGridLabelKind::Given) {
    words.emplace_back("names");
    words.insert(words.end(), names.begin(), names.end());
  }
  return words;
}

// Close to Words but for reading only: the given names are left out.
std::string VORGridLabelStyle::Summary() const {
  std::string summary = VORGridLabelKindWord(kind);
  if (IsSequence(kind) && start != 1) summary += " from=" + StartText();
  if (!prefix.empty()) summary += " prefix=" + prefix;
  if (descending) summary += " descending";
  if (keepIO) summary += " keep-io";
  if (lower) summary += " lower";
  if (width != 0) summary += " width=" + std::to_string(width);
  return summary;
}

std::string VORGridLabelStyle::Example(const std::vector<std::string>& commandNames) const {
  const std::vector<std::string> labels = Apply(commandNames);
  std::string text;
  // Up to five labels are shown in full; beyond that the first three and the last, so six letters
  // read "A, B, C … F".
  const std::size_t shown = labels.size() <= 5 ? labels.size() : 3;
  for (std::size_t i = 0; i < shown; ++i) text += (i ? ", " : "") + labels[i];
  if (shown < labels.size()) text += " \u2026 " + labels.back();
  if (kind == VORGridLabelKind::Letters && !keepIO) text += " (I and O left out)";
  return text;
}

std::optional<VORGridLabelStyle> VORGridLabelStyle::FromWords(const std::vector<std::string>& words,
                                                            std::string& error) {
  if (words.empty()) {
    error = "a label style is expected: spec, letters, numbers, roman or given";
    return std::nullopt;
  }
  std::optional<VORGridLabelKind> kind = VORGridLabelKindFromWord(words[0]);
  if (!kind) {
    error = "unknown label style " + Quoted(words[0]) + " (styles: spec, letters, numbers, roman, given)";
    return std::nullopt;
  }
  VORGridLabelStyle style;
  style.kind = *kind;
  std::optional<std::string> from;
  std::unordered_set<std::string> named;
  bool hasNames = false;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Only option words reach this test. Values are stepped over and names end the loop, so a
    // prefix or a label may repeat an option's word.
    if (!named.insert(word).second) {
      error = "the option " + word + " is given twice";
      return std::nullopt;
    }
    if (word == "names") {
      hasNames = true;
      style.names.assign(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end());
      break;
    }
    if (word == "descending") {
      style.descending = true;
    } else if (word == "keep-io") {
      style.keepIO = true;
    } else if (word == "lower") {
      style.lower = true;
    } else if (word == "from" || word == "prefix" || word == "width") {
      if (i + 1 == words.size()) {
        error = word + " takes a value";
        return std::nullopt;
      }
      // Moves past the value, so the next round starts at the following option.
      const std::string& value = words[++i];
      if (word == "from") {
        from = value;
      } else if (word == "prefix") {
        style.prefix = value;
      } else {
        int width = 0;
        auto [stop, status] = std::from_chars(value.data(), value.data() + value.size(), width);
        // A width of 0 is refused here although the style uses it for no padding: leaving the
        // option out says that.
        if (value.empty() || status != std::errc() || stop != value.data() + value.size() || width < 1 || width > 18) {
          error = "the width is a whole number of digits from 1 to 18, not " + Quoted(value);
          return std::nullopt;
        }
        style.width = width;
      }
    } else if (style.kind == VORGridLabelKind::Given) {
      error = "given labels are listed after the word names (given names A B C), not " + Quoted(word);
      return std::nullopt;
    } else {
      error = "unknown label option " + Quoted(word) +
              " (options: from, prefix, descending, keep-io, lower, width, names)";
      return std::nullopt;
    }
  }
  // Tells a missing word names from an empty list after it; the latter is left for Refusal to
  // compare with the number of faces.
  if (style.kind == VORGridLabelKind::Given && !hasNames) {
    error = "given labels are listed after the word names (given names A B C)";
    return std::nullopt;
  }
  if (hasNames && style.kind != VORGridLabelKind::Given) {
    error = "names are given only with the style given";
    return std::nullopt;
  }
  // Also refuses a start for spec and given, through the error ReadStart sets for them.
  if (from && !style.ReadStart(*from, style.start, error)) return std::nullopt;
  return style;
}
