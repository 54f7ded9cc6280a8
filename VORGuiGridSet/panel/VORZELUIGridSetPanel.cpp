/*
 * Runs the grid set dialog: it shows the frames that the chosen creation mode needs and turns
 * their inputs into positions and names of faces. Build has to come first, since it makes the
 * frames, the notifications and the callbacks. Mode, origin, reversal and file events go to the
 * father through notifications the panel keeps, whereas prefix and step changes are settled here.
 * OK and Preview combine the command's last wish with the panel's own check of the step and the
 * faces, which is repeated when an input changes.
 */
#include "panel/VORZELUIGridSetPanel.h"

#include "panel/VORZELUIGridSetChgOrgNotif.h"
#include "panel/VORZELUIGridSetChgTypNotif.h"
#include "panel/VORZELUIGridSetFilSelNotif.h"
#include "panel/VORZELUIGridSetFrameCartRegNbFaces.h"
#include "panel/VORZELUIGridSetFrameCartRegPriSub.h"
#include "panel/VORZELUIGridSetFrameCartRegSecSub.h"
#include "panel/VORZELUIGridSetPlaneList.h"
#include "panel/VORZELUIGridSetPrefixChangeNotif.h"
#include "panel/VORZELUIGridSetRevDirNotif.h"
#include "panel/VORZELUIGridSetStepChangeNotif.h"
#include "valuelists/VORZELUIGridSetFrameCartIrreg.h"
#include "valuelists/VORZELUIGridSetFrameCartSemiReg.h"

#include "VORCleaner.h"
#include "VORDlgCombo.h"
#include "VORDlgFrame.h"
#include "VORDlgLabel.h"
#include "VORDlgPushButton.h"
#include "VORDlgSelectorList.h"
#include "VORDlgStyles.h"
#include "VORGuiContextualMenuData.h"
#include "VORZELUIFrameDirection.h"
#include "VORZELUISelector.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

// The combo's lines, in the order of GridSetCreationMode, with the texts shown when a key is
// missing from the resource file.
struct ComboLine {
  const char* key;
  const char* fallback;
};
// The index of a line is its mode: index 2 is "Semi-regular" and SemiRegular is 2. The table and
// the enumeration have to be reordered together.
constexpr ComboLine kComboLines[] = {
    {"ComboType.Value.1", "Regular symmetric"},   {"ComboType.Value.2", "Regular asymmetric"},
    {"ComboType.Value.3", "Semi-regular"},        {"ComboType.Value.4", "Irregular symmetric"},
    {"ComboType.Value.5", "Irregular asymmetric"}};
// Edition offers indexes 0 to 2, so the two irregular modes have to stay at the end of the table.
constexpr int kEditionLineCount = 3;

VORGuiContextualMenuData Menu(const char* category, const char* menu) {
  return VORGuiContextualMenuData(category, menu, VORString(), VORUnicodeString(), VORUnicodeString());
}

VORGuiContextualMenuData OriginMenus() {
  return Menu("VORZELWireframeCategory", "VORZELEndpointMenu") | Menu("VORZELOperationsCategory", "VORZELExtractMenu") |
         Menu("VORZELOperationsCategory", "VORZELTesselateMenu") |
         Menu("VORZELWireframeCategory", "VORZELExtremumMenu") |
         Menu("VORZELWireframeCategory", "VORZELIntersectMenu") |
         Menu("VORZELWireframeCategory", "VORZELMidpointMenu") | Menu("VORZELWireframeCategory", "VORZELPointMenu") |
         Menu("VORZELWireframeCategory", "VORZELProjectMenu") | Menu("VORZELWireframeCategory", "VORZELSRSPointMenu");
}

VORGuiContextualMenuData DirectionMenus() {
  return Menu("VORZELWireframeCategory", "VORZELLineMenu") | Menu("VORZELWireframeCategory", "VORZELPlaneMenu");
}

}  // namespace

// The base dialog is constructed before the members, so both wishes can start from its present
// button states. ApplyStepRule then has something to give back before the command has set a wish.
VORZELUIGridSetPanel::VORZELUIGridSetPanel(VORDialog* parent, const VORIZELGridSet_var& gridSet)
    : VORFrmDialog(parent, "_FrmGridSetPanel", 0x5401100),
      gridSet_(gridSet),
      okWish_(GetOKSensitivity()),
      previewWish_(GetPREVIEWSensitivity()) {}

VORZELUIGridSetPanel::~VORZELUIGridSetPanel() {
  // The callbacks go first, so that a later change of a spacing or count cannot reach a panel that
  // is being taken apart.
  for (VORIParmEvents_var& events : inputEvents_) {
    if (events) RemoveCallbacksOn(events->GetEventPublisher(), events->GetValueChangedEvent(), nullptr);
    events = nullptr;
  }
  frameDirection_ = nullptr;
  // A notification may still be travelling: each goes at the end of the transaction.
  VORCleaner::DeleteOnTransactionEnd(chgTypNotif_);
  chgTypNotif_ = nullptr;
  VORCleaner::DeleteOnTransactionEnd(chgOrgNotif_);
  chgOrgNotif_ = nullptr;
  VORCleaner::DeleteOnTransactionEnd(revDirNotif_);
  revDirNotif_ = nullptr;
  VORCleaner::DeleteOnTransactionEnd(filSelNotif_);
  filSelNotif_ = nullptr;
  gridSet_ = nullptr;
}

const char* VORZELUIGridSetPanel::GetResourceFilename(int level) {
  if (level > 0) return VORFrmDialog::GetResourceFilename(level - 1);
  return "VORZELUIGridSetPanel";
}

void VORZELUIGridSetPanel::RequestDelayedDestruction() {
  if (frmCommon_) frmCommon_->RequestDelayedDestruction();
  if (frmPriSub_) frmPriSub_->RequestDelayedDestruction();
  if (frmNbFaces_) frmNbFaces_->RequestDelayedDestruction();
  if (frmSecSub_) frmSecSub_->RequestDelayedDestruction();
  if (frmSemiReg_) frmSemiReg_->RequestDelayedDestruction();
  if (frmIrreg_) frmIrreg_->RequestDelayedDestruction();
  // The selectors live on until the transaction ends, so their labels can still be taken down.
  if (selOrg_) selOrg_->Remove3DLabel();
  if (selDir_) selDir_->Remove3DLabel();
  // The panel itself comes last, since the calls above still go through its members.
  VORFrmDialog::RequestDelayedDestruction();
}

VORUnicodeString VORZELUIGridSetPanel::GetResourceText(const char* key, const char* fallback) {
  VORUnicodeString text;
  if (!GetResourceValueFromKey(key, text)) text = fallback;
  return text;
}

VORUnicodeString VORZELUIGridSetPanel::LabelTextOf(VORDlgLabel* label) {
  VORUnicodeString text = label->GetTitle();
  // Colons are dropped wherever they stand and spaces stay: "Origin :" becomes "Origin " in the 3D
  // label.
  text.ReplaceAll(":", "");
  return text;
}

bool VORZELUIGridSetPanel::HasModeFrames() const {
  // frmCommon_ is not part of this test, so UpdateFrames checks it separately.
  return frmPriSub_ && frmNbFaces_ && frmSecSub_ && frmSemiReg_ && frmIrreg_;
}

void VORZELUIGridSetPanel::Build(const VORBaseUnknown_var& frameDirection, bool editMode) {
  frameDirection_ = frameDirection;
  // Without a direction object nothing is made, not even the notifications; the reactions that
  // send one therefore test it first.
  if (!frameDirection_) return;
  editMode_ = editMode;

  chgTypNotif_ = VORNew<VORZELUIGridSetChgTypNotif, VORZELUIGridSetChgTypNotif>().Detach();
  chgOrgNotif_ = VORNew<VORZELUIGridSetChgOrgNotif, VORZELUIGridSetChgOrgNotif>().Detach();
  revDirNotif_ = VORNew<VORZELUIGridSetRevDirNotif, VORZELUIGridSetRevDirNotif>().Detach();
  filSelNotif_ = VORNew<VORZELUIGridSetFilSelNotif, VORZELUIGridSetFilSelNotif>().Detach();

  frmCommon_ = new VORDlgFrame(this, "FrmCommon", 0x80001);
  lblCreationMode_ = new VORDlgLabel(frmCommon_, "LblCreationMode", 0);
  cmbCreationMode_ = new VORDlgCombo(frmCommon_, "CmbCreationMode", 0x40000);
  lblDir_ = new VORDlgLabel(frmCommon_, "LblDir", 0);
  lblOrg_ = new VORDlgLabel(frmCommon_, "LblOrg", 0);
  selOrg_ = new VORZELUISelector(frmCommon_, "SelOrg", 0x80000, 0, 0, OriginMenus(), 0, 1, 0);
  pshRevDir_ = new VORDlgPushButton(frmCommon_, "PshRevDir", 0);

  selOrg_->Set3DLabelText(LabelTextOf(lblOrg_));

  selDir_ = frameDirection_->CreateDirectionSelector(this, frmCommon_, DirectionMenus(), 0, 0, 1);
  // Asked for after CreateDirectionSelector, the call that gives the object the panel, the common
  // frame and the menus to work with.
  frmDirection_ = frameDirection_->GetDirectionFrame();
  if (selDir_) selDir_->Set3DLabelText(LabelTextOf(lblDir_));

  frmPriSub_ = new VORZELUIGridSetFrameCartRegPriSub(this, gridSet_);
  frmNbFaces_ = new VORZELUIGridSetFrameCartRegNbFaces(this, gridSet_);
  frmSecSub_ = new VORZELUIGridSetFrameCartRegSecSub(this, gridSet_);
  frmSemiReg_ = new VORZELUIGridSetFrameCartSemiReg(this, gridSet_);
  frmIrreg_ = new VORZELUIGridSetFrameCartIrreg(this);

  // selDir_ is left out of the test, as its uses here check it themselves. After a return here no
  // mode frame is built and no callback is registered.
  if (!frmDirection_ || !frmCommon_ || !lblCreationMode_ || !cmbCreationMode_ || !lblDir_ || !lblOrg_ || !selOrg_ ||
      !pshRevDir_ || !HasModeFrames())
    return;
  frmSemiReg_->Build();
  frmPriSub_->Build();
  frmNbFaces_->Build();
  frmSecSub_->Build();
  frmIrreg_->Build();
  // Read after the frames were built, because their parameter handles are empty until then.
  const VORIKvxParm_var inputs[3] = {frmPriSub_->GetSpacingParm(), frmNbFaces_->GetNbFacesAftOrgParm(),
                                     frmNbFaces_->GetNbFacesBfrOrgParm()};
  for (int i = 0; i < 3; ++i) {
    // The assignment asks the parameter for its events interface. A frame whose build stopped
    // early yields an empty handle, which the loop skips.
    inputEvents_[i] = inputs[i];
    if (inputEvents_[i])
      AddCallback(inputEvents_[i]->GetEventPublisher(), inputEvents_[i]->GetValueChangedEvent(),
                  &VORZELUIGridSetPanel::InputValueChangedCB, nullptr);
  }

  // These notifications arise in the dialog itself; ResendToFatherCB passes them on so that the
  // command can react to them.
  for (VORNotification* own : {GetOKNotification(), GetPreviewNotification(), GetCancelNotification(),
                               GetCloseNotification()}) {
    AddAnalyseNotificationCB(this, own, &VORZELUIGridSetPanel::ResendToFatherCB, nullptr);
  }
  AddAnalyseNotificationCB(cmbCreationMode_, cmbCreationMode_->GetSelectNotification(),
                           &VORZELUIGridSetPanel::CreationModeChangedCB, nullptr);
  AddAnalyseNotificationCB(pshRevDir_, pshRevDir_->GetActivateNotification(),
                           &VORZELUIGridSetPanel::ReverseDirectionCB, nullptr);
  // The selection is listened for on the field inside the selector. A selector without a field
  // leaves the origin unreported, but the rest of the panel works.
  if (VORDlgSelectorList* field = selOrg_->GetEditor()) {
    AddAnalyseNotificationCB(field, field->GetSelectNotification(), &VORZELUIGridSetPanel::OriginSelectedCB,
                             nullptr);
  }
  // These three are registered by class name with no sender, so one registration serves the prefix
  // edits of both the primary and the secondary frame.
  AddAnalyseNotificationCB(nullptr, VORZELUIGridSetPrefixChangeNotif::ClassName(),
                           &VORZELUIGridSetPanel::PrefixChangedCB, nullptr);
  AddAnalyseNotificationCB(nullptr, VORZELUIGridSetStepChangeNotif::ClassName(),
                           &VORZELUIGridSetPanel::StepChangedCB, nullptr);
  AddAnalyseNotificationCB(nullptr, VORZELUIGridSetFilSelNotif::ClassName(), &VORZELUIGridSetPanel::FileSelectedCB,
                           nullptr);

  lblCreationMode_->SetGridConstraints(0, 0, 1, 1, 30);
  cmbCreationMode_->SetGridConstraints(0, 1, 2, 1, 30);
  lblDir_->SetGridConstraints(1, 0, 1, 1, 30);
  frmDirection_->SetGridConstraints(1, 1, 1, 1, 30);
  pshRevDir_->SetGridConstraints(1, 2, 1, 1, 126);
  lblOrg_->SetGridConstraints(2, 0, 1, 1, 30);
  selOrg_->SetGridConstraints(2, 1, 1, 1, 30);
  frmCommon_->SetGridColumnResizable(1);

  // The panel opens with the direction field active and the origin field cleared.
  SelectDirection();

  VORListValVORUnicodeString lines;
  const int lineCount = editMode ? kEditionLineCount : static_cast<int>(std::size(kComboLines));
  for (int line = 0; line < lineCount; ++line)
    lines.Append(GetResourceText(kComboLines[line].key, kComboLines[line].fallback));
  cmbCreationMode_->SetLine(lines, -1, VORDlg::AddLine);
  cmbCreationMode_->SetSelect(0, VORDlg::Silent);
}

// These four hand out the kept instances so that the command can register on them. They stay the
// panel's property and are null until Build has made them.
VORNotification* VORZELUIGridSetPanel::GetModeChangedNotification() const { return chgTypNotif_; }
VORNotification* VORZELUIGridSetPanel::GetOriginNotification() const { return chgOrgNotif_; }
VORNotification* VORZELUIGridSetPanel::GetReverseNotification() const { return revDirNotif_; }
VORNotification* VORZELUIGridSetPanel::GetFileSelectedNotification() const { return filSelNotif_; }

// Arrangement of the frames.

void VORZELUIGridSetPanel::UpdateFrames() {
  if (!frmCommon_ || !HasModeFrames()) return;
  // The attachments of the previous mode are removed first; otherwise a frame about to be hidden
  // would keep its place in the vertical stack.
  for (VORDialog* widget : std::initializer_list<VORDialog*>{frmCommon_, frmPriSub_, frmNbFaces_, frmSecSub_,
                                                             frmSemiReg_, frmIrreg_})
    ResetAttachment(widget, VORDlgAxis::Vertical);

  const auto show = [](std::initializer_list<VORDialog*> frames, int visibility) {
    for (VORDialog* frame : frames) frame->SetVisibility(visibility);
  };
  const auto stack = [this](std::initializer_list<VORDialog*> widgets) {
    SetVerticalAttachment(0, 1, widgets);
    SetVerticalAttachment(10, 4, widgets);
  };

  // The line is taken as it is. A value outside 0 to 4, such as -1, ends in the default branch and
  // is laid out as regular asymmetric, the mode GetCreationMode reports for it too.
  const int line = cmbCreationMode_ ? cmbCreationMode_->GetSelect() : RegularAsymmetric;
  switch (line) {
    case RegularSymmetric:
    case RegularAsymmetric:
    default: {
      show({frmPriSub_, frmNbFaces_, frmSecSub_}, VORDlg::Shown);
      show({frmSemiReg_, frmIrreg_}, VORDlg::Hidden);
      frmNbFaces_->SetAsymmetric(line != RegularSymmetric);
      stack({frmCommon_, frmPriSub_, frmNbFaces_, frmSecSub_});
      break;
    }
    case SemiRegular:
      show({frmSecSub_, frmSemiReg_}, VORDlg::Shown);
      show({frmPriSub_, frmNbFaces_, frmIrreg_}, VORDlg::Hidden);
      frmNbFaces_->SetAsymmetric(false);
      stack({frmCommon_, frmSemiReg_, frmSecSub_});
      break;
    case IrregularSymmetric:
    case IrregularAsymmetric:
      show({frmIrreg_}, VORDlg::Shown);
      show({frmPriSub_, frmNbFaces_, frmSecSub_, frmSemiReg_}, VORDlg::Hidden);
      frmNbFaces_->SetAsymmetric(line == IrregularAsymmetric);
      stack({frmCommon_, frmIrreg_});
      break;
  }
}

// Accessors.

int VORZELUIGridSetPanel::GetCreationMode() {
  if (!cmbCreationMode_) return RegularAsymmetric;
  const int line = cmbCreationMode_->GetSelect();
  if (line < RegularSymmetric || line > IrregularAsymmetric) return RegularAsymmetric;
  return line;
}

void VORZELUIGridSetPanel::SetCreationMode(int line) {
  if (!cmbCreationMode_) return;
  // The combo notifies only a real change; selecting the line it shows must still arrange the
  // frames and tell the command, as the command's set-up relies on it.
  if (cmbCreationMode_->GetSelect() == line && line >= 0) {
    CreationModeChangedCB(cmbCreationMode_, cmbCreationMode_->GetSelectNotification(), nullptr);
    return;
  }
  // A real change makes the combo notify, which runs CreationModeChangedCB, so both paths end in
  // the same reaction.
  cmbCreationMode_->SetSelect(line, VORDlg::Notify);
}

bool VORZELUIGridSetPanel::IsRegularMode() {
  // A missing combo or an invalid line counts as regular, because GetCreationMode then answers
  // RegularAsymmetric. The semi-regular test reads the combo directly and has no such fallback.
  return (cmbCreationMode_ && cmbCreationMode_->GetSelect() == RegularSymmetric) ||
         GetCreationMode() == RegularAsymmetric;
}

bool VORZELUIGridSetPanel::IsSemiRegularMode() {
  return cmbCreationMode_ && cmbCreationMode_->GetSelect() == SemiRegular;
}

bool VORZELUIGridSetPanel::IsSymmetricMode() {
  return (cmbCreationMode_ && cmbCreationMode_->GetSelect() == RegularSymmetric) ||
         GetCreationMode() == IrregularSymmetric;
}

int VORZELUIGridSetPanel::GetNbFacesAftOrg() {
  // The count frame keeps its numbers while it is hidden, but they do not apply in the other
  // modes, hence -1.
  if (!frmNbFaces_ || !IsRegularMode()) return -1;
  return frmNbFaces_->GetNbFacesAftOrg();
}

int VORZELUIGridSetPanel::GetNbFacesBfrOrg() {
  if (!frmNbFaces_ || !IsRegularMode()) return -1;
  // In the symmetric mode the row before the origin is greyed and may hold an older number, so the
  // count after the origin answers for both sides.
  if (GetCreationMode() == RegularSymmetric) return frmNbFaces_->GetNbFacesAftOrg();
  return frmNbFaces_->GetNbFacesBfrOrg();
}

void VORZELUIGridSetPanel::SetNbFacesAftOrg(int count) {
  if (frmNbFaces_) frmNbFaces_->SetNbFacesAftOrg(count);
}

void VORZELUIGridSetPanel::SetNbFacesBfrOrg(int count) {
  if (frmNbFaces_) frmNbFaces_->SetNbFacesBfrOrg(count);
}

double VORZELUIGridSetPanel::GetSpacing() {
  // Unlike the counts, the spacing is given in whatever mode is chosen. A missing frame answers
  // 0.0, a frame without its parameter -1.0.
  if (!frmPriSub_) return 0.0;
  return frmPriSub_->GetSpacing();
}

void VORZELUIGridSetPanel::SetSpacing(double millimetres) {
  if (frmPriSub_) frmPriSub_->SetSpacing(millimetres);
}

bool VORZELUIGridSetPanel::IsSecondaryEnabled() {
  // The check button can stay ticked while an irregular mode hides its frame. Without the test of
  // the mode, a step of 1 left there would block OK where no subdivision applies.
  if (!frmSecSub_ || !(IsRegularMode() || IsSemiRegularMode())) return false;
  return frmSecSub_->IsEnabled();
}

int VORZELUIGridSetPanel::GetSecondaryStep() {
  // A true answer implies that frmSecSub_ exists, so the pointer needs no further test.
  if (!IsSecondaryEnabled()) return -1;
  return frmSecSub_->GetStep();
}

void VORZELUIGridSetPanel::SetSecondaryEnabled(bool enabled) {
  if (frmSecSub_) frmSecSub_->SetEnabled(enabled);
}

void VORZELUIGridSetPanel::SetSecondaryStep(double step) {
  // NaN and the infinities leave the present step as it is.
  if (!frmSecSub_ || !std::isfinite(step)) return;
  // Out of the range of an int, the step is the nearest int: no cast of an unrepresentable value.
  const double truncated = std::trunc(step);
  // The fraction is dropped toward zero: 3.9 gives 3 and -3.9 gives -3. For 1e12 neither branch
  // below applies and the largest int stays.
  int whole = std::numeric_limits<int>::max();
  if (truncated <= static_cast<double>(std::numeric_limits<int>::min()))
    whole = std::numeric_limits<int>::min();
  else if (truncated < static_cast<double>(std::numeric_limits<int>::max()))
    whole = static_cast<int>(truncated);
  frmSecSub_->SetStep(whole);
}

void VORZELUIGridSetPanel::SetPrefix(int which, const VORUnicodeString& text) {
  const bool regular = IsRegularMode();
  const bool semiRegular = !regular && IsSemiRegularMode();
  if (!regular && !semiRegular) return;
  // 1 is the primary text, whose editor depends on the mode; 2 is the secondary prefix, shared by
  // the regular and semi-regular modes. Other numbers are ignored. The regular name and the
  // secondary prefix are set silently, so giving them equal texts does not run PrefixChangedCB.
  if (which == 1) {
    if (regular && frmPriSub_) frmPriSub_->SetNaming(text);
    if (semiRegular && frmSemiReg_) frmSemiReg_->SetPrefix(text);
  } else if (which == 2) {
    if (frmSecSub_) frmSecSub_->SetPrefix(text);
  }
}

bool VORZELUIGridSetPanel::HasValueFile() {
  const int mode = GetCreationMode();
  // A file imported earlier does not count once a regular or semi-regular mode is chosen.
  if (mode != IrregularSymmetric && mode != IrregularAsymmetric) return false;
  return frmIrreg_ && frmIrreg_->HasImportedFile();
}

void VORZELUIGridSetPanel::SetSemiRegularValues(VORRawColldouble values) {
  if (frmSemiReg_) frmSemiReg_->SetValues(std::move(values));
}

void VORZELUIGridSetPanel::GetValuesAndNames(VORRawColldouble& values, VORListValVORUnicodeString& names) {
  // Both lists are emptied before the frames are checked, so a caller does not keep old content
  // when frames are missing.
  values.RemoveAll();
  names.RemoveAll();
  if (!HasModeFrames()) return;

  using PlaneList = VORZELUIGridSetPlaneList;
  if (IsRegularMode()) {
    const PlaneList::NamingRule naming(frmPriSub_->GetNaming(), frmSecSub_->GetPrefix(), frmSecSub_->IsEnabled(),
                                       frmSecSub_->GetStep());
    // In the symmetric mode the side before the origin is left out here and comes from
    // MakeSymmetric at the end. The count before the origin is read straight from the frame below
    // and may be the old number of the greyed row.
    const auto beforeOrigin = IsSymmetricMode() ? PlaneList::BeforeOrigin::Omit : PlaneList::BeforeOrigin::Include;
    PlaneList::Regular(frmPriSub_->GetSpacing(), frmNbFaces_->GetNbFacesBfrOrg(), frmNbFaces_->GetNbFacesAftOrg(),
                       beforeOrigin, naming, values, names);
  } else if (IsSemiRegularMode()) {
    const PlaneList::NamingRule naming(frmSemiReg_->GetPrefix(), frmSecSub_->GetPrefix(), frmSecSub_->IsEnabled(),
                                       frmSecSub_->GetStep());
    // The values have to be in place first, because NameAroundOrigin works from them.
    frmSemiReg_->GetValues(values);
    PlaneList::NameAroundOrigin(values, naming, names);
  } else {
    // This frame delivers the names together with the values, so the prefixes and the secondary
    // step play no part.
    frmIrreg_->GetValuesAndNames(values, names);
  }

  if (IsSymmetricMode()) PlaneList::MakeSymmetric(values, names);
}

// Selections.

void VORZELUIGridSetPanel::SelectDirection() {
  // One field is active at a time. If either is missing nothing changes, and SelectOrigin and
  // ClearSelections keep to the same rule.
  if (!frmDirection_ || !selOrg_) return;
  frmDirection_->SetSelect();
  selOrg_->ClearSelect();
}

void VORZELUIGridSetPanel::SelectOrigin() {
  if (!frmDirection_ || !selOrg_) return;
  frmDirection_->ClearSelect();
  selOrg_->SetSelect();
}

void VORZELUIGridSetPanel::ClearSelections() {
  if (!frmDirection_ || !selOrg_) return;
  frmDirection_->ClearSelect();
  selOrg_->ClearSelect();
}

void VORZELUIGridSetPanel::SetDirection(const VORISpecObject_var& element) {
  if (frameDirection_) frameDirection_->SetDirection(element);
}

void VORZELUIGridSetPanel::SetOrigin(const VORISpecObject_var& origin) {
  if (selOrg_) selOrg_->SetFeature(origin, 1, VORUnicodeString());
}

// OK and Preview.

bool VORZELUIGridSetPanel::IsStepUnusable() {
  // With a step of 1 each face would be a multiple and take the secondary prefix, leaving none for
  // the primary name, so 2 is the smallest usable step. With the subdivision off the step is not
  // looked at.
  return IsSecondaryEnabled() && GetSecondaryStep() < 2;
}

bool VORZELUIGridSetPanel::GivesNoFaces() {
  if (!HasModeFrames()) return false;
  if (IsRegularMode()) {
    const int after = GetNbFacesAftOrg();
    const int before = IsSymmetricMode() ? after : GetNbFacesBfrOrg();
    const int farthest = std::max(after, before);
    // With counts of 0 just the face at the origin is left, so the spacing does not matter and may
    // be 0.0. A missing count, -1, ends here as well.
    if (farthest <= 0) return false;
    const double spacing = GetSpacing();
    // The farthest face lies at spacing times count: 25.0 with counts of 4 and 10 gives 250.0. A
    // spacing of 0.0 would put the faces on top of each other, and a product beyond the range of a
    // double is no position.
    return spacing == 0.0 || !std::isfinite(spacing * farthest);
  }
  // The semi-regular mode, and an irregular one without a file, are not held back by this rule.
  if (IsSemiRegularMode() || !HasValueFile()) return false;
  // The values are ascending; the symmetric mode keeps those from the origin on.
  const VORRawColldouble& values = frmIrreg_->ImportedValues();
  if (values.Size() == 0) return true;
  // The collection counts from 1, so values[Size()] is the last and largest value. With -30, -20
  // and -5 it is -5 and the symmetric mode would keep nothing; a last value of 0.0 still leaves
  // the face at the origin.
  return IsSymmetricMode() && values[values.Size()] < 0.0;
}

void VORZELUIGridSetPanel::ApplyStepRule() {
  stepUnusable_ = IsStepUnusable();
  noFaces_ = GivesNoFaces();
  const bool held = stepUnusable_ || noFaces_;
  // The base class is called directly. The panel's own setters would record the Insensitive of
  // this rule as the command's wish, and the buttons would not come back once the input is right.
  VORFrmDialog::SetOKSensitivity(held ? VORDlg::Insensitive : okWish_);
  VORFrmDialog::SetPREVIEWSensitivity(held ? VORDlg::Insensitive : previewWish_);
}

void VORZELUIGridSetPanel::InputValueChangedCB(VORCallbackManager*, const char*, VORCBArg) { ApplyStepRule(); }

void VORZELUIGridSetPanel::SetOKSensitivity(int sensitivity) {
  if (sensitivity != VORDlg::Sensitive && sensitivity != VORDlg::Insensitive) return;
  stepUnusable_ = IsStepUnusable();
  // In edition the command turns the buttons off for the step itself; the panel gives them back
  // once the step is usable.
  okWish_ = (editMode_ && stepUnusable_) ? VORDlg::Sensitive : sensitivity;
  // A lack of faces is not part of the edition exception above: with a usable step, the command's
  // Insensitive is recorded as given.
  noFaces_ = GivesNoFaces();
  // The wish is kept while the button is held. If the command asks for Sensitive with 3 faces and
  // a spacing of 0.0, OK stays off, and a spacing of 10.0 turns it on through ApplyStepRule.
  VORFrmDialog::SetOKSensitivity(stepUnusable_ || noFaces_ ? VORDlg::Insensitive : okWish_);
}

void VORZELUIGridSetPanel::SetPREVIEWSensitivity(int sensitivity) {
  if (sensitivity != VORDlg::Sensitive && sensitivity != VORDlg::Insensitive) return;
  stepUnusable_ = IsStepUnusable();
  // Preview has its own wish, so the command can turn it off and leave OK on, or the reverse.
  previewWish_ = (editMode_ && stepUnusable_) ? VORDlg::Sensitive : sensitivity;
  noFaces_ = GivesNoFaces();
  VORFrmDialog::SetPREVIEWSensitivity(stepUnusable_ || noFaces_ ? VORDlg::Insensitive : previewWish_);
}

// Reactions.

void VORZELUIGridSetPanel::ResendToFatherCB(VORCommand*, VORNotification* notification, VORCBArg) {
  if (notification) SendNotification(GetFather(), notification);
}

void VORZELUIGridSetPanel::CreationModeChangedCB(VORCommand*, VORNotification*, VORCBArg) {
  if (!chgTypNotif_) return;
  UpdateFrames();
  // The secondary step matters only in the modes that offer the subdivision.
  ApplyStepRule();
  // Sent last, so the command finds the frames and buttons already set for the new mode when it
  // reacts.
  SendNotification(GetFather(), chgTypNotif_);
}

void VORZELUIGridSetPanel::ReverseDirectionCB(VORCommand*, VORNotification*, VORCBArg) {
  // The panel leaves the direction as it is and reports the click; reversing is up to the
  // receiver.
  if (revDirNotif_) SendNotification(GetFather(), revDirNotif_);
}

void VORZELUIGridSetPanel::OriginSelectedCB(VORCommand*, VORNotification*, VORCBArg) {
  if (chgOrgNotif_) SendNotification(GetFather(), chgOrgNotif_);
}

void VORZELUIGridSetPanel::PrefixChangedCB(VORCommand*, VORNotification*, VORCBArg) {
  const bool regular = IsRegularMode() && frmPriSub_ && frmSecSub_;
  const bool semiRegular = !regular && IsSemiRegularMode() && frmSemiReg_ && frmSecSub_;
  // The irregular modes end here, as they have no pair of prefixes to compare.
  if (!regular && !semiRegular) return;

  const VORUnicodeString primary = regular ? frmPriSub_->GetNaming() : frmSemiReg_->GetPrefix();
  const VORUnicodeString secondary = frmSecSub_->GetPrefix();
  if (!(primary == secondary)) return;
  // Two subsets cannot share a prefix: both keep the text, told apart by 1 and 2.
  if (regular)
    frmPriSub_->SetNaming(primary + "1");
  else
    frmSemiReg_->SetPrefix(primary + "1");
  // With "A" in both editors the result is "A1" and "A2". The frames' own setters for the regular
  // name and the secondary prefix are silent, so this correction does not start the reaction
  // again.
  frmSecSub_->SetPrefix(secondary + "2");
}

// Runs for a new step value and for a toggled check button, since either can make the step usable
// or unusable.
void VORZELUIGridSetPanel::StepChangedCB(VORCommand*, VORNotification*, VORCBArg) { ApplyStepRule(); }

void VORZELUIGridSetPanel::FileSelectedCB(VORCommand*, VORNotification*, VORCBArg) {
  // The panel sends its own instance, the one GetFileSelectedNotification hands out, and not the
  // one it received.
  if (filSelNotif_) SendNotification(GetFather(), filSelNotif_);
}
