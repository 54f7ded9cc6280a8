// Restores the host's settings when a test ends, so that tests can change them freely.
#pragma once

#include "services/VORSettings.h"

class SettingsGuard {
public:
  SettingsGuard() : saved_(VORSettings::Current()) {}
  ~SettingsGuard() { VORSettings::Current() = saved_; }
  SettingsGuard(const SettingsGuard&) = delete;
  SettingsGuard& operator=(const SettingsGuard&) = delete;

private:
  VORSettings saved_;
};
