// VORFlagScope: a flag that is set for as long as the scope lives, and cleared when it ends,
// also when what runs inside throws (an action out of memory): "evaluating", "replaying",
// "picking" never stay set after a failure.
#pragma once

class VORFlagScope {
public:
  explicit VORFlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~VORFlagScope() { flag_ = false; }
  VORFlagScope(const VORFlagScope&) = delete;
  VORFlagScope& operator=(const VORFlagScope&) = delete;

private:
  bool& flag_;
};
