/*
 * Carries out the macro lines that work on the document. The editing lines read their arguments,
 * hand the change to a VORDocumentEditor on the host's document and stop the macro through
 * CannotRun when it is refused. Code after CannotRun relies on it not returning, as Open does when
 * it unwraps its result. Axis systems, renames, deletions and display settings first ask the
 * engine through RequireNoCommand, while points, lines and planes may also be made during a
 * command.
 */
#include "macro/VORMacroDocumentLines.h"

#include "commands/VORCommandEngine.h"
#include "features/VORDocumentEditor.h"
#include "features/VORDocumentFile.h"
#include "macro/VORMacroArguments.h"
#include "macro/VORMacroPrinter.h"
#include "services/VORAtomicFile.h"

#include <optional>
#include <string>
#include <vector>


namespace VORMacroDocumentLines {

using namespace VORMacroArguments;

// Axis systems, renames and the tree's other actions are made between commands: the engine's
// policy decides, the line names itself before the policy's reason.
void RequireNoCommand(VORMacroHost& host, const VORMacroLine& line, VORDocumentEdit edit) {
  if (std::string reason; !host.Engine().MayEditDocument(edit, reason))
    VORMacroHost::CannotRun(line.Command() + " while a command runs: " + reason);
}

namespace {

// Points, lines and planes are made in the tree between commands, each one step of the user's
// undo; while a command runs they are the command's work, as the fields' contextual menus make
// them (a recording of such a menu replays so).
VORDocumentEditor ContextualEditor(VORMacroHost& host) {
  // The owner is chosen when the editor is made, so each line builds a new one instead of keeping
  // it across lines that may start or end a command.
  return VORDocumentEditor(host.Document(),
                           host.Engine().IsRunning() ? VORChangeOwner::RunningCommand : VORChangeOwner::User);
}

// A refused change stops the macro with its reason.
template <typename T>
void Done(const VORResult<T>& done) {
  // The value inside a successful result is dropped; the lines need to know just that the change
  // was made.
  if (!done) VORMacroHost::CannotRun(done.Reason());
}

}  // namespace

void New(VORMacroHost& host, const VORMacroLine&) { host.NewDocument(); }

void Open(VORMacroHost& host, const VORMacroLine& line) {
  const std::string path = host.Resolve(line.PathArgument(0));
  VORResult<VORDocument_var> opened = VORDocumentFile::Open(path);
  // Checked before UseDocument, so a file that cannot be opened leaves the host on its present
  // document.
  if (!opened) VORMacroHost::CannotRun(opened.Reason());
  VORDocument_var document = *opened;
  host.UseDocument(document, path);
}

void SaveTo(VORMacroHost& host, const std::string& path) {
  // The engine is asked before anything is written, and the document's path changes after the save
  // has succeeded; a refused or failed save keeps the former path.
  if (std::string refused; !host.Engine().MaySaveDocument(refused)) VORMacroHost::CannotRun("save: " + refused);
  Done(VORDocumentFile::Save(host.Document(), path));
  host.SetDocumentPath(path);
}

void Save(VORMacroHost& host, const VORMacroLine& line) { SaveTo(host, host.Resolve(line.PathArgument(0))); }

void Point(VORMacroHost& host, const VORMacroLine& line) {
  VORDocumentEditor editor = ContextualEditor(host);
  // The qualified name is needed because this namespace has its own Point, the macro line.
  // Argument 0 is the name and the coordinates start at 1.
  Done(editor.CreatePoint(line.Argument(0), VORMacroArguments::Point(line, 1)));
}

void Line(VORMacroHost& host, const VORMacroLine& line) {
  VORDocumentEditor editor = ContextualEditor(host);
  // The point starts at argument 1 and the direction at 4, after the point's three coordinates.
  Done(editor.CreateLine(line.Argument(0), VORMacroArguments::Point(line, 1), Vector(line, 4)));
}

void Plane(VORMacroHost& host, const VORMacroLine& line) {
  VORPlaneOriginPoint origin = VORPlaneOriginPoint::Own;
  if (line.ArgumentCount() == 8) {
    // Called for its check alone: an eighth argument other than "no-origin" stops the macro. With
    // seven arguments the plane keeps its own origin point.
    OneOf(line, 7, {"no-origin"});
    origin = VORPlaneOriginPoint::None;
  }
  VORDocumentEditor editor = ContextualEditor(host);
  Done(editor.CreatePlane(line.Argument(0), VORMacroArguments::Point(line, 1), Vector(line, 4), origin));
}

void Axes(VORMacroHost& host, const VORMacroLine& line) {
  RequireNoCommand(host, line, VORDocumentEdit::AxisSystem);
  VORDocumentEditor editor(host.Document());
  Done(editor.CreateAxisSystem(line.Argument(0), VORMacroArguments::Point(line, 1)));
}

void File(VORMacroHost& host, const VORMacroLine& line) {
  const std::string path = host.Resolve(line.PathArgument(0));
  std::string content;
  // Each body line gets a line end, the last one included; an empty body makes an empty file.
  for (const std::string& text : line.body) {
    content += text;
    content += '\n';
  }
  // The macro's own fixture: its folders are made, but only a regular file is replaced.
  if (VORResult<> written = VORAtomicFile::Replace(path, content, VORAtomicFile::Folders::Create); !written)
    VORMacroHost::CannotRun("file " + path + " cannot be written (" + written.Reason() + ")");
}

void Rename(VORMacroHost& host, const VORMacroLine& line) {
  RequireNoCommand(host, line, VORDocumentEdit::Rename);
  std::string oldName;
  // With two arguments the first is the old name. With one, the grid set the host gives for an
  // empty name is renamed; in both cases the last argument is the new name.
  if (line.ArgumentCount() == 2) {
    oldName = line.Argument(0);
  } else {
    oldName = host.GridSet("")->GetName().c_str();
  }
  VORDocumentEditor editor(host.Document());
  Done(editor.Rename(oldName, line.Argument(line.ArgumentCount() - 1)));
}

void Delete(VORMacroHost& host, const VORMacroLine& line) {
  RequireNoCommand(host, line, VORDocumentEdit::Delete);
  VORDocumentEditor editor(host.Document());
  Done(editor.Remove(line.Argument(0)));
}

void Bubbles(VORMacroHost& host, const VORMacroLine& line) {
  RequireNoCommand(host, line, VORDocumentEdit::Bubbles);
  const std::string word = line.Argument(line.ArgumentCount() - 1);
  VORGridBubbles bubbles = VORGridBubbles::Both;
  // The word is checked before the grid set is looked up, so a wrong word is reported first.
  if (!VORGridBubblesFromWord(word, bubbles))
    VORMacroHost::CannotRun("bubbles takes both, start, end or none, not \"" + word + "\"");
  VORGridSetFeature_var gridSet = host.GridSet(line.ArgumentCount() == 2 ? line.Argument(0) : std::string());
  Done(VORDocumentEditor(host.Document()).SetBubbles(gridSet->GetName().str(), bubbles));
}

void Labels(VORMacroHost& host, const VORMacroLine& line) {
  RequireNoCommand(host, line, VORDocumentEdit::Labels);
  // The grid set comes first when it is named: a first word that is no style, or a style's word
  // followed by another (a grid set named "letters").
  const auto isStyle = [&line](std::size_t i) {
    return i < line.ArgumentCount() && VORGridLabelKindFromWord(line.Argument(i)).has_value();
  };
  // "labels letters" has one style word, so first is 0 and the word is the style. "labels letters
  // letters" gives 1: the first names the grid set, the second is the style. A style word followed
  // by a word that is no style also gives 0, and both go to FromWords.
  const std::size_t first = (!isStyle(0) || isStyle(1)) ? 1 : 0;
  std::vector<std::string> words;
  for (std::size_t i = first; i < line.ArgumentCount(); ++i) words.push_back(line.Argument(i));
  std::string error;
  std::optional<VORGridLabelStyle> style = VORGridLabelStyle::FromWords(words, error);
  if (!style) VORMacroHost::CannotRun("labels: " + error);
  VORGridSetFeature_var gridSet = host.GridSet(first ? line.Argument(0) : std::string());
  VORResult<> labelled = VORDocumentEditor(host.Document()).SetLabels(gridSet->GetName().str(), *style);
  if (!labelled) VORMacroHost::CannotRun("labels: " + labelled.Reason());
}

void Hide(VORMacroHost& host, const VORMacroLine& line) {
  RequireNoCommand(host, line, VORDocumentEdit::HideShow);
  // Serves both hide and show; the command word decides which, and any word but "hide" shows the
  // feature.
  Done(VORDocumentEditor(host.Document()).SetHidden(line.Argument(0), line.Command() == "hide"));
}

void Dimensions(VORMacroHost& host, const VORMacroLine& line) {
  RequireNoCommand(host, line, VORDocumentEdit::Dimensions);
  const std::string word = line.Argument(line.ArgumentCount() - 1);
  if (word != "on" && word != "off") VORMacroHost::CannotRun("dimensions takes on or off, not \"" + word + "\"");
  // The setting is the last argument, so a name is present just when there are two; otherwise the
  // empty name leaves the choice of grid set to the host.
  VORGridSetFeature_var gridSet = host.GridSet(line.ArgumentCount() == 2 ? line.Argument(0) : std::string());
  Done(VORDocumentEditor(host.Document()).SetDimensions(gridSet->GetName().str(), word == "on"));
}

void Print(VORMacroHost& host, const VORMacroLine& line) {
  // Does not ask the engine's policy, so a grid set can also be printed while a command runs.
  VORGridSetFeature_var gridSet = host.GridSet(line.ArgumentCount() ? line.Argument(0) : std::string());
  VORMacroPrinter::Print(*gridSet, host.Out());
  host.Out().flush();
}

}  // namespace VORMacroDocumentLines
