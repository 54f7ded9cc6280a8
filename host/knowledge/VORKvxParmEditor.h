// VORKvxParmEditor: the in-panel editor of a knowledge parameter, a toolkit widget bound to its
// parameter. It shows the parameter's value (a length in the user's current unit, read anew each
// time it is shown), follows every change of the parameter, and gives the parameter what the
// user types or steps with its arrows.
//
// The user's entries (TypeText, SetValue, StepBy) are the single way in for the workbench and
// the macro driver: like the toolkit's user actions, each is one user event (a transaction),
// answers VOR_E_FAIL when the user cannot reach the editor (insensitive or not shown) and
// VOR_E_INVALIDARG for a text or value that is no value of the parameter. Values given by the
// user are brought into the parameter's spin range.
//
// Events (GetEventPublisher, event data: the editor): ValueChanged and TextChanged after each
// change of the parameter's value; RangeChanged when the parameter gets other spin settings.
#pragma once

#include "VORDialog.h"
#include "VORIKvxParm.h"
#include "VORIParmPublisher.h"

class VORHostAPI VORKvxParmEditor : public VORDialog {
  VOR_DECLARE_DIALOG_CLASS(VORKvxParmEditor)

public:
  // style: VORKvx... flags. publisher may be empty.
  VORKvxParmEditor(VORDialog* parent, const VORString& name, int style, const VORIKvxParm_var& parm,
                   const VORIParmPublisher_var& publisher);
  ~VORKvxParmEditor() override;

  const char* GetResourceFilename(int level = 0) override;

  const VORIKvxParm_var& GetParm() const { return parm_; }
  bool HasSpinner() const;
  // The label beside the value (the parameter's name), empty with VORKvxNoLabel.
  VORUnicodeString GetLabelText() const;

  // The value as shown: "12.5mm" for a length in millimetres, "5" for an integer; empty once the
  // parameter's literal is deleted.
  VORUnicodeString GetText() const;
  // The value in the model unit (millimetres for a length).
  double GetValue() const;

  // Spin settings in the model unit: one arrow click, and the bounds that apply.
  double GetStep() const;
  bool HasMinimum() const;
  bool HasMaximum() const;
  double GetMinimum() const;
  double GetMaximum() const;

  // The user types text and confirms it: a length with or without a unit symbol (without: the
  // current unit), or a decimal integer.
  VORStatus TypeText(const VORUnicodeString& text);
  // The user gives a value in the model unit.
  VORStatus SetValue(double modelValue);
  // The user clicks the arrows: clicks up (> 0) or down (< 0), each click one user event; a click
  // at a bound does nothing. VOR_E_FAIL without a spinner.
  VORStatus StepBy(int clicks);

private:
  void ParmChangedCB(VORCallbackManager* publisher, const char* event, VORCBArg data);
  void SpinSettingsChangedCB(VORCallbackManager* publisher, const char* event, VORCBArg data);
  // Gives the parameter a value of the user (model unit), inside the current user event.
  VORStatus Give(double modelValue);
  double Clamp(double modelValue) const;

  VORIKvxParm_var parm_;
  VORIParmPublisher_var publisher_;
  VORCallbackManager* parmEvents_ = nullptr;
  const char* valueChangedEvent_ = nullptr;
};
