// VORWbInterchangeActions: what File > Export (and the tree's Export) writes out of the model,
// asking for the grid set and the file, with the progress of a long export. Files read into the
// document belong here too.
#pragma once

#include "interchange/VORGridSetExport.h"
#include "interchange/VORIfcImport.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class VORWbMainWindow;

// The formats File > Export writes a grid set in.
enum class VORWbExportFormat { ValueFile, Step };

class VORWbInterchangeActions : public QObject {
  Q_OBJECT

public:
  explicit VORWbInterchangeActions(VORWbMainWindow& window) : window_(window) {}

  // Writes the grid set of that name to path once the user has been asked; false with error set
  // (nothing is written then). Refused while a command runs and onto the document's own file.
  bool ExportGridSet(VORWbExportFormat format, const std::string& gridSetName, const std::string& path,
                     std::string& error, const VORExportProgress& progress = VORExportProgress());
  // Writes every grid set of the document to path as one IFC file; false with error set,
  // nothing written (refusals name each grid set).
  bool ExportIfc(const std::string& path, std::string& error, const VORExportProgress& progress = VORExportProgress());
  // Writes a drawing of the document's grid sets in the view's standard view (the plan when the
  // view is in none of the six) to path, its format by the extension (.pdf, .svg, .dxf, .png);
  // false with error set, nothing written.
  bool ExportDrawing(const std::string& path, std::string& error);
  // The grid set exported without asking: the one selected in the tree, else the document's
  // only one; empty when there is none or the user has to choose.
  std::string ExportedGridSet() const;
  std::vector<std::string> GridSetNames() const;
  // What the last ExportGridSet wrote that a reader may stumble on (STEP names); AskExport shows
  // them in a warning box after the file is written.
  const std::vector<std::string>& LastWarnings() const { return lastWarnings_; }

  // Reads the grids and storeys of the IFC file at path into the document as one step of the
  // undo; refused while a command runs. The result's summary tells what came in.
  VORImportResult ImportIfc(const std::string& path,
                            const std::function<bool(std::size_t, std::size_t)>& progress = nullptr);

  // The menu's entries: they ask for the grid set and the file, and show the progress.
  void AskExport(VORWbExportFormat format);
  void AskExportIfc();
  void AskExportDrawing();
  // File > Import > IFC...: asks for the file, shows the progress of the reading, then the summary.
  void AskImportIfc();

  // Whether this build can write STEP: asked when the user first opens the Export menu
  // (LearnStepAvailable), taken as true until then.
  void LearnStepAvailable();
  bool StepAvailable() const { return stepAvailable_.value_or(true); }

private:
  // The file dialog of an export, with its filters; empty when the user cancels.
  QString AskExportFile(const QString& title, const QString& filter, const QString& suffix, const QString& name);
  // False with error set while a command runs.
  bool IdleEngine(std::string& error) const;
  // False with error set when path is the document's own file or a folder.
  bool NotTheDocument(const std::string& path, std::string& error) const;
  // After an export: a failure in a box, a cancel or the success in the status bar.
  void Tell(const QString& title, bool written, bool cancelled, const std::string& error, const QString& success);

  VORWbMainWindow& window_;
  std::optional<bool> stepAvailable_;
  std::vector<std::string> lastWarnings_;
};
