// The document's undo log: every change to the document is recorded here as an entry that can
// undo and redo it. Entries are grouped into steps, the units of the user's Undo and Redo.
// The command engine works with positions: a command starts at a position, Cancel undoes back
// to it and drops what followed, OK commits everything since it as one step.
#pragma once

#include "VORExport.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class VORHostAPI VORUndoEntry {
public:
  virtual ~VORUndoEntry();
  virtual void Undo() = 0;
  virtual void Redo() = 0;
  // About how much memory the entry keeps alive (what it would give back if dropped).
  virtual std::size_t Bytes() const { return 0; }
};

class VORHostAPI VORUndoLog {
public:
  using Observer = std::function<void()>;

  VORUndoLog();
  ~VORUndoLog();
  VORUndoLog(const VORUndoLog&) = delete;
  VORUndoLog& operator=(const VORUndoLog&) = delete;

  // Records a change that has just been made. Ignored while the log replays (undo or redo).
  // Recording after an undo drops what could have been redone.
  void Record(std::unique_ptr<VORUndoEntry> entry);
  void Record(std::function<void()> undo, std::function<void()> redo, std::size_t bytes = 0);
  bool IsReplaying() const { return replaying_; }
  // Tells this log from any other, even one made later at the same address.
  unsigned long long Identity() const { return identity_; }
  // How many entries were ever recorded (grows with every record, whatever undo does).
  unsigned long long RecordedCount() const { return nextSerial_ - 1; }

  // Positions: the number of entries applied.
  std::size_t Position() const { return cursor_; }
  std::size_t Size() const { return entries_.size(); }
  // Undoes the applied entries back to position / redoes them forward to position.
  void UndoTo(std::size_t position);
  void RedoTo(std::size_t position);
  // Drops the entries after the current position.
  void Truncate();

  // Steps for the user's Undo and Redo.
  void CommitStep(std::size_t from, const std::string& label);
  bool CanUndo() const;
  bool CanRedo() const;
  std::string UndoLabel() const;
  std::string RedoLabel() const;
  bool Undo();
  bool Redo();

  // The memory the undoable steps may keep (0: no bound). When a committed step takes the
  // entries beyond it, the oldest steps are dropped until they fit again; the newest step is
  // always kept. Dropped steps can no longer be undone.
  void SetMemoryLimit(std::size_t bytes);
  std::size_t MemoryLimit() const { return memoryLimit_; }
  // The memory the entries still held keep, as they estimate it.
  std::size_t HeldBytes() const { return heldBytes_; }

  // Where the log stands, so that an action that fails part way (out of memory, say) can be taken
  // back whole with ReturnTo.
  struct Mark {
    std::size_t position = 0;
    std::size_t stepCursor = 0;
    unsigned long long recorded = 0;   // RecordedCount
    unsigned long long committed = 0;  // steps ever committed
  };
  Mark Here() const { return {cursor_, stepCursor_, nextSerial_ - 1, committedCount_}; }
  // Whether anything was recorded, committed, undone or redone since mark.
  bool ChangedSince(const Mark& mark) const;
  // Takes the log back to mark: the entries recorded since are undone and dropped, and so are
  // the steps committed since together with the entries they hold (the work of a command that
  // ended in the action); entries only undone or redone since are redone or undone again. What
  // could be redone at the mark may be lost.
  void ReturnTo(const Mark& mark);

  // Forgets everything (a new or opened document).
  void Clear();
  // The document is unmodified when its state is the one it had at the last MarkClean.
  void MarkClean();
  bool IsClean() const;

  // Called after every change of the log (record, undo, redo, commit, clear). SetObserver sets
  // the one observer of that slot; AddObserver adds others, each with an identifier for
  // RemoveObserver.
  void SetObserver(Observer observer) { observer_ = std::move(observer); }
  int AddObserver(Observer observer);
  // Called only once a change of the document is over: a step committed, an undo or redo, a
  // return to a mark, a clear; not for each entry recorded on the way. Called before the others.
  int AddSettledObserver(Observer observer);
  void RemoveObserver(int identifier);

  // The log of the current document, null when there is none.
  static VORUndoLog* Current();
  static void SetCurrent(VORUndoLog* log);

private:
  struct Step {
    std::size_t from;
    std::size_t to;
    std::string label;
    unsigned long long serial = 0;  // the how-manieth commit it was
  };
  // Drops the entries from index first on (they must not be applied).
  void DropFrom(std::size_t first);
  // settled: the change is over (see AddSettledObserver).
  void Notify(bool settled = true);
  void DropOldSteps();

  std::vector<std::unique_ptr<VORUndoEntry>> entries_;
  // Entries before floor_ were dropped (their slots stay, so that positions keep their meaning).
  std::size_t floor_ = 0;
  std::size_t heldBytes_ = 0;
  std::size_t memoryLimit_;
  std::size_t cursor_ = 0;
  std::vector<Step> steps_;
  std::size_t stepCursor_ = 0;
  bool replaying_ = false;
  // Every recorded entry gets a serial number. The clean state is the serial of the last applied
  // entry at MarkClean (0: none), so that the same position reached through other changes does
  // not count as clean.
  std::vector<unsigned long long> serials_;
  unsigned long long nextSerial_ = 1;
  unsigned long long cleanSerial_ = 0;
  unsigned long long committedCount_ = 0;
  Observer observer_;
  std::vector<std::pair<int, Observer>> observers_;
  std::vector<std::pair<int, Observer>> settledObservers_;
  int nextObserver_ = 1;
  unsigned long long identity_;
};
