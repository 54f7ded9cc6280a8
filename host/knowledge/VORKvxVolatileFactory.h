// VORKvxVolatileFactory: the factory of volatile parameters. One instance for the process.
#pragma once

#include "VORIKvxParmFactory.h"

class VORKvxVolatileFactory final : public VORIKvxParmFactory {
public:
  static VORKvxVolatileFactory& Instance();

  VORStatus QueryInterface(const VORIID& iid, void** out) override;

  VORIKvxParm_var CreateInteger(const VORString& name, int value) override;
  VORIKvxParm_var CreateLength(const VORString& name, double metres) override;
  VORIKvxSpinSettings_var CreateSpinSettings() override;

private:
  VORKvxVolatileFactory() = default;
};
