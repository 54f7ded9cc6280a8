#include "zelui/VORZELUIFrameDirectionComponent.h"

#include "VORCleaner.h"
#include "VORIZELDirection.h"
#include "VORISpecObject.h"
#include "VORNotification.h"
#include "VORZELUIFrameDirection.h"
#include "features/VORFrameDirectionFactory.h"

namespace {
VORBaseUnknown* CreateComponent(VORIZELDirection* direction) {
  if (!direction) return nullptr;
  return static_cast<VORIZELFrameDirection*>(new VORZELUIFrameDirectionComponent(direction));
}

void DetachComponent(VORBaseUnknown* component) {
  if (auto* frameDirection = dynamic_cast<VORZELUIFrameDirectionComponent*>(component))
    frameDirection->DetachDirection();
}

// Every direction of the host offers the component as soon as the host library is loaded: the
// hook is a pair of plain function pointers, so registering it from a static initialiser is safe.
const bool installed = (VORZELUIFrameDirectionComponent::Install(), true);
}  // namespace

void VORZELUIFrameDirectionComponent::Install() { VORSetFrameDirectionFactory(&CreateComponent, &DetachComponent); }

VORZELUIFrameDirectionComponent::VORZELUIFrameDirectionComponent(VORIZELDirection* direction)
    : direction_(direction), changeNotification_(new VORNotification(0)) {}

VORZELUIFrameDirectionComponent::~VORZELUIFrameDirectionComponent() {
  if (frame_) frame_->ForgetOwner();
  VORCleaner::DeleteOnTransactionEnd(changeNotification_);
}

VORStatus VORZELUIFrameDirectionComponent::QueryInterface(const VORIID& iid, void** out) {
  if (!out) return VOR_E_INVALIDARG;
  if (Offer<VORIZELFrameDirection>(this, iid, out)) return VOR_S_OK;
  return VORBaseUnknown::QueryInterface(iid, out);
}

VORZELUISelector* VORZELUIFrameDirectionComponent::CreateDirectionSelector(VORDialog* father, VORDialog* parent,
                                                                          const VORGuiContextualMenuData& menus,
                                                                          int selectorStyle, int viewStyle,
                                                                          int withCoordinates) {
  if (!parent) return nullptr;
  // An earlier frame stays in its own widget tree; it simply stops being this component's.
  if (frame_) frame_->ForgetOwner();
  frame_ = new VORZELUIFrameDirection(parent, "FrmDirection", this, father, menus, selectorStyle, viewStyle,
                                      withCoordinates);
  // The frame belongs to its parent now; frame_ is a plain back-pointer, cleared by FrameGone.
  VORHandle<VORIZELDirection> direction = GetOwnerDirection();
  if (direction && direction->IsDefined()) {
    VORISpecObject_var shown = direction->IsStandalone() ? VORISpecObject_var(direction) : direction->GetElement();
    frame_->ShowDirection(shown);
  }
  return frame_->GetSelector();
}

void VORZELUIFrameDirectionComponent::SetDirection(const VORHandle<VORISpecObject>& element) {
  if (frame_) frame_->ShowDirection(element);
}

VORHandle<VORIZELDirection> VORZELUIFrameDirectionComponent::GetOwnerDirection() const {
  return VORHandle<VORIZELDirection>(direction_);
}

void VORZELUIFrameDirectionComponent::FrameGone(VORZELUIFrameDirection* frame) {
  if (frame_ == frame) frame_ = nullptr;
}
