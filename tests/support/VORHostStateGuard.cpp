/*
 * Copies the settings and both locales on construction and writes them back on destruction; the
 * other services are not copied but reset to an empty or default state.
 */
#include "VORHostStateGuard.h"

#include "VORCommand.h"
#include "runtime/VORTransaction.h"
#include "services/VORDefaultsStore.h"
#include "services/VORFileFaults.h"
#include "services/VORReadAhead.h"
#include "services/VORReadWatch.h"
#include "toolkit/VORMainWindow.h"
#include "toolkit/VORMessageBoxes.h"
#include "toolkit/VORResourceCatalog.h"

#include <clocale>

// A default-constructed std::locale is a copy of the global one, so streamLocale_ is already the
// snapshot.
VORHostStateGuard::VORHostStateGuard() : settings_(VORSettings::Current()), streamLocale_() {
  const char* current = std::setlocale(LC_ALL, nullptr);
  cLocale_ = current ? current : "C";
  VORMessageBoxes::ClearAnswers();
  VORMessageBoxes::ClearLog();
}

VORHostStateGuard::~VORHostStateGuard() {
  // The main window first: destroying it may queue deferred deletions, which the flush runs.
  VORMainWindow::Destroy();
  VORTransaction::Flush();
  VORMessageBoxes::ClearAnswers();
  VORMessageBoxes::ClearLog();
  VORFileFaults::Clear();
  VORReadWatch::Set(VORReadWatch::Watcher());
  VORReadAhead::SetTuning(VORReadAhead::Tuning());
  VORDefaultsStore::SetListener(VORDefaultsStore::Listener());
  VORCommand::SetRootHandler(nullptr);
  VORSettings::Current() = settings_;
  VORResourceCatalog::Instance().Reload();
  // Setting a named global locale also sets the C library's, so cLocale_ has to be put back after
  // it or it would be overwritten.
  std::locale::global(streamLocale_);
  std::setlocale(LC_ALL, cLocale_.c_str());
}
