// VORCondition: the guard of a transition of a state command. Made by the state command
// (Condition, IsOutputSetCondition, AndCondition, OrCondition), which owns it.
#pragma once

#include "VORExport.h"

#include <functional>

class VORHostAPI VORCondition {
public:
  using Method = std::function<bool(void* data)>;

  // A condition that calls method with data.
  VORCondition(Method method, void* data);
  virtual ~VORCondition();
  VORCondition(const VORCondition&) = delete;
  VORCondition& operator=(const VORCondition&) = delete;

  // True when the condition holds now. A condition without method always holds.
  virtual bool Evaluate();

  void* GetData() const { return data_; }

protected:
  VORCondition() = default;

private:
  Method method_;
  void* data_ = nullptr;
};
