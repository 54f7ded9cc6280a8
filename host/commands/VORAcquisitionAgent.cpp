/*
 * Acquires one picked path for a dialog state. A pick comes in through OfferPick, which lets
 * AcceptsPick test the leaf against the interface names and the optional filter, then stores the
 * path and marks the agent as valued. A path that is replaced or reset is handed to VORCleaner, so
 * whoever is still using it in the same event keeps a live object.
 */
#include "VORAcquisitionAgent.h"

#include "VORAcquisitionFilter.h"
#include "VORCleaner.h"
#include "VORMetaClass.h"

#include <algorithm>

VORMetaClass* VORAcquisitionAgent::MetaObject() {
  static VORMetaClass* meta = fct_RetrieveMetaObject("VORAcquisitionAgent", 0, VORDialogAgent::MetaObject(), "", "",
                                                     sizeof(VORAcquisitionAgent));
  return meta;
}

VORAcquisitionAgent::VORAcquisitionAgent(const VORString& name, std::uint64_t behaviour, VORCommandMode mode)
    : VORDialogAgent(name, behaviour, mode) {}

VORAcquisitionAgent::~VORAcquisitionAgent() = default;

VORMetaClass* VORAcquisitionAgent::GetMetaObject() const { return MetaObject(); }

void VORAcquisitionAgent::AddAcquiredInterface(const char* interfaceName) {
  if (!interfaceName || !*interfaceName) return;
  if (std::find(acquired_.begin(), acquired_.end(), interfaceName) != acquired_.end()) return;
  acquired_.emplace_back(interfaceName);
}

bool VORAcquisitionAgent::AcceptsPick(VORPathElement* path) {
  if (!path) return false;
  VORBaseUnknown* leaf = path->GetLeaf();
  if (!leaf) return false;
  // One matching interface is enough. With no interface added the test is false, so such an agent
  // takes no pick at all.
  const bool typeAccepted = std::any_of(acquired_.begin(), acquired_.end(),
                                        [leaf](const std::string& name) { return leaf->Offers(VORIID{name.c_str()}); });
  if (!typeAccepted) return false;
  return !filter_ || filter_->Accepts(this);
}

bool VORAcquisitionAgent::OfferPick(VORPathElement* path) {
  // An agent whose output is already set refuses the pick, which leaves it for the next agent of
  // the state.
  if (IsOutputSet() || !AcceptsPick(path)) return false;
  SetValue(path);
  SetValuation();
  return true;
}

void VORAcquisitionAgent::SetValue(VORPathElement* path) {
  // The previous path may still be in a caller's hands during this event: it goes to the
  // cleaner rather than being released at once.
  if (VORPathElement* previous = value_.Detach()) VORCleaner::ReleaseOnTransactionEnd(previous);
  value_ = VORHandle<VORPathElement>(path);
}

VORBaseUnknown_var VORAcquisitionAgent::GetElementValue() const {
  if (!value_) return VORBaseUnknown_var();
  return VORBaseUnknown_var(value_->GetLeaf());
}

void VORAcquisitionAgent::InitializeAcquisition() {
  VORDialogAgent::InitializeAcquisition();
  if (VORPathElement* previous = value_.Detach()) VORCleaner::ReleaseOnTransactionEnd(previous);
}
