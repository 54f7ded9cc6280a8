/*
 * Keeps one reason per thread, as a pointer that must outlive the scope; nested callouts leave the
 * outermost reason standing, and each destructor restores what its constructor found.
 */
#include "runtime/VORCallout.h"

namespace {
thread_local const char* Current = nullptr;
}  // namespace

VORCallout::VORCallout(const char* reason) : outer_(Current) {
  if (!Current) Current = reason;
}

VORCallout::~VORCallout() { Current = outer_; }

const char* VORCallout::Refusal() { return Current; }
