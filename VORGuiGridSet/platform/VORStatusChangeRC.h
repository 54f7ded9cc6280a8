// VORStatusChangeRC: what a command answers when the host asks it to change its status
// (to end, for instance, through Cancel).
#pragma once

enum VORStatusChangeRC {
  VORStatusChangeRCCompleted = 0,  // the change is done
  VORStatusChangeRCAborted = 1,    // the command refused it and goes on
};
