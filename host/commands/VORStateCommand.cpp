/*
 * Builds and owns the parts of a dialog graph. The factory methods put each state, condition,
 * action and filter in a vector of unique_ptr and hand back a raw pointer, which stays valid when
 * the vector grows. Transitions and composite parts refer to others by those raw pointers, so
 * states have to be created before AddTransition joins them.
 */
#include "VORStateCommand.h"

#include "VORAcquisitionAgent.h"
#include "VORDialogAgent.h"
#include "VORMetaClass.h"

#include <algorithm>

namespace {
// Holds once the agent has a value, and is false for a null agent. No reference is taken here, so
// the agent must outlive the last evaluation.
class AgentValuated final : public VORCondition {
public:
  explicit AgentValuated(VORDialogAgent* agent) : agent_(agent) {}
  bool Evaluate() override { return agent_ && agent_->IsOutputSet(); }

private:
  VORDialogAgent* agent_;
};

// A missing operand counts as holding, so a pair with one null reduces to the other condition and
// a pair of nulls is true. The second is not evaluated when the first fails.
class BothHold final : public VORCondition {
public:
  BothHold(VORCondition* a, VORCondition* b) : a_(a), b_(b) {}
  bool Evaluate() override { return (!a_ || a_->Evaluate()) && (!b_ || b_->Evaluate()); }

private:
  VORCondition* a_;
  VORCondition* b_;
};

// A missing operand counts as not holding, the reverse of BothHold: two nulls give false here and
// true there.
class EitherHolds final : public VORCondition {
public:
  EitherHolds(VORCondition* a, VORCondition* b) : a_(a), b_(b) {}
  bool Evaluate() override { return (a_ && a_->Evaluate()) || (b_ && b_->Evaluate()); }

private:
  VORCondition* a_;
  VORCondition* b_;
};

// Chains two actions into one, either of which may be null. Being an action itself, it can be an
// operand of another sequence, which is how more than two are chained.
class Sequence final : public VORAction {
public:
  Sequence(VORAction* a, VORAction* b) : a_(a), b_(b) {}
  bool Run() override {
    // Both results are computed before they are combined, so the second action runs even when the
    // first fails; joining the calls directly with && would skip it.
    const bool first = !a_ || a_->Run();
    const bool second = !b_ || b_->Run();
    return first && second;
  }
  bool Undo() override {
    bool any = false;
    // Undo goes backwards, second action first, so that each step is undone from the situation it
    // left behind. The call stands to the left of || so that it is made even when any is already
    // true.
    if (b_ && b_->HasUndo()) any = b_->Undo() || any;
    if (a_ && a_->HasUndo()) any = a_->Undo() || any;
    return any;
  }
  bool Redo() override {
    bool any = false;
    // Redo follows the running order again and uses HasUndo as its gate, so a step that Undo
    // skipped is skipped here too.
    if (a_ && a_->HasUndo()) any = a_->Redo() || any;
    if (b_ && b_->HasUndo()) any = b_->Redo() || any;
    return any;
  }
  bool HasUndo() const override { return (a_ && a_->HasUndo()) || (b_ && b_->HasUndo()); }

private:
  VORAction* a_;
  VORAction* b_;
};
}  // namespace

VORMetaClass* VORStateCommand::MetaObject() {
  static VORMetaClass* meta =
      fct_RetrieveMetaObject("VORStateCommand", 0, VORCommand::MetaObject(), "", "", sizeof(VORStateCommand));
  return meta;
}

VORStateCommand::VORStateCommand(const VORString& name, std::uint64_t behaviour, VORCommandMode mode)
    : VORCommand(nullptr, name), behaviour_(behaviour), mode_(mode) {}

VORStateCommand::~VORStateCommand() = default;

VORMetaClass* VORStateCommand::GetMetaObject() const { return MetaObject(); }

VORStatusChangeRC VORStateCommand::Cancel(VORCommand* /*from*/, VORNotification* /*notification*/) {
  // Only the flag is set; the states and transitions stay in place, so pointers to them remain
  // usable after a cancel.
  cancelled_ = true;
  return VORStatusChangeRCCompleted;
}

void VORStateCommand::BuildGraph() {}

VORDialogState* VORStateCommand::MakeState(const VORString& name) {
  states_.push_back(std::make_unique<VORDialogState>(name));
  return states_.back().get();
}

VORDialogState* VORStateCommand::GetInitialState(const VORString& name) {
  // The first name wins: asking for "A" and then "B" returns the state made for "A" both times and
  // creates nothing for "B".
  if (!initial_) initial_ = MakeState(name);
  return initial_;
}

VORDialogState* VORStateCommand::AddDialogState(const VORString& name) { return MakeState(name); }

std::vector<VORDialogState*> VORStateCommand::GetStates() const {
  std::vector<VORDialogState*> states;
  states.reserve(states_.size());
  for (const auto& state : states_) states.push_back(state.get());
  return states;
}

void VORStateCommand::AddTransition(VORDialogState* from, VORDialogState* to, VORCondition* condition,
                                    VORAction* action) {
  // A transition must join two states of this command; anything else could never be current.
  auto owned = [this](VORDialogState* state) {
    return std::any_of(states_.begin(), states_.end(), [state](const auto& s) { return s.get() == state; });
  };
  // A refused transition is dropped without any report. A null condition or action is accepted and
  // stored as given.
  if (!from || !to || !owned(from) || !owned(to)) return;
  transitions_.push_back({from, to, condition, action});
}

VORCondition* VORStateCommand::MakeCondition(VORCondition::Method method, void* data) {
  conditions_.push_back(std::make_unique<VORCondition>(std::move(method), data));
  return conditions_.back().get();
}

VORCondition* VORStateCommand::Condition(bool (*function)(void*), void* data) {
  // The null returned here can still be combined: AndCondition treats it as holding, OrCondition
  // as not holding.
  if (!function) return nullptr;
  return MakeCondition(VORCondition::Method(function), data);
}

VORCondition* VORStateCommand::IsOutputSetCondition(VORDialogAgent* agent) {
  conditions_.push_back(std::make_unique<AgentValuated>(agent));
  return conditions_.back().get();
}

VORCondition* VORStateCommand::AndCondition(VORCondition* a, VORCondition* b) {
  conditions_.push_back(std::make_unique<BothHold>(a, b));
  return conditions_.back().get();
}

VORCondition* VORStateCommand::OrCondition(VORCondition* a, VORCondition* b) {
  conditions_.push_back(std::make_unique<EitherHolds>(a, b));
  return conditions_.back().get();
}

VORAction* VORStateCommand::MakeAction(VORAction::Method method, VORAction::Method undo, VORAction::Method redo,
                                       void* data) {
  actions_.push_back(std::make_unique<VORAction>(this, std::move(method), std::move(undo), std::move(redo), data));
  return actions_.back().get();
}

VORAction* VORStateCommand::AndAction(VORAction* a, VORAction* b) {
  actions_.push_back(std::make_unique<Sequence>(a, b));
  return actions_.back().get();
}

VORAcquisitionFilter* VORStateCommand::MakeFilter(VORAcquisitionFilter::Method method, void* data) {
  filters_.push_back(std::make_unique<VORAcquisitionFilter>(std::move(method), data));
  return filters_.back().get();
}

void VORStateCommand::AddCSOClient(VORAcquisitionAgent* agent) {
  // Each agent is listed once, and no reference is taken on it here.
  if (!agent || std::find(csoClients_.begin(), csoClients_.end(), agent) != csoClients_.end()) return;
  csoClients_.push_back(agent);
}
