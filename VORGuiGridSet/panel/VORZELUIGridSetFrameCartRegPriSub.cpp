/*
 * Edits the spacing and the primary name of the regular modes. The spacing lives in a volatile
 * length parameter, the name in the text editor itself. Build makes the parameter and its editor
 * before the other widgets and returns early when something it needs is missing, so the accessors
 * fall back to -1.0, an empty text or no action. An edit of the name runs NamingModifiedCB, which
 * refills an emptied editor and then tells the father.
 */
#include "panel/VORZELUIGridSetFrameCartRegPriSub.h"

#include "panel/VORZELUIGridSetPrefixChangeNotif.h"

#include "VORCleaner.h"
#include "VORDlgEditor.h"
#include "VORDlgLabel.h"
#include "VORDlgStyles.h"
#include "VORExtremeScaleServices.h"
#include "VORGuiDlgSeparatorWithLabel.h"
#include "VORGuiUtilitiesServices.h"
#include "VORIKvxParamFrame.h"
#include "VORIKvxParmFactory.h"
#include "VORIParmPublisher.h"
#include "VORKvxStyle.h"
#include "VORParmDictionary.h"
#include "VORTolerance.h"

VORZELUIGridSetFrameCartRegPriSub::VORZELUIGridSetFrameCartRegPriSub(VORDialog* parent,
                                                                     const VORIZELGridSet_var& gridSet)
    : VORDlgFrame(parent, "_FrmCartRegPriSub", 0x80001), gridSet_(gridSet) {}

VORZELUIGridSetFrameCartRegPriSub::~VORZELUIGridSetFrameCartRegPriSub() {
  // The widgets belong to the toolkit, which destroys them with this frame.
  separator_ = nullptr;
  lblSpacing_ = nullptr;
  spnSpacing_ = nullptr;
  lblPrimNaming_ = nullptr;
  edtPrimNaming_ = nullptr;
  if (spacing_) spacing_->DeleteLiteralIfUnused();
  spacing_ = nullptr;
  // The notification may still be travelling: it goes at the end of the transaction.
  VORCleaner::DeleteOnTransactionEnd(nameChangeNotif_);
  nameChangeNotif_ = nullptr;
  gridSet_ = nullptr;
}

const char* VORZELUIGridSetFrameCartRegPriSub::GetResourceFilename(int level) {
  if (level > 0) return VORDlgFrame::GetResourceFilename(level - 1);
  return "VORZELUIGridSetFrameCartRegPriSub";
}

double VORZELUIGridSetFrameCartRegPriSub::SpinStep() {
  // 1.0 also serves when a flagged tolerance fails the check, so the spinner has a step in each
  // case.
  double step = 1.0;
  VORGeometricFactory_var geometry = VORGuiUtilitiesServices::GetCurrentGeoFactory();
  if (!geometry) return step;
  const VORTolerance& tolerance = geometry->GetTolerance();
  // A scale the host did not set itself is used only once it passed the host's check.
  if (tolerance.IsFlagged() && VORToleranceError(tolerance) < 0) return step;
  return tolerance.GetScale();
}

VORUnicodeString VORZELUIGridSetFrameCartRegPriSub::DefaultNaming() {
  VORUnicodeString text;
  // The replacement text keeps the default from being empty, since NamingModifiedCB relies on it
  // to refill the editor.
  if (!GetResourceValueFromKey("EdtPrimNaming.Text", text)) text = "NLS error";
  return text;
}

void VORZELUIGridSetFrameCartRegPriSub::Build() {
  const double step = SpinStep();

  VORIKvxParmFactory_var factory = VORParmDictionary::GetVolatileFactory();
  if (!factory) return;
  // A spacing of 0.0 is accepted by the panel as long as the counts in use are 0. With a count
  // above 0, it holds OK and Preview back until a spacing is set.
  spacing_ = VORExtremeScaleServices::CreateVolatileLength(VORBaseUnknown_var(gridSet_), "Spacing", 0.0);
  if (!spacing_) return;
  VORIKvxParamFrame_var editorMaker(spacing_);
  if (!editorMaker) return;
  spnSpacing_ = editorMaker->CreateEditor(VORIParmPublisher_var(), this,
                                          VORKvxWithSpinner | VORKvxNoLabel | VORKvxNoFormula | VORKvxNoRename,
                                          "SpnSpacing");
  // The spacing can be edited without spin settings, so their absence does not end the build,
  // unlike that of the parameter or the editor maker.
  if (VORIKvxSpinSettings_var settings = factory->CreateSpinSettings()) {
    settings->SetSpinStep(step);
    settings->SetSpinRange(0.0, 1, step, 0);
    spacing_->SetSpinSettings(settings);
  }

  separator_ = new VORGuiDlgSeparatorWithLabel(this, "Separator", 0);
  lblSpacing_ = new VORDlgLabel(this, "LblSpacing", 0);
  lblPrimNaming_ = new VORDlgLabel(this, "LblPrimNaming", 0);
  edtPrimNaming_ = new VORDlgEditor(this, "EdtPrimNaming", 0);
  // After a return here the spacing still works through its parameter, but no callback is
  // registered and the name editor gets no default.
  if (!separator_ || !lblSpacing_ || !spnSpacing_ || !lblPrimNaming_ || !edtPrimNaming_) return;

  // Detach passes the instance from the temporary handle to this member. The frame owns it from
  // here on, until the destructor gives it to VORCleaner.
  nameChangeNotif_ = VORNew<VORZELUIGridSetPrefixChangeNotif, VORZELUIGridSetPrefixChangeNotif>().Detach();
  AddAnalyseNotificationCB(edtPrimNaming_, edtPrimNaming_->GetModifyNotification(),
                           &VORZELUIGridSetFrameCartRegPriSub::NamingModifiedCB, nullptr);
  edtPrimNaming_->SetVisibleTextWidth(4);
  // Silent, because NamingModifiedCB is already registered and the default name is not an edit to
  // report.
  edtPrimNaming_->SetText(DefaultNaming(), VORDlg::Silent);

  separator_->SetGridConstraints(0, 0, 4, 1, 30);
  lblSpacing_->SetGridConstraints(1, 0, 1, 1, 6);
  spnSpacing_->SetGridConstraints(1, 1, 1, 1, 6);
  lblPrimNaming_->SetGridConstraints(1, 2, 1, 1, 6);
  edtPrimNaming_->SetGridConstraints(1, 3, 1, 1, 6);
  // Columns 1 and 3 hold the two editors, so extra width goes to them and not to the labels.
  SetGridColumnResizable(1);
  SetGridColumnResizable(3);
}

double VORZELUIGridSetFrameCartRegPriSub::GetSpacing() {
  if (!spacing_) return -1.0;
  VORIKvxValue_var value = spacing_->Value();
  if (!value) return -1.0;
  return value->AsModelValue();
}

void VORZELUIGridSetFrameCartRegPriSub::SetSpacing(double millimetres) {
  // The parameter holds metres, so 25.0 millimetres are stored as 0.025.
  if (spacing_) spacing_->ValuateReal(millimetres / 1000.0);
}

VORUnicodeString VORZELUIGridSetFrameCartRegPriSub::GetNaming() {
  if (!edtPrimNaming_) return VORUnicodeString();
  return edtPrimNaming_->GetText();
}

void VORZELUIGridSetFrameCartRegPriSub::SetNaming(const VORUnicodeString& name) {
  if (edtPrimNaming_) edtPrimNaming_->SetText(name, VORDlg::Silent);
}

void VORZELUIGridSetFrameCartRegPriSub::NamingModifiedCB(VORCommand*, VORNotification*, VORCBArg) {
  if (!nameChangeNotif_ || !edtPrimNaming_) return;
  // The primary name never stays empty: an emptied editor gets the default name back at once.
  if (edtPrimNaming_->GetText().IsEmpty()) edtPrimNaming_->SetText(DefaultNaming(), VORDlg::Silent);
  // Sent after the refill, so the panel compares the text that will stay, not the empty one.
  SendNotification(GetFather(), nameChangeNotif_);
}
