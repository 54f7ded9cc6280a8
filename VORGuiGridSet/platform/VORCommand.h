// VORCommand: a node of the command tree. A notification sent to a command is offered to it and
// then to its fathers, one after the other, until one has a reaction for it; that ends its
// travel. One that reaches the root unanswered goes to the root handler (the host gives it to
// the running command, whose dialog agents may take it).
#pragma once

#include "VORBaseUnknown.h"
#include "VORCallbackManager.h"
#include "VORExport.h"
#include "VORString.h"

#include <functional>
#include <string>
#include <vector>

class VORNotification;

class VORHostAPI VORCommand : public virtual VORBaseUnknown {
public:
  VOR_DECLARE_INTERFACE(VORCommand)
  using Reaction = std::function<void(VORCommand* sender, VORNotification* notification, VORCBArg data)>;
  using RootHandler = std::function<bool(VORCommand* sender, VORNotification* notification)>;

  explicit VORCommand(VORCommand* father = nullptr, const VORString& name = VORString());
  ~VORCommand() override;

  VORMetaClass* GetMetaObject() const override;

  const VORString& GetName() const { return name_; }
  void SetName(const VORString& name) { name_ = name; }
  VORCommand* GetFather() const { return father_; }
  virtual void SetFather(VORCommand* father) { father_ = father; }

  // Sends notification, from this command, to destination and up its fathers.
  void SendNotification(VORCommand* destination, VORNotification* notification);

  // Reactions of this command to notifications travelling through it. publisher null: from any
  // sender. A notification matches by instance, or by class name (its IsA).
  // Answers an identifier for RemoveAnalyseNotificationCB.
  int AddAnalyseNotificationCB(VORCommand* publisher, VORNotification* notification, Reaction reaction,
                               VORCBArg data);
  int AddAnalyseNotificationCB(VORCommand* publisher, const char* notificationClass, Reaction reaction,
                               VORCBArg data);
  template <class C>
  int AddAnalyseNotificationCB(VORCommand* publisher, VORNotification* notification,
                               void (C::*method)(VORCommand*, VORNotification*, VORCBArg), VORCBArg data) {
    return AddAnalyseNotificationCB(publisher, notification, Bind(static_cast<C*>(this), method), data);
  }
  template <class C>
  int AddAnalyseNotificationCB(VORCommand* publisher, const char* notificationClass,
                               void (C::*method)(VORCommand*, VORNotification*, VORCBArg), VORCBArg data) {
    return AddAnalyseNotificationCB(publisher, notificationClass, Bind(static_cast<C*>(this), method), data);
  }
  void RemoveAnalyseNotificationCB(int identifier);
  // Removes the reactions of this command to notifications of publisher.
  void RemoveAnalyseNotificationCBOn(VORCommand* publisher);
  void RemoveAllAnalyseNotificationCB();

  // Subscribes this command to event of publisher (a parameter's value change, for instance).
  // The callback receives the publisher as sender and the client data.
  using EventReaction = std::function<void(VORCallbackManager* publisher, const char* event, VORCBArg data)>;
  int AddCallback(VORCallbackManager* publisher, const char* event, EventReaction reaction, VORCBArg data);
  template <class C>
  int AddCallback(VORCallbackManager* publisher, const char* event,
                  void (C::*method)(VORCallbackManager*, const char*, VORCBArg), VORCBArg data) {
    C* self = static_cast<C*>(this);
    return AddCallback(publisher, event,
                       EventReaction([self, method](VORCallbackManager* p, const char* e, VORCBArg d) {
                         (self->*method)(p, e, d);
                       }),
                       data);
  }
  // Removes this command's callbacks on event of publisher with that client data.
  void RemoveCallbacksOn(VORCallbackManager* publisher, const char* event, VORCBArg data);

  // Offers a travelling notification to this command's reactions; true when one took it.
  virtual bool AnalyseNotification(VORCommand* sender, VORNotification* notification);

  // Hands this command to the cleaner: it is released when the current transaction ends.
  virtual void RequestDelayedDestruction();

  // The host's handler for notifications that reach the root unanswered.
  static void SetRootHandler(RootHandler handler);

private:
  template <class C>
  static Reaction Bind(C* self, void (C::*method)(VORCommand*, VORNotification*, VORCBArg)) {
    return [self, method](VORCommand* sender, VORNotification* notification, VORCBArg data) {
      (self->*method)(sender, notification, data);
    };
  }

  struct Subscription {
    int identifier;
    VORCommand* publisher;
    VORNotification* notification;  // matched by instance when set
    std::string notificationClass;  // otherwise by class name
    Reaction reaction;
    VORCBArg data;
  };

  VORCommand* father_;
  VORString name_;
  std::vector<VORCallbackManager*> publishers_;  // those this command subscribed to
  std::vector<Subscription> subscriptions_;
  int nextIdentifier_ = 1;
};
