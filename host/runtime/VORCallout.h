// VORCallout: the host calls out to its user's code in the middle of an action of its own: a
// message box's presenter (a script's handler) while the command imports a file, an export's
// progress while the writer walks the grid set's faces. Meanwhile that action holds the command's
// frames and the document's tables it works on, so code run from there must not change a
// document, the command or which document is current: a front end that runs its user's calls
// asks Refusal() first and refuses with its reason. Reading stays allowed.
//
// The scope is the calling thread's: a call from another thread waits for the host as usual.
#pragma once

#include "VORExport.h"

class VORHostAPI VORCallout {
public:
  // reason: what runs, as the refusal says it ("a message box is being answered").
  explicit VORCallout(const char* reason);
  ~VORCallout();
  VORCallout(const VORCallout&) = delete;
  VORCallout& operator=(const VORCallout&) = delete;

  // Why this thread may not change the host now, the outermost callout's reason; null when it may.
  static const char* Refusal();

private:
  const char* outer_;
};
