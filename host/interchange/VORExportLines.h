// VORExportLines: the macro lines that write the document out, as the command line's exports do:
//
//   export FILE [GRIDSET]                      .step .stp .tsv .txt: one grid set's faces
//   export FILE [grids NAME ...]...            .ifc: each grids one grid (or every grid set)
//   drawing FILE [view V] [scale 1:N] [paper P] [grids NAME ...]
//
// Both are refused while the engine's export policy says so, and write nothing on failure. The
// host's macro driver does not link the writers: the programs that run macros add the lines
// (VORMacroDriver::AddLine) by calling Add once.
#pragma once

class VORExportLines {
public:
  // Makes the lines known to every macro driver of the process; calling it again does nothing.
  static void Add();
};
