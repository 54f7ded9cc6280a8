// gridset values FILE: a user's check of a value file before using it in an irregular mode.
//
// It runs the plug-in's own import, not a parser of its own, with every question of the import
// answered go on: the positions and names imported are printed in order on standard output, one
// line each (the position, a TAB, the name). Standard error gets one line per record the import
// skipped (its record number, its line number in the file, why, and its text, as the host's file
// functions kept them while serving the file) and a summary: records read, values kept, records
// skipped.
#include "VORCliSubcommand.h"
#include "VORCliValuePrinter.h"

#include "VORFile.h"
#include "VORMsgCatalog.h"
#include "services/VORReadAhead.h"
#include "services/VORServedRecords.h"
#include "valuelists/VORZELUIGridSetTextReader.h"
#include "valuelists/VORZELUIGridSetValueFileImport.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Skipped {
  int record;
  std::string key;
};

// Keeps the import's questions and errors instead of showing them, and answers go on.
class CollectedMessages : public VORZELUIGridSetValueFileImport::Messages {
public:
  void ShowError(const char* key, int record) override {
    errorKey = key;
    errorRecord = record;
    errorNumber = errno;
  }
  void ShowInfo(const char*) override {}
  bool AskGoOn(const char* key, int record) override {
    skipped.push_back({record, key});
    return true;
  }

  std::vector<Skipped> skipped;
  std::string errorKey;
  int errorRecord = 0;
  int errorNumber = 0;
};

std::string Why(const std::string& key) {
  if (key == "ImportWarningMsg.1") return "not two fields (a position, a TAB and a name)";
  if (key == "ImportWarningMsg.2") return "the position is not a number";
  if (key == "ImportWarningMsg.3") return "the same position as an earlier record";
  if (key == "ImportErrMsg.3") return "more positions than a grid set may have (at most 10,000,001); no value was imported";
  if (key == "ImportErrMsg.4") return "there is not enough memory to import it; no value was imported";
  // A warning this program has no words of its own for: the import's text.
  return VORMsgCatalog::BuildMessage("VORZELUIGridSetFrameCartIrreg", key.c_str(), nullptr, 0, key.c_str()).str();
}

constexpr std::size_t Longest = VORServedRecords::Longest;  // bytes of a line a message shows

// The text of a line as a message shows it: quoted, TABs and other control bytes escaped, cut
// after Longest bytes (kept holds at most that many of the line's length bytes).
std::string Shown(const std::string& kept, std::size_t length) {
  std::string text = "\"";
  for (std::size_t i = 0; i < kept.size() && i < Longest; ++i) {
    const auto byte = static_cast<unsigned char>(kept[i]);
    if (byte == '\t') {
      text += "\\t";
    } else if (byte == '"' || byte == '\\') {
      text += '\\';
      text += static_cast<char>(byte);
    } else if (byte < 0x20 || byte == 0x7f) {
      static const char Hex[] = "0123456789abcdef";
      text += "\\x";
      text += Hex[byte >> 4];
      text += Hex[byte & 15];
    } else {
      text += static_cast<char>(byte);
    }
  }
  text += '"';
  if (length > Longest) text += "...";
  return text;
}

// Each skipped record with its line and its text, as the host kept them while the import read
// the file.
void ReportSkipped(const std::string& path, const std::vector<Skipped>& skipped, const VORServedRecords& served) {
  VORServedRecords::Record record;
  for (const Skipped& skip : skipped) {
    const std::string number = std::to_string(skip.record);
    if (served.Find(skip.record, record))
      VORCliMessage("values", path + ":" + std::to_string(record.line) + ": record " + number + " skipped: " +
                                  Why(skip.key) + ": " + Shown(record.text, record.length));
    else
      VORCliMessage("values", path + ": record " + number + " skipped: " + Why(skip.key));
  }
}

// Why path cannot be opened as a value file, after the reader failed to open it.
std::string OpenFailure(const std::string& path, int number) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::strerror(errno);
  if (S_ISDIR(info.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(info.st_mode)) return "not a regular file";
  return std::strerror(number ? number : EIO);
}

int CheckValueFile(const std::string& path) {
  const VORServedRecords::Scope served;
  VORZELUIGridSetTextReader reader('\t');
  errno = 0;
  if (VORFailed(reader.Open(VORUnicodeString(path)))) {
    const int number = errno;
    return VORCliFail("values", path + ": cannot be opened (" + OpenFailure(path, number) + ")");
  }

  CollectedMessages messages;
  VORRawColldouble values;
  VORListValVORUnicodeString names;
  errno = 0;  // so that a read error the system did not report gives no stale reason
  const VORStatus status = VORZELUIGridSetValueFileImport::Run(reader, values, names, messages);
  ReportSkipped(path, messages.skipped, served.Records());
  if (VORFailed(status)) {
    if (messages.errorKey == "ImportErrMsg.2")
      return VORCliFail("values", path + ": cannot be read at record " + std::to_string(messages.errorRecord) + " (" +
                                      (messages.errorNumber ? std::strerror(messages.errorNumber) : "a read error") +
                                      "); no value was imported");
    return VORCliFail(
        "values",
        path + ": " + (messages.errorKey.empty() ? std::string("no value was imported") : Why(messages.errorKey)));
  }
  VORCliValuePrinter::Print(values, names, *std::cout.rdbuf(), VORReadAhead::Threads());
  const std::size_t kept = static_cast<std::size_t>(values.Size());
  const std::size_t skipped = messages.skipped.size();
  const std::size_t read = kept + skipped;
  VORCliMessage("values", path + ": " + std::to_string(read) + (read == 1 ? " record read, " : " records read, ") +
                              std::to_string(kept) + (kept == 1 ? " value kept, " : " values kept, ") +
                              std::to_string(skipped) + " skipped");
  return 0;
}

}  // namespace

void VORCliRegisterValues(CLI::App& app, VORCliRun& run) {
  CLI::App* values = app.add_subcommand(
      "values", "check a value file: its positions and names on stdout, skipped records and a summary on stderr");
  auto path = std::make_shared<std::string>();
  values->add_option("FILE", *path, "the value file (*.tsv, *.txt)")->required();
  values->footer(
      "Standard output: one line per value kept, in position order: the position (mm), a TAB, the name.\n"
      "Standard error: FILE:LINE: record N skipped: why: \"text\" for each record the import skips,\n"
      "then FILE: R records read, K values kept, S skipped.");
  values->callback([&run, path] { run.action = [path] { return CheckValueFile(*path); }; });
}
