/*
 * Runs one state command at a time as a session. Starting builds the command's graph and enters
 * its initial state; picks and notifications then go to the agents of the current state, and
 * transitions whose conditions hold are fired. A command asks for its end by a request, which is
 * looked at once the event is handled, and Finish then commits or rolls back the undo log.
 * Undoable transitions leave checkpoints for Undo and Redo inside the session. Actions and
 * observers may end or replace the session, so the session pointer is compared again after calling
 * out.
 */
#include "commands/VORCommandEngine.h"

#include "VORAcquisitionAgent.h"
#include "VORCleaner.h"
#include "VORCommand.h"
#include "VORDialogAgent.h"
#include "VORDialogState.h"
#include "VORDictionary.h"
#include "VORDlgDialog.h"
#include "VORFrmEditor.h"
#include "VORIEdit.h"
#include "VORISpecObject.h"
#include "VORIZELRunCommand.h"
#include "VORNotification.h"
#include "VORPathElement.h"
#include "VORStateCommand.h"
#include "VORZELUIStateCmdInfo.h"
#include "VORZELUIStateCommand.h"
#include "features/VORDocument.h"
#include "runtime/VORCallout.h"
#include "runtime/VORFlagScope.h"
#include "runtime/VORProgramName.h"
#include "runtime/VORTransaction.h"
#include "runtime/VORUndoLog.h"

#include <algorithm>
#include <cstring>
#include <iostream>

namespace {
// Engines alive, the newest last: a program may run a second engine for a while (a macro
// replayed in the workbench on its own document) and get its own back afterwards.
std::vector<VORCommandEngine*>& Engines() {
  // Allocated once and not deleted, so an engine destroyed during program exit still finds the
  // list to take itself out of.
  static auto* engines = new std::vector<VORCommandEngine*>();
  return *engines;
}

// The class names of the notifications a dialog box sends for its own buttons.
constexpr const char* kOkNotification = "VORDlgDialogOKNotification";
constexpr const char* kPreviewNotification = "VORDlgDialogPreviewNotification";
constexpr const char* kCancelNotification = "VORDlgDialogCancelNotification";
constexpr const char* kCloseNotification = "VORDlgDialogCloseNotification";

bool IsNamed(VORNotification* notification, const char* name) { return std::strcmp(notification->IsA(), name) == 0; }
}  // namespace

VORCommandEngine::VORCommandEngine() {
  Engines().push_back(this);
  // The handler captures no engine but looks up the newest one at each notification. A second
  // engine thus receives the events while it lives, and its destruction gives them back to the
  // older one without setting the handler again.
  VORCommand::SetRootHandler([](VORCommand* sender, VORNotification* notification) {
    VORCommandEngine* current = VORCommandEngine::Current();
    return current && current->OfferNotification(sender, notification);
  });
  // The running command works on features of the document it started in, and the selection
  // and the highlight hold paths into it.
  documentObserver_ = VORDocument::ObserveCurrent([this] {
    if (session_) PressCancel();
    VORFrmEditor* editor = VORFrmEditor::GetCurrentEditor();
    editor->GetCSO()->Empty(1);
    editor->GetHSO()->Empty();
  });
}

VORCommandEngine::~VORCommandEngine() {
  // Done first, so that a document change during the teardown below no longer reaches this engine
  // through the captured pointer.
  VORDocument::UnobserveCurrent(documentObserver_);
  if (session_) {
    VORTransaction transaction;
    if (session_->shapeCommand) session_->shapeCommand->CancelAction(nullptr);
    // CancelAction may already have ended the session, hence the second test. If it did not, the
    // session is finished here without waiting for an end request.
    if (session_) Finish(VORCommandEnd::Cancelled);
  }
  // Erased by value rather than popped, so engines need not be destroyed in the reverse order of
  // their creation.
  std::erase(Engines(), this);
  if (Engines().empty()) VORCommand::SetRootHandler(nullptr);
}

VORCommandEngine* VORCommandEngine::Current() { return Engines().empty() ? nullptr : Engines().back(); }

VORStateCommand* VORCommandEngine::GetCommand() const { return session_ ? session_->command : nullptr; }

VORString VORCommandEngine::GetStateName() const {
  if (!session_ || !session_->state) return VORString();
  return session_->state->GetName();
}

// While a command runs this is its own feature, or null when the command is of a kind that has
// none; afterwards it is the feature Finish remembered from the last such command.
VORBaseUnknown_var VORCommandEngine::GetWorkedFeature() const {
  if (!session_) return lastFeature_;
  auto* command = dynamic_cast<VORMMUIStateCommand*>(session_->command);
  return command ? VORBaseUnknown_var(command->GiveMyFeature()) : VORBaseUnknown_var();
}

// Gives the log the session started with, or null once another one is current. The identity is
// compared besides the pointer because a new log can be allocated at the address of a deleted one,
// and the positions kept in the session and its checkpoints would mean nothing there. The stored
// pointer is only compared; the identity is read from the current log.
VORUndoLog* VORCommandEngine::SessionLog() const {
  if (!session_ || !session_->log) return nullptr;
  VORUndoLog* current = VORUndoLog::Current();
  if (current != session_->log || current->Identity() != session_->logIdentity) return nullptr;
  return current;
}

// ---- starting ----------------------------------------------------------------------------

bool VORCommandEngine::StartCommand(const char* factoryName) {
  VORTransaction transaction;
  // The running command is cancelled before the new one is created, so the new command is
  // constructed on a document already rolled back.
  if (session_) PressCancel();
  VORCommand* command = VORDictionary::CreateCommand(factoryName, nullptr);
  return command ? Start(command) : false;
}

bool VORCommandEngine::StartEdit(VORPathElement* path) {
  VORTransaction transaction;
  if (session_) PressCancel();
  if (!path) return false;
  VORHandle<VORPathElement> keep(path);
  VORBaseUnknown* found = path->SearchObject(VORIEdit::ClassName());
  if (!found) return false;
  VORIEdit_var edit(found);
  // The search result carries a reference of its own; the smart pointer holds another by now, so
  // this one is given back.
  found->Release();
  if (!edit) return false;
  VORCommand* command = edit->Activate(path);
  return command ? Start(command) : false;
}

bool VORCommandEngine::StartRunCreate(const char* component, const VORString& name) {
  VORTransaction transaction;
  if (session_) PressCancel();
  const VORExtensionEntry* entry = VORDictionary::FindExtension(component, VORIZELRunCommand::ClassId());
  if (!entry || !entry->creator) return false;
  VORBaseUnknown* made = entry->creator(nullptr, nullptr);
  if (!made) return false;
  VORIZELRunCommand_var run(made);
  // As in StartEdit, the creator's reference is given back once the smart pointer holds its own,
  // which also frees the object when it lacks the interface.
  made->Release();
  if (!run) return false;
  VORZELUIStateCommand* command = run->CreateCommand(nullptr, name, 0, VORExclusiveMode);
  return command ? Start(command) : false;
}

bool VORCommandEngine::StartRunEdit(const VORBaseUnknown_var& feature, const VORString& name) {
  VORTransaction transaction;
  if (session_) PressCancel();
  VORIZELRunCommand_var run(feature);
  if (!run) return false;
  VORZELUIStateCommand* command = run->CreateEditCommand(feature, name, 0, VORExclusiveMode);
  return command ? Start(command) : false;
}

// The common end of the four start methods. The answer tells whether a command is still running
// afterwards: one that completes at once through its own transitions gives false, although it was
// started and ended normally.
bool VORCommandEngine::Start(VORCommand* command) {
  if (!command) return false;
  VORTransaction transaction;
  auto* stateCommand = dynamic_cast<VORStateCommand*>(command);
  if (!stateCommand) {
    ReportHostError(std::string("command ") + command->GetName().c_str() + " is no state command; not started");
    // Start takes over the command it is given, so a refused one has to be disposed of here as
    // well.
    VORCleaner::DeleteOnTransactionEnd(command);
    return false;
  }
  // The start methods have cancelled already; this covers a direct call and a command that began
  // while the new one was being created.
  if (session_) PressCancel();

  auto session = std::make_unique<Session>();
  session->command = stateCommand;
  session->shapeCommand = dynamic_cast<VORZELUIStateCommand*>(stateCommand);
  session->name = stateCommand->GetName().c_str();
  // The marks are taken before the graph is built, so that a cancel also takes back what building
  // it records. Without a current log the session runs with no rollback.
  if (VORUndoLog* log = VORUndoLog::Current()) {
    session->log = log;
    session->logIdentity = log->Identity();
    session->start = log->Position();
    session->recordedAtStart = log->RecordedCount();
  }
  Session* started = session.get();
  session_ = std::move(session);
  Publish({VORCommandEngineEvent::Kind::Started, started->name, {}, VORCommandEnd::Cancelled, {}});

  stateCommand->BuildGraph();
  // Building the graph can end this command or start another. The old pointer is then used for
  // comparison alone, and the answer is about whatever session exists now.
  if (session_.get() != started) return IsRunning();
  VORDialogState* initial = stateCommand->GetInitialDialogState();
  if (!initial) {
    Finish(VORCommandEnd::Failed);
    return false;
  }
  Enter(initial);
  // Entering may already have filled agents from the selection, so transitions are tried now
  // instead of waiting for a user event. The end request is read last, when no transition is being
  // fired any more.
  Evaluate();
  EndIfAsked();
  return IsRunning();
}

// ---- states and transitions --------------------------------------------------------------

void VORCommandEngine::Enter(VORDialogState* state) {
  Session* session = session_.get();
  if (!session || !state) return;
  const bool changed = session->state != state;
  // Set before observers are told, so one that asks for the state name gets the new one. A
  // transition back to the same state publishes nothing, but its state action still runs and the
  // selection is offered again.
  session->state = state;
  if (changed)
    Publish({VORCommandEngineEvent::Kind::StateChanged, session->name, state->GetName().c_str(),
             VORCommandEnd::Cancelled, {}});
  if (VORAction* action = state->GetStateAction()) action->Run();
  if (session_.get() == session) OfferSelection();
}

// Feeds objects that are already selected to those agents of the state which the command
// registered as selection clients, in the order of the state's agents.
void VORCommandEngine::OfferSelection() {
  VORFrmEditor* editor = VORFrmEditor::GetCurrentEditor();
  if (!session_ || !editor || editor->GetCSO()->IsEmpty()) return;
  const auto& clients = session_->command->GetCSOClients();
  for (VORDialogAgent* agent : session_->state->GetDialogAgents()) {
    auto client = std::find_if(clients.begin(), clients.end(),
                               [agent](VORAcquisitionAgent* c) { return static_cast<VORDialogAgent*>(c) == agent; });
    if (client == clients.end()) continue;
    VORCSO* cso = editor->GetCSO();
    // Indexes start at 1, and each client takes at most one object. With a line and a point
    // selected and a first client that wants points, index 1 is refused, index 2 is taken and
    // removed, and the next client starts again at index 1 with the line alone. Leaving the loop
    // after the removal matters, as the indexes have shifted.
    for (int i = 1; i <= cso->GetSize(); ++i) {
      VORHandle<VORPathElement> path(cso->Get(i));
      if (!(*client)->OfferPick(path.get())) continue;
      // A selected object that a command took is used up.
      cso->RemoveElement(path.get());
      break;
    }
  }
}

void VORCommandEngine::Evaluate() {
  // An action or observer can lead back here while a transition is being fired. The nested call
  // returns at once, and the loop already running looks at the same command's transitions again
  // after each firing.
  if (evaluating_ || !session_) return;
  // Reset also when an action throws (out of memory): the next event is evaluated again.
  const VORFlagScope evaluating(evaluating_);
  Session* session = session_.get();
  int fired = 0;
  // Each firing can end or replace the session or ask for the end, so all of this is tested again
  // before the next transition is sought.
  while (session_.get() == session && session->command->GetEndRequest() == VORCommandEndRequest::None) {
    const auto& transitions = session->command->GetTransitions();
    bool found = false;
    VORStateCommand::Transition chosen{};
    for (std::size_t i = 0; i < transitions.size(); ++i) {
      // Taken by copy, so that the chosen transition stays valid if a condition or an action
      // changes the command's list.
      const VORStateCommand::Transition transition = transitions[i];
      if (transition.from != session->state) continue;
      // A transition without a condition holds at once. The first match wins, so the order in
      // which a command adds its transitions is their priority.
      if (transition.condition && !transition.condition->Evaluate()) continue;
      chosen = transition;
      found = true;
      break;
    }
    if (!found) break;
    // With a bound of 3, three transitions fire and the fourth one found is reported instead. The
    // command then stays in the state it reached and goes on running.
    if (++fired > transitionBound_) {
      ReportHostError("command " + session->name + ": more than " + std::to_string(transitionBound_) +
                      " transitions fired for one event in state " + session->state->GetName().c_str() +
                      "; the transitions cycle, evaluation stopped");
      break;
    }
    Fire(chosen.from, chosen.to, chosen.action);
  }
}

// Runs the action, enters the target state and records a checkpoint if the action can be undone.
// The log position is read before the action and again after Enter, so the checkpoint spans the
// changes of the transition and of the target's state action together.
void VORCommandEngine::Fire(VORDialogState* from, VORDialogState* to, VORAction* action) {
  Session* session = session_.get();
  VORUndoLog* log = SessionLog();
  const std::size_t before = log ? log->Position() : 0;
  const unsigned long long recordedBefore = log ? log->RecordedCount() : 0;
  if (action) action->Run();
  if (session_.get() != session) return;
  Enter(to);
  if (session_.get() != session) return;

  // Looked up again, because the action or the state entered may have made another log current.
  log = SessionLog();
  // The count of records is compared and not the position, which can return to its old value when
  // something is undone and recorded anew.
  const bool recorded = log && log->RecordedCount() != recordedBefore;
  const bool checkpoint = action && action->HasUndo();
  // A change of the document after an undo makes the undone checkpoints impossible to redo.
  if (recorded || checkpoint) session->checkpoints.resize(session->checkpointCursor);
  // A transition that cannot be undone leaves no checkpoint. If A to B left one and B to C did
  // not, a single Undo in C goes straight back to A.
  if (!checkpoint) return;
  // With three checkpoints and two undone, the cursor is 1: the list was cut to one entry above,
  // this makes it two, and the cursor moves to 2, so nothing is left to redo.
  session->checkpoints.push_back({before, log ? log->Position() : 0, from, to, action});
  session->checkpointCursor = session->checkpoints.size();
}

// ---- user events -------------------------------------------------------------------------

bool VORCommandEngine::Pick(VORPathElement* path) {
  if (!path) return false;
  VORTransaction transaction;
  VORHandle<VORPathElement> keep(path);
  if (!session_) {
    // Outside a command a pick selects the object, alone.
    VORFrmEditor* editor = VORFrmEditor::GetCurrentEditor();
    if (!editor) return false;
    editor->GetCSO()->Empty(0);
    editor->GetCSO()->AddElement(path);
    return true;
  }
  // The command is still building its graph, so there are no agents to offer the pick to.
  if (!session_->state) return false;
  // A feature that follows the command's own feature (a point on the grid set being made or
  // edited) cannot become one of its inputs: the grid set would follow itself.
  VORFeature_var picked = VORBaseUnknown_var(path->GetLeaf());
  VORFeature_var worked = GetWorkedFeature();
  if (picked && worked && picked->DependsOn(*worked)) return false;
  bool taken = false;
  for (VORDialogAgent* agent : session_->state->GetDialogAgents()) {
    auto* acquisition = dynamic_cast<VORAcquisitionAgent*>(agent);
    // The first agent that takes the pick ends the search, so one pick does not fill two agents of
    // the same state.
    if (acquisition && acquisition->OfferPick(path)) {
      taken = true;
      break;
    }
  }
  if (!taken) return false;
  Evaluate();
  EndIfAsked();
  return true;
}

// Returns whether the notification was used. The buttons of the running command's own panel become
// the Press methods; other notifications, including others from that panel, go to the agents of
// the current state, and the first one to take it sets off the transitions.
bool VORCommandEngine::OfferNotification(VORCommand* sender, VORNotification* notification) {
  if (!session_ || !notification) return false;
  VORTransaction transaction;
  if (session_->shapeCommand) {
    VORDlgDialog* panel = session_->shapeCommand->GetPanel();
    // The sender is compared as well, since an OK from another dialog box must not end the
    // command.
    if (panel && sender == static_cast<VORCommand*>(panel)) {
      if (IsNamed(notification, kOkNotification)) return PressOk();
      if (IsNamed(notification, kPreviewNotification)) return PressPreview();
      if (IsNamed(notification, kCancelNotification) || IsNamed(notification, kCloseNotification))
        return PressCancel();
    }
  }
  Session* session = session_.get();
  // While the command builds its graph (its panel may already notify) no state listens yet.
  if (!session->state) return false;
  for (VORDialogAgent* agent : session->state->GetDialogAgents()) {
    if (!agent->OfferNotification(sender, notification)) continue;
    Evaluate();
    EndIfAsked();
    return true;
  }
  return false;
}

// True means that the press was handled, not that the command ended: a shape command decides in
// its OkAction whether to ask for the end and may keep running.
bool VORCommandEngine::PressOk() {
  if (!session_) return false;
  VORTransaction transaction;
  if (session_->shapeCommand)
    session_->shapeCommand->OkAction(nullptr);
  else
    session_->command->RequestEnd(VORCommandEndRequest::Ok);
  EndIfAsked();
  return true;
}

bool VORCommandEngine::PressPreview() {
  if (!session_) return false;
  VORTransaction transaction;
  // A command of another kind has no preview to run, yet the press still counts as handled.
  if (session_->shapeCommand) session_->shapeCommand->PreviewAction(nullptr);
  EndIfAsked();
  return true;
}

bool VORCommandEngine::PressCancel() {
  if (!session_) return false;
  VORTransaction transaction;
  if (session_->shapeCommand)
    session_->shapeCommand->CancelAction(nullptr);
  else
    session_->command->RequestEnd(VORCommandEndRequest::Cancel);
  // Cancel always ends the command, even one whose CancelAction forgot to ask for it: the user
  // must be able to leave any command.
  if (session_ && session_->command->GetEndRequest() == VORCommandEndRequest::None)
    session_->command->RequestEnd(VORCommandEndRequest::Cancel);
  EndIfAsked();
  return true;
}

bool VORCommandEngine::CanUndo() const {
  // The cursor counts the checkpoints currently in effect. With three checkpoints and a cursor of
  // 2, two can be undone and one redone. Outside a command the steps of the current log count
  // instead.
  if (session_) return session_->checkpointCursor > 0;
  VORUndoLog* log = VORUndoLog::Current();
  return log && log->CanUndo();
}

bool VORCommandEngine::CanRedo() const {
  if (session_) return session_->checkpointCursor < session_->checkpoints.size();
  VORUndoLog* log = VORUndoLog::Current();
  return log && log->CanRedo();
}

bool VORCommandEngine::Undo() {
  VORTransaction transaction;
  if (!session_) {
    VORUndoLog* current = VORUndoLog::Current();
    return current && current->Undo();
  }
  VORUndoLog* log = SessionLog();
  Session* session = session_.get();
  if (session->checkpointCursor == 0) return false;
  // Copied, because the observers and the action called below may change the list.
  const Checkpoint checkpoint = session->checkpoints[--session->checkpointCursor];
  // The document goes back first, so observers and the action's own undo find it as it was before
  // the transition.
  if (log) log->UndoTo(checkpoint.before);
  // The source state is restored, not entered: its action does not run again.
  const bool changed = session->state != checkpoint.from;
  session->state = checkpoint.from;
  if (changed)
    Publish({VORCommandEngineEvent::Kind::StateChanged, session->name, checkpoint.from->GetName().c_str(),
             VORCommandEnd::Cancelled, {}});
  // The result is not looked at, as the state and the log are already back.
  checkpoint.action->Undo();
  EndIfAsked();
  return true;
}

bool VORCommandEngine::Redo() {
  VORTransaction transaction;
  if (!session_) {
    VORUndoLog* current = VORUndoLog::Current();
    return current && current->Redo();
  }
  VORUndoLog* log = SessionLog();
  Session* session = session_.get();
  if (session->checkpointCursor >= session->checkpoints.size()) return false;
  const Checkpoint checkpoint = session->checkpoints[session->checkpointCursor];
  // For a checkpoint that ended at position 7 in a log that now holds 5 entries, the redo cannot
  // be done, and the later checkpoints build on it, so they are dropped together.
  if (log && log->Size() < checkpoint.after) {
    // The log no longer holds what the checkpoint needs: nothing can be redone.
    session->checkpoints.resize(session->checkpointCursor);
    return false;
  }
  ++session->checkpointCursor;
  if (log) log->RedoTo(checkpoint.after);
  const bool changed = session->state != checkpoint.to;
  // As in Undo, the state is set without running its action: what that action recorded came back
  // with the log, whose end position was taken after Enter.
  session->state = checkpoint.to;
  if (changed)
    Publish({VORCommandEngineEvent::Kind::StateChanged, session->name, checkpoint.to->GetName().c_str(),
             VORCommandEnd::Cancelled, {}});
  checkpoint.action->Redo();
  EndIfAsked();
  return true;
}

// ---- ending ------------------------------------------------------------------------------

void VORCommandEngine::EndIfAsked() {
  // Called at the end of an event rather than at the moment of the request, so a command may ask
  // for its end from inside an action and still return through its own code.
  if (!session_) return;
  switch (session_->command->GetEndRequest()) {
    case VORCommandEndRequest::None:
      return;
    case VORCommandEndRequest::Ok:
      Finish(VORCommandEnd::Ok);
      return;
    case VORCommandEndRequest::Cancel:
      Finish(VORCommandEnd::Cancelled);
      return;
  }
}

// Ends the session: remembers the feature, cancels the command object, settles the undo log, tells
// the observers and leaves the command to the cleaner. The end kind decides what happens to the
// document.
void VORCommandEngine::Finish(VORCommandEnd end) {
  if (!session_) return;
  VORTransaction transaction;
  // Moved out first, so that code called from here on finds this session gone and a nested Finish
  // returns at once instead of ending it twice.
  std::unique_ptr<Session> session = std::move(session_);
  VORStateCommand* command = session->command;
  if (auto* partCommand = dynamic_cast<VORMMUIStateCommand*>(command))
    lastFeature_ = VORBaseUnknown_var(partCommand->GiveMyFeature());
  // Sent after an OK too, unless the command is cancelled already; it closes the command object
  // and does not choose between commit and rollback.
  if (!command->IsCancelled()) command->Cancel(nullptr, nullptr);

  // The same test as in SessionLog, repeated because that method reads the session member, which
  // is empty by now.
  VORUndoLog* log = session->log && VORUndoLog::Current() == session->log &&
                            session->log->Identity() == session->logIdentity
                        ? session->log
                        : nullptr;
  if (log) {
    if (end == VORCommandEnd::Ok) {
      std::string label = session->name;
      if (session->shapeCommand && session->shapeCommand->GetCommandInfo() &&
          !session->shapeCommand->GetCommandInfo()->GetUndoLabel().IsEmpty())
        label = session->shapeCommand->GetCommandInfo()->GetUndoLabel().c_str();
      // Everything recorded since the start mark is committed as one step, under the undo label if
      // the command has one and else under its name.
      log->CommitStep(session->start, label);
    } else if (log->Position() != session->start || log->RecordedCount() != session->recordedAtStart) {
      // The position alone would not tell. If the command started at 4, recorded up to 6 and the
      // user undid back to 4, the position matches but the count differs, and the undone records
      // still wait for a redo. Truncating drops them, so a cancelled command cannot be redone.
      log->UndoTo(session->start);
      log->Truncate();
    }
  }
  Publish({VORCommandEngineEvent::Kind::Ended, session->name, {}, end, {}});
  // The command may still be on the call stack (its own OK action led here): it goes with the
  // end of the event.
  VORCleaner::DeleteOnTransactionEnd(command);
}

// ---- observers ---------------------------------------------------------------------------

int VORCommandEngine::AddObserver(Observer observer) {
  // Zero is the answer for an empty function, which is not registered.
  if (!observer) return 0;
  const int identifier = nextObserver_++;
  observers_.emplace_back(identifier, std::move(observer));
  return identifier;
}

void VORCommandEngine::RemoveObserver(int identifier) {
  std::erase_if(observers_, [identifier](const auto& entry) { return entry.first == identifier; });
}

void VORCommandEngine::Publish(const VORCommandEngineEvent& event) {
  // Copy: an observer may add or remove observers.
  const auto observers = observers_;
  // An observer removed during the event is still called from the copy, so whatever its function
  // captured must live until the event has been published.
  for (const auto& entry : observers) entry.second(event);
}

void VORCommandEngine::ReportHostError(const std::string& message) {
  std::cerr << VORProgramName() << ": host error: " << message << "\n";
  // This can be reported with no session, as when a command is refused before it starts; the name
  // is then empty.
  Publish({VORCommandEngineEvent::Kind::HostError, session_ ? session_->name : std::string(), {},
           VORCommandEnd::Cancelled, message});
}

bool VORCommandEngine::MaySaveDocument(std::string& reason) const {
  // The reason is written on refusal only; on success the caller's text stays as it was.
  if (!IsRunning()) return true;
  reason = "finish or cancel the running command before saving";
  return false;
}

bool VORCommandEngine::MayExportDocument(std::string& reason) const {
  if (!IsRunning()) return true;
  reason = "finish or cancel the running command before exporting";
  return false;
}

namespace {

const char* EditRefusal(VORDocumentEdit edit) {
  switch (edit) {
    case VORDocumentEdit::Rename: return "finish or cancel the running command before renaming features";
    case VORDocumentEdit::Delete: return "finish or cancel the running command before deleting features";
    case VORDocumentEdit::HideShow: return "finish or cancel the running command before hiding or showing features";
    case VORDocumentEdit::Bubbles: return "finish or cancel the running command before changing the bubbles";
    case VORDocumentEdit::Dimensions: return "finish or cancel the running command before changing the dimension chain";
    case VORDocumentEdit::AxisSystem: return "finish or cancel the running command before making an axis system";
    case VORDocumentEdit::Labels: return "finish or cancel the running command before changing the labels";
    case VORDocumentEdit::MoveInput: return "finish or cancel the running command before editing an input";
    case VORDocumentEdit::GridPoint: return "finish or cancel the running command before placing a point at a grid";
    case VORDocumentEdit::Import: return "finish or cancel the running command before importing into the document";
  }
  // Reached by a value outside the enumeration. The switch has no default, so compilers can warn
  // when a new kind of edit lacks its message.
  return "finish or cancel the running command first";
}

}  // namespace

bool VORCommandEngine::MayEditDocument(VORDocumentEdit edit, std::string& reason) const {
  // Asked before the running command, because a callout forbids changes even when no command runs,
  // and its reason is the one to show when both apply.
  if (const char* callout = VORCallout::Refusal()) {
    reason = std::string(callout) + ": the document may not change until it ends";
    return false;
  }
  if (!IsRunning()) return true;
  reason = EditRefusal(edit);
  return false;
}
