// VORIParmEvents: the events a knowledge parameter publishes. Subscribe with
//   AddCallback(events->GetEventPublisher(), events->GetValueChangedEvent(), &Frame::Method, data)
// and unsubscribe with RemoveCallbacksOn (VORCommand). The value-changed event fires once per
// real change of the value, never when a valuation gives the value the parameter already has.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"

class VORCallbackManager;

class VORHostAPI VORIParmEvents : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIParmEvents)
public:
  // The parameter's publisher; it lives as long as the parameter.
  virtual VORCallbackManager* GetEventPublisher() = 0;
  // The name of the value-changed event.
  virtual const char* GetValueChangedEvent() const = 0;
};

using VORIParmEvents_var = VORHandle<VORIParmEvents>;
