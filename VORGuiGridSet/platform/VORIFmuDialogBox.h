// VORIFmuDialogBox: the host's file-selection box. Its dialog (GetBoxDialog) publishes the OK
// notification when the user confirms a file (GetSelectedPath then gives it, possibly empty)
// and the cancel notification when the user cancels. Reference counted: Release drops a
// reference.
#pragma once

#include "VORBaseUnknown.h"
#include "VORHandle.h"
#include "VORUnicodeString.h"

class VORDialog;
class VORNotification;

class VORHostAPI VORIFmuDialogBox : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIFmuDialogBox)

public:
  // count filters: a description each, with its patterns ("*.tsv;*.txt").
  virtual void SetFilters(const VORUnicodeString* descriptions, const VORUnicodeString* patterns, int count) = 0;
  // 2 shows the box, 4 hides it.
  virtual void SetBoxVisibility(int visibility) = 0;
  virtual int GetBoxVisibility() const = 0;
  // The path the user confirmed (empty when none); answers 0.
  virtual VORStatus GetSelectedPath(VORUnicodeString& path) = 0;
  // The dialog that sends the box's notifications to its father (may be null).
  virtual VORDialog* GetBoxDialog() = 0;
  virtual VORNotification* GetOKNotification() = 0;
  virtual VORNotification* GetCancelNotification() = 0;
};

using VORIFmuDialogBox_var = VORHandle<VORIFmuDialogBox>;
