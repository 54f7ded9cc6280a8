#include "runtime/VORUndoLog.h"

#include <utility>

namespace {
class LambdaEntry final : public VORUndoEntry {
public:
  LambdaEntry(std::function<void()> undo, std::function<void()> redo) : undo_(std::move(undo)), redo_(std::move(redo)) {}
  void Undo() override {
    if (undo_) undo_();
  }
  void Redo() override {
    if (redo_) redo_();
  }

private:
  std::function<void()> undo_;
  std::function<void()> redo_;
};

VORUndoLog*& CurrentLog() {
  static VORUndoLog* current = nullptr;
  return current;
}
}  // namespace

VORUndoEntry::~VORUndoEntry() = default;

VORUndoLog::VORUndoLog() {
  static unsigned long long next = 1;
  identity_ = next++;
}

VORUndoLog::~VORUndoLog() {
  if (CurrentLog() == this) CurrentLog() = nullptr;
}

void VORUndoLog::Record(std::unique_ptr<VORUndoEntry> entry) {
  if (replaying_ || !entry) return;
  Truncate();
  entries_.push_back(std::move(entry));
  serials_.push_back(nextSerial_++);
  cursor_ = entries_.size();
  Notify();
}

void VORUndoLog::Record(std::function<void()> undo, std::function<void()> redo) {
  Record(std::make_unique<LambdaEntry>(std::move(undo), std::move(redo)));
}

void VORUndoLog::UndoTo(std::size_t position) {
  if (position >= cursor_) return;
  replaying_ = true;
  while (cursor_ > position) entries_[--cursor_]->Undo();
  replaying_ = false;
  Notify();
}

void VORUndoLog::RedoTo(std::size_t position) {
  if (position > entries_.size()) position = entries_.size();
  if (position <= cursor_) return;
  replaying_ = true;
  while (cursor_ < position) entries_[cursor_++]->Redo();
  replaying_ = false;
  Notify();
}

void VORUndoLog::Truncate() {
  if (cursor_ < entries_.size()) {
    entries_.resize(cursor_);
    serials_.resize(cursor_);
  }
  // Steps that reach past the cursor can no longer be redone.
  while (steps_.size() > stepCursor_) steps_.pop_back();
}

void VORUndoLog::CommitStep(std::size_t from, const std::string& label) {
  if (from >= cursor_) return;
  Truncate();
  steps_.push_back({from, cursor_, label});
  stepCursor_ = steps_.size();
  Notify();
}

bool VORUndoLog::CanUndo() const { return stepCursor_ > 0 && steps_[stepCursor_ - 1].to == cursor_; }

bool VORUndoLog::CanRedo() const { return stepCursor_ < steps_.size() && steps_[stepCursor_].from == cursor_; }

std::string VORUndoLog::UndoLabel() const { return CanUndo() ? steps_[stepCursor_ - 1].label : std::string(); }

std::string VORUndoLog::RedoLabel() const { return CanRedo() ? steps_[stepCursor_].label : std::string(); }

bool VORUndoLog::Undo() {
  if (!CanUndo()) return false;
  --stepCursor_;
  UndoTo(steps_[stepCursor_].from);
  return true;
}

bool VORUndoLog::Redo() {
  if (!CanRedo()) return false;
  // The step cursor moves first, so that observers called by RedoTo see the log as it ends up.
  const std::size_t to = steps_[stepCursor_].to;
  ++stepCursor_;
  RedoTo(to);
  return true;
}

void VORUndoLog::Clear() {
  entries_.clear();
  serials_.clear();
  steps_.clear();
  cursor_ = 0;
  stepCursor_ = 0;
  cleanSerial_ = 0;
  Notify();
}

void VORUndoLog::MarkClean() {
  cleanSerial_ = cursor_ > 0 ? serials_[cursor_ - 1] : 0;
  Notify();
}

bool VORUndoLog::IsClean() const {
  return (cursor_ > 0 ? serials_[cursor_ - 1] : 0) == cleanSerial_;
}

int VORUndoLog::AddObserver(Observer observer) {
  if (!observer) return 0;
  observers_.emplace_back(nextObserver_, std::move(observer));
  return nextObserver_++;
}

void VORUndoLog::RemoveObserver(int identifier) {
  std::erase_if(observers_, [identifier](const auto& entry) { return entry.first == identifier; });
}

void VORUndoLog::Notify() {
  if (observer_) observer_();
  // Copy: an observer may add or remove observers.
  const auto observers = observers_;
  for (const auto& entry : observers) entry.second();
}

VORUndoLog* VORUndoLog::Current() { return CurrentLog(); }

void VORUndoLog::SetCurrent(VORUndoLog* log) { CurrentLog() = log; }
