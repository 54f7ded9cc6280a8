/*
 * Holds the two face counts of the regular modes as volatile integer parameters, edited through
 * editors that the parameters themselves create. Build makes the parameters first, then their spin
 * settings, editors and labels, and returns as soon as something it needs is missing. The numbers
 * live in the parameters and not in the widgets, so the accessors depend on the parameters alone.
 */
#include "panel/VORZELUIGridSetFrameCartRegNbFaces.h"

#include "VORDlgLabel.h"
#include "VORDlgStyles.h"
#include "VORExtremeScaleServices.h"
#include "VORIKvxParamFrame.h"
#include "VORIKvxParmFactory.h"
#include "VORIParmPublisher.h"
#include "VORKvxStyle.h"
#include "VORParmDictionary.h"

namespace {

// The most faces on one side of the origin: a grid set holds at most 10,000,001 faces, and a
// count typed beyond it must not ask for more memory than the machine has.
constexpr double MaximumCount = 5'000'000.0;

// Both counts step by whole faces, never go below 0 and never above MaximumCount.
void GiveCountSpinSettings(const VORIKvxParmFactory_var& factory, const VORIKvxParm_var& count) {
  // Without settings the count stays as it was created, at 0, and gets neither step nor bounds
  // here.
  VORIKvxSpinSettings_var settings = factory->CreateSpinSettings();
  if (!settings) return;
  settings->SetSpinStep(1.0);
  // The 1 after a bound puts it in force. With 5,000,000 on both sides plus the face at the
  // origin, the total is the 10,000,001 faces named above.
  settings->SetSpinRange(0.0, 1, MaximumCount, 1);
  count->SetSpinSettings(settings);
  count->ValuateInteger(0);
}

}  // namespace

VORZELUIGridSetFrameCartRegNbFaces::VORZELUIGridSetFrameCartRegNbFaces(VORDialog* parent,
                                                                       const VORIZELGridSet_var& gridSet)
    : VORDlgFrame(parent, "_FrmCartRegNbFaces", 0x80000), gridSet_(gridSet) {}

VORZELUIGridSetFrameCartRegNbFaces::~VORZELUIGridSetFrameCartRegNbFaces() {
  // The widgets belong to the toolkit, which destroys them with this frame.
  lblNbFacesAftOrg_ = nullptr;
  spnNbFacesAftOrg_ = nullptr;
  lblNbFacesBfrOrg_ = nullptr;
  spnNbFacesBfrOrg_ = nullptr;
  // The call goes through the handle, so it has to come before the handle is cleared.
  if (nbFacesBfrOrg_) nbFacesBfrOrg_->DeleteLiteralIfUnused();
  nbFacesBfrOrg_ = nullptr;
  if (nbFacesAftOrg_) nbFacesAftOrg_->DeleteLiteralIfUnused();
  nbFacesAftOrg_ = nullptr;
  gridSet_ = nullptr;
}

const char* VORZELUIGridSetFrameCartRegNbFaces::GetResourceFilename(int level) {
  // Level 0 is this class's own file; a higher level goes to the base class one lower, so level 1
  // here is level 0 there.
  if (level > 0) return VORDlgFrame::GetResourceFilename(level - 1);
  return "VORZELUIGridSetFrameCartRegNbFaces";
}

void VORZELUIGridSetFrameCartRegNbFaces::Build() {
  VORIKvxParmFactory_var factory = VORParmDictionary::GetVolatileFactory();
  if (!factory) return;

  const VORBaseUnknown_var context(gridSet_);
  nbFacesAftOrg_ = factory->CreateInteger("PriSubNbAft", 0);
  VORExtremeScaleServices::SetContextOnGivenParam(nbFacesAftOrg_, context);
  nbFacesBfrOrg_ = factory->CreateInteger("PriSubNbBfr", 0);
  VORExtremeScaleServices::SetContextOnGivenParam(nbFacesBfrOrg_, context);
  if (!nbFacesAftOrg_ || !nbFacesBfrOrg_) return;

  GiveCountSpinSettings(factory, nbFacesAftOrg_);
  GiveCountSpinSettings(factory, nbFacesBfrOrg_);

  VORIKvxParamFrame_var aftEditorMaker(nbFacesAftOrg_);
  VORIKvxParamFrame_var bfrEditorMaker(nbFacesBfrOrg_);
  if (!aftEditorMaker || !bfrEditorMaker) return;
  const int editorStyle = VORKvxNoFormula | VORKvxWithSpinner | VORKvxNoRename | VORKvxNoLabel;
  spnNbFacesAftOrg_ = aftEditorMaker->CreateEditor(VORIParmPublisher_var(), this, editorStyle, "SpnNbFacesAftOrg");
  spnNbFacesBfrOrg_ = bfrEditorMaker->CreateEditor(VORIParmPublisher_var(), this, editorStyle, "SpnNbFacesBfrOrg");

  lblNbFacesBfrOrg_ = new VORDlgLabel(this, "LblNbFacesBfrOrg", 0);
  lblNbFacesAftOrg_ = new VORDlgLabel(this, "LblNbFacesAftOrg", 0);

  // The layout needs all four widgets. The parameters exist by now, so the panel can still read
  // and write the counts after a return here.
  if (!lblNbFacesAftOrg_ || !spnNbFacesAftOrg_ || !lblNbFacesBfrOrg_ || !spnNbFacesBfrOrg_) return;

  // Two rows, the count after the origin above the count before it; labels in the first column.
  SetHorizontalAttachment(0, 5, lblNbFacesAftOrg_, spnNbFacesAftOrg_);
  SetHorizontalAttachment(10, 5, lblNbFacesBfrOrg_, spnNbFacesBfrOrg_);
  SetVerticalAttachment(0, 1, lblNbFacesAftOrg_, lblNbFacesBfrOrg_);
  SetVerticalAttachment(10, 1, spnNbFacesAftOrg_, spnNbFacesBfrOrg_);
  SetVerticalAttachment(20, 4, spnNbFacesAftOrg_, spnNbFacesBfrOrg_);
  // The row before the origin starts sensitive, as the asymmetric mode wants it; the panel's
  // UpdateFrames sets it anew through SetAsymmetric.
  lblNbFacesBfrOrg_->SetSensitivity(VORDlg::Sensitive);
  spnNbFacesBfrOrg_->SetSensitivity(VORDlg::Sensitive);
}

int VORZELUIGridSetFrameCartRegNbFaces::CountOf(const VORIKvxParm_var& count) {
  // The range starts at 0, so -1 tells a missing parameter apart from a count of 0.
  if (!count) return -1;
  VORIKvxValue_var value = count->Value();
  if (!value) return -1;
  return value->AsInteger();
}

int VORZELUIGridSetFrameCartRegNbFaces::GetNbFacesAftOrg() { return CountOf(nbFacesAftOrg_); }

int VORZELUIGridSetFrameCartRegNbFaces::GetNbFacesBfrOrg() { return CountOf(nbFacesBfrOrg_); }

void VORZELUIGridSetFrameCartRegNbFaces::SetNbFacesAftOrg(int count) {
  if (nbFacesAftOrg_) nbFacesAftOrg_->ValuateInteger(count);
}

void VORZELUIGridSetFrameCartRegNbFaces::SetNbFacesBfrOrg(int count) {
  if (nbFacesBfrOrg_) nbFacesBfrOrg_->ValuateInteger(count);
}

void VORZELUIGridSetFrameCartRegNbFaces::SetAsymmetric(bool asymmetric) {
  if (!lblNbFacesAftOrg_ || !spnNbFacesAftOrg_ || !lblNbFacesBfrOrg_ || !spnNbFacesBfrOrg_) return;
  // Sensitivity is all that changes. A count typed for the asymmetric mode survives a visit to the
  // symmetric one and is there again on return.
  const int sensitivity = asymmetric ? VORDlg::Sensitive : VORDlg::Insensitive;
  lblNbFacesBfrOrg_->SetSensitivity(sensitivity);
  spnNbFacesBfrOrg_->SetSensitivity(sensitivity);
}
