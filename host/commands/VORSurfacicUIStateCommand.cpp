/*
 * Answers which resource file and class a surfacic command uses at each fallback level, and
 * records the road the command was opened on. Both resource queries go through one helper, so a
 * level names the same class in each.
 */
#include "VORSurfacicUIStateCommand.h"

#include "VORMetaClass.h"

namespace {
// The classes whose resource files a surfacic command falls back on, from its own outward.
constexpr const char* kResourceChain[] = {"VORSurfacicUIStateCommand", "VORZELUIStackStateCommand"};
// Derived from the array, so a class added to the chain is reached without changing a second
// number.
constexpr int kResourceLevels = static_cast<int>(sizeof kResourceChain / sizeof kResourceChain[0]);

// Level 0 gives VORSurfacicUIStateCommand, 1 gives VORZELUIStackStateCommand, and 2 or more an
// empty string that marks the end. A negative level counts as 0.
VORString ResourceAt(int level) {
  if (level < 0) level = 0;
  return level < kResourceLevels ? VORString(kResourceChain[level]) : VORString();
}
}  // namespace

VORMetaClass* VORSurfacicUIStateCommand::MetaObject() {
  static VORMetaClass* meta = fct_RetrieveMetaObject("VORSurfacicUIStateCommand", 0,
                                                     VORZELUIStackStateCommand::MetaObject(), "", "",
                                                     sizeof(VORSurfacicUIStateCommand));
  return meta;
}

VORSurfacicUIStateCommand::VORSurfacicUIStateCommand(const VORString& name, std::uint64_t behaviour,
                                                     VORCommandMode mode, VORCommandRoad road)
    : VORZELUIStackStateCommand(name, behaviour, mode), road_(road) {}

VORSurfacicUIStateCommand::~VORSurfacicUIStateCommand() = default;

VORMetaClass* VORSurfacicUIStateCommand::GetMetaObject() const { return MetaObject(); }

VORString VORSurfacicUIStateCommand::GetResourceFilename(int level) const { return ResourceAt(level); }

VORString VORSurfacicUIStateCommand::GetResourceClass(int level) const { return ResourceAt(level); }
