// VORZELUIFrameDirectionComponent: the VORIZELFrameDirection offer of a direction. The feature
// model makes one per direction through the frame-direction hook, the first time the direction
// is cast to VORIZELFrameDirection, and keeps it for the direction's life.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORIZELFrameDirection.h"
#include "zelui/VORZELUIFrameDirectionOwner.h"

class VORHostAPI VORZELUIFrameDirectionComponent : public VORIZELFrameDirection,
                                                   public VORZELUIFrameDirectionOwner {
public:
  explicit VORZELUIFrameDirectionComponent(VORIZELDirection* direction);
  ~VORZELUIFrameDirectionComponent() override;

  VORStatus QueryInterface(const VORIID& iid, void** out) override;
  const char* IsA() const override { return "VORZELUIFrameDirectionComponent"; }

  VORZELUISelector* CreateDirectionSelector(VORDialog* father, VORDialog* parent, const VORGuiContextualMenuData& menus,
                                            int selectorStyle, int viewStyle, int withCoordinates) override;
  VORZELUIFrameDirection* GetDirectionFrame() override { return frame_; }
  VORNotification* GetChangeNotification() override { return changeNotification_; }
  void SetDirection(const VORHandle<VORISpecObject>& element) override;

  VORHandle<VORIZELDirection> GetOwnerDirection() const override;
  VORNotification* GetOwnerChangeNotification() const override { return changeNotification_; }
  void FrameGone(VORZELUIFrameDirection* frame) override;

  // The direction goes: the component no longer reaches it.
  void DetachDirection() { direction_ = nullptr; }

  // Registers the component's creation with the feature model (done once when the host loads).
  static void Install();

private:
  VORIZELDirection* direction_;
  VORZELUIFrameDirection* frame_ = nullptr;
  VORNotification* changeNotification_;
};
