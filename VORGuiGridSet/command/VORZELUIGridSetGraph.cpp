// The command's dialog: three states in the order a grid set is defined (a direction, then an
// origin, then the values), the agents that take the panel's notifications and the user's
// picks, and the transitions whose actions write the user's choices into the grid set.
#include "VORZELUIGridSet.h"

#include "VORAcquisitionAgent.h"
#include "VORAction.h"
#include "VORDialogAgent.h"
#include "VORDialogState.h"
#include "VORDlgStyles.h"
#include "VORGuiContextualMenuData.h"
#include "VORGuiUtilitiesServices.h"
#include "VORIMechanicalFeature.h"
#include "VORIMmiContextualManager.h"
#include "VORIZELFrameDirection.h"
#include "VORIZELPlane.h"
#include "VORMath.h"
#include "VORPathElement.h"
#include "VORPlane.h"
#include "VORZELUIDirCoordPanelOKNotification.h"
#include "VORZELUIFeatureAgent.h"
#include "VORZELUIFrameDirection.h"
#include "VORZELUINewSelectionTests.h"
#include "panel/VORZELUIGridSetChgOrgNotif.h"
#include "panel/VORZELUIGridSetChgTypNotif.h"
#include "panel/VORZELUIGridSetFilSelNotif.h"
#include "panel/VORZELUIGridSetPanel.h"
#include "panel/VORZELUIGridSetRevDirNotif.h"

#include <new>

namespace {

constexpr std::uint64_t kDialogAgentBehaviour = 0x50;

VORDialogAgent* MakeDialogAgent(const char* name) {
  return new (std::nothrow) VORDialogAgent(name, kDialogAgentBehaviour, VORDialogMode);
}

VORZELUIFeatureAgent* MakeFeatureAgent(const char* name) {
  return new (std::nothrow)
      VORZELUIFeatureAgent(name, nullptr, 0, MfNoFeaturization, VORBaseUnknown_var(), 0, 0, 2, 0);
}

void AddAgent(VORDialogState* state, VORDialogAgent* agent) {
  if (agent) state->AddDialogAgent(agent);
}

// The frame through which the direction is shown and typed; null when the direction offers no
// such component or the panel has not built its frame.
VORZELUIFrameDirection* DirectionFrameOf(const VORIZELDirection_var& direction) {
  VORIZELFrameDirection_var component(direction);
  return component ? component->GetDirectionFrame() : nullptr;
}

}  // namespace

void VORZELUIGridSet::BuildGraph() {
  if (InitGridSet() < 0) return;

  VORDialogState* state0 = GetInitialPanelState("State00");
  VORDialogState* state1 = AddPanelState("State01");
  VORDialogState* state2 = AddPanelState("State02");
  if (!state0 || !state1 || !state2) return;

  if (!(typeChangeAgent_ = MakeDialogAgent("daTypChg"))) return;
  if (!(originChangeAgent_ = MakeDialogAgent("daOrgChg"))) return;
  if (!(reverseAgent_ = MakeDialogAgent("daInvDir"))) return;
  if (!(fileAgent_ = MakeDialogAgent("daFilSel"))) return;
  if (!(directionSelectAgent_ = MakeDialogAgent("daDirSel"))) return;
  if (!(directionChangeAgent_ = MakeDialogAgent("daDirChg"))) return;

  typeChangeAgent_->AcceptOnNotify(nullptr, VORZELUIGridSetChgTypNotif::ClassName());
  originChangeAgent_->AcceptOnNotify(nullptr, VORZELUIGridSetChgOrgNotif::ClassName());
  reverseAgent_->AcceptOnNotify(nullptr, VORZELUIGridSetRevDirNotif::ClassName());
  fileAgent_->AcceptOnNotify(nullptr, VORZELUIGridSetFilSelNotif::ClassName());

  // Without a frame-direction component the direction field and the coordinates panel do not
  // exist, and these two agents stay deaf.
  if (VORIZELFrameDirection_var component(direction_); component) {
    directionSelectAgent_->AcceptOnNotify(component->GetDirectionFrame(), component->GetChangeNotification());
    directionChangeAgent_->AcceptOnNotify(nullptr, VORZELUIDirCoordPanelOKNotification::ClassName());
  }

  if (!(originAgent_ = MakeFeatureAgent("SelOrg"))) return;
  if (!(directionAgent_ = MakeFeatureAgent("SelDir"))) return;
  originAgent_->SetOrderedPointAcq(0x800);
  originAgent_->SetImplicitSelectionMode(1);
  directionAgent_->SetOrderedLineAcq(0x800);
  directionAgent_->AddOrderedPlaneAcq();
  directionAgent_->SetImplicitSelectionMode(1);
  AddCSOClient(directionAgent_);
  AddCSOClient(originAgent_);

  // The reference axis system of the coordinates panel: only an existing one can be picked.
  if ((refAxisAgent_ = MakeFeatureAgent("RefAxis"))) {
    refAxisAgent_->SetOrderedAxisSystemAcq(0x800840);
    refAxisAgent_->RemoveContextualMenu(VORGuiContextualMenuData("VORZELWireframeCategory", "VORZELAxisSystemMenu") |
                                        VORGuiContextualMenuData("VORZELWireframeCategory",
                                                                 "VORZELAxisSystemFromRobotMenu"));
    refAxisAgent_->SetFilter(Filter(&VORZELUIGridSet::AxisSystemFilter, nullptr));
  }

  // Entering any state takes the direction field's "clicked" mark away, behind whatever the
  // state already runs.
  auto chainResetFrameSelection = [this](VORDialogState* state) {
    VORAction* reset = Action(&VORZELUIGridSet::ResetFrameSelection);
    VORAction* existing = state->GetStateAction();
    state->SetStateAction(existing ? AndAction(existing, reset) : reset);
  };

  chainResetFrameSelection(state0);
  AddAgent(state0, directionChangeAgent_);
  AddAgent(state0, refAxisAgent_);
  // 1
  if (refAxisAgent_)
    AddTransition(state0, state0,
                  AndCondition(IsOutputSetCondition(refAxisAgent_),
                               Condition(&VORZELUIGridSet::AxisSystemCondition, refAxisAgent_)),
                  Action(&VORZELUIGridSet::AxisSystemPickedAction, nullptr, nullptr, refAxisAgent_));
  AddAgent(state0, typeChangeAgent_);
  AddAgent(state0, originChangeAgent_);
  AddAgent(state0, directionAgent_);
  AddAgent(state0, reverseAgent_);

  chainResetFrameSelection(state1);
  AddAgent(state1, directionChangeAgent_);
  AddAgent(state1, typeChangeAgent_);
  AddAgent(state1, directionSelectAgent_);
  AddAgent(state1, originAgent_);
  AddAgent(state1, reverseAgent_);

  chainResetFrameSelection(state2);
  AddAgent(state2, directionChangeAgent_);
  AddAgent(state2, typeChangeAgent_);
  AddAgent(state2, directionSelectAgent_);
  AddAgent(state2, originChangeAgent_);
  AddAgent(state2, reverseAgent_);
  AddAgent(state2, fileAgent_);

  // 2, 3
  AddTransition(state0, state0, IsOutputSetCondition(typeChangeAgent_), Action(&VORZELUIGridSet::ChangeTypeAction));
  AddTransition(state0, state0, IsOutputSetCondition(reverseAgent_), Action(&VORZELUIGridSet::InvertDirection));
  // 4: a line or a plane; undo and redo give the panel and the arrow what the document holds again.
  VORAction* directionPicked = Action(&VORZELUIGridSet::DirectionPickedAction, nullptr, nullptr, directionAgent_);
  if (directionPicked) {
    directionPicked->SetUndoMethod(&VORZELUIGridSet::RestoreDirection);
    directionPicked->SetRedoMethod(&VORZELUIGridSet::RestoreDirection);
  }
  AddTransition(state0, state1,
                OrCondition(Condition(&VORZELUINewSelectionTests::LineSelectionneeSuivi, directionAgent_),
                            Condition(&VORZELUINewSelectionTests::PlanSelectionne, directionAgent_)),
                directionPicked);
  // 5, 6
  AddTransition(state0, state1, IsOutputSetCondition(directionChangeAgent_),
                AndAction(Action(&VORZELUIGridSet::DirectionChangedAction), Action(&VORZELUIGridSet::SelectOriginAction)));
  AddTransition(state0, state1, IsOutputSetCondition(originChangeAgent_), Action(&VORZELUIGridSet::SelectOriginAction));
  // 7 to 10
  AddTransition(state1, state0, IsOutputSetCondition(directionSelectAgent_),
                Action(&VORZELUIGridSet::SelectDirectionAction));
  AddTransition(state1, state1, IsOutputSetCondition(typeChangeAgent_), Action(&VORZELUIGridSet::ChangeTypeAction));
  AddTransition(state1, state1, IsOutputSetCondition(directionChangeAgent_),
                Action(&VORZELUIGridSet::DirectionChangedAction));
  AddTransition(state1, state1, IsOutputSetCondition(reverseAgent_), Action(&VORZELUIGridSet::InvertDirection));
  // 11: a point.
  VORAction* originPicked = Action(&VORZELUIGridSet::OriginPickedAction, nullptr, nullptr, originAgent_);
  if (originPicked) {
    originPicked->SetUndoMethod(&VORZELUIGridSet::RestoreOrigin);
    originPicked->SetRedoMethod(&VORZELUIGridSet::RestoreOrigin);
  }
  AddTransition(state1, state2, IsOutputSetCondition(originAgent_), originPicked);
  // 12 to 17
  AddTransition(state2, state0, IsOutputSetCondition(directionSelectAgent_),
                Action(&VORZELUIGridSet::SelectDirectionAction));
  AddTransition(state2, state1, IsOutputSetCondition(originChangeAgent_), Action(&VORZELUIGridSet::SelectOriginAction));
  AddTransition(state2, state2, IsOutputSetCondition(typeChangeAgent_), Action(&VORZELUIGridSet::ChangeTypeAction));
  AddTransition(state2, state2, IsOutputSetCondition(directionChangeAgent_),
                Action(&VORZELUIGridSet::DirectionChangedAction));
  AddTransition(state2, state2, IsOutputSetCondition(reverseAgent_), Action(&VORZELUIGridSet::InvertDirection));
  AddTransition(state2, state2, IsOutputSetCondition(fileAgent_), Action(&VORZELUIGridSet::RefreshOKSensitivity));

  if (IsEditModeOn()) CheckSecondaryStep();
  RefreshOKSensitivity(nullptr);
  if (panel_) panel_->SetVisibility(VORDlg::Shown);
}

bool VORZELUIGridSet::ResetFrameSelection(void*) {
  VORZELUIFrameDirection* frame = DirectionFrameOf(direction_);
  if (frame && frame->GetFrameSelection() == 1) frame->SetFrameSelection(0);
  return true;
}

bool VORZELUIGridSet::AxisSystemFilter(VORAcquisitionAgent*, void*) {
  VORZELUIFrameDirection* frame = DirectionFrameOf(direction_);
  return frame && frame->IsDirPanelOpen();
}

bool VORZELUIGridSet::AxisSystemCondition(void* data) {
  VORIZELFrameDirection_var component(direction_);
  if (!component) return false;
  VORZELUIFrameDirection* frame = component->GetDirectionFrame();
  if (frame && frame->IsDirPanelOpen()) return true;
  // The coordinates panel closed before the pick was taken: the pick is dropped.
  if (auto* agent = static_cast<VORZELUIFeatureAgent*>(data)) agent->InitializeAcquisition();
  return false;
}

bool VORZELUIGridSet::AxisSystemPickedAction(void* data) {
  auto* agent = static_cast<VORZELUIFeatureAgent*>(data);
  VORPathElement* path = agent ? agent->GetValue() : nullptr;
  if (!path) return false;
  path->InitToLeafElement();
  VORISpecObject_var axisSystem(path->NextFatherElement());
  agent->InitializeAcquisition();
  if (!axisSystem) return false;
  if (VORZELUIFrameDirection* frame = DirectionFrameOf(direction_)) frame->SetAxisSystem(axisSystem);
  return true;
}

bool VORZELUIGridSet::ChangeTypeAction(void*) {
  if (!typeChangeAgent_ || !panel_ || !gridSet_) return true;
  RefreshOKSensitivity(nullptr);
  typeChangeAgent_->InitializeAcquisition();
  return true;
}

bool VORZELUIGridSet::SelectDirectionAction(void*) {
  if (!panel_ || !directionSelectAgent_ || !directionAgent_) return true;
  panel_->SelectDirection();
  RefreshOKSensitivity(nullptr);
  directionSelectAgent_->InitializeAcquisition();
  directionAgent_->InitializeAcquisition();
  directionAgent_->RemoveFromHSO();
  return true;
}

bool VORZELUIGridSet::SelectOriginAction(void*) {
  if (!panel_ || !originChangeAgent_ || !originAgent_) return true;
  panel_->SelectOrigin();
  RefreshOKSensitivity(nullptr);
  originChangeAgent_->InitializeAcquisition();
  originAgent_->InitializeAcquisition();
  originAgent_->RemoveFromHSO();
  return true;
}

bool VORZELUIGridSet::DirectionChangedAction(void*) {
  if (!directionAgent_ || !directionChangeAgent_) return true;
  directionAgent_->RemoveFromHSO();
  directionChangeAgent_->InitializeAcquisition();
  RefreshOKSensitivity(nullptr);
  UpdateManipulator();
  return true;
}

bool VORZELUIGridSet::DirectionPickedAction(void*) {
  if (!directionAgent_ || !direction_ || !panel_) return true;

  // A new direction lays the faces along itself again. The grid set is told too, so that the
  // arrow and the faces agree until the next reverse.
  orientation_ = 1;
  if (gridSet_) gridSet_->SetOrientation(orientation_);

  const VORBaseUnknown_var feature = directionAgent_->GetFeature();
  const VORISpecObject_var element(feature);
  direction_->SetElement(element);
  panel_->SetDirection(element);
  SelectOriginAction(nullptr);
  directionAgent_->InitializeAcquisition();
  RefreshOKSensitivity(nullptr);
  UpdateManipulator();

  if (!origin_ && originAgent_) {
    // A point made for an earlier plane that an undo left without use goes before the new plane's
    // point is made; a line makes no point, and leaves that one for the user to pick.
    if (VORIZELPlane_var(feature) || VORPlane_var(feature)) RemoveMadeOriginUnless(VORISpecObject_var());
    VORPathElement* path = nullptr;
    if (CreateDefaultOrigin(feature, origin_, path) >= 0 && path) {
      // The point is handed on as a pick: the origin transition takes it at once.
      originCreated_ = 1;
      madeOrigin_ = origin_;
      originAgent_->SetValue(path);
      originAgent_->SetValuation();
    }
    if (path) path->Release();
  }
  return true;
}

VORStatus VORZELUIGridSet::CreateDefaultOrigin(const VORBaseUnknown_var& element, VORISpecObject_var& origin,
                                               VORPathElement*& path) {
  path = nullptr;
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  VORStatus status = VOR_E_FAIL;

  // The plane feature's own origin point, or the model's origin when it has none; the point of
  // its geometry only when the feature cannot answer.
  if (VORIZELPlane_var plane(element); plane) {
    status = VOR_S_OK;
    if (plane->HasOriginPoint()) status = plane->GetOriginPoint(x, y, z);
  }
  if (status < 0) {
    VORPlane_var geometry(element);
    if (!geometry) return VOR_E_FAIL;
    VORMathPoint point;
    VORMathVector normal;
    // A plane that cannot be placed gives no point rather than one at a made-up place.
    if (geometry->GetOriginAndVector(point, normal) < 0) return VOR_E_FAIL;
    x = point.x;
    y = point.y;
    z = point.z;
  }

  if (!factory_) return VOR_E_FAIL;
  origin = factory_->CreatePoint(x, y, z);
  if (!origin) return VOR_E_FAIL;
  status = InsertInCurrentContext(origin, VORBaseUnknown_var(), 1);
  // Inserting the point made it the current feature; the grid set is the one being worked on.
  SetCurrentFeature(GiveMyFeature());
  if (VORIMmiContextualManager_var contextual(origin); contextual) contextual->SetContextual(1);
  if (status < 0) {
    // A point that is not in the document is no origin the grid set could keep.
    origin = nullptr;
    return status;
  }
  if (VORIMechanicalFeature_var mechanical(origin); mechanical) path = mechanical->GetPath(0, 0);
  return status;
}

bool VORZELUIGridSet::OriginPickedAction(void*) {
  if (!originAgent_ || !panel_ || !gridSet_) return false;
  const VORISpecObject_var element(originAgent_->GetElementValue());
  if (!element) return false;

  // The point the command made for a plane is not wanted once the user picks another origin.
  // It is known by its own handle rather than by the origin, so that it also goes when an undo
  // took it out of use as origin.
  RemoveMadeOriginUnless(element);
  originCreated_ = madeOrigin_ && element == madeOrigin_ ? 1 : 0;

  origin_ = element;
  gridSet_->SetOrigin(origin_);
  panel_->SetOrigin(origin_);
  panel_->ClearSelections();
  originAgent_->InitializeAcquisition();
  RefreshOKSensitivity(nullptr);
  UpdateManipulator();
  return true;
}

void VORZELUIGridSet::RemoveMadeOriginUnless(const VORISpecObject_var& keep) {
  if (!madeOrigin_ || madeOrigin_ == keep || !madeOrigin_->GetPart()) return;
  VORGuiUtilitiesServices::Remove(madeOrigin_);
}

void VORZELUIGridSet::ShowDirectionInPanel() {
  if (!panel_) return;
  VORISpecObject_var element;
  if (direction_ && direction_->IsDefined())
    element = direction_->IsStandalone() ? VORISpecObject_var(direction_) : direction_->GetElement();
  panel_->SetDirection(element);
}

bool VORZELUIGridSet::RestoreDirection(void* data) {
  if (!panel_ || !gridSet_) return true;
  ShowDirectionInPanel();
  gridSet_->GetOrientation(orientation_);
  UpdateManipulator();
  RefreshOKSensitivity(nullptr);
  SelectDirectionAction(data);
  return true;
}

bool VORZELUIGridSet::RestoreOrigin(void* data) {
  if (!gridSet_ || !panel_) return true;
  gridSet_->GetOrientation(orientation_);
  gridSet_->GetOrigin(origin_);
  // The undo also takes back a direction typed after the origin was picked.
  ShowDirectionInPanel();
  // An undo may bring back the point the command made as origin, or take it away again.
  originCreated_ = origin_ && origin_ == madeOrigin_ ? 1 : 0;
  panel_->SetOrigin(origin_);
  UpdateManipulator();
  RefreshOKSensitivity(nullptr);
  SelectOriginAction(data);
  return true;
}
