// The expect lines: each compares what the user would see with what the line states and fails
// (status 1) with what was expected and what was seen.
#pragma once

#include "macro/VORMacroHost.h"

namespace VORMacroExpectLines {

// line.words[1] names the expectation; the driver checked it is one of these.
void State(VORMacroHost& host, const VORMacroLine& line);
void Faces(VORMacroHost& host, const VORMacroLine& line);
void Labels(VORMacroHost& host, const VORMacroLine& line);
void Subsets(VORMacroHost& host, const VORMacroLine& line);
void Origin(VORMacroHost& host, const VORMacroLine& line);
void Direction(VORMacroHost& host, const VORMacroLine& line);
void Orientation(VORMacroHost& host, const VORMacroLine& line);
void Mode(VORMacroHost& host, const VORMacroLine& line);
void Text(VORMacroHost& host, const VORMacroLine& line);
void Value(VORMacroHost& host, const VORMacroLine& line);
void Range(VORMacroHost& host, const VORMacroLine& line);
void Rows(VORMacroHost& host, const VORMacroLine& line);
void Lines(VORMacroHost& host, const VORMacroLine& line);
void Sensitive(VORMacroHost& host, const VORMacroLine& line);
void Visible(VORMacroHost& host, const VORMacroLine& line);
void Checked(VORMacroHost& host, const VORMacroLine& line);
void Message(VORMacroHost& host, const VORMacroLine& line);
void NoMessage(VORMacroHost& host, const VORMacroLine& line);
void Arrow(VORMacroHost& host, const VORMacroLine& line);
void Defaults(VORMacroHost& host, const VORMacroLine& line);
void Exists(VORMacroHost& host, const VORMacroLine& line);
void Gone(VORMacroHost& host, const VORMacroLine& line);
void Count(VORMacroHost& host, const VORMacroLine& line);

}  // namespace VORMacroExpectLines
