// VORWbActionCheckpoint: where the workbench stood before one action of its user, so that an
// action that fails part way (it runs out of memory, say) can be taken back whole: the document
// that was current is current again, what the action recorded in its undo log is undone and
// forgotten (the history before it stays), a command the action started, or one whose work the
// action had changed, is cancelled (its state cannot be trusted after a step cut short, and its
// cancel undoes its work), and what the windows keep with the document (their file's path) is as
// it was.
#pragma once

#include "features/VORDocument.h"
#include "runtime/VORUndoLog.h"

#include <functional>
#include <vector>

class VORStateCommand;

class VORWbActionCheckpoint {
public:
  // Takes the state now.
  VORWbActionCheckpoint();
  VORWbActionCheckpoint(const VORWbActionCheckpoint&) = delete;
  VORWbActionCheckpoint& operator=(const VORWbActionCheckpoint&) = delete;

  struct Outcome {
    bool undone = false;            // the document had changed and is as it was
    bool commandCancelled = false;  // the running command was cancelled
  };
  // Takes everything back to the checkpoint. May throw when the memory is still short.
  Outcome RollBack();

  // A keeper holds state beside the host's that goes with the document. Each checkpoint asks every
  // keeper for the way back to what it holds then; RollBack takes it.
  using Restorer = std::function<void()>;
  using Keeper = std::function<Restorer()>;
  static int AddKeeper(Keeper keeper);
  static void RemoveKeeper(int identifier);

private:
  VORDocument_var document_;
  VORUndoLog::Mark mark_;
  bool running_ = false;
  VORStateCommand* command_ = nullptr;  // compared only
  std::vector<Restorer> restorers_;
};
