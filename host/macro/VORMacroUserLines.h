// The macro lines that stand for the user's actions: starting the command, picking, the
// direction and origin fields, the coordinates panel, the arrow, the panel's widgets and
// buttons, the file box, message-box answers, undo and redo.
//
// An action the host refuses because the user could not make it (an insensitive or hidden
// widget, no file box or arrow shown) fails the macro as an expectation does (status 1): the
// macro expected the user to be able to act. A widget that does not exist or a value that
// cannot be given fails it as a macro that cannot run (status 2).
#pragma once

#include "macro/VORMacroHost.h"

namespace VORMacroUserLines {

void Create(VORMacroHost& host, const VORMacroLine& line);
void Edit(VORMacroHost& host, const VORMacroLine& line);
void RunCreate(VORMacroHost& host, const VORMacroLine& line);
void RunEdit(VORMacroHost& host, const VORMacroLine& line);
void Pick(VORMacroHost& host, const VORMacroLine& line);
void DirectionField(VORMacroHost& host, const VORMacroLine& line);
void OriginField(VORMacroHost& host, const VORMacroLine& line);
void Coords(VORMacroHost& host, const VORMacroLine& line);
void CoordsOpen(VORMacroHost& host, const VORMacroLine& line);
void CoordsClose(VORMacroHost& host, const VORMacroLine& line);
void Arrow(VORMacroHost& host, const VORMacroLine& line);
void Mode(VORMacroHost& host, const VORMacroLine& line);
void Combo(VORMacroHost& host, const VORMacroLine& line);
void Type(VORMacroHost& host, const VORMacroLine& line);
void Set(VORMacroHost& host, const VORMacroLine& line);
void Spin(VORMacroHost& host, const VORMacroLine& line);
void Check(VORMacroHost& host, const VORMacroLine& line);
void Row(VORMacroHost& host, const VORMacroLine& line);
void Click(VORMacroHost& host, const VORMacroLine& line);
void Choose(VORMacroHost& host, const VORMacroLine& line);
void Dismiss(VORMacroHost& host, const VORMacroLine& line);
void Answer(VORMacroHost& host, const VORMacroLine& line);
void Preview(VORMacroHost& host, const VORMacroLine& line);
void Ok(VORMacroHost& host, const VORMacroLine& line);
void Cancel(VORMacroHost& host, const VORMacroLine& line);
void Undo(VORMacroHost& host, const VORMacroLine& line);
void Redo(VORMacroHost& host, const VORMacroLine& line);

// The factory name of the grid set command and the component of its extensions.
inline constexpr const char* CommandName = "VORZELUIGridSet";
inline constexpr const char* GridSetComponent = "ZELGridSet";

}  // namespace VORMacroUserLines
