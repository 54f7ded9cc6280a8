/*
 * Writes the document's grid sets to STEP, value, IFC and drawing files, and brings grids in from
 * IFC files. Each Ask method gathers the choices in dialogs, calls the matching Export or Import
 * method, records the macro line after a success and reports the outcome. The Export and Import
 * methods show no message box but hand the reason back, and they check document and engine
 * themselves, since events run while the dialogs are open. IFC files are read on a second thread,
 * but the document is used on the calling thread alone. lastWarnings_ carries an export's warnings
 * from ExportGridSet to AskExport.
 */
#include "VORWbInterchangeActions.h"

#include "VORWbFeatureTree.h"
#include "VORWbMainWindow.h"
#include "VORWbProgress.h"
#include "VORWbSentence.h"
#include "VORWbView3D.h"
#include "VORWbViewDump.h"
#include "commands/VORCommandEngine.h"
#include "drawing/VORDrawingView.h"
#include "interchange/VORFileExport.h"
#include "interchange/VORIfcWriter.h"
#include "macro/VORMacroLineWriter.h"
#include "services/VORSettings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>

namespace {

// The progress of a long export, as the export reports it.
VORExportProgress ExportSteps(VORWbProgress& progress) {
  // A total of zero is passed on as one, so a report of 0 of 0 becomes 0 of 1. The answer of Step
  // goes back to the export, and progress is held by reference, so it must outlive the export.
  return [&progress](std::size_t done, std::size_t total) { return progress.Step(done, total == 0 ? 1 : total); };
}

// The standard view a drawing is made in: the view's own, the top view for the others.
VORDrawingView DrawnView(const VORWbMainWindow& window) {
  // Top is the value that stands when the view's word names no drawing view.
  VORDrawingView view = VORDrawingView::Top;
  VORDrawingViews::FromWord(VORWbViewDump::Word(window.View()->StandardView()), view);
  return view;
}

}  // namespace

void VORWbInterchangeActions::LearnStepAvailable() {
  if (!stepAvailable_) stepAvailable_ = VORGridSetExport::IsStepAvailable();
}

std::vector<std::string> VORWbInterchangeActions::GridSetNames() const {
  std::vector<std::string> names;
  const VORDocument* document = window_.Document();
  if (!document) return names;
  for (const VORFeature_var& feature : document->Features())
    if (feature->Kind() == VORFeatureKind::GridSet) names.push_back(feature->GetName().str());
  return names;
}

// The selected feature wins if it is a grid set, otherwise the only grid set there is. With two
// grid sets and neither selected the name is empty, which makes AskExport show its chooser.
std::string VORWbInterchangeActions::ExportedGridSet() const {
  const std::vector<std::string> names = GridSetNames();
  const std::string selected = window_.Tree()->SelectedFeature();
  for (const std::string& name : names)
    if (name == selected) return name;
  return names.size() == 1 ? names.front() : std::string();
}

void VORWbInterchangeActions::AskExport(VORWbExportFormat format) {
  const bool step = format == VORWbExportFormat::Step;
  const QString title = step ? tr("Export STEP") : tr("Export Value File");
  std::string name = ExportedGridSet();
  if (name.empty()) {
    const std::vector<std::string> names = GridSetNames();
    // Also the way out without a document, as GridSetNames then returns an empty list.
    if (names.empty()) {
      QMessageBox::critical(&window_, title, tr("The document has no grid set to export."));
      return;
    }
    QStringList items;
    for (const std::string& each : names) items << VORWbText(each);
    QInputDialog chooser(&window_);
    chooser.setObjectName("ExportGridSetChooser");
    chooser.setWindowTitle(title);
    chooser.setLabelText(tr("Grid set to export:"));
    chooser.setComboBoxItems(items);
    chooser.setComboBoxEditable(false);
    // Leaving the chooser ends the export without a message.
    if (chooser.exec() != QDialog::Accepted) return;
    name = chooser.textValue().toStdString();
  }
  VORDocument* document = window_.Document();
  std::string error;
  VORGridSetFeature_var gridSet = document ? VORGridSetExport::FindGridSet(*document, name, error) : VORGridSetFeature_var();
  // Asked only when the set was found, so the reason FindGridSet gave for a missing one is not
  // overwritten.
  if (gridSet) error = VORGridSetExport::Refusal(*gridSet);
  // Said before the file is asked for: the user should not choose a file for nothing.
  if (!gridSet || !error.empty()) {
    QMessageBox::critical(&window_, title, VORWbSentence(error));
    return;
  }

  const QString path = AskExportFile(title, step ? tr("STEP files (*.step *.stp)") : tr("Value files (*.tsv *.txt)"),
                                     step ? "step" : "tsv", VORWbText(name));
  if (path.isEmpty()) return;

  // These outlive the block below, which closes the progress before any message box opens.
  bool written = false, cancelled = false;
  {
    VORWbProgress progress(&window_, title, tr("Exporting..."), "ExportProgress");
    // Goes by name and not by the gridSet found above: ExportGridSet looks the set up again,
    // because the file dialog has let events run since.
    written = ExportGridSet(format, name, path.toStdString(), error, ExportSteps(progress));
    cancelled = progress.Cancelled();
  }
  if (written) window_.Record(VORMacroLineWriter("export").Word(path.toStdString()).Word(name));
  Tell(title, written, cancelled, error, tr("%1 exported to %2").arg(VORWbText(name), QDir::toNativeSeparators(path)));
  // lastWarnings_ belongs to this export only if the file was written; an export refused early
  // leaves the list of the one before.
  if (written && !lastWarnings_.empty()) {
    QStringList lines;
    for (const std::string& warning : lastWarnings_) lines << VORWbSentence(warning);
    QMessageBox::warning(&window_, title,
                         tr("%1 was written, but some readers of STEP files will not read it whole:\n\n%2")
                             .arg(QDir::toNativeSeparators(path), lines.join("\n")));
  }
}

void VORWbInterchangeActions::Tell(const QString& title, bool written, bool cancelled, const std::string& error,
                                   const QString& success) {
  // Written is tested first, so a cancel that came too late to stop the file is still reported as
  // a success. An error box appears only for a failure the user did not ask for.
  if (written) {
    window_.Status().Show(success, 10000);
  } else if (!cancelled) {
    QMessageBox::critical(&window_, title, VORWbSentence(error));
  } else {
    window_.Status().Show(tr("Export cancelled: nothing was written."), 10000);
  }
}

// Returns an empty path when the dialog is cancelled; callers take that as the end of the export.
QString VORWbInterchangeActions::AskExportFile(const QString& title, const QString& filter, const QString& suffix,
                                               const QString& name) {
  QFileDialog dialog(&window_, title, window_.Documents().DocumentFolder());
  dialog.setObjectName("ExportFileDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({filter, tr("All files (*)")});
  dialog.setDefaultSuffix(suffix);
  // The suffix is spelled out because the default one is added only to a name without any: "Grid
  // Set.1" already seems to have one, and is offered as "Grid Set.1.step".
  dialog.selectFile(name + "." + suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().front();
}

void VORWbInterchangeActions::AskExportIfc() {
  const QString title = tr("Export IFC");
  VORDocument* document = window_.Document();
  const bool running = window_.Engine()->IsRunning();
  // An empty error means that the export may go on; the steps below fill it with the reason
  // otherwise.
  std::string error = document ? std::string() : std::string("there is no document");
  // Said before the file is asked for: the user should not choose a file for nothing.
  VORIfcWriter::Plan plan;
  if (document && !running) error = VORIfcWriter::PlanAll(*document, plan);
  // While a command runs no plan is made, and the engine's reason is shown instead. The plan
  // serves only to find a refusal early: ExportIfc is not given it and starts from the document.
  if (running) IdleEngine(error);
  if (!error.empty()) {
    QMessageBox::critical(&window_, title, VORWbSentence(error));
    return;
  }
  const std::string& filePath = window_.FilePath();
  // Takes off the last suffix only, so a document file "Hall.2.x" suggests "Hall.2.ifc".
  const QString name = filePath.empty() ? tr("Untitled") : QFileInfo(VORWbText(filePath)).completeBaseName();
  const QString path = AskExportFile(title, tr("IFC files (*.ifc)"), "ifc", name);
  if (path.isEmpty()) return;
  bool written = false, cancelled = false;
  {
    VORWbProgress progress(&window_, title, tr("Exporting..."), "ExportProgress");
    written = ExportIfc(path.toStdString(), error, ExportSteps(progress));
    cancelled = progress.Cancelled();
  }
  // Has no grid set name, unlike the line of AskExport, since an IFC export covers the whole
  // document.
  if (written) window_.Record(VORMacroLineWriter("export").Word(path.toStdString()));
  Tell(title, written, cancelled, error, tr("Grid sets exported to %1").arg(QDir::toNativeSeparators(path)));
}

void VORWbInterchangeActions::AskExportDrawing() {
  const QString title = tr("Export Drawing");
  std::string error = window_.Document() ? std::string() : std::string("there is no document");
  // The engine is asked only when there is a document, so the first reason found is the one shown.
  if (!error.empty() || !IdleEngine(error)) {
    QMessageBox::critical(&window_, title, VORWbSentence(error));
    return;
  }
  const std::string& filePath = window_.FilePath();
  const QString name = filePath.empty() ? tr("Untitled") : QFileInfo(VORWbText(filePath)).completeBaseName();
  const QString path = AskExportFile(title, tr("Drawings (*.pdf *.svg *.dxf *.png)"), "pdf", name);
  if (path.isEmpty()) return;
  // Runs without a progress window, which is why Tell gets false for cancelled below.
  const bool written = ExportDrawing(path.toStdString(), error);
  if (written)
    window_.Record(VORMacroLineWriter("drawing")
                       .Word(path.toStdString())
                       .Keyword("view")
                       .Keyword(VORDrawingViews::Word(DrawnView(window_))));
  Tell(title, written, false, error, tr("Drawing written to %1").arg(QDir::toNativeSeparators(path)));
}

// error takes the result's message after a success too, here and in ExportIfc, so callers must go
// by the returned value and not by whether error is empty.
bool VORWbInterchangeActions::ExportDrawing(const std::string& path, std::string& error) {
  VORDocument* document = window_.Document();
  if (!document) {
    error = "there is no document";
    return false;
  }
  if (!IdleEngine(error) || !NotTheDocument(path, error)) return false;
  VORDrawingRequest request;
  // View, unit and title are all that is set besides the path; the view and unit are those in
  // force at the time of the call.
  request.view = DrawnView(window_);
  request.unit = VORSettings::Current().unit;
  const std::string& filePath = window_.FilePath();
  request.title = filePath.empty() ? std::string("Untitled") : std::filesystem::path(filePath).stem().string();
  const VORExportResult result = VORGridSetExport::ToDrawing(*document, request, path);
  error = result.message;
  return result.Succeeded();
}

bool VORWbInterchangeActions::IdleEngine(std::string& error) const {
  // The host's export policy decides and gives the reason the box shows.
  return window_.Engine()->MayExportDocument(error);
}

bool VORWbInterchangeActions::NotTheDocument(const std::string& path, std::string& error) const {
  // A slip in the file dialog must not put the export in place of the document itself.
  error = VORFileExport::TargetProblem(window_.FilePath(), path);
  return error.empty();
}

bool VORWbInterchangeActions::ExportIfc(const std::string& path, std::string& error, const VORExportProgress& progress) {
  VORDocument* document = window_.Document();
  if (!document) {
    error = "there is no document";
    return false;
  }
  // The engine comes first: if it refuses, its reason stays in error, because the target is then
  // not tested.
  if (!IdleEngine(error) || !NotTheDocument(path, error)) return false;
  // The document's file name keeps the file's GlobalIds the same from one export to the next.
  const std::string& filePath = window_.FilePath();
  const std::string name = filePath.empty() ? std::string("Untitled") : std::filesystem::path(filePath).stem().string();
  const VORExportResult result = VORGridSetExport::ToIfc(*document, name, {}, path, progress);
  error = result.message;
  return result.Succeeded();
}

bool VORWbInterchangeActions::ExportGridSet(VORWbExportFormat format, const std::string& gridSetName,
                                            const std::string& path, std::string& error,
                                            const VORExportProgress& progress) {
  VORDocument* document = window_.Document();
  if (!document) {
    error = "there is no document";
    return false;
  }
  if (!IdleEngine(error)) return false;
  VORGridSetFeature_var gridSet = VORGridSetExport::FindGridSet(*document, gridSetName, error);
  // A set that was not found ends the test here, before NotTheDocument could replace the reason
  // from FindGridSet.
  if (!gridSet || !NotTheDocument(path, error)) return false;
  // The value file takes no progress, so it reports no steps and cannot be stopped halfway.
  const VORExportResult result = format == VORWbExportFormat::Step ? VORGridSetExport::ToStep(*gridSet, path, progress)
                                                                   : VORGridSetExport::ToValueFile(*gridSet, path);
  // Kept for failures as well, replacing those of the export before; error, in contrast, is set
  // only on failure.
  lastWarnings_ = result.warnings;
  if (!result.Succeeded()) {
    error = result.message;
    return false;
  }
  return true;
}

// progress is called on the calling thread, about every 20 milliseconds, with the amounts done and
// total; false from it cancels. It may be empty, and then the call just waits for the reading to
// end.
VORImportResult VORWbInterchangeActions::ImportIfc(const std::string& path,
                                                   const std::function<bool(std::size_t, std::size_t)>& progress) {
  VORDocument* document = window_.Document();
  if (!document) return VORImportResult::Failure("there is no document");
  std::string reason;
  if (!window_.Engine()->MayEditDocument(VORDocumentEdit::Import, reason)) return VORImportResult::Failure(reason);
  // The file is read and its grids worked out on a thread of its own while the window repaints
  // and shows the progress; the grid sets are made here, where the model lives.
  std::atomic<std::size_t> done{0}, total{0};
  // The one signal to the reading thread, which sees it at its next progress report. The counts go
  // the other way; imported, error and read are plain variables, so this thread must not look at
  // them before the reading has ended.
  std::atomic<bool> stop{false};
  bool cancelled = false;
  VORIfcImported imported;
  std::string error;
  bool read = false;
  {
    std::future<void> reading = std::async(std::launch::async, [&] {
      read = VORIfcReader::Read(path, VORIfcReader::Options(), imported, error, [&](std::size_t d, std::size_t t) {
        done = d;
        total = t;
        return !stop.load();
      });
    });
    // Leaving early (an action that fails in the events run meanwhile) stops the reading before
    // the future waits for its thread.
    struct StopOnExit {
      // Declared after the future and so destroyed before it: stop is set first, then the future's
      // destructor waits for the thread. In the other order the wait would last until the whole
      // file was read.
      std::atomic<bool>& stop;
      ~StopOnExit() { stop = true; }
    } stopOnExit{stop};
    // A cancel does not leave the loop: it sets stop, and the loop goes on until the thread has
    // ended. From then on cancelled keeps progress from being called again. The first call may
    // come before the reader has reported, with 0 of 0.
    do {
      if (progress && !cancelled && !progress(done.load(), total.load())) cancelled = stop = true;
    } while (reading.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready);
    // Rethrows here whatever the reading threw on its thread; after it the results can be read.
    reading.get();
  }
  // A cancel once the file was read still brings nothing in.
  if (cancelled) return VORImportResult::Failure(path + ": the import was cancelled: nothing was imported");
  // The cancel is tested before this, because a stopped reading may count as failed too and would
  // give the wrong reason.
  if (!read) return VORImportResult::Failure(error + ": nothing was imported");
  // The events run meanwhile may have started a command or put another document in place.
  document = window_.Document();
  if (!document) return VORImportResult::Failure("there is no document");
  // The answer from before the reading may be out of date, so document and permission are both
  // asked for again just before the insertion.
  if (!window_.Engine()->MayEditDocument(VORDocumentEdit::Import, reason)) return VORImportResult::Failure(reason);
  return VORIfcImport::Insert(*document, imported, path);
}

void VORWbInterchangeActions::AskImportIfc() {
  const QString title = tr("Import IFC");
  std::string refusal;
  // Asked before the file dialog, so that nobody chooses a file for an import that will be
  // refused; ImportIfc asks again for itself.
  if (!window_.Engine()->MayEditDocument(VORDocumentEdit::Import, refusal)) {
    QMessageBox::critical(&window_, title, VORWbSentence(refusal));
    return;
  }
  QFileDialog dialog(&window_, title, window_.Documents().DocumentFolder());
  dialog.setObjectName("ImportFileDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({tr("IFC files (*.ifc)"), tr("All files (*)")});
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const std::string path = dialog.selectedFiles().front().toStdString();
  VORImportResult result;
  bool cancelled = false;
  {
    VORWbProgress progress(&window_, title, tr("Reading..."), "ImportProgress");
    // The total is passed on as it is, zero included, unlike in ExportSteps.
    result = ImportIfc(path, [&progress](std::size_t done, std::size_t total) { return progress.Step(done, total); });
    cancelled = progress.Cancelled();
  }
  // Must precede the test of result: a cancelled import comes back as a failure and would
  // otherwise open an error box for the user's own choice.
  if (cancelled) {
    window_.Status().Show(tr("Import cancelled: nothing was imported."), 10000);
    return;
  }
  // Past this test the summary must hold at least one line, as its last one becomes the text of
  // the box.
  if (!result.Succeeded()) {
    QMessageBox::critical(&window_, title, VORWbSentence(result.message));
    return;
  }
  // The macro line does the same import; it shows no summary box, so it goes before this one's.
  window_.Record(VORMacroLineWriter("import-ifc").Word(path));
  // The last line of the summary counts what came in; the lines before it tell the details.
  QMessageBox box(QMessageBox::Information, title, VORWbText(result.summary.back()), QMessageBox::Ok, &window_);
  box.setObjectName("ImportSummary");
  // The details repeat the whole summary, including the last line already shown as the text.
  QStringList details;
  for (const std::string& line : result.summary) details << VORWbText(line);
  box.setDetailedText(details.join("\n"));
  box.exec();
  window_.Status().Show(tr("%1 imported").arg(QDir::toNativeSeparators(VORWbText(path))), 10000);
}
