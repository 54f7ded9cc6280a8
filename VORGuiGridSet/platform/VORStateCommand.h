// VORStateCommand: a command run as a graph of states. BuildGraph makes the states, their agents
// and the transitions between them; the host's engine then evaluates the current state's
// transitions in the order they were added: the first whose condition holds runs its action and
// makes its target the current state, and evaluation goes on in that state until nothing fires.
// Conditions, actions and filters are made by the command (typed member functions, never names)
// and owned by it.
#pragma once

#include "VORAcquisitionFilter.h"
#include "VORAction.h"
#include "VORCommand.h"
#include "VORCommandMode.h"
#include "VORCondition.h"
#include "VORDialogState.h"
#include "VORExport.h"
#include "VORStatusChangeRC.h"
#include "VORString.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

class VORAcquisitionAgent;
class VORDialogAgent;
class VORNotification;

// How a state command asks to end: the host's engine ends it after the event that asked.
enum class VORCommandEndRequest { None, Ok, Cancel };

class VORHostAPI VORStateCommand : public VORCommand {
public:
  VOR_DECLARE_CLASS(VORStateCommand)

  struct Transition {
    VORDialogState* from;
    VORDialogState* to;
    VORCondition* condition;  // null: always holds
    VORAction* action;        // null: nothing to run
  };

  explicit VORStateCommand(const VORString& name, std::uint64_t behaviour = 0, VORCommandMode mode = VORExclusiveMode);
  ~VORStateCommand() override;

  VORMetaClass* GetMetaObject() const override;

  // Ends the command: the host calls it once, when the command ends for whatever reason.
  virtual VORStatusChangeRC Cancel(VORCommand* from, VORNotification* notification);
  // Makes the states, agents and transitions. A command that makes no initial state is ended at
  // once by the host.
  virtual void BuildGraph();

  // States. The initial state is made once (a second call answers the same state).
  VORDialogState* GetInitialState(const VORString& name);
  VORDialogState* AddDialogState(const VORString& name);
  void AddTransition(VORDialogState* from, VORDialogState* to, VORCondition* condition, VORAction* action);

  // Conditions.
  template <class C>
  VORCondition* Condition(bool (C::*method)(void*), void* data = nullptr) {
    if (!method) return nullptr;
    C* self = static_cast<C*>(this);
    return MakeCondition([self, method](void* d) { return (self->*method)(d); }, data);
  }
  VORCondition* Condition(bool (*function)(void*), void* data = nullptr);
  // Holds while the agent is valuated.
  VORCondition* IsOutputSetCondition(VORDialogAgent* agent);
  // Holds when both hold (b is asked only when a holds) / when either holds (b only when a does
  // not). A missing (null) part holds in AndCondition and does not in OrCondition.
  VORCondition* AndCondition(VORCondition* a, VORCondition* b);
  VORCondition* OrCondition(VORCondition* a, VORCondition* b);

  // Actions: method, then the optional undo and redo methods and the client data they all get.
  template <class C>
  VORAction* Action(bool (C::*method)(void*), std::type_identity_t<bool (C::*)(void*)> undo = nullptr,
                    std::type_identity_t<bool (C::*)(void*)> redo = nullptr, void* data = nullptr) {
    C* self = static_cast<C*>(this);
    auto bind = [self](bool (C::*m)(void*)) -> VORAction::Method {
      if (!m) return VORAction::Method();
      return [self, m](void* d) { return (self->*m)(d); };
    };
    return MakeAction(bind(method), bind(undo), bind(redo), data);
  }
  // Runs a, then b; answers true when both did. Undo runs b's undo, then a's; redo a's, then b's.
  VORAction* AndAction(VORAction* a, VORAction* b);

  // Acquisition filters.
  template <class C>
  VORAcquisitionFilter* Filter(bool (C::*method)(VORAcquisitionAgent*, void*), void* data = nullptr) {
    if (!method) return nullptr;
    C* self = static_cast<C*>(this);
    return MakeFilter([self, method](VORAcquisitionAgent* agent, void* d) { return (self->*method)(agent, d); },
                      data);
  }

  // Makes the agent a client of the current selection: when a state that lists it is entered,
  // an object already selected that the agent accepts is offered to it as a pick.
  void AddCSOClient(VORAcquisitionAgent* agent);

  // What the host's engine reads.
  VORDialogState* GetInitialDialogState() const { return initial_; }
  const std::vector<Transition>& GetTransitions() const { return transitions_; }
  std::vector<VORDialogState*> GetStates() const;
  const std::vector<VORAcquisitionAgent*>& GetCSOClients() const { return csoClients_; }
  std::uint64_t GetBehaviour() const { return behaviour_; }
  VORCommandMode GetCommandMode() const { return mode_; }

  // The end the command asked for (OK or Cancel), read and cleared by the engine.
  VORCommandEndRequest GetEndRequest() const { return endRequest_; }
  void RequestEnd(VORCommandEndRequest request) { endRequest_ = request; }
  bool IsCancelled() const { return cancelled_; }

protected:
  VORCondition* MakeCondition(VORCondition::Method method, void* data);
  VORAction* MakeAction(VORAction::Method method, VORAction::Method undo, VORAction::Method redo, void* data);
  VORAcquisitionFilter* MakeFilter(VORAcquisitionFilter::Method method, void* data);

private:
  VORDialogState* MakeState(const VORString& name);

  std::uint64_t behaviour_;
  VORCommandMode mode_;
  std::vector<std::unique_ptr<VORDialogState>> states_;
  VORDialogState* initial_ = nullptr;
  std::vector<Transition> transitions_;
  std::vector<std::unique_ptr<VORCondition>> conditions_;
  std::vector<std::unique_ptr<VORAction>> actions_;
  std::vector<std::unique_ptr<VORAcquisitionFilter>> filters_;
  std::vector<VORAcquisitionAgent*> csoClients_;
  VORCommandEndRequest endRequest_ = VORCommandEndRequest::None;
  bool cancelled_ = false;
};
