#include "VORFuzzDocument.h"

#include "features/VORDocumentFile.h"
#include "services/VORWholeFile.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::json;

// What the reader must say of the text as a whole, found the plain way from the whole tree of
// values: the first defect of the JSON text or of the document's top level, each with its
// message; empty when the top level is sound and the features decide. The reader takes the
// features while it parses, before it has seen the members that the file writes after them.
// Strings that are not UTF-8 are read as Latin-1 first, as the reader reads them.
std::string TopLevelVerdict(const std::string& given) {
  const std::string text = VORTextChecks::IsUtf8(given) ? given : VORTextChecks::JsonStringsUtf8OrLatin1(given);
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::parse_error& defect) {
    return "fuzz.json: not a valid JSON document (at byte " + std::to_string(defect.byte) + ")";
  } catch (const Json::out_of_range&) {
    return "fuzz.json: a number is too large to be a finite number";
  }
  if (!root.is_object()) return "fuzz.json: the document must be a JSON object";
  auto format = root.find("format");
  if (format == root.end() || !format->is_string() || format->get<std::string>() != VORDocumentFile::FormatName)
    return std::string("fuzz.json: not a grid set document (the format must be \"") + VORDocumentFile::FormatName + "\")";
  auto version = root.find("version");
  if (version == root.end()) return "fuzz.json: the document: \"version\" is missing";
  if (!version->is_number_integer() || version->get<std::int64_t>() < VORDocumentFile::OldestFormatVersion ||
      version->get<std::int64_t>() > VORDocumentFile::FormatVersion)
    return "fuzz.json: version ";  // the rest shows the value
  auto features = root.find("features");
  if (features == root.end()) return "fuzz.json: the document: \"features\" is missing";
  if (!features->is_array()) return "fuzz.json: \"features\" must be a list";
  auto identity = root.find("identity");
  if (identity != root.end()) {
    const bool hex = identity->is_string() && identity->get<std::string>().size() == 32 &&
                     identity->get<std::string>().find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (!hex) return "fuzz.json: the document: \"identity\"";
  }
  return "";
}
}  // namespace

std::string VORFuzzDocument::Check(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const VORResult<VORDocument_var> parsed = VORDocumentFile::Parse(text, "fuzz.json");
  const std::string& error = parsed.Reason();
  const VORDocument_var document = parsed ? *parsed : VORDocument_var();
  // Text nested too deep is refused before it is parsed (a tree of it could not even be freed).
  const bool tooDeep = !document && error.find("nested deeper than") != std::string::npos;
  if (!tooDeep) {
    const std::string verdict = TopLevelVerdict(text);
    if (!verdict.empty() && error.rfind(verdict, 0) != 0)
      return "the reader says \"" + error + "\" where a reader of the whole text says \"" + verdict + "\"";
    if (verdict.empty() && !document && error.find("fuzz.json: not a valid JSON document") == 0)
      return "a JSON text is refused as none: \"" + error + "\"";
  }
  if (!document) {
    if (error.rfind("fuzz.json: ", 0) != 0) return "a refused file gives the message \"" + error + "\"";
    return "";
  }
  if (!error.empty()) return "a document was read and yet the message \"" + error + "\" was given";

  const VORResult<std::string> written = VORDocumentFile::Serialize(*document);
  if (!written) return "a document that was read cannot be written: " + written.Reason();
  const VORResult<VORDocument_var> again = VORDocumentFile::Parse(*written, "written.json");
  if (!again) return "the written document cannot be read back: " + again.Reason();
  if ((*again)->Features().size() != document->Features().size()) return "reading back changed the number of features";
  const VORResult<std::string> rewritten = VORDocumentFile::Serialize(**again);
  if (!rewritten) return "the document read back cannot be written: " + rewritten.Reason();
  if (*rewritten != *written) return "writing, reading back and writing again changed the text";
  return "";
}
