// VORMacroHost: the world the macro lines act on: one current document, the command engine,
// the message boxes shown so far, and what the driver remembers
// between lines (the grid set the last command worked on, the macro being run).
//
// A line that cannot go on throws VORMacroFailure; the driver turns it into the macro's message
// and exit status. Nothing of the host is left half done by a failure: every user action has
// finished (its transaction closed) before the line looks at the result.
#pragma once

#include "VORExport.h"
#include "features/VORDocument.h"
#include "features/VORGridSetFeature.h"
#include "macro/VORMacroScript.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

class VORCommandEngine;
class VORDialog;
class VORDlgDialog;

// The exit statuses of a macro run.
enum class VORMacroStatus { Done = 0, ExpectationFailed = 1, CannotRun = 2 };

struct VORMacroFailure {
  VORMacroStatus status;
  std::string reason;
};

class VORHostAPI VORMacroHost {
public:
  // verbose: echo state changes and message boxes on out as they happen.
  VORMacroHost(std::ostream& out, bool verbose);
  // A host inside a program that has its own engine and current document (the workbench): the
  // lines act on them, and the document stays as the macro left it when the host goes.
  VORMacroHost(std::ostream& out, bool verbose, VORCommandEngine& engine);
  ~VORMacroHost();
  VORMacroHost(const VORMacroHost&) = delete;
  VORMacroHost& operator=(const VORMacroHost&) = delete;

  [[noreturn]] static void Fail(VORMacroStatus status, const std::string& reason);
  [[noreturn]] static void CannotRun(const std::string& reason) { Fail(VORMacroStatus::CannotRun, reason); }
  [[noreturn]] static void Unexpected(const std::string& reason) { Fail(VORMacroStatus::ExpectationFailed, reason); }

  std::ostream& Out() { return out_; }
  bool Verbose() const { return verbose_; }
  VORCommandEngine& Engine() { return *engine_; }

  VORDocument& Document() { return *document_; }
  // An empty document (the running command is cancelled first), or document as it was read
  // from path (empty: from no file).
  void NewDocument();
  void UseDocument(const VORDocument_var& document, const std::string& path = std::string());
  // The file the document was read from or saved to last, as the workbench's window keeps it:
  // the exports name the document after it and never write over it. Empty for a new document.
  const std::string& DocumentPath() const { return documentPath_; }
  void SetDocumentPath(std::string path) { documentPath_ = std::move(path); }

  // The macro being run, for relative paths.
  void SetScript(const VORMacroScript* script) { script_ = script; }
  // path taken from the folder of the running macro when it is relative.
  std::string Resolve(const std::string& path) const;

  // After a line that starts a command: when the command ended at once without a refusal of its
  // own, the start is the refusal ("the command started at m.macro:3 ended at once: ..."), so
  // that the first line that needs a command says so; a command that runs clears it.
  void NoteCommandStart(const VORMacroLine& line);
  // Why no command runs after the last start; empty when it ran or none was made.
  const std::string& Refusal() const { return refusal_; }

  // The panel of the running command; fails (cannot run) when no command runs or it has none.
  VORDlgDialog* Panel();
  // The widget at path below the panel (OK, PREVIEW and CANCEL answer the panel itself); fails
  // (cannot run) when there is none, showing the panel's widgets.
  VORDialog* Widget(const std::string& path);
  // The widget at path as T; fails (cannot run) when it is no kind, naming what it is.
  template <class T>
  T* WidgetAs(const std::string& path, const char* kind) {
    VORDialog* widget = Widget(path);
    if (T* typed = dynamic_cast<T*>(widget)) return typed;
    CannotRun("widget " + path + " is no " + kind + " (it is a " + ClassOf(widget) + ")");
  }
  static std::string ClassOf(VORDialog* widget);

  // The grid set of that name, or (name empty) the running command's or the last one a command
  // worked on, else the document's only grid set. Fails (cannot run) when there is none.
  VORGridSetFeature_var GridSet(const std::string& name);
  void SetLastGridSet(const VORFeature_var& gridSet) { lastGridSet_ = gridSet; }
  // Why the last edition asked for did not start ("Grid Set.1 cannot be edited: it has no
  // origin"); empty once a command starts. Failures for want of a running command add it.
  void SetRefusal(std::string refusal) { refusal_ = std::move(refusal); }
  std::string WithRefusal(const std::string& reason) const {
    return refusal_.empty() ? reason : reason + " (" + refusal_ + ")";
  }
  // Whether the last pick was taken by the running command (a pick no agent takes is ignored,
  // as the workbench ignores it; a script asks).
  void SetPickTaken(bool taken) { pickTaken_ = taken; }
  bool PickTaken() const { return pickTaken_; }
  // The feature of that name; fails (cannot run) when the document has none.
  VORFeature_var Feature(const std::string& name);

  // Message boxes: the index in the host's log of the oldest one not yet expected.
  std::size_t& ExpectedMessages() { return expectedMessages_; }
  // Writes the boxes shown since the last echo (verbose only).
  void EchoNewMessages();
  static const char* KindWord(int kind);

  // Errors the engine reported since the last call (a cycle of transitions, say), then forgets them.
  std::vector<std::string> TakeHostErrors();

private:
  void Observe();
  void ObserveEngine();

  std::ostream& out_;
  bool verbose_;
  std::unique_ptr<VORCommandEngine> ownEngine_;  // empty when the engine is the program's
  VORCommandEngine* engine_ = nullptr;
  VORDocument_var document_;
  std::string documentPath_;
  int documentObserver_ = 0;
  std::string refusal_;
  int engineObserver_ = 0;
  VORFeature_var lastGridSet_;
  const VORMacroScript* script_ = nullptr;
  std::size_t expectedMessages_ = 0;
  bool pickTaken_ = false;
  std::size_t echoedMessages_ = 0;
  std::vector<std::string> hostErrors_;
};
