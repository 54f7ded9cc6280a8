// Preview and OK: the panel's planes become the grid set's faces, named and filed under their
// subsets; the OK and Preview buttons follow what the inputs allow; the command's warnings.
#include "VORZELUIGridSet.h"

#include "VORApplicationFrame.h"
#include "VORDialogAgent.h"
#include "VORDlgNotify.h"
#include "VORDlgStyles.h"
#include "VORIAlias.h"
#include "VORIDescendants.h"
#include "VORIZELGridFace.h"
#include "VORIZELGridSubset.h"
#include "VORMsgCatalog.h"
#include "VORZELUIDefaultValues.h"
#include "panel/VORZELUIGridSetPanel.h"

#include <new>

namespace {

constexpr const char* kCatalog = "VORZELUIGridSet";

// A null vector (a direction typed as 0, 0, 0, a line of no length, a grid set read from a file
// so) lays the planes out along nothing: no grid set is made from it, though its arrow is shown.
bool HasNullVector(const VORIZELDirection_var& direction) {
  double x = 0.0, y = 0.0, z = 0.0;
  return direction && direction->IsDefined() && direction->GetVector(x, y, z) >= 0 && x == 0.0 && y == 0.0 &&
         z == 0.0;
}

// A face's name: its subset's prefix, the separator and its number. False (nothing renamed) when
// the face, its subset or a non-empty prefix cannot be had, or the face takes no name.
bool NameFace(const VORISpecObject_var& entry, const char* separator, int number) {
  VORIZELGridFace_var face(entry);
  if (!face) return false;
  VORIZELGridSubset_var subset;
  if (face->GetSubset(subset) < 0 || !subset) return false;
  VORUnicodeString prefix;
  if (subset->GetPrefix(prefix) < 0 || prefix.IsEmpty()) return false;
  VORIAlias_var alias(entry);
  if (!alias) return false;
  VORUnicodeString digits;
  digits.BuildFromNum(number, "%i");
  alias->SetAlias(prefix + VORUnicodeString(separator) + digits);
  return true;
}

// Names the faces outward from the origin, before it first; stops at the first face that cannot
// be named, so that later faces keep the names the feature gave them.
VORStatus NameFaces(const VORListValVORISpecObject_var& before, const VORISpecObject_var& originFace,
                    const VORListValVORISpecObject_var& after) {
  for (int i = 1; i <= before.Size(); ++i)
    if (!NameFace(before[i], ".-", i)) return VOR_E_FAIL;
  if (!NameFace(originFace, ".", 0)) return VOR_E_FAIL;
  for (int j = 1; j <= after.Size(); ++j)
    if (!NameFace(after[j], ".", j)) return VOR_E_FAIL;
  return VOR_S_OK;
}

// Files every face of each subset under that subset, in the subset's order.
void FileFacesUnderSubsets(const VORIZELGridSet_var& gridSet) {
  VORListValVORISpecObject_var subsets;
  if (gridSet->GetSubsets(subsets) < 0) return;
  for (int s = 1; s <= subsets.Size(); ++s) {
    VORIZELGridSubset_var subset(subsets[s]);
    VORIDescendants_var descendants(subsets[s]);
    if (!subset || !descendants) continue;
    VORListValVORISpecObject_var faces;
    if (subset->GetFaces(faces) < 0) continue;
    for (int k = 1; k <= faces.Size(); ++k) descendants->AddChild(faces[k], k);
  }
}

}  // namespace

VORStatus VORZELUIGridSet::UpdateGridSetFromPanel() {
  if (!gridSet_ || !panel_) return VOR_E_FAIL;

  VORRawColldouble positions;
  VORListValVORUnicodeString prefixes;
  panel_->GetValuesAndNames(positions, prefixes);
  // A grid set without any face is no result: the faces are not written, VOR_E_INVALIDARG tells
  // the caller so (a face that cannot be named is told by VOR_E_FAIL, the faces being written).
  if (positions.Size() == 0 || gridSet_->SetValuesAndNames(positions, prefixes) < 0) return VOR_E_INVALIDARG;

  VORStatus status = VOR_S_OK;
  VORListValVORISpecObject_var before;
  VORISpecObject_var originFace;
  VORListValVORISpecObject_var after;
  if (gridSet_->GetSideFaces(before, originFace, after) < 0) {
    status = VOR_E_FAIL;
  } else {
    status = NameFaces(before, originFace, after);
    // A step past the last face on every side it applies to puts no face in the secondary
    // subset; the user is told, and the grid set is built all the same.
    const int step = panel_->GetSecondaryStep();
    if (step > after.Size() && (panel_->GetCreationMode() == RegularSymmetric || step > before.Size()))
      ShowWarning("PlaneSystemMessage");
  }

  FileFacesUnderSubsets(gridSet_);
  UpdateCurrentFeature(VORISpecObject_var(gridSet_), 1, 0);
  return status;
}

bool VORZELUIGridSet::PreviewAction(void* data) {
  if (UpdateGridSetFromPanel() == VOR_E_INVALIDARG) ShowWarning("FacesNotWrittenMessage");
  return VORMMUIPanelStateCmd::PreviewAction(data);
}

bool VORZELUIGridSet::OkAction(void* data) {
  if (panel_) {
    // Faces that cannot be written end nothing: the user is told and the command goes on, with
    // nothing committed.
    if (UpdateGridSetFromPanel() == VOR_E_INVALIDARG) {
      ShowWarning("FacesNotWrittenMessage");
      return true;
    }
    if (defaultValues_) {
      defaultValues_->SetGridSetSpacing(panel_->GetSpacing());
      defaultValues_->SetGridSetNbFacesBfrOrg(panel_->GetNbFacesBfrOrg());
      defaultValues_->SetGridSetNbFacesAftOrg(panel_->GetNbFacesAftOrg());
    }
    panel_->SetVisibility(VORDlg::Hidden);
  }
  return VORZELUIStateCommand::OkAction(data);
}

bool VORZELUIGridSet::RefreshOKSensitivity(void*) {
  if (!panel_) return true;

  if (fileAgent_) {
    const bool inputsReady = gridSet_ && origin_ && direction_ && AreInputsUsable(origin_, direction_) &&
                             direction_->IsDefined() && !HasNullVector(direction_) &&
                             (panel_->IsRegularMode() || panel_->HasValueFile() || panel_->IsSemiRegularMode());
    const int sensitivity = inputsReady ? VORDlg::Sensitive : VORDlg::Insensitive;
    panel_->SetOKSensitivity(sensitivity);
    panel_->SetPREVIEWSensitivity(sensitivity);
    fileAgent_->InitializeAcquisition();
  }

  if (IsEditModeOn()) {
    const bool stepUnusable = panel_->IsSecondaryEnabled() && panel_->GetSecondaryStep() < 2;
    // An edited grid set whose direction has a null vector stays so until the user gives it one.
    const int sensitivity = stepUnusable || HasNullVector(direction_) ? VORDlg::Insensitive : VORDlg::Sensitive;
    panel_->SetOKSensitivity(sensitivity);
    panel_->SetPREVIEWSensitivity(sensitivity);
  }
  return true;
}

void VORZELUIGridSet::CheckSecondaryStep() {
  if (!panel_) return;
  if (panel_->IsSecondaryEnabled() && panel_->GetSecondaryStep() < 2) ShowWarning("PlaneSystemMessageStepValueError");
}

void VORZELUIGridSet::ShowWarning(const char* messageKey) {
  const VORUnicodeString title = VORMsgCatalog::BuildMessage(kCatalog, "WarningTitle", nullptr, 0, VORUnicodeString());
  const VORUnicodeString message = VORMsgCatalog::BuildMessage(kCatalog, messageKey, nullptr, 0, VORUnicodeString());
  VORApplicationFrame* application = VORApplicationFrame::GetFrame();
  if (!application) return;
  VORDialog* mainWindow = application->GetMainWindow();
  if (!mainWindow) return;
  auto* box = new (std::nothrow) VORDlgNotify(mainWindow, "Warning", VORDlg::WarningBox);
  if (!box) return;
  box->DisplayBlocked(message, title);
  box->RequestDelayedDestruction();
}
