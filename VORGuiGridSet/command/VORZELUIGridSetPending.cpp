// The dialog graph, the set-up of the grid set and its manipulator, and the transfer of the
// panel's values into the grid set are not written yet. Until they are, every one of these
// operations does nothing and answers failure, so that the command builds no state and the
// host ends it at once.
#include "VORZELUIGridSet.h"

#include "VORAcquisitionAgent.h"
#include "VORPathElement.h"

void VORZELUIGridSet::BuildGraph() {}

bool VORZELUIGridSet::OkAction(void*) { return false; }
bool VORZELUIGridSet::PreviewAction(void*) { return false; }

bool VORZELUIGridSet::ResetFrameSelection(void*) { return false; }
bool VORZELUIGridSet::AxisSystemFilter(VORAcquisitionAgent*, void*) { return false; }
bool VORZELUIGridSet::AxisSystemCondition(void*) { return false; }
bool VORZELUIGridSet::AxisSystemPickedAction(void*) { return false; }
bool VORZELUIGridSet::ChangeTypeAction(void*) { return false; }
bool VORZELUIGridSet::DirectionPickedAction(void*) { return false; }
bool VORZELUIGridSet::RestoreDirection(void*) { return false; }
bool VORZELUIGridSet::DirectionChangedAction(void*) { return false; }
bool VORZELUIGridSet::SelectOriginAction(void*) { return false; }
bool VORZELUIGridSet::SelectDirectionAction(void*) { return false; }
bool VORZELUIGridSet::OriginPickedAction(void*) { return false; }
bool VORZELUIGridSet::RestoreOrigin(void*) { return false; }
VORStatus VORZELUIGridSet::CreateDefaultOrigin(const VORBaseUnknown_var&, VORISpecObject_var&, VORPathElement*& path) {
  path = nullptr;
  return VOR_E_FAIL;
}

VORStatus VORZELUIGridSet::UpdateGridSetFromPanel() { return VOR_E_FAIL; }
bool VORZELUIGridSet::RefreshOKSensitivity(void*) { return false; }
void VORZELUIGridSet::CheckSecondaryStep() {}
void VORZELUIGridSet::ShowWarning(const char*) {}

VORStatus VORZELUIGridSet::InitGridSet() { return VOR_E_FAIL; }
void VORZELUIGridSet::CreatePanel() {}
void VORZELUIGridSet::UpdateManipulator() {}
bool VORZELUIGridSet::InvertDirection(void*) { return false; }
void VORZELUIGridSet::InvertDirectionCB(VORCommand*, VORNotification*, VORCBArg) {}
bool VORZELUIGridSet::AreInputsUsable(const VORISpecObject_var&, const VORIZELDirection_var&) const { return false; }
