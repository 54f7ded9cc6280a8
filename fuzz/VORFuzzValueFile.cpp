#include "VORFuzzValueFile.h"

#include "VORFile.h"

#include "valuelists/VORZELUIGridSetTextReader.h"
#include "valuelists/VORZELUIGridSetValueFileImport.h"
#include "services/VORFileFaults.h"
#include "services/VORReadAhead.h"

#include <algorithm>
#include <cstdint>
#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <cmath>
#include <unistd.h>
#include <vector>

namespace {

// The messages of one import, as "kind key(record)", with a fixed way to answer the warnings.
class Recorder : public VORZELUIGridSetValueFileImport::Messages {
public:
  enum class Answer { GoOn, Stop };
  explicit Recorder(Answer answer) : answer_(answer) {}

  void ShowError(const char* key, int record) override { log.push_back(Entry("error", key, record)); }
  void ShowInfo(const char* key) override { log.push_back(Entry("info", key, 0)); }
  bool AskGoOn(const char* key, int record) override {
    log.push_back(Entry("warning", key, record));
    return answer_ == Answer::GoOn;
  }

  static std::string Entry(const char* kind, const char* key, int record) {
    std::string text = std::string(kind) + " " + key;
    if (record) text += "(" + std::to_string(record) + ")";
    return text;
  }

  std::vector<std::string> log;

private:
  Answer answer_;
};

// What an import of content must give when every warning is answered go on, computed the
// plain way: lines cut by hand, each record inserted into an ordered map in file order. With a
// read error armed at byte failAt (-1: none), only the lines whose line end lies before it are
// read whole; the record being read when it strikes is failedRecord (0: none).
struct Expected {
  std::vector<double> values;
  std::vector<std::string> names;
  std::vector<std::string> warnings;
  int failedRecord = 0;
};

// A position: a decimal number, then blanks and a length unit symbol or nothing but blanks.
bool ModelPosition(const std::string& field, double& millimetres) {
  double value = 0.0;
  if (VORUnicodeString(field).ConvertToNum(&value, "%le") == 0) return false;
  // Where the number ends: white space, a sign, digits with one point, an exponent with digits.
  const std::string digits = "0123456789";
  std::size_t at = std::min(field.find_first_not_of(" \t\n\v\f\r"), field.size());
  if (at < field.size() && (field[at] == '+' || field[at] == '-')) ++at;
  at = std::min(field.find_first_not_of(digits, at), field.size());
  if (at < field.size() && field[at] == '.') at = std::min(field.find_first_not_of(digits, at + 1), field.size());
  if (at < field.size() && (field[at] == 'e' || field[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < field.size() && (field[exponent] == '+' || field[exponent] == '-')) ++exponent;
    const std::size_t end = std::min(field.find_first_not_of(digits, exponent), field.size());
    if (end > exponent) at = end;
  }
  std::string unit = field.substr(at);
  unit.erase(0, std::min(unit.find_first_not_of(" \t"), unit.size()));
  unit.erase(std::min(unit.find_last_not_of(" \t") + 1, unit.size()));
  static const std::map<std::string, double> factors = {{"", 1.0},    {"mm", 1.0},  {"cm", 10.0},
                                                        {"m", 1000.0}, {"in", 25.4}, {"ft", 304.8}};
  const auto factor = factors.find(unit);
  if (factor == factors.end()) return false;
  millimetres = value * factor->second;
  return std::isfinite(millimetres);
}

Expected Model(const std::string& content, std::int64_t failAt = -1) {
  const bool fails = failAt >= 0 && failAt <= static_cast<std::int64_t>(content.size());
  Expected expected;
  std::map<double, std::string> kept;  // 0 and -0 are one key; the first record keeps it
  int record = 0;
  bool firstLine = true;
  std::string line;
  for (std::size_t i = 0; i <= content.size(); ++i) {
    const bool atEnd = i == content.size();
    if (!atEnd && content[i] != '\n') {
      // Text mode: a CR LF pair reads as one LF.
      if (!(content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n')) line += content[i];
      continue;
    }
    // The line ends here, at a line end or at the end of the file; reading it needed every byte
    // up to here, and at the end of the file one more try.
    if (fails && (atEnd || static_cast<std::int64_t>(i) >= failAt)) {
      expected.failedRecord = record + 1;
      break;
    }
    // A byte-order mark opens the first line only.
    if (std::exchange(firstLine, false) && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (line.empty() || line.front() == '#') {
      line.clear();
      continue;
    }
    ++record;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos || line.find('\t', tab + 1) != std::string::npos) {
      expected.warnings.push_back(Recorder::Entry("warning", "ImportWarningMsg.1", record));
    } else if (double value = 0.0; !ModelPosition(line.substr(0, tab), value)) {
      expected.warnings.push_back(Recorder::Entry("warning", "ImportWarningMsg.2", record));
    } else if (!kept.emplace(value, line.substr(tab + 1)).second) {
      expected.warnings.push_back(Recorder::Entry("warning", "ImportWarningMsg.3", record));
    }
    line.clear();
  }
  if (expected.failedRecord) return expected;
  for (const auto& [value, name] : kept) {
    expected.values.push_back(value);
    expected.names.push_back(name);
  }
  return expected;
}

// The one file this process imports, rewritten for every input and removed at exit; in memory
// when it can be.
struct ScratchFile {
  ScratchFile() {
    const char* folder = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : nullptr;
    std::filesystem::path base = folder ? std::filesystem::path(folder) : std::filesystem::temp_directory_path();
    path = (base / ("vor-fuzz-value-file-" + std::to_string(::getpid()) + ".tsv")).string();
  }
  ~ScratchFile() { ::unlink(path.c_str()); }
  std::string path;
};

struct Result {
  VORStatus status = 0;
  std::vector<double> values;
  std::vector<std::string> names;
  std::vector<std::string> log;
};

Result Import(const std::string& path, Recorder::Answer answer) {
  VORZELUIGridSetTextReader reader('\t');
  Result result;
  if (reader.Open(VORUnicodeString(path)) < 0) {
    result.status = 1;  // not a status the import gives: the comparison fails loudly
    return result;
  }
  VORRawColldouble values{-1.0};
  VORListValVORUnicodeString names;
  names.Append(VORUnicodeString("left from before"));
  Recorder messages(answer);
  result.status = VORZELUIGridSetValueFileImport::Run(reader, values, names, messages);
  result.values = values.Items();
  for (const VORUnicodeString& name : names) result.names.push_back(name.str());
  result.log = std::move(messages.log);
  return result;
}

std::string Describe(const std::vector<std::string>& log) {
  std::string text;
  for (const std::string& entry : log) text += (text.empty() ? "" : ", ") + entry;
  return "[" + text + "]";
}

// Empty when got holds exactly what was expected; values compared bit for bit, so the sign of
// a kept 0 counts too.
std::string Compare(const char* run, const Result& got, VORStatus status, const std::vector<double>& values,
                    const std::vector<std::string>& names, const std::vector<std::string>& log) {
  const std::string prefix = std::string(run) + ": ";
  if (got.status != status) return prefix + "status " + std::to_string(got.status) + ", expected " + std::to_string(status);
  if (got.log != log) return prefix + "messages " + Describe(got.log) + ", expected " + Describe(log);
  if (got.values.size() != got.names.size()) return prefix + "the two lists differ in length";
  if (got.values.size() != values.size())
    return prefix + std::to_string(got.values.size()) + " values, expected " + std::to_string(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (std::bit_cast<std::uint64_t>(got.values[i]) != std::bit_cast<std::uint64_t>(values[i]))
      return prefix + "value " + std::to_string(i + 1) + " is " + std::to_string(got.values[i]) + ", expected " +
             std::to_string(values[i]);
    if (got.names[i] != names[i]) return prefix + "name " + std::to_string(i + 1) + " differs";
    if (i > 0 && !(got.values[i - 1] < got.values[i])) return prefix + "values not strictly ascending";
  }
  return "";
}

}  // namespace

std::string VORFuzzValueFile::Content(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string_view prefix(RepeatPrefix);
  if (bytes.size() <= prefix.size() || bytes.substr(0, prefix.size()) != prefix) return std::string(bytes);
  const std::size_t repeat = std::size_t{1} << RepeatPower(static_cast<std::uint8_t>(bytes[prefix.size()]));
  std::string_view rest = bytes.substr(prefix.size() + 1);
  auto cut = [&rest]() {
    const std::size_t at = rest.find('\xFF');
    std::string_view part = rest.substr(0, at);
    rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
    return part;
  };
  const std::string_view head = cut();
  const std::string_view fragment = cut();
  const std::string_view tail = rest;
  std::string content(head);
  if (!fragment.empty()) {
    const std::size_t room = MaximumSize > content.size() + tail.size() ? MaximumSize - content.size() - tail.size() : 0;
    const std::size_t times = std::min(repeat, room / fragment.size());
    content.reserve(content.size() + times * fragment.size() + tail.size());
    for (std::size_t i = 0; i < times; ++i) content.append(fragment);
  }
  content.append(tail);
  return content;
}

namespace {
// The imports the read-ahead ones are held against read the file plainly, whatever its size;
// the read-ahead's own tuning is given back at the end.
struct PlainReading {
  static constexpr VORReadAhead::Tuning Plain{1 << 16, INT64_MAX, 1};
  PlainReading() { VORReadAhead::SetTuning(Plain); }
  ~PlainReading() { VORReadAhead::SetTuning(VORReadAhead::Tuning()); }
  static void Ahead(const VORReadAhead::Tuning& tuning) { VORReadAhead::SetTuning(tuning); }
  static void Back() { VORReadAhead::SetTuning(Plain); }
};
}  // namespace

std::string VORFuzzValueFile::Check(const std::uint8_t* data, std::size_t size) {
  const PlainReading plain;
  static const ScratchFile scratch;
  const std::string& path = scratch.path;
  const std::string content = Content(data, size);
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) return "cannot write the scratch file " + path;
  }
  const Expected expected = Model(content);

  const Result goOn = Import(path, Recorder::Answer::GoOn);
  std::string problem = Compare("go on", goOn, VOR_S_OK, expected.values, expected.names, expected.warnings);
  if (!problem.empty()) return problem;

  // The same file read ahead in chunks cut where the content chooses, on one thread or several;
  // a file of millions of lines in a few thousand chunks at most, so that handing chunks over does
  // not take the fuzzer's time from other inputs.
  const std::size_t choice = std::hash<std::string>()(content);
  const std::size_t chunkBytes = std::max<std::size_t>(1 + choice % 97, content.size() / 4096);
  const VORReadAhead::Tuning readAhead{chunkBytes, 0, 1 + static_cast<int>((choice >> 8) % 4)};
  PlainReading::Ahead(readAhead);
  const Result ahead = Import(path, Recorder::Answer::GoOn);
  PlainReading::Back();
  problem = Compare("go on, read ahead", ahead, VOR_S_OK, expected.values, expected.names, expected.warnings);
  if (!problem.empty()) return problem;

  const Result stop = Import(path, Recorder::Answer::Stop);
  problem = expected.warnings.empty()
                ? Compare("stop", stop, VOR_S_OK, expected.values, expected.names, {})
                : Compare("stop", stop, VOR_E_FAIL, {}, {}, {expected.warnings.front(), "info ImportInfoMsg.UserAbort"});
  if (!problem.empty()) return problem;

  // A disk that fails at a byte that the content chooses, the end of the file included: the
  // questions about the records read before it, then the read error with the record number.
  const std::size_t failAt = choice % (content.size() + 1);
  const Expected faulty = Model(content, static_cast<std::int64_t>(failAt));
  if (faulty.failedRecord == 0) return "the model reads past a read error at byte " + std::to_string(failAt);
  std::vector<std::string> messages = faulty.warnings;
  messages.push_back(Recorder::Entry("error", "ImportErrMsg.2", faulty.failedRecord));
  VORFileFaults::FailReadAt(path, static_cast<std::int64_t>(failAt));
  const Result failed = Import(path, Recorder::Answer::GoOn);
  PlainReading::Ahead(readAhead);
  const Result failedAhead = Import(path, Recorder::Answer::GoOn);
  PlainReading::Back();
  VORFileFaults::Clear();
  const std::string where = "read error at byte " + std::to_string(failAt);
  problem = Compare(where.c_str(), failed, VOR_E_FAIL, {}, {}, messages);
  if (!problem.empty()) return problem;
  return Compare((where + ", read ahead").c_str(), failedAhead, VOR_E_FAIL, {}, {}, messages);
}
