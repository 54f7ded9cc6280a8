/*
 * Keeps document changes as a flat list of entries, with a cursor that separates the applied ones
 * from those that can be redone. Committed steps are ranges over that list, walked by a second
 * cursor, and the user's undo and redo move both cursors together. Serial numbers run parallel to
 * the entries, so two states at the same position can be told apart. When memory runs over the
 * limit, the oldest steps lose their entries but keep their slots, and a floor marks how far back
 * undo can still reach.
 */
#include "runtime/VORUndoLog.h"
#include "runtime/VORFlagScope.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace {
class LambdaEntry final : public VORUndoEntry {
public:
  // An empty function is allowed for either direction: that direction then does nothing, where
  // calling an empty std::function would throw.
  LambdaEntry(std::function<void()> undo, std::function<void()> redo, std::size_t bytes)
      : undo_(std::move(undo)), redo_(std::move(redo)), bytes_(bytes) {}
  std::size_t Bytes() const override { return bytes_; }
  void Undo() override {
    if (undo_) undo_();
  }
  void Redo() override {
    if (redo_) redo_();
  }

private:
  std::function<void()> undo_;
  std::function<void()> redo_;
  std::size_t bytes_;
};

// The bound of every new log: GRIDSET_UNDO_MEMORY_MB megabytes, 1024 when it is not set, none
// for 0.
std::size_t DefaultMemoryLimit() {
  // Read once per process, so a later change of the environment has no effect on new logs.
  static const std::size_t limit = [] {
    std::size_t megabytes = 1024;
    if (const char* text = std::getenv("GRIDSET_UNDO_MEMORY_MB")) {
      std::size_t value = 0;
      const char* end = text + std::strlen(text);
      auto [stop, error] = std::from_chars(text, end, value);
      // The whole text must be a number, so "64MB" or an empty text keeps 1024. The upper bound
      // keeps the shift below from overflowing; 2 gives 2097152 bytes.
      if (error == std::errc() && stop == end && value <= (std::numeric_limits<std::size_t>::max() >> 20))
        megabytes = value;
    }
    return megabytes << 20;
  }();
  return limit;
}

VORUndoLog*& CurrentLog() {
  static VORUndoLog* current = nullptr;
  return current;
}
}  // namespace

VORUndoEntry::~VORUndoEntry() = default;

VORUndoLog::VORUndoLog() : memoryLimit_(DefaultMemoryLimit()) {
  static unsigned long long next = 1;
  identity_ = next++;
}

VORUndoLog::~VORUndoLog() {
  // Without this, Current() would hand out a pointer to a destroyed log.
  if (CurrentLog() == this) CurrentLog() = nullptr;
}

void VORUndoLog::Record(std::unique_ptr<VORUndoEntry> entry) {
  // Changes made by an entry's own Undo or Redo come back here while the log replays; recording
  // them would truncate the very entries being walked.
  if (replaying_ || !entry) return;
  Truncate();
  // The size is asked again when the entry is dropped, so an entry must answer the same Bytes()
  // for as long as it is held, or the total drifts.
  heldBytes_ += entry->Bytes();
  entries_.push_back(std::move(entry));
  serials_.push_back(nextSerial_++);
  cursor_ = entries_.size();
  Notify(false);
}

void VORUndoLog::Record(std::function<void()> undo, std::function<void()> redo, std::size_t bytes) {
  Record(std::make_unique<LambdaEntry>(std::move(undo), std::move(redo), bytes));
}

void VORUndoLog::UndoTo(std::size_t position) {
  if (position >= cursor_) return;
  {
    const VORFlagScope replaying(replaying_);  // also when an entry throws
    // Slots below floor_ hold null pointers, and the loop below calls its entries without testing
    // them.
    if (position < floor_) position = floor_;  // dropped entries cannot be undone
    // The cursor moves before each entry's undo: an undo that throws counts as done, as the redo
    // that takes it back expects.
    while (cursor_ > position) entries_[--cursor_]->Undo();
  }
  Notify();
}

void VORUndoLog::RedoTo(std::size_t position) {
  if (position > entries_.size()) position = entries_.size();
  if (position <= cursor_) return;
  {
    const VORFlagScope replaying(replaying_);  // also when an entry throws
    while (cursor_ < position) {
      const std::size_t at = cursor_++;
      // A slot emptied by DropOldSteps is passed over, but still counts as a position.
      if (entries_[at]) entries_[at]->Redo();
    }
  }
  Notify();
}

bool VORUndoLog::ChangedSince(const Mark& mark) const {
  // The cursors alone are not enough: at position 5, undoing one entry and recording another gives
  // position 5 again, but the recorded count has grown by one.
  return cursor_ != mark.position || stepCursor_ != mark.stepCursor || nextSerial_ - 1 != mark.recorded ||
         committedCount_ != mark.committed;
}

void VORUndoLog::DropFrom(std::size_t first) {
  if (first >= entries_.size()) return;
  for (std::size_t i = first; i < entries_.size(); ++i)
    if (entries_[i]) heldBytes_ -= entries_[i]->Bytes();
  // Entries and serials are always cut together, since an index must mean the same entry in both.
  entries_.resize(first);
  serials_.resize(first);
}

void VORUndoLog::ReturnTo(const Mark& mark) {
  if (!ChangedSince(mark)) return;
  // Entries recorded since the mark come after every older one.
  std::size_t keep = entries_.size();
  while (keep > 0 && serials_[keep - 1] > mark.recorded) --keep;
  // A step committed since holds entries of work that started before the mark, and goes with them.
  for (const Step& step : steps_)
    if (step.serial > mark.committed) keep = std::min(keep, step.from);
  // Done before any undoing, so that observers called by UndoTo no longer find these steps.
  std::erase_if(steps_, [&mark](const Step& step) { return step.serial > mark.committed; });
  if (keep < floor_) keep = floor_;
  // Undo comes before the drop, because DropFrom must not remove applied entries. With serials 1
  // to 5 and a mark taken after 3, keep is 3; if a step committed since starts at 1, keep falls to
  // 1.
  UndoTo(keep);
  if (cursor_ == keep) DropFrom(keep);
  while (!steps_.empty() && steps_.back().to > entries_.size()) steps_.pop_back();
  // The entries the mark counted may be gone by now, so its position is cut to what is left.
  const std::size_t position = std::min(mark.position, entries_.size());
  if (cursor_ > position) {
    UndoTo(position);
  } else if (cursor_ < position) {
    RedoTo(position);
  }
  stepCursor_ = std::min(mark.stepCursor, steps_.size());
  // The notifications from UndoTo and RedoTo came before the step cursor was set; this one shows
  // the final state.
  Notify();
}

void VORUndoLog::Truncate() {
  if (cursor_ < entries_.size()) {
    for (std::size_t i = cursor_; i < entries_.size(); ++i)
      if (entries_[i]) heldBytes_ -= entries_[i]->Bytes();
    entries_.resize(cursor_);
    serials_.resize(cursor_);
  }
  // Steps that reach past the cursor can no longer be redone.
  while (steps_.size() > stepCursor_) steps_.pop_back();
}

void VORUndoLog::CommitStep(std::size_t from, const std::string& label) {
  if (from >= cursor_) return;
  // Removes undone steps as well, so the new step lands directly at the step cursor.
  Truncate();
  steps_.push_back({from, cursor_, label, ++committedCount_});
  stepCursor_ = steps_.size();
  DropOldSteps();
  Notify();
}

void VORUndoLog::SetMemoryLimit(std::size_t bytes) {
  memoryLimit_ = bytes;
  DropOldSteps();
}

void VORUndoLog::DropOldSteps() {
  if (memoryLimit_ == 0) return;
  // The oldest undoable step goes first; the newest committed step always stays.
  std::size_t step = 0;
  // With a limit of 100 and three applied steps of 60 bytes, 180 falls to 120 and then to 60,
  // leaving the third step. The scan starts at step 0 each time; steps dropped earlier cost
  // nothing, as their entries lie below floor_.
  while (heldBytes_ > memoryLimit_ && stepCursor_ >= 2 && step + 1 < stepCursor_) {
    const std::size_t to = steps_[step].to;
    for (std::size_t i = floor_; i < to && i < entries_.size(); ++i) {
      if (!entries_[i]) continue;
      heldBytes_ -= entries_[i]->Bytes();
      entries_[i].reset();
    }
    if (to > floor_) floor_ = to;
    ++step;
  }
}

bool VORUndoLog::CanUndo() const {
  // Entries recorded after the last step but not committed block undo: with a step ending at 3 and
  // the cursor at 4, the answer is false.
  return stepCursor_ > 0 && steps_[stepCursor_ - 1].to == cursor_ && steps_[stepCursor_ - 1].from >= floor_;
}

bool VORUndoLog::CanRedo() const { return stepCursor_ < steps_.size() && steps_[stepCursor_].from == cursor_; }

std::string VORUndoLog::UndoLabel() const { return CanUndo() ? steps_[stepCursor_ - 1].label : std::string(); }

std::string VORUndoLog::RedoLabel() const { return CanRedo() ? steps_[stepCursor_].label : std::string(); }

bool VORUndoLog::Undo() {
  if (!CanUndo()) return false;
  // Moved before UndoTo, so that observers see both cursors in agreement.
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
  // The serial and commit counters are not reset, so numbers from before the clear are not given
  // out again. The empty log counts as clean, with both serials 0.
  entries_.clear();
  floor_ = 0;
  heldBytes_ = 0;
  serials_.clear();
  steps_.clear();
  cursor_ = 0;
  stepCursor_ = 0;
  cleanSerial_ = 0;
  Notify();
}

void VORUndoLog::MarkClean() {
  cleanSerial_ = cursor_ > 0 ? serials_[cursor_ - 1] : 0;
  Notify(false);
}

bool VORUndoLog::IsClean() const {
  // If serial 3 was clean at position 3, undoing it and recording another change gives serial 4 at
  // the same position, which is not clean.
  return (cursor_ > 0 ? serials_[cursor_ - 1] : 0) == cleanSerial_;
}

int VORUndoLog::AddObserver(Observer observer) {
  if (!observer) return 0;
  observers_.emplace_back(nextObserver_, std::move(observer));
  return nextObserver_++;
}

int VORUndoLog::AddSettledObserver(Observer observer) {
  if (!observer) return 0;
  // Both lists draw from one counter, so RemoveObserver needs only the number. It starts at 1,
  // leaving 0 to mean that nothing was added.
  settledObservers_.emplace_back(nextObserver_, std::move(observer));
  return nextObserver_++;
}

void VORUndoLog::RemoveObserver(int identifier) {
  std::erase_if(observers_, [identifier](const auto& entry) { return entry.first == identifier; });
  std::erase_if(settledObservers_, [identifier](const auto& entry) { return entry.first == identifier; });
}

void VORUndoLog::Notify(bool settled) {
  if (settled) {
    // A copy, so an observer removed during this round is still called in it.
    const auto observers = settledObservers_;
    for (const auto& entry : observers) entry.second();
  }
  if (observer_) observer_();
  // Copy: an observer may add or remove observers.
  const auto observers = observers_;
  for (const auto& entry : observers) entry.second();
}

VORUndoLog* VORUndoLog::Current() { return CurrentLog(); }

void VORUndoLog::SetCurrent(VORUndoLog* log) { CurrentLog() = log; }
