/*
 * Holds the faults that file code is asked to imitate, keyed by path. Arming calls fill one
 * process-wide registry, and readers and writers query it before or during their work. Paths are
 * compared as plain text, so "a" and "./a" are different entries.
 */
#include "services/VORFileFaults.h"

#include <map>
#include <set>

namespace {
struct Registry {
  std::map<std::string, VORFileFaults::Armed> reads;
  std::map<std::string, VORFileFaults::ArmedWrite> writes;
  std::set<std::string> vanish;
};
// Never destroyed, so a lookup from a late static destructor still works.
Registry& TheRegistry() {
  static Registry* registry = new Registry();
  return *registry;
}
}  // namespace

void VORFileFaults::FailReadAt(const std::string& path, std::int64_t offset) {
  // Read faults of one path share an entry, so this adds to an armed growth. A negative offset
  // becomes 0.
  TheRegistry().reads[path].failAt = offset < 0 ? 0 : offset;
}

void VORFileFaults::VanishBeforeOpen(const std::string& path) { TheRegistry().vanish.insert(path); }

void VORFileFaults::GrowWhileRead(const std::string& path, std::int64_t offset, const std::string& data) {
  Armed& armed = TheRegistry().reads[path];
  armed.growAt = offset < 0 ? 0 : offset;
  armed.growData = data;
}

void VORFileFaults::ExhaustMemoryAt(const std::string& path, std::int64_t offset) {
  TheRegistry().reads[path].memoryAt = offset < 0 ? 0 : offset;
}

void VORFileFaults::FailWrite(const std::string& path, WriteStep step, std::int64_t offset) {
  // Replaces any earlier write fault of this path.
  TheRegistry().writes[path] = ArmedWrite{true, step, offset < 0 ? 0 : offset};
}

void VORFileFaults::Clear() {
  TheRegistry().reads.clear();
  TheRegistry().writes.clear();
  TheRegistry().vanish.clear();
}

bool VORFileFaults::ReadFaultsFor(const std::string& path, Armed& armed) {
  auto found = TheRegistry().reads.find(path);
  if (found == TheRegistry().reads.end()) return false;
  armed = found->second;
  return true;
}

// Works once per arming: the erase that answers true also disarms it.
bool VORFileFaults::TakeVanish(const std::string& path) { return TheRegistry().vanish.erase(path) != 0; }

VORFileFaults::ArmedWrite VORFileFaults::WriteFaultFor(const std::string& path) {
  auto found = TheRegistry().writes.find(path);
  return found == TheRegistry().writes.end() ? ArmedWrite() : found->second;
}
