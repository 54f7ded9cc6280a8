// VORIfcImportLine: the macro line "import-ifc FILE [no-storeys]", which reads the grids and
// storeys of an IFC file into the document as VORIfcImport does, one step of the undo, refused
// while a command runs. The host's macro driver does not link the reader: the programs that run
// macros add the line (VORMacroDriver::AddLine) by calling Add once.
#pragma once

class VORIfcImportLine {
public:
  // Makes the line known to every macro driver of the process; calling it again does nothing.
  static void Add();
};
