// VORDocumentFile: documents as JSON files.
//
// A file holds a format name and version and every top-level feature in tree order with its
// name; a grid set holds its direction, its origin and direction element by name, its
// orientation, its subsets' prefixes and its faces (positions, subset numbers, names). Reading
// is all or nothing: a file that is not JSON, has another format or version, holds a value of
// the wrong type or out of range, or links to a feature it does not hold gives no document and
// a message that names the file and what is wrong. Only regular files are read, none larger
// than MaximumSize, and a read error is reported as one. Saving writes a temporary file in the same
// folder and renames it over the target, so a failed save leaves the previous file as it was.
#pragma once

#include "VORExport.h"
#include "features/VORDocument.h"
#include "runtime/VORResult.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

class VORHostAPI VORDocumentFile {
public:
  static constexpr const char* FormatName = "gridset-document";
  // The version written; every version from OldestFormatVersion on is read.
  static constexpr int FormatVersion = 2;
  static constexpr int OldestFormatVersion = 1;
  // The largest file opened (a document of ten million faces takes about 400 MB) and the
  // deepest nesting of lists and objects read (the format needs five levels).
  static constexpr std::size_t MaximumSize = std::size_t{1} << 30;
  static constexpr int MaximumDepth = 32;

  // The document read from path (its undo log empty and clean), or why not.
  static VORResult<VORDocument_var> Open(const std::string& path);

  // Opening in two steps, for a program that reads a large file without stopping its window:
  // Read takes the file and its JSON apart and touches no host object, so that it may run on a
  // thread of its own; Build makes the document of what was read, where the model lives.
  // Progress, shared with the reading thread: the bytes of the text parsed so far of the total;
  // stop set from any thread makes Read give up soon after (its reason then says it was stopped).
  struct ReadProgress {
    std::atomic<std::size_t> done{0};
    std::atomic<std::size_t> total{0};
    std::atomic<bool> stop{false};
  };
  class Parsed;
  static VORResult<std::shared_ptr<Parsed>> Read(const std::string& path, ReadProgress* progress = nullptr);
  static VORResult<VORDocument_var> Build(const Parsed& parsed);
  // The same from a text; source names it in messages.
  static VORResult<VORDocument_var> Parse(const std::string& text, const std::string& source);

  // Writes document to path, or says why it could not (the previous file, if any, is then
  // untouched). Marks the document's undo log clean on success.
  static VORResult<> Save(VORDocument& document, const std::string& path);
  // The file's text, or why the document cannot be written (a link to a feature that is not in
  // it).
  static VORResult<std::string> Serialize(const VORDocument& document);
};
