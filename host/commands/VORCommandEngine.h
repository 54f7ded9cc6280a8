// VORCommandEngine: runs one state command at a time for the host. The macro driver and the
// workbench start commands, pick and undo through it; it takes the notifications that reach the
// root of the command tree unanswered and gives them to the running command.
//
// The road of a command: BuildGraph; no initial state ends it at once through Cancel. Otherwise
// the initial state is entered (its action runs), and after every event the current state's
// transitions are evaluated in the order they were added: the first whose condition holds runs
// its action and its target is entered, again and again until none holds (bounded: a cycle is
// reported as a host error and evaluation stops). The panel's OK, Preview and Cancel reach
// OkAction, PreviewAction and CancelAction; once the command asked to end, it ends through
// Cancel and is destroyed at the end of the event.
//
// The document: a command starts at a position of the current undo log. Ending with OK commits
// everything since as one undoable step; ending otherwise undoes back to it. A transition whose
// action has undo and redo methods is a checkpoint the user's undo and redo move across while
// the command runs. Every event is handled inside a transaction.
#pragma once

#include "VORExport.h"
#include "VORHandle.h"
#include "VORString.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class VORAction;
class VORCommand;
class VORDialogState;
class VORNotification;
class VORPathElement;
class VORStateCommand;
class VORUndoLog;
class VORZELUIStateCommand;

// A change of the document made between commands, outside any command's work: each is one step
// of the user's undo. Named so that the refusal while a command runs says what was refused.
enum class VORDocumentEdit {
  Rename,      // a feature's name
  Delete,      // a feature taken out of the document
  HideShow,    // a feature hidden or shown
  Bubbles,     // which ends of a grid set's lines carry a bubble
  Dimensions,  // a grid set's dimension chain on or off
  AxisSystem,  // an axis system made in the tree
  Labels,      // the labels of a grid set's planes
  MoveInput,   // an input (point, line, plane) moved or edited
  GridPoint,   // a point placed at a grid's crossing
  Import,      // features read from a file into the document
};

// How a command ended.
enum class VORCommandEnd {
  Ok,        // the user's OK: its changes are one undoable step
  Cancelled, // the user's Cancel, or another command started: its changes are undone
  Failed,    // it built no graph: its changes are undone
};

struct VORCommandEngineEvent {
  enum class Kind { Started, StateChanged, Ended, HostError };
  Kind kind;
  std::string command;  // the command's name
  std::string state;    // StateChanged: the new current state
  VORCommandEnd end = VORCommandEnd::Cancelled;  // Ended
  std::string message;  // HostError
};

class VORHostAPI VORCommandEngine {
public:
  using Observer = std::function<void(const VORCommandEngineEvent&)>;

  // The engine becomes the receiver of unanswered notifications (the root handler) and the
  // current engine, until it is destroyed (a running command is then cancelled). A change of
  // the current document (new, open) cancels the running command too.
  VORCommandEngine();
  ~VORCommandEngine();
  VORCommandEngine(const VORCommandEngine&) = delete;
  VORCommandEngine& operator=(const VORCommandEngine&) = delete;

  // The engine made last and still alive (when it goes, the one before it is current again);
  // null when there is none.
  static VORCommandEngine* Current();

  // Starting a command. A running command is cancelled first. Each answers true when a command
  // runs afterwards (false: nothing could be made, or it ended at once).
  // From the command factory, by name.
  bool StartCommand(const char* factoryName);
  // The edition of the object at the leaf side of path: the first object from the leaf that
  // offers VORIEdit makes the command (Activate).
  bool StartEdit(VORPathElement* path);
  // Through the run-command adapter registered for component: a creation, or the edition of
  // feature (the adapter is then the feature's own, found by a cast).
  bool StartRunCreate(const char* component, const VORString& name);
  bool StartRunEdit(const VORBaseUnknown_var& feature, const VORString& name);
  // Runs a command made elsewhere; the engine takes over the creator's reference.
  bool Start(VORCommand* command);

  bool IsRunning() const { return session_ != nullptr; }
  // The one saving policy of the programs: while a command runs its feature holds what it
  // previews, which is not committed, so the document may not be saved. False, with the reason
  // to show, when saving is refused now.
  bool MaySaveDocument(std::string& reason) const;
  // The same for writing the document's grid sets out (the exports): a running command may
  // hold one half made (a preview, an edition not yet kept).
  bool MayExportDocument(std::string& reason) const;
  // The one policy for changes of the document between commands (the tree's actions, the
  // macros' lines, the Python module, imports): while a command runs, its work is what may change
  // (undone whole on Cancel), so an edit of another kind would be mixed into the command's step;
  // and while the host calls out to its user's code (VORCallout: a message box answered, an
  // export's progress) nothing may change under the action that called out.
  // False, with the reason to show (lower case, no final stop), when edit is refused now.
  bool MayEditDocument(VORDocumentEdit edit, std::string& reason) const;
  VORStateCommand* GetCommand() const;
  // The name of the current state; empty when no command runs.
  VORString GetStateName() const;
  // The feature the running command works on (its GiveMyFeature), else the one the last ended
  // command worked on; empty when there is none. A cancelled creation's feature may have left
  // its document.
  VORBaseUnknown_var GetWorkedFeature() const;

  // A pick of the user (3D view, tree, macro): offered to the current state's acquisition
  // agents in the order they were added; true when one took it (a pick nobody takes is ignored).
  bool Pick(VORPathElement* path);

  // The panel's buttons, as if pressed (the panel's notifications end up here too).
  bool PressOk();
  bool PressPreview();
  bool PressCancel();

  // Ctrl+Z / Ctrl+Y: inside a command, across its checkpoints; outside, the document's steps.
  bool Undo();
  bool Redo();
  bool CanUndo() const;
  bool CanRedo() const;

  // A notification that reached the root of the command tree unanswered.
  bool OfferNotification(VORCommand* sender, VORNotification* notification);

  // Observers of starts, state changes, ends and host errors. Answers an identifier.
  int AddObserver(Observer observer);
  void RemoveObserver(int identifier);

  // How many transitions may fire for one event before the engine calls it a cycle.
  void SetTransitionBound(int bound) { transitionBound_ = bound; }
  int GetTransitionBound() const { return transitionBound_; }

private:
  struct Checkpoint {
    std::size_t before;  // the log's position before the transition's action
    std::size_t after;   // and once its target was entered
    VORDialogState* from;
    VORDialogState* to;
    VORAction* action;
  };
  struct Session {
    VORStateCommand* command = nullptr;  // the engine's reference
    VORZELUIStateCommand* shapeCommand = nullptr;  // the same object, when it is one
    VORDialogState* state = nullptr;
    std::string name;
    VORUndoLog* log = nullptr;  // the document's log when the command started
    unsigned long long logIdentity = 0;
    std::size_t start = 0;
    unsigned long long recordedAtStart = 0;
    std::vector<Checkpoint> checkpoints;
    std::size_t checkpointCursor = 0;
  };

  // The log the running command started on, while it is still the current one; null once the
  // document changed (the positions mean nothing in another log).
  VORUndoLog* SessionLog() const;
  void Enter(VORDialogState* state);
  void OfferSelection();
  void Evaluate();
  void Fire(VORDialogState* from, VORDialogState* to, VORAction* action);
  void EndIfAsked();
  void Finish(VORCommandEnd end);
  void Publish(const VORCommandEngineEvent& event);
  void ReportHostError(const std::string& message);

  std::unique_ptr<Session> session_;
  VORBaseUnknown_var lastFeature_;
  int documentObserver_ = 0;
  bool evaluating_ = false;
  int transitionBound_ = 100;
  std::vector<std::pair<int, Observer>> observers_;
  int nextObserver_ = 1;
};
