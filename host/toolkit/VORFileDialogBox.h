// VORFileDialogBox: the host's file-selection box. Its dialog is a hidden dialog box under the
// parent it was made for; showing the box shows that dialog. Headless, the path the user
// confirms comes from the caller that confirms it (Confirm), or the user cancels (Dismiss).
#pragma once

#include "VORHandle.h"
#include "VORIFmuDialogBox.h"

#include <string>
#include <vector>

class VORDlgDialog;

struct VORFileFilter {
  VORUnicodeString description;
  VORUnicodeString patterns;
};

class VORHostAPI VORFileDialogBox : public VORIFmuDialogBox {
public:
  VORFileDialogBox(VORDialog* parent, const VORString& name, int style);
  ~VORFileDialogBox() override;

  VORMetaClass* GetMetaObject() const override;
  VORStatus QueryInterface(const VORIID& iid, void** out) override;

  void SetFilters(const VORUnicodeString* descriptions, const VORUnicodeString* patterns, int count) override;
  void SetBoxVisibility(int visibility) override;
  int GetBoxVisibility() const override;
  VORStatus GetSelectedPath(VORUnicodeString& path) override;
  VORDialog* GetBoxDialog() override;
  VORNotification* GetOKNotification() override;
  VORNotification* GetCancelNotification() override;

  const std::vector<VORFileFilter>& GetFilters() const { return filters_; }

  // The user confirms path (possibly empty): the box keeps it and sends its OK notification.
  void Confirm(const VORUnicodeString& path);
  // The user cancels: the box sends its cancel notification.
  void Dismiss();

  // The box most recently shown that is still shown, or null.
  static VORFileDialogBox* FindShown();

private:
  VORDlgDialog* dialog_;  // one reference of our own: the dialog may outlive its parent's tree
  VORUnicodeString selected_;
  std::vector<VORFileFilter> filters_;
  unsigned long shownOrder_ = 0;
};
