// VORZELUIDefaultValues: the user's stored defaults of the shape-design commands, kept from one
// run of the host to the next in a small file (VORSettings' defaults file). Built-in defaults:
// grid set spacing 1000 mm, 5 faces before and 5 after the origin; they are what a missing,
// damaged, unreadable or newer-version file gives. Reference counted: the creator's reference is
// given back with Release.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORStatus.h"

class VORHostAPI VORZELUIDefaultValues : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORZELUIDefaultValues)
public:
  // feature: the feature whose defaults are wanted; empty for the user's own. Reads the store.
  explicit VORZELUIDefaultValues(const VORBaseUnknown_var& feature);
  ~VORZELUIDefaultValues() override;

  VORStatus QueryInterface(const VORIID& iid, void** out) override;

  // Answer 0 and the value.
  VORStatus GetGridSetSpacing(double& spacing) const;  // millimetres
  VORStatus GetGridSetNbFacesBfrOrg(int& count) const;
  VORStatus GetGridSetNbFacesAftOrg(int& count) const;

  // Store a new default at once (the file is replaced atomically when the stored values
  // change, or when the file was not a valid store). A count of -1 leaves the stored count as it
  // was. VOR_E_INVALIDARG (nothing stored) for a spacing that is negative or not finite and
  // for a count below -1; VOR_E_FAIL when the file cannot be written (the value is kept for
  // this object, the previous file stays as it was). Another program that holds the store's
  // folder locked is waited for up to LockWaitSeconds; past that the file stays as it was, the
  // user is told, and the later stores of this object fail at once.
  static constexpr int LockWaitSeconds = 2;
  VORStatus SetGridSetSpacing(double spacing);
  VORStatus SetGridSetNbFacesBfrOrg(int count);
  VORStatus SetGridSetNbFacesAftOrg(int count);

private:
  struct Values {
    double spacing;
    int before;
    int after;
  };
  enum class Field { None, Spacing, Before, After };
  VORStatus Store(const Values& wanted, Field changed);

  VORBaseUnknown_var feature_;
  Values values_;
  unsigned set_ = 0;  // the fields this object was given (1 spacing, 2 before, 4 after)
  bool lockedOut_ = false;  // a store waited for the folder's lock in vain
};
