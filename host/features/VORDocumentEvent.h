// What changed in a document, for the observers of the workbench and the macro driver.
#pragma once

enum class VORDocumentEvent {
  Added,    // a feature entered the document
  Removed,  // a feature left the document
  Changed,  // a feature's data changed (geometry, links, faces)
  Renamed,  // a feature's name changed
};
