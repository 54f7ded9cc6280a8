/*
 * Runs one command line from its words to the exit status. Main sends std::cout through a
 * VORCliOutput and has ScanWords look over the words first, which settles help, version and wrong
 * words. Only then does CLI11 parse, which leaves the chosen work in run_.action; the options are
 * applied to the settings before that action runs. Usage errors end with 2, failed work with 1,
 * and output that could not be written turns a success into 1.
 */
#include "VORCliProgram.h"

#include "VORCliOutput.h"
#include "features/VORDocumentFile.h"
#include "interchange/VORExportLines.h"
#include "interchange/VORIfcImportLine.h"
#include "macro/VORMacroNearest.h"
#include "macro/VORMacroReference.h"

#include <cctype>
#include <cstdio>
#include <iostream>
#include <new>

#ifndef VOR_VERSION
// Used where the build defines no version; --version then prints "unknown".
#define VOR_VERSION "unknown"
#endif

namespace {

constexpr const char* Program = "gridset";
constexpr const char* MacrosTopic = "macros";  // help macros

// Part of every help page, so it has to be kept in step with the statuses that UsageError and Main
// return.
const char* const ExitStatus =
    "Exit status:\n"
    "  0  success\n"
    "  1  the work failed: a file that cannot be read or written, a document or grid set that\n"
    "     cannot be used, an expectation of a macro that does not hold, output that cannot be written\n"
    "  2  bad command line: an unknown subcommand or option, a missing or bad argument, a GRIDSET_*\n"
    "     variable with a bad value; for run, also a macro that cannot run\n";

// Flags expect no value; options one or more.
bool TakesValue(const CLI::Option& option) { return option.get_expected_max() > 0 && option.get_type_size_max() > 0; }

// "--save FILE", "DOC", "--verbose".
std::string Shown(const CLI::Option& option) {
  if (option.get_positional()) return option.get_name();
  // The second argument asks for all names of the option, joined by commas, not just one.
  std::string text = option.get_name(false, true);
  if (TakesValue(option)) text += " " + option.get_type_name();
  return text;
}

// "  left    right", right wrapped at blanks to keep lines within 100 columns.
void WriteRow(std::ostream& out, const std::string& left, const std::string& right) {
  // The right column starts at 26 and has 74 columns. After the two leading blanks a left text of
  // up to 23 characters leaves at least one blank before it; from 24 on, the right text starts on
  // the next line.
  constexpr std::size_t Column = 26;
  constexpr std::size_t Width = 100 - Column;
  out << "  " << left;
  if (left.size() + 2 < Column)
    out << std::string(Column - 2 - left.size(), ' ');
  else
    out << "\n" << std::string(Column, ' ');
  std::string rest = right;
  while (rest.size() > Width) {
    // The blank found may be at index 74 itself, so a piece has at most 74 characters; the blank
    // is dropped with it.
    std::size_t cut = rest.rfind(' ', Width);
    // A first word wider than the column has no blank to cut at. The rest then goes out as it is,
    // which also keeps the loop from running forever.
    if (cut == std::string::npos || cut == 0) break;
    out << rest.substr(0, cut) << "\n" << std::string(Column, ' ');
    rest.erase(0, cut + 1);
  }
  out << rest << "\n";
}

// text with its blanks turned into line ends where a line would pass 100 columns.
std::string Wrapped(std::string text) {
  constexpr std::size_t Width = 100;
  std::size_t start = 0;
  while (text.size() - start > Width) {
    // Searches backwards from the last place allowed on the line that begins at start. A blank at
    // or before start belongs to an earlier line, so the loop stops there and leaves the long word
    // whole.
    const std::size_t cut = text.rfind(' ', start + Width);
    if (cut == std::string::npos || cut <= start) break;
    text[cut] = '\n';
    start = cut + 1;
  }
  return text;
}

// A parse error's text without the library's capital: "--unit: ..." stays as it is.
std::string Lowered(std::string text) {
  // The second letter must be lower case, so "The value" becomes "the value" while a name in
  // capitals such as "DOC" keeps its form. The casts are needed because these functions are
  // undefined for negative char values.
  if (text.size() > 1 && std::isupper(static_cast<unsigned char>(text[0])) &&
      std::islower(static_cast<unsigned char>(text[1])))
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

}  // namespace

void VORCliMessage(const std::string& subcommand, const std::string& text) {
  // What was printed so far goes out first, so that output and message appear in order where both
  // end in the same terminal or file.
  std::cout.flush();
  // Gives "gridset print: text", or "gridset: text" when no subcommand is named.
  const std::string line = std::string(Program) + (subcommand.empty() ? "" : " " + subcommand) + ": " + text + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

int VORCliFail(const std::string& subcommand, const std::string& text, int status) {
  VORCliMessage(subcommand, text);
  // Handed back so that a caller can report and leave in one return statement.
  return status;
}

// What ScanWords found out. Main reads it in a fixed order: status, version, macros, help, and
// last whether there is a subcommand at all.
struct VORCliProgram::Scan {
  CLI::App* subcommand = nullptr;
  bool help = false;     // --help, -h, or the help subcommand
  bool macros = false;   // help macros: the reference of the macro language
  bool version = false;  // --version
  int status = -1;       // set when the words are wrong: the status to end with
};

VORCliProgram::VORCliProgram()
    : app_("Runs grid set macros and prints, checks and converts grid set documents headless.", Program) {
  // Help and version are the program's own, for every subcommand alike.
  app_.set_help_flag();
  // Lets a subcommand pass options it does not know up to app_, which is why --unit also works
  // after the subcommand's name.
  app_.fallthrough();
  options_.AddTo(app_);
}

std::vector<std::string> VORCliProgram::SubcommandNames() const {
  std::vector<std::string> names;
  // The filter that accepts everything is needed: without one CLI11 returns the subcommands that
  // were parsed, not those registered.
  for (const CLI::App* subcommand : app_.get_subcommands([](const CLI::App*) { return true; }))
    names.push_back(subcommand->get_name());
  // CLI11 does not know "help", which ScanWords handles, so it is added for the lists and the
  // suggestions.
  names.push_back("help");
  return names;
}

// Shows the positional arguments by name and the rest as "[options]"; for locate the result is
// "gridset locate [options] DOC REF...".
std::string VORCliProgram::Usage(const CLI::App& subcommand) const {
  std::string usage = std::string(Program) + " " + subcommand.get_name() + " [options]";
  for (const CLI::Option* option : subcommand.get_options()) {
    if (!option->get_positional()) continue;
    std::string word = option->get_name();
    // Only a list without bound is "WORD..."; a fixed count is in its name ("X Y Z").
    if (option->get_items_expected_max() > 1000) word += "...";
    usage += " " + (option->get_required() ? word : "[" + word + "]");
  }
  return usage;
}

// With a null subcommand the message starts with the program's name alone. The status is 2 in
// either case.
int VORCliProgram::UsageError(const CLI::App* subcommand, const std::string& text) const {
  return VORCliFail(subcommand ? subcommand->get_name() : std::string(), text, 2);
}

// Walks the words once without storing a value and stops at the first wrong one by setting status.
// It has to know which options take a value, or the "cm" in "--unit cm print" would be taken for
// the subcommand.
VORCliProgram::Scan VORCliProgram::ScanWords(int argc, char** argv) {
  Scan scan;
  bool helpWord = false;  // the subcommand "help": the next word names its topic
  bool options = true;    // before "--"
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (options && word == "--") {
      options = false;
      continue;
    }
    // A word that starts with a minus and a digit is a negative number ("-1.4m"), not an option.
    const bool negative =
        word.size() > 1 && word[0] == '-' && (std::isdigit(static_cast<unsigned char>(word[1])) || word[1] == '.');
    if (options && word.size() > 1 && word[0] == '-' && !negative) {
      // Cuts "--unit=cm" down to "--unit"; without an equals sign the whole word is the name.
      const std::string name = word.substr(0, word.find('='));
      if (name == "--help" || name == "-h") {
        scan.help = true;
        continue;
      }
      if (name == "--version") {
        scan.version = true;
        continue;
      }
      // The subcommand's own options are looked up before the common ones, so they win where a
      // name is used twice.
      const CLI::Option* option = scan.subcommand ? scan.subcommand->get_option_no_throw(name) : nullptr;
      if (!option) option = app_.get_option_no_throw(name);
      // For "gridset --names spec print" the name is unknown to app_, but print has it, so the
      // message tells where the option belongs instead of calling it unknown.
      if (!option && !scan.subcommand) {
        // An option of a subcommand given before the subcommand's name.
        std::string owners;
        for (const CLI::App* sub : app_.get_subcommands([](const CLI::App*) { return true; }))
          if (sub->get_option_no_throw(name)) owners += (owners.empty() ? "" : " and ") + sub->get_name();
        if (!owners.empty()) {
          scan.status = UsageError(nullptr, name + " is an option of " + owners + ": give it after the subcommand");
          return scan;
        }
      }
      if (!option || option->get_positional()) {
        // These two are not CLI11 options here, so the suggestions would miss them if they were
        // not listed by hand.
        std::vector<std::string> known = {"--help", "--version"};
        for (const CLI::App* scope :
             {static_cast<const CLI::App*>(&app_), static_cast<const CLI::App*>(scan.subcommand)})
          if (scope)
            for (const CLI::Option* candidate : scope->get_options())
              if (!candidate->get_positional()) known.push_back(candidate->get_name(false, true));
        const std::string nearest = VORMacroNearest(name, known);
        scan.status =
            UsageError(scan.subcommand, "unknown option " + name +
                                            (nearest.empty() ? std::string() : "; did you mean " + nearest + "?"));
        return scan;
      }
      // Skips the value so that it is not read as a subcommand or an option. With "--unit=cm" the
      // value is in the same word and nothing is skipped.
      if (TakesValue(*option) && word.find('=') == std::string::npos) {
        if (i + 1 >= argc) {
          scan.status = UsageError(scan.subcommand, name + " needs a value (" + option->get_type_name() + ")");
          return scan;
        }
        ++i;
      }
      continue;
    }
    // Plain words after the subcommand are left to the CLI11 parse. After "help" they are still
    // examined, so that a second topic is noticed.
    if (scan.subcommand && !helpWord) continue;  // the subcommand's own arguments
    CLI::App* named = nullptr;
    // CLI11 throws for a name it does not know; here that is an ordinary case, marked by named
    // staying null.
    try {
      named = app_.get_subcommand(word);
    } catch (const CLI::OptionNotFound&) {
    }
    if (!named && !helpWord && word == "help") {
      helpWord = true;
      scan.help = true;
      continue;
    }
    // "macros" counts only as the topic of help: "gridset macros" is an unknown subcommand.
    if (!named && helpWord && word == MacrosTopic && !scan.subcommand && !scan.macros) {
      scan.macros = true;
      continue;
    }
    if (!named) {
      const std::string nearest = VORMacroNearest(word, SubcommandNames());
      scan.status = UsageError(nullptr, "unknown subcommand \"" + word + "\"" +
                                            (nearest.empty() ? std::string("; gridset --help lists them")
                                                             : "; did you mean " + nearest + "?"));
      return scan;
    }
    // Reached by "help print run" or "help macros print", where a topic was already taken.
    if (helpWord && (scan.subcommand || scan.macros)) {
      scan.status = UsageError(nullptr, "help takes one subcommand");
      return scan;
    }
    scan.subcommand = named;
  }
  return scan;
}

// A null subcommand gives the general page with the list of subcommands, otherwise the page of
// that one. The common options, the environment and the exit statuses follow in both.
void VORCliProgram::WriteHelp(std::ostream& out, const CLI::App* subcommand) const {
  if (!subcommand) {
    out << "usage: " << Program << " [options] SUBCOMMAND [arguments]\n"
        << "       " << Program << " help [SUBCOMMAND] | " << Program << " SUBCOMMAND --help | " << Program
        << " --version\n\n"
        << app_.get_description() << "\n\nSubcommands:\n";
    for (const CLI::App* sub : app_.get_subcommands([](const CLI::App*) { return true; }))
      WriteRow(out, sub->get_name(), sub->get_description());
    WriteRow(out, std::string("help [SUBCOMMAND|") + MacrosTopic + "]",
             "this help, the help of one subcommand, or the reference of the macro language (every line "
             "and the panel's widget paths)");
  } else {
    out << "usage: " << Usage(*subcommand) << "\n\n" << Wrapped(subcommand->get_description()) << "\n";
    // The heading is written with the first matching entry, so a subcommand without arguments or
    // options of its own gets no empty section.
    bool heading = false;
    for (const CLI::Option* option : subcommand->get_options()) {
      if (!option->get_positional()) continue;
      if (!heading) out << "\nArguments:\n";
      heading = true;
      WriteRow(out, Shown(*option), option->get_description());
    }
    heading = false;
    for (const CLI::Option* option : subcommand->get_options()) {
      if (option->get_positional()) continue;
      if (!heading) out << "\nOptions:\n";
      heading = true;
      WriteRow(out, Shown(*option), option->get_description());
    }
  }
  out << "\nCommon options (before or after the subcommand; they win over the environment):\n";
  for (const VORCliCommonOption& option : VORCliOptions::All())
    WriteRow(out, std::string(option.name) + (option.value ? std::string(" ") + option.value : std::string()),
             option.description);
  WriteRow(out, "-h, --help", subcommand ? "this help" : "this help; with a subcommand, its help");
  WriteRow(out, "--version", "the program's version");
  out << "\nEnvironment:\n";
  for (const VORCliCommonOption& option : VORCliOptions::All())
    WriteRow(out, option.variable, std::string("as ") + option.name);
  for (const VORCliCommonOption& variable : VORCliOptions::EnvironmentOnly())
    WriteRow(out, std::string(variable.variable) + "=" + variable.value, variable.description);
  out << "\n" << ExitStatus;
  if (subcommand && !subcommand->get_footer().empty()) out << "\n" << subcommand->get_footer() << "\n";
  out << "\nThe macro language, every line and the panel's widget paths: " << Program << " help " << MacrosTopic
      << "\n";
}

int VORCliProgram::Main(int argc, char** argv) {
  VORCliOutput output;
  // Kept so that std::cout can be given its own buffer back before output, a local object, is
  // destroyed.
  std::streambuf* const previous = std::cout.rdbuf(&output);
  // The work is in a lambda so that each early return still passes through Finish and the
  // restoring of std::cout below.
  int status = [&] {
    const Scan scan = ScanWords(argc, argv);
    // A wrong word wins over help and version: "gridset --version --nosuch" ends with 2 and prints
    // no version.
    if (scan.status >= 0) return scan.status;
    if (scan.version) {
      std::cout << Program << " " << VOR_VERSION << " (documents of format version " << VORDocumentFile::FormatVersion
                << ")\n";
      return 0;
    }
    if (scan.macros) {
      std::string error;
      VORIfcImportLine::Add();
      VORExportLines::Add();
      if (!VORMacroReference::Write(std::cout, std::cerr, error, VORMacroReference::Copy::Help)) return VORCliFail("help", error);
      return 0;
    }
    if (scan.help) {
      WriteHelp(std::cout, scan.subcommand);
      return 0;
    }
    if (!scan.subcommand) {
      std::string names;
      for (const std::string& name : SubcommandNames()) names += (names.empty() ? "" : ", ") + name;
      return UsageError(nullptr, "a subcommand is required (" + names + "); gridset --help tells more");
    }
    try {
      // Fills the arguments and runs the subcommand's callback, which sets run_.action. The
      // handlers go from the special errors to ParseError, their common base, which would catch
      // them all if it came first.
      app_.parse(argc, argv);
    } catch (const CLI::RequiredError&) {
      // Collects every required argument that is still without a value. "gridset export-ifc
      // a.json" is told that FILE is missing, followed by the usage line.
      std::string missing;
      for (const CLI::Option* option : scan.subcommand->get_options())
        if (option->get_required() && option->count() == 0)
          missing += (missing.empty() ? "" : " ") + option->get_name();
      return UsageError(scan.subcommand, (missing.empty() ? std::string("an argument") : missing) +
                                             " is missing; usage: " + Usage(*scan.subcommand));
    } catch (const CLI::ExtrasError&) {
      // Because of the fallthrough a leftover word can end up with the subcommand or with app_, so
      // app_ is asked when the subcommand has none.
      std::string extra;
      for (const std::string& word : scan.subcommand->remaining())
        extra += (extra.empty() ? "\"" : " \"") + word + "\"";
      if (extra.empty())
        for (const std::string& word : app_.remaining()) extra += (extra.empty() ? "\"" : " \"") + word + "\"";
      return UsageError(scan.subcommand, "unexpected argument " + extra + "; usage: " + Usage(*scan.subcommand));
    } catch (const CLI::ArgumentMismatch& error) {
      // An argument of a fixed count given too few or too many values ("X Y Z").
      for (const CLI::Option* option : scan.subcommand->get_options()) {
        const int wanted = option->get_items_expected_min();
        // Only arguments with a fixed count of two or more are of interest; for those the smallest
        // and largest count are equal, which a list without bound fails.
        if (!option->get_positional() || wanted < 2 || wanted != option->get_items_expected_max()) continue;
        const std::size_t given = option->results().size();
        // This argument got its full count, so the mismatch lies with another one; if none is
        // found, the library's own text is used.
        if (given == static_cast<std::size_t>(wanted)) continue;
        return UsageError(scan.subcommand, option->get_name() + " takes " + std::to_string(wanted) + " values, not " +
                                               std::to_string(given) + "; usage: " + Usage(*scan.subcommand));
      }
      return UsageError(scan.subcommand, Lowered(error.what()));
    } catch (const CLI::ParseError& error) {
      return UsageError(scan.subcommand, Lowered(error.what()));
    }
    // Calling an empty std::function would throw, so a subcommand that set no action ends as a
    // usage error.
    if (!run_.action) return UsageError(scan.subcommand, "nothing to do");
    // Done after the parse, since an option may have replaced the bad variable. Only the first
    // problem is reported, and help and version are answered earlier, so a bad variable does not
    // block them.
    if (const auto problems = options_.EnvironmentProblems(app_); !problems.empty())
      return UsageError(nullptr, problems.front());
    // Has to come before the action, which reads the settings as it runs; print takes its unit
    // from there.
    options_.Apply();
    // bad_alloc derives from std::exception, so its handler has to stay first to give its own
    // message.
    try {
      return run_.action();
    } catch (const std::bad_alloc&) {
      return VORCliFail(scan.subcommand->get_name(), "there is not enough memory for this: nothing was written");
    } catch (const std::exception& failure) {
      return VORCliFail(scan.subcommand->get_name(), failure.what());
    }
  }();
  std::string reason;
  // Finish is called whatever the status, so the buffered output is written after a failure too. A
  // status of 2 is kept even if the write fails; otherwise a failed write gives 1.
  if (!output.Finish(reason) && status != 2) status = VORCliFail("", "cannot write the output: " + reason, 1);
  std::cout.rdbuf(previous);
  return status;
}
