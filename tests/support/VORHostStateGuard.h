// VORHostStateGuard: takes the host's process-wide state as it is when a test starts and puts it
// back when the test ends, so that a test changes it freely and the tests pass in any order.
// What it puts back: the settings (language, unit, manipulator style, plug-in directory, defaults
// file, main window or not), the message boxes' queue of answers and their log, the main window
// (destroyed), pending deferred deletions (run), the root handler of notifications, injected file
// faults, the file reading's watcher (none), the defaults store's listener (none), the resource texts read so far (read again on the next
// lookup) and the locale of the C library and of the C++ streams.
//
// The dictionaries are left as they are: a plug-in's registrations point into its library,
// which stays loaded for the life of the process. The current document is the fixture's.
#pragma once

#include "services/VORSettings.h"

#include <locale>
#include <string>

class VORHostStateGuard {
public:
  // Also starts with an empty queue of answers and an empty message log.
  VORHostStateGuard();
  ~VORHostStateGuard();
  VORHostStateGuard(const VORHostStateGuard&) = delete;
  VORHostStateGuard& operator=(const VORHostStateGuard&) = delete;

private:
  VORSettings settings_;
  std::locale streamLocale_;
  std::string cLocale_;
};
