/*
 * Switches the secondary subdivision and holds its step and prefix. Build makes the step
 * parameter, its editor and its value callback first, then the widgets, and ends with the check
 * button unticked and the inputs greyed. Changes go to the father through two notifications that
 * the frame keeps and sends again: one for an edited prefix, the other for a new step value or a
 * toggled check button. The panel answers the first by comparing the prefixes and the second by
 * weighing OK and Preview again.
 */
#include "panel/VORZELUIGridSetFrameCartRegSecSub.h"

#include "panel/VORZELUIGridSetPrefixChangeNotif.h"
#include "panel/VORZELUIGridSetStepChangeNotif.h"

#include "VORCleaner.h"
#include "VORDlgCheckButton.h"
#include "VORDlgEditor.h"
#include "VORDlgLabel.h"
#include "VORDlgStyles.h"
#include "VORExtremeScaleServices.h"
#include "VORGuiDlgSeparatorWithLabel.h"
#include "VORIKvxParamFrame.h"
#include "VORIKvxParmFactory.h"
#include "VORIParmPublisher.h"
#include "VORKvxStyle.h"
#include "VORParmDictionary.h"

VORZELUIGridSetFrameCartRegSecSub::VORZELUIGridSetFrameCartRegSecSub(VORDialog* parent,
                                                                     const VORIZELGridSet_var& gridSet)
    : VORDlgFrame(parent, "_FrmCartRegSecSub", 0x80001), gridSet_(gridSet) {}

VORZELUIGridSetFrameCartRegSecSub::~VORZELUIGridSetFrameCartRegSecSub() {
  // The widgets belong to the toolkit, which destroys them with this frame.
  separator_ = nullptr;
  chkEnable_ = nullptr;
  lblStep_ = nullptr;
  spnStep_ = nullptr;
  lblPrefix_ = nullptr;
  edtPrefix_ = nullptr;
  // The notifications may still be travelling: they go at the end of the transaction.
  VORCleaner::DeleteOnTransactionEnd(nameChangeNotif_);
  nameChangeNotif_ = nullptr;
  VORCleaner::DeleteOnTransactionEnd(stepChangeNotif_);
  stepChangeNotif_ = nullptr;
  // The callback is taken off while stepEvents_ still gives the publisher and the event it was
  // registered with. Left in place, a later change of the value would call into a destroyed frame.
  if (stepEvents_) {
    RemoveCallbacksOn(stepEvents_->GetEventPublisher(), stepEvents_->GetValueChangedEvent(), nullptr);
    stepEvents_ = nullptr;
  }
  if (step_) step_->DeleteLiteralIfUnused();
  step_ = nullptr;
  gridSet_ = nullptr;
}

const char* VORZELUIGridSetFrameCartRegSecSub::GetResourceFilename(int level) {
  if (level > 0) return VORDlgFrame::GetResourceFilename(level - 1);
  return "VORZELUIGridSetFrameCartRegSecSub";
}

VORUnicodeString VORZELUIGridSetFrameCartRegSecSub::DefaultPrefix() {
  VORUnicodeString text;
  if (!GetResourceValueFromKey("EdtPrefix.Text", text)) text = "NLS error";
  return text;
}

void VORZELUIGridSetFrameCartRegSecSub::Build() {
  VORIKvxParmFactory_var factory = VORParmDictionary::GetVolatileFactory();
  if (!factory) return;
  step_ = factory->CreateInteger("SecSubStep", 0);
  VORExtremeScaleServices::SetContextOnGivenParam(step_, VORBaseUnknown_var(gridSet_));
  if (!step_) return;
  VORIKvxParamFrame_var editorMaker(step_);
  if (!editorMaker) return;
  spnStep_ = editorMaker->CreateEditor(
      VORIParmPublisher_var(), this,
      VORKvxWithSpinner | VORKvxNoLabel | VORKvxNoFormula | VORKvxNoRange | VORKvxNoRename, "SpnStep");
  if (VORIKvxSpinSettings_var settings = factory->CreateSpinSettings()) {
    settings->SetSpinStep(1.0);
    // The lower bound 0.0 is in force through its 1. The 1.0 carries a 0 and does not cap the
    // step, which starts at 5 just below.
    settings->SetSpinRange(0.0, 1, 1.0, 0);
    step_->SetSpinSettings(settings);
    // The start value is given before the callback is registered, so it is not reported as a
    // change.
    step_->ValuateInteger(5);
  }
  // The events are reached through another interface of the same parameter. Without it the step
  // can still be read and set, but a new value is not reported to the panel.
  stepEvents_ = step_;
  if (stepEvents_) {
    AddCallback(stepEvents_->GetEventPublisher(), stepEvents_->GetValueChangedEvent(),
                &VORZELUIGridSetFrameCartRegSecSub::StepValueChangedCB, nullptr);
  }

  separator_ = new VORGuiDlgSeparatorWithLabel(this, "Separator", 0);
  chkEnable_ = new VORDlgCheckButton(this, "ChkEnable", 0);
  lblStep_ = new VORDlgLabel(this, "LblStep", 0);
  lblPrefix_ = new VORDlgLabel(this, "LblPrefix", 0);
  edtPrefix_ = new VORDlgEditor(this, "EdtPrefix", 0);
  // Both notifications are made before the widget check, because the step callback is already
  // registered and may have a change to send even if a widget is missing.
  nameChangeNotif_ = VORNew<VORZELUIGridSetPrefixChangeNotif, VORZELUIGridSetPrefixChangeNotif>().Detach();
  stepChangeNotif_ = VORNew<VORZELUIGridSetStepChangeNotif, VORZELUIGridSetStepChangeNotif>().Detach();

  if (!HasAllWidgets()) return;
  AddAnalyseNotificationCB(chkEnable_, chkEnable_->GetModifyNotification(),
                           &VORZELUIGridSetFrameCartRegSecSub::EnableModifiedCB, nullptr);
  AddAnalyseNotificationCB(edtPrefix_, edtPrefix_->GetModifyNotification(),
                           &VORZELUIGridSetFrameCartRegSecSub::PrefixModifiedCB, nullptr);
  edtPrefix_->SetVisibleTextWidth(4);
  edtPrefix_->SetText(DefaultPrefix(), VORDlg::Silent);

  separator_->SetGridConstraints(0, 0, 4, 1, 30);
  chkEnable_->SetGridConstraints(1, 0, 4, 1, 6);
  lblStep_->SetGridConstraints(2, 0, 1, 1, 6);
  spnStep_->SetGridConstraints(2, 1, 1, 1, 6);
  lblPrefix_->SetGridConstraints(2, 2, 1, 1, 6);
  edtPrefix_->SetGridConstraints(2, 3, 1, 1, 6);
  SetGridColumnResizable(1);
  SetGridColumnResizable(3);

  // The subdivision starts switched off.
  chkEnable_->SetState(VORDlg::Unticked, VORDlg::Notify);
  // The four inputs are greyed directly: if the button is unticked already, the Notify above
  // changes nothing and EnableModifiedCB does not run.
  lblStep_->SetSensitivity(VORDlg::Insensitive);
  spnStep_->SetSensitivity(VORDlg::Insensitive);
  lblPrefix_->SetSensitivity(VORDlg::Insensitive);
  edtPrefix_->SetSensitivity(VORDlg::Insensitive);
}

bool VORZELUIGridSetFrameCartRegSecSub::HasAllWidgets() const {
  return separator_ && chkEnable_ && lblStep_ && spnStep_ && lblPrefix_ && edtPrefix_;
}

bool VORZELUIGridSetFrameCartRegSecSub::IsEnabled() {
  // A comparison with Ticked, so another state of the button counts as off.
  return chkEnable_ && chkEnable_->GetState() == VORDlg::Ticked;
}

void VORZELUIGridSetFrameCartRegSecSub::SetEnabled(bool enabled) {
  if (!chkEnable_ || !lblStep_ || !spnStep_ || !lblPrefix_ || !edtPrefix_) return;
  // Notifying runs EnableModifiedCB only when the state really changes, so the call that
  // EnableModifiedCB itself makes does not start it again.
  chkEnable_->SetState(enabled ? VORDlg::Ticked : VORDlg::Unticked, VORDlg::Notify);
  // On a real change, EnableModifiedCB has already run this method once and told the panel before
  // SetState returns. The lines below still matter when the button had the asked state beforehand
  // and nothing was notified.
  const int sensitivity = enabled ? VORDlg::Sensitive : VORDlg::Insensitive;
  lblStep_->SetSensitivity(sensitivity);
  spnStep_->SetSensitivity(sensitivity);
  lblPrefix_->SetSensitivity(sensitivity);
  edtPrefix_->SetSensitivity(sensitivity);
}

int VORZELUIGridSetFrameCartRegSecSub::GetStep() {
  if (!step_) return -1;
  VORIKvxValue_var value = step_->Value();
  // With the subdivision on, -1 is below the panel's minimum of 2, so a step without a value
  // counts as unusable.
  if (!value) return -1;
  return value->AsInteger();
}

void VORZELUIGridSetFrameCartRegSecSub::SetStep(int step) {
  // The value goes to the parameter whose change event StepValueChangedCB follows, so this can
  // notify the panel, unlike SetPrefix.
  if (step_) step_->ValuateInteger(step);
}

VORUnicodeString VORZELUIGridSetFrameCartRegSecSub::GetPrefix() {
  if (!edtPrefix_) return VORUnicodeString();
  return edtPrefix_->GetText();
}

void VORZELUIGridSetFrameCartRegSecSub::SetPrefix(const VORUnicodeString& prefix) {
  if (edtPrefix_) edtPrefix_->SetText(prefix, VORDlg::Silent);
}

void VORZELUIGridSetFrameCartRegSecSub::EnableModifiedCB(VORCommand*, VORNotification*, VORCBArg) {
  // The button already has its new state when this runs; SetEnabled brings the step and prefix
  // widgets in line with it.
  SetEnabled(IsEnabled());
  // Whether the step applies has changed: the panel weighs it again for OK and Preview.
  SendStepChange();
}

void VORZELUIGridSetFrameCartRegSecSub::PrefixModifiedCB(VORCommand*, VORNotification*, VORCBArg) {
  if (!nameChangeNotif_ || !edtPrefix_) return;
  // The prefix never stays empty: an emptied editor gets the default prefix back at once.
  if (edtPrefix_->GetText().IsEmpty()) edtPrefix_->SetText(DefaultPrefix(), VORDlg::Silent);
  // Sent once the default is back, so the panel never compares an empty prefix.
  SendNotification(GetFather(), nameChangeNotif_);
}

void VORZELUIGridSetFrameCartRegSecSub::StepValueChangedCB(VORCallbackManager*, const char*, VORCBArg) {
  SendStepChange();
}

void VORZELUIGridSetFrameCartRegSecSub::SendStepChange() {
  // Before Build has made the notification, and after the destructor has cleared it, a change goes
  // unreported.
  if (stepChangeNotif_) SendNotification(GetFather(), stepChangeNotif_);
}
