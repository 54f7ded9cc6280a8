/*
 * Parses the input and, when a document comes out, writes it, parses that text and writes once
 * more. One error string passes through the steps, so the step that fails supplies the reason in
 * the answer.
 */
#include "VORFuzzDocument.h"

#include "features/VORDocumentFile.h"

std::string VORFuzzDocument::Check(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  VORDocument_var document = VORDocumentFile::Parse(text, "fuzz.json", error);
  if (!document) {
    if (error.rfind("fuzz.json: ", 0) != 0) return "a refused file gives the message \"" + error + "\"";
    return "";
  }
  if (!error.empty()) return "a document was read and yet the message \"" + error + "\" was given";

  std::string written;
  if (!VORDocumentFile::Serialize(*document, written, error)) return "a document that was read cannot be written: " + error;
  VORDocument_var again = VORDocumentFile::Parse(written, "written.json", error);
  if (!again) return "the written document cannot be read back: " + error;
  if (again->Features().size() != document->Features().size()) return "reading back changed the number of features";
  std::string rewritten;
  if (!VORDocumentFile::Serialize(*again, rewritten, error)) return "the document read back cannot be written: " + error;
  // The input may be laid out differently from what Serialize writes, so the first written text
  // serves as the reference, not the input.
  if (rewritten != written) return "writing, reading back and writing again changed the text";
  return "";
}
