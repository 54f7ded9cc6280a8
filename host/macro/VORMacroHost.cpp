/*
 * Holds the state macro lines share, and turns engine and document events into facts that later
 * lines can ask for. Two observers feed it: the engine's gathers host errors and echoes progress,
 * the document's remembers the grid set a running command touched. UseDocument replaces the
 * document and moves the document observer along with it, so engine_ must be set before it is
 * called. The lookups for panel, widget, feature and grid set either return a result or leave by
 * the exception Fail throws.
 */
#include "macro/VORMacroHost.h"

#include "VORDlgDialog.h"
#include "VORMetaClass.h"
#include "VORZELUIStateCommand.h"
#include "commands/VORCommandEngine.h"
#include "macro/VORMacroNearest.h"
#include "macro/VORMacroWidgets.h"
#include "runtime/VORTransaction.h"
#include "services/VORSettings.h"
#include "toolkit/VORMainWindow.h"
#include "toolkit/VORMessageBoxes.h"

#include <filesystem>

VORMacroHost::VORMacroHost(std::ostream& out, bool verbose)
    : out_(out), verbose_(verbose) {
  // The echo index starts at 0, so the log is emptied to keep boxes from an earlier run from being
  // echoed as this one's.
  VORMessageBoxes::ClearAnswers();
  VORMessageBoxes::ClearLog();
  ownEngine_ = std::make_unique<VORCommandEngine>();
  engine_ = ownEngine_.get();
  // Observing comes before NewDocument, which already asks engine_ whether a command runs.
  ObserveEngine();
  NewDocument();
}

VORMacroHost::VORMacroHost(std::ostream& out, bool verbose, VORCommandEngine& engine)
    : out_(out), verbose_(verbose), engine_(&engine) {
  // The program's editor stays current: a command the macro leaves running goes on using it.
  VORMessageBoxes::ClearAnswers();
  VORMessageBoxes::ClearLog();
  ObserveEngine();
  if (VORDocument* current = VORDocument::Current()) {
    // No path is passed, so DocumentPath() stays empty until someone sets it. A command already
    // running in the engine is cancelled on the way.
    UseDocument(VORDocument_var(current));
  } else {
    NewDocument();
  }
}

void VORMacroHost::ObserveEngine() {
  // The callback captures this, so with a borrowed engine the destructor has to remove it by this
  // id; an owned engine is destroyed there instead.
  engineObserver_ = engine_->AddObserver([this](const VORCommandEngineEvent& event) {
    switch (event.kind) {
      case VORCommandEngineEvent::Kind::Started:
        if (verbose_) out_ << "  command " << event.command << " started\n";
        break;
      case VORCommandEngineEvent::Kind::StateChanged:
        if (verbose_) out_ << "  state " << event.state << "\n";
        break;
      case VORCommandEngineEvent::Kind::Ended:
        if (verbose_)
          out_ << "  command " << event.command << " ended "
               << (event.end == VORCommandEnd::Ok ? "with OK" : event.end == VORCommandEnd::Failed ? "at once" : "cancelled")
               << "\n";
        break;
      case VORCommandEngineEvent::Kind::HostError:
        // Kept even when not verbose, until TakeHostErrors collects them.
        hostErrors_.push_back(event.message);
        if (verbose_) out_ << "  host error: " << event.message << "\n";
        break;
    }
  });
}

VORMacroHost::~VORMacroHost() {
  if (!ownEngine_) {
    // The program's engine and document stay; only what this host added goes.
    engine_->RemoveObserver(engineObserver_);
    VORTransaction::Flush();
    if (document_ && documentObserver_) document_->Unobserve(documentObserver_);
    VORMessageBoxes::ClearAnswers();
    return;
  }
  // The running command goes first: it holds widgets of the main window and features of the
  // document. Cancelling it changes the document, so the observers must not reach the engine then.
  std::unique_ptr<VORCommandEngine> engine = std::move(ownEngine_);
  // The document observer is still attached while the engine is destroyed; it tests this pointer
  // for null before asking whether a command runs.
  engine_ = nullptr;
  engine.reset();
  VORTransaction::Flush();
  if (document_ && documentObserver_) document_->Unobserve(documentObserver_);
  // The host's own references go before the current document is cleared and the main window is
  // destroyed.
  lastGridSet_ = VORFeature_var();
  document_ = VORDocument_var();
  VORDocument::SetCurrent(VORDocument_var());
  VORMainWindow::Destroy();
  VORTransaction::Flush();
  VORMessageBoxes::ClearAnswers();
}

void VORMacroHost::Fail(VORMacroStatus status, const std::string& reason) { throw VORMacroFailure{status, reason}; }

void VORMacroHost::NewDocument() { UseDocument(VORDocument_var()); }

// The order matters: the running command is cancelled and transactions flushed while the old
// document is still observed and current, and only then does the observer move. The remembered
// grid set is cleared after that, because the cancel itself may set it again. A null document
// means a new empty one, and any path given with it is dropped.
void VORMacroHost::UseDocument(const VORDocument_var& document, const std::string& path) {
  if (engine_->IsRunning()) engine_->PressCancel();
  documentPath_ = document ? path : std::string();
  VORTransaction::Flush();
  if (document_ && documentObserver_) document_->Unobserve(documentObserver_);
  // Zero stands for "not observing", which the destructor and the next call test before Unobserve.
  documentObserver_ = 0;
  lastGridSet_ = VORFeature_var();
  if (document) {
    VORDocument::SetCurrent(document);
    document_ = document;
  } else {
    document_ = VORDocument::MakeNewCurrent();
  }
  Observe();
}

void VORMacroHost::Observe() {
  documentObserver_ = document_->Observe([this](VORDocumentEvent event, VORFeature& feature) {
    // The grid set a command works on is the one it adds or changes; print and rename without a
    // name mean that one.
    if (feature.Kind() != VORFeatureKind::GridSet || !engine_ || !engine_->IsRunning()) return;
    if (event == VORDocumentEvent::Added || event == VORDocumentEvent::Changed) lastGridSet_ = VORFeature_var(&feature);
  });
}

// Purely textual: with the script in /m, "../a.json" becomes /m/../a.json and then /a.json,
// without looking at the disk. Absolute paths, and all paths when no script is set, come back
// unchanged.
std::string VORMacroHost::Resolve(const std::string& path) const {
  std::filesystem::path given(path);
  if (given.is_absolute() || !script_) return path;
  return (std::filesystem::path(script_->folder) / given).lexically_normal().string();
}

void VORMacroHost::NoteCommandStart(const VORMacroLine& line) {
  if (engine_->IsRunning()) {
    refusal_.clear();
    return;
  }
  // An edition refused with its reason keeps it; otherwise the start itself is the reason.
  if (!refusal_.empty()) return;
  const std::string where =
      script_ ? script_->path + ":" + std::to_string(line.number) : "line " + std::to_string(line.number);
  // Stored rather than thrown, so the start line itself passes; Panel adds this text when a later
  // line needs a command.
  refusal_ = "the command started at " + where + " ended at once";
  if (VORSettings::Current().noMainWindow)
    refusal_ += ": without main window (--no-main-window) the command cannot show its panel";
}

VORDlgDialog* VORMacroHost::Panel() {
  VORStateCommand* command = engine_->GetCommand();
  if (!command) CannotRun(WithRefusal("no command runs, so there is no panel"));
  // A command of another class has no GetPanel to call, so it ends in the same "has no panel"
  // failure as a null panel.
  auto* shapeCommand = dynamic_cast<VORZELUIStateCommand*>(command);
  VORDlgDialog* panel = shapeCommand ? shapeCommand->GetPanel() : nullptr;
  if (!panel) CannotRun(std::string("the running command ") + command->GetName().c_str() + " has no panel");
  return panel;
}

VORDialog* VORMacroHost::Widget(const std::string& path) {
  VORDlgDialog* panel = Panel();
  // The answer is the panel for all three words, so a caller that must know which button was meant
  // has to look at the path itself. Panel() has run by then, so even these need a running command.
  if (path == "OK" || path == "PREVIEW" || path == "CANCEL") return panel;
  VORDialog* widget = path.empty() ? nullptr : panel->FindByPath(path);
  if (!widget) {
    std::vector<std::string> paths;
    for (const VORMacroWidget& known : VORMacroWidgets::Below(panel)) paths.push_back(known.path);
    const std::string nearest = VORMacroNearest(path, paths);
    CannotRun("the panel has no widget " + path + (nearest.empty() ? std::string() : "; did you mean " + nearest + "?") +
              " (docs/macro-language.md lists the panel's widgets in each mode)");
  }
  return widget;
}

std::string VORMacroHost::ClassOf(VORDialog* widget) {
  VORMetaClass* meta = widget ? widget->GetMetaObject() : nullptr;
  return meta ? meta->GetClassName() : "widget of unknown kind";
}

VORFeature_var VORMacroHost::Feature(const std::string& name) {
  VORFeature_var feature = document_->Find(name);
  if (!feature) CannotRun("the document has no feature " + name);
  return feature;
}

// A given name is looked up strictly, with no fallback. Without one, the remembered grid set comes
// first, then a sole grid set in the document; with two or more the choice would be arbitrary, so
// the line fails.
VORGridSetFeature_var VORMacroHost::GridSet(const std::string& name) {
  if (!name.empty()) {
    // The conversion leaves a null reference when the feature is of another kind, which the next
    // line reports.
    VORGridSetFeature_var gridSet(Feature(name));
    if (!gridSet) CannotRun(name + " is no grid set");
    return gridSet;
  }
  VORGridSetFeature_var gridSet(lastGridSet_);
  if (!gridSet) {
    // A document just opened: its only grid set is the one the user means.
    const std::vector<VORFeature_var> all = document_->FeaturesOfKind(VORFeatureKind::GridSet);
    if (all.size() == 1) return VORGridSetFeature_var(all.front());
    CannotRun("no command has worked on a grid set yet; name one");
  }
  // lastGridSet_ can still refer to a grid set that has since left the document, so membership is
  // checked before it is handed out.
  if (gridSet->Document() != document_.get())
    CannotRun(std::string("the grid set ") + gridSet->GetName().c_str() +
              " the last command worked on is no longer in the document; name one");
  return gridSet;
}

const char* VORMacroHost::KindWord(int kind) {
  switch (static_cast<VORDlgNotifyKind>(kind)) {
    case VORDlgNotifyKind::Error: return "error";
    case VORDlgNotifyKind::Warning: return "warning";
    case VORDlgNotifyKind::Information: return "info";
  }
  return "?";
}

void VORMacroHost::EchoNewMessages() {
  const auto& log = VORMessageBoxes::Log();
  // The index moves on even when nothing is written. It relies on the log only growing during the
  // host's life: after a clear, new boxes would be passed over until the log exceeded the old
  // count.
  for (; echoedMessages_ < log.size(); ++echoedMessages_) {
    if (!verbose_) continue;
    const VORMessageBoxRecord& box = log[echoedMessages_];
    out_ << "  message " << KindWord(static_cast<int>(box.kind)) << " \"" << box.title << "\": " << box.text
         << " (answer " << box.answer << ")\n";
  }
}

// The exchange leaves an empty list behind, so an error is handed out once.
std::vector<std::string> VORMacroHost::TakeHostErrors() { return std::exchange(hostErrors_, {}); }
