// The user's actions on the shape-design widgets and manipulators, one entry each. The macro
// driver and the workbench both call these, so a macro line and a click in the workbench are the
// same event. Each runs inside one transaction, as the host handles one user event.
#pragma once

#include "VORExport.h"
#include "VORManipulatorRep.h"
#include "VORStatus.h"
#include "VORString.h"

class VORCommand;
class VORDialog;
class VORZELUIFrameDirection;
class VORZELUISelector;

namespace VORZELUIUserActions {

// A click in the field of a selector (the origin field, say). False without selector or field.
VORHostAPI bool ClickField(VORZELUISelector* selector);
// A click in the direction field of a direction frame.
VORHostAPI bool ClickDirectionField(VORZELUIFrameDirection* frame);

// The direction-by-coordinates sub-panel: open it (its button), close it without OK, type the
// vector, press its OK. False / a failure status when the frame offers no sub-panel, when it is
// not open for typing and OK, or when the values are refused.
VORHostAPI bool OpenCoordinates(VORZELUIFrameDirection* frame);
VORHostAPI bool CloseCoordinates(VORZELUIFrameDirection* frame);
VORHostAPI VORStatus TypeCoordinates(VORZELUIFrameDirection* frame, double dx, double dy, double dz);
VORHostAPI VORStatus ConfirmCoordinates(VORZELUIFrameDirection* frame);
// Open, type, OK: three events, as a user makes them. Stops at the first that fails; the
// sub-panel then stays as that step left it.
VORHostAPI VORStatus EnterCoordinates(VORZELUIFrameDirection* frame, double dx, double dy, double dz);

// The first direction frame found in the widget tree below root (root included), or null.
VORHostAPI VORZELUIFrameDirection* FindDirectionFrame(VORDialog* root);
// The first selector of that name found in the widget tree below root (root included), or null.
VORHostAPI VORZELUISelector* FindSelector(VORDialog* root, const VORString& name);

// A click on the manipulator of command that the view shows (the direction arrow). False when
// command shows none.
VORHostAPI bool ClickArrow(VORCommand* command);
// What the view shows of command's manipulator: true with rep filled when one is shown, false
// (rep untouched) when command shows none.
VORHostAPI bool GetShownArrow(const VORCommand* command, VORManipulatorRep& rep);

}  // namespace VORZELUIUserActions
