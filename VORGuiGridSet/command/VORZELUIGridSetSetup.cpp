// Set-up of the grid set the command works on (a new one in creation, the given one read back
// in edition), of its panel, and of the direction arrow that reverses the direction.
#include "VORZELUIGridSet.h"

#include "VORApplicationFrame.h"
#include "VORAuiInvertor.h"
#include "VORCSO.h"
#include "VORCell.h"
#include "VORDialogAgent.h"
#include "VORDlgStyles.h"
#include "VORFrmEditor.h"
#include "VORGmoUtilitiesBody.h"
#include "VORGuiUtilitiesServices.h"
#include "VORIKvxParm.h"
#include "VORIMfBRep.h"
#include "VORIZELGridFace.h"
#include "VORIZELGridSubset.h"
#include "VORMath.h"
#include "VORPoint.h"
#include "VORSrmEnvValueManager.h"
#include "VORSurfacicTranslator.h"
#include "VORVertex.h"
#include "VORZELUIDefaultValues.h"
#include "VORZELUIGridSetAnalysis.h"
#include "panel/VORZELUIGridSetPanel.h"

#include <cmath>
#include <new>

namespace {

// An object is usable unless it is a sub-element that no longer exists in its feature's result.
bool IsUsable(const VORBaseUnknown_var& object) {
  VORIMfBRep_var brep(object);
  if (!brep) return true;
  return brep->IsUsable(VORBaseUnknown_var()) != 0;
}

// The unit vector of the direction as the arrow shows it. A null vector (a direction typed as
// 0, 0, 0) still gives an arrow, along the first axis. The vector is scaled by its largest
// coordinate first, so that one whose squared length overflows (1e200 in each coordinate) or
// underflows (1e-200) keeps its direction instead of becoming null or the first axis.
VORMathVector Normalised(double x, double y, double z) {
  if (x * x + y * y + z * z == 1.0) return {x, y, z};
  const double largest = std::fmax(std::fabs(x), std::fmax(std::fabs(y), std::fabs(z)));
  if (!(largest > 0.0) || !std::isfinite(largest)) return {1.0, 0.0, 0.0};
  const double sx = x / largest;
  const double sy = y / largest;
  const double sz = z / largest;
  const double norm = std::sqrt(sx * sx + sy * sy + sz * sz);
  return {sx / norm, sy / norm, sz / norm};
}

}  // namespace

VORStatus VORZELUIGridSet::InitGridSet() {
  if (!defaultValues_) defaultValues_ = new (std::nothrow) VORZELUIDefaultValues(VORBaseUnknown_var());
  factory_ = VORGuiUtilitiesServices::GetCurrentZELFactory();
  if (!factory_ || !defaultValues_) return VOR_E_FAIL;

  if (!IsEditModeOn()) {
    direction_ = factory_->CreateDirection(VORISpecObject_var());
    gridSet_ = factory_->CreateGridSet(VORISpecObject_var(), direction_, 1);
    if (gridSet_) InsertInCurrentContext(VORISpecObject_var(gridSet_), VORBaseUnknown_var(), 0);
    CreatePanel();
    if (!panel_ || !gridSet_) return VOR_E_FAIL;

    double spacing = 0.0;
    int before = 0;
    int after = 0;
    defaultValues_->GetGridSetSpacing(spacing);
    defaultValues_->GetGridSetNbFacesBfrOrg(before);
    defaultValues_->GetGridSetNbFacesAftOrg(after);
    panel_->SetSpacing(spacing);
    panel_->SetNbFacesBfrOrg(before);
    panel_->SetNbFacesAftOrg(after);
    panel_->SetCreationMode(RegularSymmetric);
  } else {
    if (!gridSet_) return VOR_E_FAIL;
    // Objects selected before the edition started would otherwise be offered to the agents as
    // picks as soon as the dialog starts.
    if (VORFrmEditor* editor = VORFrmEditor::GetCurrentEditor())
      if (VORCSO* cso = editor->GetCSO()) cso->Empty(1);

    gridSet_->GetDirection(direction_);
    gridSet_->GetOrigin(origin_);
    gridSet_->GetOrientation(orientation_);

    CreatePanel();
    if (!panel_) return VOR_E_FAIL;

    VORListValVORISpecObject_var faces;
    VORRawColldouble positions;
    gridSet_->GetFaces(faces, positions);
    int before = 0;
    int originFace = 0;
    int after = 0;
    gridSet_->GetFaceCounts(before, originFace, after);
    panel_->SetNbFacesBfrOrg(before);
    panel_->SetNbFacesAftOrg(after);

    // The spacing shown is the first one that is not 0.0 (the origin face's is), as a length.
    double spacing = 0.0;
    for (int i = 1; i <= faces.Size() && spacing == 0.0; ++i) {
      VORIZELGridFace_var face(faces[i]);
      if (face) face->GetSpacing(spacing);
    }
    spacing = std::fabs(spacing);
    if (spacing == 0.0) defaultValues_->GetGridSetSpacing(spacing);
    panel_->SetSpacing(spacing);

    panel_->SetSemiRegularValues(positions);

    // The mode comes before the prefixes: the panel routes a prefix by the current mode.
    int mode = SemiRegular;
    if (HasRegularSpacing(gridSet_)) mode = IsSymmetric(gridSet_) ? RegularSymmetric : RegularAsymmetric;
    panel_->SetCreationMode(mode);

    VORListValVORISpecObject_var subsets;
    gridSet_->GetSubsets(subsets);
    if (subsets.Size() > 2) return VOR_E_FAIL;
    if (subsets.Size() >= 1) {
      VORUnicodeString prefix;
      VORIZELGridSubset_var primary(subsets[1]);
      if (primary) primary->GetPrefix(prefix);
      panel_->SetPrefix(1, prefix);
    }
    if (subsets.Size() == 2) {
      panel_->SetSecondaryEnabled(true);
      VORListValVORISpecObject_var periodSubsets;
      VORRawCollint periods;
      ComputeSubsetPeriods(gridSet_, periodSubsets, periods);
      // Without a readable pattern there is no period to show: the step reads 0, which the
      // edition then reports as a step to correct.
      const int step = periods.Size() >= 2 ? periods[2] : 0;
      panel_->SetSecondaryStep(static_cast<double>(step));
      VORUnicodeString prefix;
      VORIZELGridSubset_var secondary(subsets[2]);
      if (secondary) secondary->GetPrefix(prefix);
      panel_->SetPrefix(2, prefix);
    } else if (subsets.Size() == 1) {
      panel_->SetSecondaryEnabled(false);
    }
  }

  if (VORSrmEnvValueManager::UseNewManipulatorStyle()) {
    if (translator_) {
      UpdateManipulator();
      return VOR_S_OK;
    }
    translator_ = new (std::nothrow) VORSurfacicTranslator("ManipInvert", this, false, true, false, VORIKvxParm_var(),
                                                           VORIKvxParm_var(), VORIKvxParm_var(), VORIKvxParm_var());
    if (!translator_) return VOR_S_OK;
    AddAnalyseNotificationCB(translator_, translator_->GetInvertNotification(), &VORZELUIGridSet::InvertDirectionCB,
                             nullptr);
    UpdateManipulator();
    return VOR_S_OK;
  }

  if (invertor_) {
    UpdateManipulator();
    return VOR_S_OK;
  }
  invertor_ = new (std::nothrow)
      VORAuiInvertor(this, "_pZELDirInvertor", VORMathPoint(0.0, 0.0, 0.0), VORMathDirection(1.0, 0.0, 0.0), 8);
  if (!invertor_) return VOR_S_OK;
  invertor_->Initialize();
  invertor_->SetColor(247, false);
  UpdateManipulator();
  AddAnalyseNotificationCB(invertor_, invertor_->GetModifyNotification(), &VORZELUIGridSet::InvertDirectionCB, nullptr);
  return VOR_S_OK;
}

void VORZELUIGridSet::CreatePanel() {
  if (panel_ || !gridSet_) return;
  VORApplicationFrame* application = VORApplicationFrame::GetFrame();
  if (!application) return;
  VORDialog* mainWindow = application->GetMainWindow();
  if (!mainWindow) return;

  panel_ = new (std::nothrow) VORZELUIGridSetPanel(mainWindow, gridSet_);
  if (!panel_) return;
  panel_->Build(VORBaseUnknown_var(direction_), IsEditModeOn());
  if (origin_) panel_->SetOrigin(origin_);
}

void VORZELUIGridSet::UpdateManipulator() {
  const bool newStyle = VORSrmEnvValueManager::UseNewManipulatorStyle();
  VORSurfacicTranslator* translator = newStyle ? translator_ : nullptr;
  if (!invertor_ && !translator) return;

  bool shown = false;
  if (direction_ && origin_ && AreInputsUsable(origin_, direction_) && direction_->IsDefined()) {
    VORVertex_var vertex(VORGmoUtilitiesBody::GetFirstCellFromSpec(origin_, 0));
    VORPoint_var point = vertex ? vertex->GetPoint() : VORPoint_var();
    if (point) {
      VORMathPoint position;
      point->GetCoord(position.x, position.y, position.z);
      double x = 0.0;
      double y = 0.0;
      double z = 0.0;
      direction_->GetVector(x, y, z);
      VORMathVector arrow = Normalised(x, y, z);
      if (!orientation_) arrow = {-arrow.x, -arrow.y, -arrow.z};

      if (translator) {
        translator->SetOriginPosition(position, true);
        translator->SetReferenceDirection(arrow, true, true);
      } else {
        invertor_->SetPosition(position);
        invertor_->SetDirection(VORMathDirection(arrow));
        invertor_->RefreshRep();
      }
      shown = true;
    }
  }

  if (translator)
    translator->SetShowMode(shown);
  else
    invertor_->SetVisibility(shown ? 1 : 0, true);
}

bool VORZELUIGridSet::InvertDirection(void*) {
  orientation_ = orientation_ ? 0 : 1;
  if (gridSet_) gridSet_->SetOrientation(orientation_);
  UpdateManipulator();
  if (reverseAgent_) reverseAgent_->InitializeAcquisition();
  return true;
}

void VORZELUIGridSet::InvertDirectionCB(VORCommand*, VORNotification*, VORCBArg data) { InvertDirection(data); }

bool VORZELUIGridSet::AreInputsUsable(const VORISpecObject_var& origin, const VORIZELDirection_var& direction) const {
  const VORISpecObject_var element = direction ? direction->GetElement() : VORISpecObject_var();
  return IsUsable(VORBaseUnknown_var(element)) && IsUsable(VORBaseUnknown_var(origin));
}
