// VORIKvxParamFrame: makes the in-panel editor of a parameter.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIParmPublisher.h"
#include "VORKvxStyle.h"
#include "VORString.h"

class VORDialog;

class VORHostAPI VORIKvxParamFrame : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIKvxParamFrame)
public:
  // A new editor widget named name, child of parent (the toolkit owns it), bound to this
  // parameter: it shows the value (a length in the user's current unit), and what the user
  // types or steps in it valuates the parameter; it follows every change of the parameter.
  // style: VORKvx... flags. publisher may be empty. Null when parent is null.
  virtual VORDialog* CreateEditor(const VORIParmPublisher_var& publisher, VORDialog* parent, int style,
                                  const VORString& name) = 0;
};

using VORIKvxParamFrame_var = VORHandle<VORIKvxParamFrame>;
