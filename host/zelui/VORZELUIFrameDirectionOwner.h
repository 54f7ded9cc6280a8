// What a direction frame asks of the component that built it. The component outlives none of its
// frames' needs: when it goes it tells its frame (ForgetOwner), and a frame that goes tells it.
#pragma once

#include "VORHandle.h"

class VORIZELDirection;
class VORNotification;
class VORZELUIFrameDirection;

class VORZELUIFrameDirectionOwner {
public:
  // The direction edited by the frame; empty once the direction has gone.
  virtual VORHandle<VORIZELDirection> GetOwnerDirection() const = 0;
  // Sent by the frame when the user clicks in the direction field.
  virtual VORNotification* GetOwnerChangeNotification() const = 0;
  virtual void FrameGone(VORZELUIFrameDirection* frame) = 0;

protected:
  ~VORZELUIFrameDirectionOwner() = default;
};
