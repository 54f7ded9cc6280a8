/*
 * Carries notifications up a chain of commands and ties callbacks on publishers to the life of the
 * command that asked for them. SendNotification offers a notification to the destination and then
 * to each father until one AnalyseNotification answers true; when none does, the root handler
 * shared by all commands gets it. Subscriptions to notifications lie in the receiving command,
 * callbacks in the publisher, so the destructor has to withdraw the latter itself.
 */
#include "VORCommand.h"

#include "VORCleaner.h"
#include "VORMetaClass.h"
#include "VORNotification.h"

#include <algorithm>
#include <cstring>

namespace {
// Allocated once and never deleted, so it can still be called while other static objects are
// destroyed at exit. Until SetRootHandler is called it is empty, which SendNotification tests.
VORCommand::RootHandler& TheRootHandler() {
  static auto* handler = new VORCommand::RootHandler();
  return *handler;
}
}  // namespace

VORCommand::VORCommand(VORCommand* father, const VORString& name) : father_(father), name_(name) {}

VORCommand::~VORCommand() {
  // A publisher may have died before this command while its pointer is still listed, hence the
  // IsAlive test before the pointer is used.
  for (VORCallbackManager* publisher : publishers_)
    if (VORCallbackManager::IsAlive(publisher)) publisher->RemoveAllCallbacksOf(this);
}

int VORCommand::AddCallback(VORCallbackManager* publisher, const char* event, EventReaction reaction, VORCBArg data) {
  if (!publisher || !event || !reaction) return 0;
  // A publisher is listed once however many events are followed on it. RemoveCallbacksOn leaves
  // the entry, so the destructor visits it again.
  if (std::find(publishers_.begin(), publishers_.end(), publisher) == publishers_.end()) publishers_.push_back(publisher);
  return publisher->Subscribe(
      this, event,
      [reaction = std::move(reaction)](VORCallbackManager* p, const char* e, void*, VORCBArg d) { reaction(p, e, d); },
      data);
}

void VORCommand::RemoveCallbacksOn(VORCallbackManager* publisher, const char* event, VORCBArg data) {
  if (!publisher || !VORCallbackManager::IsAlive(publisher)) return;
  publisher->RemoveCallbacks(this, event, data);
}

VORMetaClass* VORCommand::GetMetaObject() const { return VORCommand::MetaObject(); }

void VORCommand::SendNotification(VORCommand* destination, VORNotification* notification) {
  if (!notification) return;
  // Keep the notification alive through its travel: a reaction may hand it to the cleaner. The
  // travel's end lets it go also when a reaction throws (out of memory).
  struct Travel {
    VORNotification* notification;
    explicit Travel(VORNotification* n) : notification(n) { notification->AddRef(); }
    ~Travel() {
      // An auto-delete notification also gives up the sender's reference here: a count of 1 on
      // entry is 2 during the travel and 0 after it, so the sender must not touch it afterwards.
      // Otherwise the count returns to what it was.
      if (notification->IsAutoDelete()) notification->Release();
      notification->Release();
    }
  } travel(notification);
  bool taken = false;
  // GetFather is called on a command even after it has taken the notification, so the command must
  // still exist when its reaction returns; RequestDelayedDestruction is the way to end it from
  // there.
  for (VORCommand* command = destination; command && !taken; command = command->GetFather())
    taken = command->AnalyseNotification(this, notification);
  if (!taken && TheRootHandler()) TheRootHandler()(this, notification);
}

int VORCommand::AddAnalyseNotificationCB(VORCommand* publisher, VORNotification* notification, Reaction reaction,
                                         VORCBArg data) {
  if (!notification || !reaction) return 0;
  int identifier = nextIdentifier_++;
  subscriptions_.push_back({identifier, publisher, notification, {}, std::move(reaction), data});
  return identifier;
}

int VORCommand::AddAnalyseNotificationCB(VORCommand* publisher, const char* notificationClass, Reaction reaction,
                                         VORCBArg data) {
  if (!notificationClass || !*notificationClass || !reaction) return 0;
  int identifier = nextIdentifier_++;
  subscriptions_.push_back({identifier, publisher, nullptr, notificationClass, std::move(reaction), data});
  return identifier;
}

void VORCommand::RemoveAnalyseNotificationCB(int identifier) {
  std::erase_if(subscriptions_, [identifier](const Subscription& s) { return s.identifier == identifier; });
}

void VORCommand::RemoveAnalyseNotificationCBOn(VORCommand* publisher) {
  // A null publisher removes the subscriptions made for any sender, not all of them.
  std::erase_if(subscriptions_, [publisher](const Subscription& s) { return s.publisher == publisher; });
}

void VORCommand::RemoveAllAnalyseNotificationCB() { subscriptions_.clear(); }

bool VORCommand::AnalyseNotification(VORCommand* sender, VORNotification* notification) {
  // Subscriptions are tried in the order they were added and the first match ends the search, so a
  // later one for the same notification does not run.
  for (const Subscription& s : subscriptions_) {
    if (s.publisher && s.publisher != sender) continue;
    // Either the very same notification object, or the exact class name: a class derived from the
    // named one does not match.
    bool matches = s.notification ? s.notification == notification
                                  : std::strcmp(notification->IsA(), s.notificationClass.c_str()) == 0;
    if (!matches) continue;
    // Copy: the reaction may add or remove subscriptions of this command.
    Reaction reaction = s.reaction;
    VORCBArg data = s.data;
    reaction(sender, notification, data);
    return true;
  }
  return false;
}

void VORCommand::RequestDelayedDestruction() { VORCleaner::DeleteOnTransactionEnd(this); }

void VORCommand::SetRootHandler(RootHandler handler) { TheRootHandler() = std::move(handler); }
