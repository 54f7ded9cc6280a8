// The macro lines that work on the document: new, open, save, point, line, plane, axes, file,
// rename and print.
#pragma once

#include "macro/VORMacroHost.h"

enum class VORDocumentEdit;

namespace VORMacroDocumentLines {

// Fails (cannot run), naming the line, when the engine's policy refuses edit now.
void RequireNoCommand(VORMacroHost& host, const VORMacroLine& line, VORDocumentEdit edit);

void New(VORMacroHost& host, const VORMacroLine& line);
void Open(VORMacroHost& host, const VORMacroLine& line);
void Save(VORMacroHost& host, const VORMacroLine& line);
void Point(VORMacroHost& host, const VORMacroLine& line);
void Line(VORMacroHost& host, const VORMacroLine& line);
void Plane(VORMacroHost& host, const VORMacroLine& line);
void Axes(VORMacroHost& host, const VORMacroLine& line);
void File(VORMacroHost& host, const VORMacroLine& line);
void Rename(VORMacroHost& host, const VORMacroLine& line);
// Deletes a top-level feature as one step of the document's undo; those using it lose the link.
void Delete(VORMacroHost& host, const VORMacroLine& line);
// Where a grid set (the last one made when none is named) draws its bubbles.
void Bubbles(VORMacroHost& host, const VORMacroLine& line);
// How a grid set's faces are labelled (the last one made when none is named).
void Labels(VORMacroHost& host, const VORMacroLine& line);
// hide NAME and show NAME.
void Hide(VORMacroHost& host, const VORMacroLine& line);
// Whether a grid set (the last one made when none is named) shows its dimension chain.
void Dimensions(VORMacroHost& host, const VORMacroLine& line);
void Print(VORMacroHost& host, const VORMacroLine& line);

// Writes the document to path (the --save option); fails (cannot run) when it cannot.
void SaveTo(VORMacroHost& host, const std::string& path);

}  // namespace VORMacroDocumentLines
