// VORDialogAgent: the piece of a dialog that waits for one kind of user input. A dialog agent
// takes notifications: those it was told to accept (AcceptOnNotify) while it is not valuated.
// Once it took one it is valuated (IsOutputSet) until InitializeAcquisition re-arms it.
// Agents are reference counted; a state that lists an agent holds a reference to it.
#pragma once

#include "VORCommand.h"
#include "VORCommandMode.h"
#include "VORExport.h"
#include "VORString.h"

#include <cstdint>
#include <string>
#include <vector>

class VORNotification;

class VORHostAPI VORDialogAgent : public VORCommand {
public:
  VOR_DECLARE_CLASS(VORDialogAgent)

  VORDialogAgent(const VORString& name, std::uint64_t behaviour = 0, VORCommandMode mode = VORDialogMode);
  ~VORDialogAgent() override;

  VORMetaClass* GetMetaObject() const override;

  std::uint64_t GetBehaviour() const { return behaviour_; }
  VORCommandMode GetMode() const { return mode_; }

  // Accepts this notification object; sender null: whoever sends it.
  void AcceptOnNotify(VORCommand* sender, VORNotification* notification);
  // Accepts every notification of that class name (its IsA); sender null: whoever sends it.
  void AcceptOnNotify(VORCommand* sender, const char* notificationClass);
  // True when the agent accepts something at all.
  bool AcceptsAnything() const { return !bindings_.empty(); }

  // True once the agent took an input, until InitializeAcquisition.
  bool IsOutputSet() const { return valuated_; }
  // Makes the agent valuated as if it had taken an input.
  virtual void SetValuation();
  // Re-arms the agent: no longer valuated, its input forgotten.
  virtual void InitializeAcquisition();

  // Offers a notification that reached the running command: the agent takes it (and becomes
  // valuated) when it accepts it and is not valuated yet. Called by the host's engine.
  bool OfferNotification(VORCommand* sender, VORNotification* notification);

  // Whether a resource file other than the agent's own holds its texts at that level: never in
  // this host (the answer is 0 at every level).
  static int IsOtherResourceFile(int level);

private:
  struct Binding {
    VORCommand* sender;             // null: any sender
    VORNotification* notification;  // matched by instance when set
    std::string notificationClass;  // otherwise by class name
  };
  std::uint64_t behaviour_;
  VORCommandMode mode_;
  std::vector<Binding> bindings_;
  bool valuated_ = false;
};
