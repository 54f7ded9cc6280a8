// VORCommandMode: how a command shares the workbench with the commands already running. The
// values are the host's; callers pass them through unchanged.
#pragma once

enum VORCommandMode {
  VORExclusiveMode = 0,  // ends the running command before it starts
  VORSharedMode = 1,     // runs beside the running command
  VORUndoModeSensitive = 2,
  VORDialogMode = 3,     // an agent of a dialog: lives inside its command
};
