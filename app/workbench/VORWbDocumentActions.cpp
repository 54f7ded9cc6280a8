/*
 * Creates, opens and saves the window's document and keeps filePath_ in step with it: empty for a
 * new document, otherwise the path last opened or saved. OpenDocument, SaveDocument and
 * SaveDocumentAs talk to the user and show failures, while OpenFile and SaveFile do the work and
 * hand the reason back in error. Opening has two stages: ReadDocument parses on a second thread
 * and builds a complete document, then OpenFile puts it in place of the current one.
 */
#include "VORWbDocumentActions.h"

#include "VORWbMainWindow.h"
#include "VORWbProgress.h"
#include "VORWbSentence.h"
#include "VORWbView3D.h"
#include "commands/VORCommandEngine.h"
#include "features/VORDocumentFile.h"
#include "macro/VORMacroLineWriter.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <chrono>
#include <future>
#include <memory>

using W = VORMacroLineWriter;

// True means the caller may replace the document. A save that fails, or whose file dialog is
// closed without a name, gives false like Cancel, so the changes stay open.
bool VORWbDocumentActions::MaybeSave() {
  if (!window_.IsModified()) return true;
  const QMessageBox::StandardButton answer = QMessageBox::question(
      &window_, tr("Unsaved changes"), tr("The document has changes that are not saved. Save them first?"),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Cancel) return false;
  if (answer == QMessageBox::Discard) return true;
  return SaveDocument();
}

// Replaces the document without asking about unsaved changes; a caller that wants the question
// asks MaybeSave first, as OpenDocument does.
void VORWbDocumentActions::NewDocument() {
  VORCommandEngine& engine = *window_.Engine();
  if (engine.IsRunning()) engine.PressCancel();
  VORDocument::MakeNewCurrent();
  filePath_.clear();
  window_.Record(W("new"));
  window_.Refresh();
  window_.View()->FitAll();
}

QString VORWbDocumentActions::DocumentFolder() const {
  return filePath_.empty() ? QString() : QFileInfo(VORWbText(filePath_)).absolutePath();
}

void VORWbDocumentActions::OpenDocument() {
  if (!MaybeSave()) return;
  const QString path = QFileDialog::getOpenFileName(&window_, tr("Open Document"), DocumentFolder(),
                                                    tr("Grid set documents (*.json);;All files (*)"));
  if (path.isEmpty()) return;
  std::string error;
  bool cancelled = false;
  // A cancel fills error too, so the flag, not the text, decides between a passing status message
  // and an error box.
  if (OpenFile(path.toStdString(), error, &cancelled)) return;
  if (cancelled) {
    window_.Status().Show(tr("Opening cancelled: the document is as it was."), 10000);
  } else {
    QMessageBox::critical(&window_, tr("Open Document"), VORWbSentence(error));
  }
}

VORDocument_var VORWbDocumentActions::ReadDocument(const std::string& path, std::string& error, bool* cancelled) {
  if (cancelled) *cancelled = false;
  // The file is read and parsed on a thread of its own while the window repaints and shows the
  // progress; the features are made here, where the model lives. The open document is not
  // touched until the new one is complete.
  VORDocumentFile::ReadProgress steps;
  VORResult<std::shared_ptr<VORDocumentFile::Parsed>> parsed = VORFailure{path + ": opening was stopped"};
  const QString fileName = QFileInfo(VORWbText(path)).fileName();
  VORWbProgress progress(&window_, tr("Open Document"), tr("Reading %1...").arg(fileName), "OpenProgress");
  {
    // The explicit async policy matters: a deferred task would never report ready, and the loop
    // below would not end.
    std::future<void> reading =
        std::async(std::launch::async, [&] { parsed = VORDocumentFile::Read(path, &steps); });
    // Leaving early (an action that fails in the events run meanwhile) stops the reading before the
    // future waits for its thread.
    struct StopOnExit {
      // Must be declared after reading: locals are destroyed in reverse order, so stop is set
      // before the future's destructor blocks on the thread.
      VORDocumentFile::ReadProgress& steps;
      ~StopOnExit() { steps.stop = true; }
    } stopOnExit{steps};
    // A cancel stops the reading soon after; the loop waits for the thread to end either way.
    while (reading.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
      if (!progress.Step(steps.done.load(), steps.total.load())) steps.stop = true;
    }
    // Rethrows here whatever exception the reading thread ended with, so it isn't lost.
    reading.get();
  }
  // Tested before parsed, so a cancel counts even if the reading had already completed.
  if (progress.Cancelled()) {
    if (cancelled) *cancelled = true;
    error = path + ": opening was cancelled";
    return VORDocument_var();
  }
  if (!parsed) {
    error = parsed.Reason();
    return VORDocument_var();
  }
  progress.SetLabel(tr("Building %1...").arg(fileName));
  progress.Step(0, 0);
  VORResult<VORDocument_var> built = VORDocumentFile::Build(**parsed);
  if (!built) {
    error = built.Reason();
    return VORDocument_var();
  }
  return *built;
}

bool VORWbDocumentActions::OpenFile(const std::string& path, std::string& error, bool* cancelled) {
  VORDocument_var document = ReadDocument(path, error, cancelled);
  if (!document) return false;
  VORCommandEngine& engine = *window_.Engine();
  // Reached only with a complete document in hand; after a failed or cancelled opening the running
  // command carries on.
  if (engine.IsRunning()) engine.PressCancel();
  VORDocument::SetCurrent(document);
  filePath_ = path;
  window_.Record(W("open").Word(path));
  window_.Refresh();
  window_.View()->FitAll();
  return true;
}

bool VORWbDocumentActions::SaveDocument() {
  if (filePath_.empty()) return SaveDocumentAs();
  std::string error;
  if (SaveFile(filePath_, error)) return true;
  QMessageBox::critical(&window_, tr("Save Document"), VORWbSentence(error));
  return false;
}

bool VORWbDocumentActions::SaveDocumentAs() {
  QString path = QFileDialog::getSaveFileName(&window_, tr("Save Document As"), VORWbText(filePath_),
                                              tr("Grid set documents (*.json)"));
  if (path.isEmpty()) return false;
  // "plan" becomes "plan.json", while "plan.v2" already has a suffix and stays as typed.
  if (QFileInfo(path).suffix().isEmpty()) path += ".json";
  std::string error;
  if (SaveFile(path.toStdString(), error)) return true;
  QMessageBox::critical(&window_, tr("Save Document"), VORWbSentence(error));
  return false;
}

bool VORWbDocumentActions::SaveFile(const std::string& path, std::string& error) {
  VORDocument* document = window_.Document();
  if (!document) {
    error = "there is no document";
    return false;
  }
  // The host's saving policy decides and gives the reason the box shows.
  if (!window_.Engine()->MaySaveDocument(error)) return false;
  if (VORResult<> saved = VORDocumentFile::Save(*document, path); !saved) {
    error = saved.Reason();
    return false;
  }
  // Set only after the writing succeeded: when a Save As fails, the next plain save still goes to
  // the former path.
  filePath_ = path;
  window_.Record(W("save").Word(path));
  window_.UpdateTitle();
  return true;
}
