/*
 * Matches notifications against a list of bindings and remembers that one was taken. The
 * AcceptOnNotify overloads add bindings, and OfferNotification goes through them in that order and
 * sets the flag at the first match. From then on the agent refuses what it is offered until
 * InitializeAcquisition clears the flag; the bindings stay.
 */
#include "VORDialogAgent.h"

#include "VORMetaClass.h"
#include "VORNotification.h"

#include <cstring>

VORMetaClass* VORDialogAgent::MetaObject() {
  static VORMetaClass* meta =
      fct_RetrieveMetaObject("VORDialogAgent", 0, VORCommand::MetaObject(), "", "", sizeof(VORDialogAgent));
  return meta;
}

VORDialogAgent::VORDialogAgent(const VORString& name, std::uint64_t behaviour, VORCommandMode mode)
    : VORCommand(nullptr, name), behaviour_(behaviour), mode_(mode) {}

VORDialogAgent::~VORDialogAgent() = default;

VORMetaClass* VORDialogAgent::GetMetaObject() const { return MetaObject(); }

void VORDialogAgent::AcceptOnNotify(VORCommand* sender, VORNotification* notification) {
  if (!notification) return;
  bindings_.push_back({sender, notification, {}});
}

void VORDialogAgent::AcceptOnNotify(VORCommand* sender, const char* notificationClass) {
  if (!notificationClass || !*notificationClass) return;
  bindings_.push_back({sender, nullptr, notificationClass});
}

void VORDialogAgent::SetValuation() { valuated_ = true; }

void VORDialogAgent::InitializeAcquisition() { valuated_ = false; }

bool VORDialogAgent::OfferNotification(VORCommand* sender, VORNotification* notification) {
  if (!notification || valuated_) return false;
  for (const Binding& binding : bindings_) {
    // A binding with a null sender accepts the notification from any sender.
    if (binding.sender && binding.sender != sender) continue;
    // An instance binding compares addresses; a class binding compares the IsA text exactly, so a
    // derived class's name does not match.
    const bool matches = binding.notification ? binding.notification == notification
                                              : std::strcmp(notification->IsA(), binding.notificationClass.c_str()) == 0;
    if (!matches) continue;
    SetValuation();
    return true;
  }
  return false;
}

int VORDialogAgent::IsOtherResourceFile(int /*level*/) { return 0; }
