// VORAction: what a transition or a state runs. An action may carry an undo and a redo method:
// the engine then records a checkpoint when it runs, so that the user's undo inside the command
// returns to the transition's source state and calls the undo method (redo: the reverse).
// Made by the state command (Action, AndAction), which owns it.
#pragma once

#include "VORExport.h"

#include <functional>
#include <utility>

class VORStateCommand;

class VORHostAPI VORAction {
public:
  using Method = std::function<bool(void* data)>;

  // An action that calls method with data; undo and redo may be empty. owner is the command
  // whose members the methods are (used by the typed SetUndoMethod/SetRedoMethod).
  VORAction(VORStateCommand* owner, Method method, Method undo, Method redo, void* data);
  virtual ~VORAction();
  VORAction(const VORAction&) = delete;
  VORAction& operator=(const VORAction&) = delete;

  // Runs the action; its answer (an action without method answers true).
  virtual bool Run();
  // Runs the undo / redo method; false when there is none.
  virtual bool Undo();
  virtual bool Redo();
  // True when the action can be undone (it has an undo method, or one of its parts has).
  virtual bool HasUndo() const;

  void SetUndoMethod(Method undo) { undo_ = std::move(undo); }
  void SetRedoMethod(Method redo) { redo_ = std::move(redo); }
  // The same with a member function of the owning command (C derives from VORStateCommand).
  template <class C>
  void SetUndoMethod(bool (C::*undo)(void*)) {
    SetUndoMethod(Bind(undo));
  }
  template <class C>
  void SetRedoMethod(bool (C::*redo)(void*)) {
    SetRedoMethod(Bind(redo));
  }

  VORStateCommand* GetOwner() const { return owner_; }
  void* GetData() const { return data_; }

protected:
  VORAction() = default;

private:
  template <class C>
  Method Bind(bool (C::*method)(void*)) {
    if (!method || !owner_) return Method();
    C* self = static_cast<C*>(owner_);
    return [self, method](void* data) { return (self->*method)(data); };
  }

  VORStateCommand* owner_ = nullptr;
  Method method_;
  Method undo_;
  Method redo_;
  void* data_ = nullptr;
};
