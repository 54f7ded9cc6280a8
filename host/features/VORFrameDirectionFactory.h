// The hook through which the shape-design user-interface base gives every direction its
// frame-direction component (the VORIZELFrameDirection offer of a direction).
//
// A direction asks create once, the first time it is asked for VORIZELFrameDirection, and keeps
// the component for its whole life, so that every cast of the direction gives the same
// component. The component may keep the direction as a plain pointer: the direction calls
// detach(component) before it goes, then releases its reference to the component.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"

class VORIZELDirection;

// Answers the new component, with one reference that the direction takes over, or null.
using VORFrameDirectionCreate = VORBaseUnknown* (*)(VORIZELDirection* direction);
using VORFrameDirectionDetach = void (*)(VORBaseUnknown* component);

// Registers the hook (null, null: directions offer no frame-direction component). Directions
// that already made their component keep it.
VORHostAPI void VORSetFrameDirectionFactory(VORFrameDirectionCreate create, VORFrameDirectionDetach detach);
// The hook in force (null, null when none is registered).
VORHostAPI void VORGetFrameDirectionFactory(VORFrameDirectionCreate& create, VORFrameDirectionDetach& detach);

// The component's interface name; the directions answer it through the hook.
inline constexpr const char* VORFrameDirectionInterfaceName = "VORIZELFrameDirection";
