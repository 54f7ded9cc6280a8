// VORIZELFrameDirection: what a direction object offers to the panels that edit it. The component
// belongs to one direction (the same component for every cast of that direction) and builds the
// direction frame of a panel: a field showing the direction's element, and a sub-panel in which
// the user types the direction as a vector.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"

class VORDialog;
class VORGuiContextualMenuData;
class VORISpecObject;
class VORNotification;
class VORZELUIFrameDirection;
class VORZELUISelector;

class VORHostAPI VORIZELFrameDirection : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIZELFrameDirection)
public:
  // Builds the direction frame under parent (it belongs to the toolkit's widget tree from then on)
  // and answers its selector. father: the dialog to which the frame's notifications are sent.
  // menus: the contextual creation menus of the field. selectorStyle and viewStyle pass to the
  // selector; withCoordinates non-zero offers the direction-by-coordinates sub-panel. A second
  // call replaces the frame (the first one stays with its widget tree). Null without parent.
  virtual VORZELUISelector* CreateDirectionSelector(VORDialog* father, VORDialog* parent,
                                                    const VORGuiContextualMenuData& menus, int selectorStyle,
                                                    int viewStyle, int withCoordinates) = 0;
  // The frame built last, while it exists; null before and after.
  virtual VORZELUIFrameDirection* GetDirectionFrame() = 0;
  // The notification the direction frame sends when the user clicks in the direction field.
  virtual VORNotification* GetChangeNotification() = 0;
  // Shows element as the direction in the frame's field (an empty handle empties the field).
  virtual void SetDirection(const VORHandle<VORISpecObject>& element) = 0;
};

using VORIZELFrameDirection_var = VORHandle<VORIZELFrameDirection>;
