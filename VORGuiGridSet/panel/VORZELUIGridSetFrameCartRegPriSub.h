// VORZELUIGridSetFrameCartRegPriSub: the frame of the regular modes that holds the spacing between
// neighbouring faces and the primary name, the text every face's name is made from unless the
// secondary subdivision claims the face.
//
// The spacing is a volatile length parameter (it holds metres; the frame speaks millimetres)
// shown in the host's parameter editor with a spinner; the name is a plain text editor that can
// never stay empty. Each modification of the name is reported to the panel, which resolves equal
// names.
#pragma once

#include "VORDlgFrame.h"
#include "VORIKvxParm.h"
#include "VORIZELGridSet.h"
#include "VORUnicodeString.h"

class VORDlgEditor;
class VORDlgLabel;
class VORGuiDlgSeparatorWithLabel;
class VORZELUIGridSetPrefixChangeNotif;

class VORZELUIGridSetFrameCartRegPriSub : public VORDlgFrame {
public:
  // Creates the frame "_FrmCartRegPriSub" under parent. Nothing else is made until Build.
  VORZELUIGridSetFrameCartRegPriSub(VORDialog* parent, const VORIZELGridSet_var& gridSet);
  ~VORZELUIGridSetFrameCartRegPriSub() override;

  const char* GetResourceFilename(int level = 0) override;

  // Creates the spacing (0.0) and its editor, the name editor with the default name, the labels
  // and the separator. Stops quietly when a host service or a child cannot be made.
  void Build();

  // The spacing in millimetres; -1.0 when the frame has no spacing (its build stopped early).
  double GetSpacing();
  // Sets the spacing, in millimetres; nothing when the frame has no spacing.
  void SetSpacing(double millimetres);
  // The primary name; empty without the name editor.
  VORUnicodeString GetNaming();
  // Sets the primary name without notification (the panel's renaming of equal names does not
  // run); nothing without the name editor.
  void SetNaming(const VORUnicodeString& name);

  // Reaction to every modification of the name editor.
  void NamingModifiedCB(VORCommand* sender, VORNotification* notification, VORCBArg data);

  // The spacing parameter, for whoever follows its changes; empty before Build.
  const VORIKvxParm_var& GetSpacingParm() const { return spacing_; }

private:
  // The step of the spacing's spinner: the model's scale, 1.0 without a current geometry.
  static double SpinStep();
  VORUnicodeString DefaultNaming();

  VORZELUIGridSetPrefixChangeNotif* nameChangeNotif_ = nullptr;
  VORGuiDlgSeparatorWithLabel* separator_ = nullptr;
  VORDlgLabel* lblSpacing_ = nullptr;
  VORDialog* spnSpacing_ = nullptr;
  VORDlgLabel* lblPrimNaming_ = nullptr;
  VORDlgEditor* edtPrimNaming_ = nullptr;
  VORIKvxParm_var spacing_;
  VORIZELGridSet_var gridSet_;
};
