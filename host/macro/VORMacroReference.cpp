#include "macro/VORMacroReference.h"

#include "macro/VORMacroDriver.h"
#include "macro/VORMacroWidgets.h"
#include "services/VORSettings.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace {

const char* const Title = "# The macro language\n\n";

// For whoever edits the copy in the repository; the reader of the help has no use for it.
const char* const GeneratedNote = R"(<!-- Written by gridset-macro-reference from the macro driver's lines and the panel's own widgets;
     do not edit by hand: build, then run build/release/bin/gridset-macro-reference docs/macro-language.md.
     The test docs.macro-language-current fails when this file is stale. -->

)";

const char* const Introduction = R"(A macro replays what a user does in the workbench: build or open a document, start the grid set
command, pick, type, click, answer message boxes, press OK. `gridset run` executes macros
headless; the workbench records the same lines as a macro while the user works and can replay
them (Tools > Record Macro, Run Macro). Lines starting with `expect` check what the user would
see, so a macro is also an end-to-end test.

## Running

```
gridset run [options] MACRO...
  --save FILE              save the document when every macro ran to its end
  --verbose                echo each line, each state change and each message box
```

The common options of `gridset` (`--lang`, `--unit`, `--defaults`, `--manipulator`,
`--no-main-window`, `--plugin-dir`) apply; `gridset run --help` lists them. All macros run
against one host and one document, in order; every macro is read and checked before the first
line runs. Exit status: 0 when every line ran and every expectation held; 1 at the first
expectation that failed (the message gives the macro, the line number, what was expected and
what was seen); 2 for a macro that cannot run (an unknown line, bad arguments, a widget path that
does not exist, a file that cannot be read). A failure is one line, `MACRO:LINE: reason`, and
says when the document was not saved because of it.

## Syntax

One command per line. Words are separated by blanks; a word in double quotes may hold blanks and
the escapes `\"`, `\\` and `\t`. A line whose first non-blank character is `#` is a comment.
Numbers are decimal (`-12.5`, `1e3`), read the same in every locale. Lengths are millimetres
unless the number carries a unit (`0.5in`, `2m`; `mm`, `cm`, `m`, `in`, `ft`). A relative file
path is taken from the folder of the macro file. Widget paths are the names of the widgets below
the panel joined by `/` (the tables at the end list them for each mode); `OK`, `PREVIEW` and
`CANCEL` name the panel's own buttons.
)";

const char* const PrintedForm = R"(
## Printed form

`print` writes one line for the grid set and one per face, ordered by position (millimetres from
the origin); `gridset print DOC` writes the same for every grid set of a saved document, in the
current unit, which the grid set's line then names (`unit=mm`):

```
GridSet.1 origin=Point.1 direction=Line.1 orientation=+ subsets=Grid:4,Sec:1
  Grid.-2 -20
  Grid.-1 -10
  Grid.0 0
  ...
```

A missing origin or direction prints as `none`; a direction given by coordinates prints its
vector as `DX,DY,DZ`.

Faces print by their labels. A grid set labelled otherwise than by the command's names (the
line `labels`) shows its style after its subsets, and its faces print by their labels:

```
Columns origin=O direction=X orientation=+ subsets=Grid:8 labels=letters prefix=C- descending
  C-H 0
  C-G 6000
  ...
```

`gridset print --names spec DOC` prints the names the command gave the faces instead.

After the grid sets, `gridset print` writes one line for each point on the grid: its references,
where it stands, and, for a point whose reference no longer resolves, `broken:` and why:

```
C1 at "Col.1" "Row.1" point=6000,5000,0 unit=mm
C5 at "Col.5" "Row.2" point=30000,10000,0 unit=mm broken: "Col.5": unknown face "Col.5"
```
)";

// A table cell: | and line ends would break the table.
std::string Cell(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '|')
      out += "\\|";
    else if (c == '\n')
      out += ' ';
    else
      out += c;
  }
  return out;
}

void WriteLines(std::ostream& out, VORMacroLineGroup group, const char* heading, const char* column) {
  out << "\n## " << heading << "\n\n| line | " << column << " |\n|---|---|\n";
  for (const VORMacroLineReference& line : VORMacroDriver::Reference())
    if (line.group == group)
      out << "| `" << Cell(std::string(line.usage)) << "` | " << Cell(std::string(line.description)) << " |\n";
}

void WriteWidgets(std::ostream& out, const std::vector<VORMacroWidget>& widgets) {
  out << "| widget path | kind | lines | title |\n|---|---|---|---|\n";
  for (const VORMacroWidget& widget : widgets)
    out << "| `" << Cell(widget.path) << "` | " << Cell(widget.kind) << " | "
        << (widget.lines.empty() ? std::string("-") : Cell(widget.lines)) << " | "
        << (widget.title.empty() ? std::string() : "\"" + Cell(widget.title) + "\"") << " |\n";
}

bool WritePanel(std::ostream& out, std::ostream& errors, std::string& error) {
  const std::vector<VORMacroPanelMode> modes = VORMacroWidgets::CreationPanel(errors, error);
  if (modes.empty()) {
    error = "the panel cannot be shown: " + error;
    return false;
  }
  // How many modes show each widget.
  std::map<std::string, std::size_t> shownIn;
  for (const VORMacroPanelMode& mode : modes)
    for (const VORMacroWidget& widget : mode.widgets)
      if (widget.shown) ++shownIn[widget.path];

  out << "\n## The panel's widgets\n\n"
         "Read from the panel of the creation command after a line and a point were picked, in each mode\n"
         "of the creation-mode combo (`mode N`). An edition offers the first three modes with the same\n"
         "widgets. The lines column names the lines that act on the widget; every widget also takes\n"
         "`expect text`, `expect sensitive` and `expect visible`, spinners and parameter editors\n"
         "`expect value` (and spinners `expect range`), combos `expect lines`, check buttons\n"
         "`expect checked`, lists `expect rows`. `gridset widgets` prints the same from the panel.\n"
         "\n### In every mode\n\n";
  std::vector<VORMacroWidget> common;
  std::vector<VORMacroWidget> onDemand;
  for (const VORMacroWidget& widget : modes.front().widgets) {
    const std::size_t count = shownIn.count(widget.path) ? shownIn[widget.path] : 0;
    if (count == modes.size()) common.push_back(widget);
    if (count == 0) onDemand.push_back(widget);
  }
  WriteWidgets(out, common);
  for (const VORMacroPanelMode& mode : modes) {
    out << "\n### Mode " << mode.mode << ": " << mode.name << "\n\n";
    std::vector<VORMacroWidget> own;
    for (const VORMacroWidget& widget : mode.widgets)
      if (widget.shown && shownIn[widget.path] < modes.size()) own.push_back(widget);
    WriteWidgets(out, own);
  }
  out << "\n### Shown by a line\n\n"
         "Hidden in every mode until a line shows them: the direction-by-coordinates panel (`coords-open`,\n"
         "the direction frame's `PshCoords`) and the file box of the irregular modes (`_FrmCartIrreg/PshFileBrowse`,\n"
         "then `choose` or `dismiss`).\n\n";
  WriteWidgets(out, onDemand);
  return true;
}

}  // namespace

bool VORMacroReference::Write(std::ostream& out, std::ostream& errors, std::string& error, Copy copy) {
  VORSettings& settings = VORSettings::Current();
  const VORSettings kept = settings;
  settings.language = "en";
  settings.unit = "mm";
  settings.newManipulatorStyle = false;
  settings.noMainWindow = false;
  settings.defaultsFile = (std::filesystem::temp_directory_path() /
                           ("gridset-macro-reference-" + std::to_string(::getpid())) / "defaults.json")
                              .string();
  std::ostringstream text;
  text << Title;
  if (copy == Copy::Repository) text << GeneratedNote;
  text << Introduction;
  WriteLines(text, VORMacroLineGroup::Document, "Document", "effect");
  WriteLines(text, VORMacroLineGroup::User, "The user's actions", "what the user does");
  WriteLines(text, VORMacroLineGroup::Expectation, "Expectations", "holds when");
  text << PrintedForm;
  const bool written = WritePanel(text, errors, error);
  settings = kept;
  if (!written) return false;
  out << text.str();
  return true;
}
