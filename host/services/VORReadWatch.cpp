#include "services/VORReadWatch.h"

#include <utility>

namespace {
VORReadWatch::Watcher& Current() {
  static VORReadWatch::Watcher watcher;
  return watcher;
}
}  // namespace

VORReadWatch::Watcher VORReadWatch::Set(Watcher watcher) { return std::exchange(Current(), std::move(watcher)); }

bool VORReadWatch::IsSet() { return static_cast<bool>(Current()); }

bool VORReadWatch::Report(const std::string& path, std::int64_t done, std::int64_t total) {
  // A copy: the watcher may replace itself while it runs.
  Watcher watcher = Current();
  return !watcher || watcher(path, done, total);
}
