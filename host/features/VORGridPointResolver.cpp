/*
 * Keeps the installed maker in a function-local static, ready whenever Install first runs, and
 * lets Make call it for a document.
 */
#include "features/VORGridPointResolver.h"

namespace {
VORGridPointResolver::Maker& Installed() {
  static VORGridPointResolver::Maker make = nullptr;
  return make;
}
}  // namespace

VORGridPointResolver::~VORGridPointResolver() = default;

void VORGridPointResolver::Install(Maker make) { Installed() = make; }

std::unique_ptr<VORGridPointResolver> VORGridPointResolver::Make(const VORDocument& document) {
  if (!Installed()) return nullptr;
  return Installed()(document);
}
