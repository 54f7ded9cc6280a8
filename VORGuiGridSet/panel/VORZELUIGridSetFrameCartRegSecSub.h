// VORZELUIGridSetFrameCartRegSecSub: the frame that switches the secondary subdivision on and off
// and holds its step and its prefix.
//
// With the subdivision on, every face whose distance from the origin, counted in faces, is a
// multiple of the step takes the secondary prefix instead of the primary name. The step is a
// volatile integer parameter shown in the host's parameter editor with a spinner; the prefix is a
// plain text editor that can never stay empty. The frame tells the panel of every modification of
// the prefix (the panel resolves equal names) and of every change of the step in force: a change
// of the step's value, and switching the subdivision on or off, which decides whether the step
// applies at all (the panel then decides the sensitivity of OK and Preview).
#pragma once

#include "VORDlgFrame.h"
#include "VORIKvxParm.h"
#include "VORIParmEvents.h"
#include "VORIZELGridSet.h"
#include "VORUnicodeString.h"

class VORDlgCheckButton;
class VORDlgEditor;
class VORDlgLabel;
class VORGuiDlgSeparatorWithLabel;
class VORZELUIGridSetPrefixChangeNotif;
class VORZELUIGridSetStepChangeNotif;

class VORZELUIGridSetFrameCartRegSecSub : public VORDlgFrame {
public:
  // Creates the frame "_FrmCartRegSecSub" under parent. Nothing else is made until Build.
  VORZELUIGridSetFrameCartRegSecSub(VORDialog* parent, const VORIZELGridSet_var& gridSet);
  ~VORZELUIGridSetFrameCartRegSecSub() override;

  const char* GetResourceFilename(int level = 0) override;

  // Creates the step (5) and its editor, the check button, the prefix editor with the default
  // prefix, the labels and the separator; the subdivision starts switched off. Stops quietly when
  // a host service or a child cannot be made.
  void Build();

  // True when the check button is ticked; false without it.
  bool IsEnabled();
  // Ticks or unticks the check button (as the user's click would) and makes the step and prefix
  // widgets sensitive accordingly. Nothing unless every widget of the frame exists.
  void SetEnabled(bool enabled);
  // The step; -1 when the frame has no step (its build stopped early).
  int GetStep();
  // Sets the step; nothing when the frame has no step.
  void SetStep(int step);
  // The secondary prefix; empty without the prefix editor.
  VORUnicodeString GetPrefix();
  // Sets the prefix without notification; nothing without the prefix editor.
  void SetPrefix(const VORUnicodeString& prefix);

  // Reactions: a change of the check button, a modification of the prefix editor, a change of
  // the step's value.
  void EnableModifiedCB(VORCommand* sender, VORNotification* notification, VORCBArg data);
  void PrefixModifiedCB(VORCommand* sender, VORNotification* notification, VORCBArg data);
  void StepValueChangedCB(VORCallbackManager* publisher, const char* event, VORCBArg data);

private:
  bool HasAllWidgets() const;
  VORUnicodeString DefaultPrefix();
  void SendStepChange();

  VORZELUIGridSetPrefixChangeNotif* nameChangeNotif_ = nullptr;
  VORZELUIGridSetStepChangeNotif* stepChangeNotif_ = nullptr;
  VORGuiDlgSeparatorWithLabel* separator_ = nullptr;
  VORDlgCheckButton* chkEnable_ = nullptr;
  VORDlgLabel* lblStep_ = nullptr;
  VORDialog* spnStep_ = nullptr;
  VORDlgLabel* lblPrefix_ = nullptr;
  VORDlgEditor* edtPrefix_ = nullptr;
  VORIKvxParm_var step_;
  VORIParmEvents_var stepEvents_;
  VORIZELGridSet_var gridSet_;
};
