/*
 * Turns the text of a macro into numbered lines of words, without judging whether a command
 * exists. Load reads the file, takes its folder as the base for relative paths and hands the text
 * to Parse. Parse drops blank lines and comments, calls SplitWords on each line left and gathers
 * the lines of a file block into the body of the line that opens it. The first error ends the
 * reading with false and a located message, and the script then holds just the lines parsed before
 * it.
 */
#include "macro/VORMacroScript.h"

#include "services/VORWholeFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Trimmed(const std::string& line) {
  std::size_t begin = 0;
  std::size_t end = line.size();
  while (begin < end && IsBlank(line[begin])) ++begin;
  while (end > begin && IsBlank(line[end - 1])) --end;
  return line.substr(begin, end - begin);
}

// A file block's line: every "\t" becomes a TAB, nothing else changes.
std::string ExpandTabs(const std::string& line) {
  // A line a\tb comes out as a, TAB, b. There is no escape for the backslash itself: in \\t the
  // first backslash is copied and the second still joins the t into a TAB. A backslash at the end
  // of the line is kept.
  std::string out;
  out.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 't') {
      out += '\t';
      ++i;
    } else {
      out += line[i];
    }
  }
  return out;
}

std::string Located(const std::string& source, int number, const std::string& reason) {
  return source + ":" + std::to_string(number) + ": " + reason;
}

}  // namespace

bool VORMacroScript::SplitWords(const std::string& line, std::vector<VORMacroWord>& words, std::string& error) {
  words.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    VORMacroWord word;
    if (line[i] == '"') {
      word.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c != '\\') {
          word.text += c;
          continue;
        }
        // A backslash that ends the line leaves closed false, so it is reported as a missing
        // closing quote and not as an unknown escape.
        if (i >= line.size()) break;
        const char escaped = line[i++];
        switch (escaped) {
          case '"': word.text += '"'; break;
          case '\\': word.text += '\\'; break;
          case 't': word.text += '\t'; break;
          default:
            error = std::string("unknown escape \\") + escaped + " in a quoted word (known: \\\" \\\\ \\t)";
            return false;
        }
      }
      if (!closed) {
        error = "a quoted word has no closing double quote";
        return false;
      }
      if (i < line.size() && !IsBlank(line[i])) {
        error = "a quoted word must be followed by a blank";
        return false;
      }
    } else {
      // Outside quotes a backslash is an ordinary character: C:\temp keeps it here, while
      // "C:\temp" in quotes would get a TAB. A # is ordinary too, since Parse looks for comments
      // only at the start of a line.
      while (i < line.size() && !IsBlank(line[i])) {
        if (line[i] == '"') {
          error = "a double quote inside a word (quote the whole word)";
          return false;
        }
        word.text += line[i++];
      }
    }
    words.push_back(std::move(word));
  }
  return true;
}

bool VORMacroScript::Parse(const std::string& text, const std::string& source, const std::string& folder,
                           VORMacroScript& script, std::string& error) {
  script.path = source;
  script.folder = folder;
  script.lines.clear();
  std::vector<std::string> raw;
  {
    // An editor may put a UTF-8 byte-order mark at the start; it is no part of the first line.
    const std::string_view bom = "\xEF\xBB\xBF";
    std::istringstream stream(std::string_view(text).substr(0, bom.size()) == bom ? text.substr(bom.size()) : text);
    for (std::string line; std::getline(stream, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      raw.push_back(std::move(line));
    }
  }
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    // A command line that is not UTF-8 is read as Latin-1, so that the names it brings in
    // can be saved; a file block's lines are written as they are.
    const std::string bytes = raw[i];
    // Converted one line at a time, so the lines further down still hold their original bytes when
    // a file block copies them into its body.
    raw[i] = VORTextChecks::Utf8OrLatin1(raw[i]);
    const std::string trimmed = Trimmed(raw[i]);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    VORMacroLine line;
    line.number = number;
    line.text = trimmed;
    std::string reason;
    // The line has a character that is not blank, so success gives at least one word, which
    // Command() needs.
    if (!SplitWords(raw[i], line.words, reason)) {
      error = Located(source, number, reason);
      return false;
    }
    // File names keep their bytes (blanks and quotes split both forms alike).
    if (bytes != raw[i]) {
      std::vector<VORMacroWord> original;
      if (SplitWords(bytes, original, reason) && original.size() == line.words.size())
        for (std::size_t k = 0; k < original.size(); ++k)
          if (original[k].text != line.words[k].text) line.words[k].bytes = std::move(original[k].text);
    }
    // From here on the lines are not split into words, so quotes and # mean nothing inside the
    // block. Blanks around "end" are ignored, which means the block cannot hold a line of its own
    // that reads "end".
    if (line.Command() == "file") {
      std::size_t j = i + 1;
      for (; j < raw.size() && Trimmed(raw[j]) != "end"; ++j) line.body.push_back(ExpandTabs(raw[j]));
      if (j == raw.size()) {
        error = Located(source, number, "the file block has no line \"end\"");
        return false;
      }
      // Leaves i on the "end" line; the loop's own step then moves past it, so it is not taken for
      // a stray "end".
      i = j;
    } else if (line.Command() == "end") {
      error = Located(source, number, "\"end\" without a file block");
      return false;
    }
    script.lines.push_back(std::move(line));
  }
  return true;
}

bool VORMacroScript::Load(const std::string& path, VORMacroScript& script, std::string& error) {
  std::string text;
  std::string reason;
  if (!VORWholeFile::Read(path, MaximumSize, text, reason)) {
    error = path + ": the macro cannot be read (" + reason + ")";
    return false;
  }
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // A bare file name has an empty parent path; "." makes the current directory the base.
  if (folder.empty()) folder = ".";
  return Parse(text, path, folder.string(), script, error);
}
