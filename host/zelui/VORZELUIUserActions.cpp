/*
 * Performs a user's gestures from code by activating the real buttons and fields, so that the
 * frame's own callbacks do the work. Typing and OK call the frame directly instead and return its
 * status. The remaining functions find a widget by walking the tree, or find the manipulator shown
 * for a command in the registry.
 */
#include "zelui/VORZELUIUserActions.h"

#include "VORDlgPushButton.h"
#include "VORDlgSelectorList.h"
#include "VORZELUIFrameDirection.h"
#include "VORZELUISelector.h"
#include "runtime/VORTransaction.h"
#include "zelui/VORManipulatorRegistry.h"

namespace VORZELUIUserActions {

bool ClickField(VORZELUISelector* selector) {
  if (!selector || !selector->GetEditor()) return false;
  VORTransaction transaction;
  selector->GetEditor()->Click();
  return true;
}

bool ClickDirectionField(VORZELUIFrameDirection* frame) {
  if (!frame) return false;
  return ClickField(frame->GetSelector());
}

bool OpenCoordinates(VORZELUIFrameDirection* frame) {
  if (!frame || !frame->GetCoordinatesButton()) return false;
  VORTransaction transaction;
  frame->GetCoordinatesButton()->Activate();
  // An already open sub-panel answers true as well, because OpenDirPanel returns early and leaves
  // it open.
  return frame->IsDirPanelOpen();
}

bool CloseCoordinates(VORZELUIFrameDirection* frame) {
  if (!frame || !frame->GetDirPanelCloseButton() || !frame->IsDirPanelOpen()) return false;
  VORTransaction transaction;
  frame->GetDirPanelCloseButton()->Activate();
  return !frame->IsDirPanelOpen();
}

VORStatus TypeCoordinates(VORZELUIFrameDirection* frame, double dx, double dy, double dz) {
  if (!frame || !frame->IsDirPanelOpen()) return VOR_E_FAIL;
  VORTransaction transaction;
  return frame->SetDirPanelVector(dx, dy, dz);
}

VORStatus ConfirmCoordinates(VORZELUIFrameDirection* frame) {
  if (!frame) return VOR_E_FAIL;
  // The same work as the OK button's reaction; called directly so that its status is known.
  VORTransaction transaction;
  // A closed sub-panel is refused by ConfirmDirPanel itself.
  return frame->ConfirmDirPanel();
}

VORStatus EnterCoordinates(VORZELUIFrameDirection* frame, double dx, double dy, double dz) {
  if (!OpenCoordinates(frame)) return VOR_E_FAIL;
  // Zeros are typable, so (0,0,0) passes here and fails at OK with the sub-panel open; a component
  // of 2e9 already fails here.
  VORStatus status = TypeCoordinates(frame, dx, dy, dz);
  if (status < 0) return status;
  return ConfirmCoordinates(frame);
}

VORZELUIFrameDirection* FindDirectionFrame(VORDialog* root) {
  if (!root) return nullptr;
  if (auto* frame = dynamic_cast<VORZELUIFrameDirection*>(root)) return frame;
  // Depth first: a child's whole subtree is searched before its next sibling.
  for (VORDialog* child : root->GetChildren())
    if (VORZELUIFrameDirection* frame = FindDirectionFrame(child)) return frame;
  return nullptr;
}

VORZELUISelector* FindSelector(VORDialog* root, const VORString& name) {
  if (!root) return nullptr;
  // A selector of another name does not end the search; its children are still visited.
  if (auto* selector = dynamic_cast<VORZELUISelector*>(root); selector && selector->GetName() == name) return selector;
  for (VORDialog* child : root->GetChildren())
    if (VORZELUISelector* selector = FindSelector(child, name)) return selector;
  return nullptr;
}

bool ClickArrow(VORCommand* command) {
  if (!command) return false;
  // Only the first shown manipulator is clicked, and its result is the answer even when false.
  for (const VORManipulatorRegistry::Entry& entry : VORManipulatorRegistry::OwnedBy(command))
    if (entry.Rep().IsShown()) return entry.Click();
  return false;
}

bool GetShownArrow(const VORCommand* command, VORManipulatorRep& rep) {
  if (!command) return false;
  for (const VORManipulatorRegistry::Entry& entry : VORManipulatorRegistry::OwnedBy(command)) {
    if (!entry.Rep().IsShown()) continue;
    rep = entry.Rep();
    return true;
  }
  return false;
}

}  // namespace VORZELUIUserActions
