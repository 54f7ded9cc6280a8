// VORIfcImport: grids and storeys of an IFC file into a document as grid sets (see VORIfcReader
// for what is read), each with its origin point and its own direction, named after the grid and
// made unique as the tree makes names unique; the whole import is one step of the document's undo.
// A front end asks VORCommandEngine::MayEditDocument(VORDocumentEdit::Import) first.
#pragma once

#include "VORStatus.h"
#include "features/VORDocument.h"
#include "interchange/VORIfcImported.h"
#include "interchange/VORIfcReader.h"

#include <functional>
#include <string>
#include <vector>

struct VORImportResult {
  VORStatus status = VOR_S_OK;
  std::string message;               // why it failed; empty on success
  std::vector<std::string> summary;  // what was read, made, left out and merged, a line each
  std::vector<std::string> made;     // the names of the grid sets made

  bool Succeeded() const { return VORSucceeded(status); }
  static VORImportResult Failure(std::string message) { return {VOR_E_FAIL, std::move(message), {}, {}}; }
};

class VORIfcImport {
public:
  // Reads path and adds what it holds to document; on failure the document is as it was.
  static VORImportResult Import(const std::string& path, VORDocument& document, const VORIfcReader::Options& options,
                                const std::function<bool(std::size_t, std::size_t)>& progress = nullptr);
  // Adds what was read (by VORIfcReader, maybe on another thread) from the file called source.
  static VORImportResult Insert(VORDocument& document, const VORIfcImported& imported, const std::string& source);
};
