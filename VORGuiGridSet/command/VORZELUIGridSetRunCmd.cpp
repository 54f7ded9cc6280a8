/*
 * Starts the grid set command in two ways: creation passes a command info to the command's
 * constructor, edition passes the feature to be edited once it has qualified. The adapter itself
 * adds no state to a command; the default info and the meta-class are function-local statics
 * shared by all its instances.
 */
#include "VORZELUIGridSetRunCmd.h"

#include "VORIZELGridSet.h"
#include "VORMetaClass.h"
#include "VORZELUIGridSet.h"
#include "VORZELUIGridSetAnalysis.h"
#include "VORZELUIStateCmdInfo.h"

#include <new>

namespace {

// Made by the first call, once even when two first calls overlap (a function-local static is
// initialised under the compiler's guard); destroyed when the library is unloaded.
VORZELUIStateCmdInfo* DefaultCommandInfo() {
  static VORZELUIStateCmdInfo info;
  return &info;
}

}  // namespace

VORMetaClass* VORZELUIGridSetRunCmd::MetaObject() {
  // The base's meta-class is an argument here, so it is obtained before this one is made; later
  // calls return the stored pointer.
  static VORMetaClass* const meta = fct_RetrieveMetaObject("VORZELUIGridSetRunCmd", 4, VORIZELRunCommand::MetaObject(),
                                                           "ZELGridSet", "ZELUI", sizeof(VORZELUIGridSetRunCmd));
  return meta;
}

VORZELUIGridSetRunCmd::VORZELUIGridSetRunCmd() = default;

VORZELUIGridSetRunCmd::~VORZELUIGridSetRunCmd() = default;

VORMetaClass* VORZELUIGridSetRunCmd::GetMetaObject() const { return MetaObject(); }

const char* VORZELUIGridSetRunCmd::IsA() const { return MetaObject()->GetClassName(); }

int VORZELUIGridSetRunCmd::IsAKindOf(const char* className) const { return MetaObject()->IsAKindOf(className); }

VORZELUIStateCommand* VORZELUIGridSetRunCmd::CreateCommand(VORZELUIStateCmdInfo* info, const VORString& name,
                                                           std::uint64_t behaviour, VORCommandMode mode) {
  // Creations without an info share one mutable object, so a change made to it through one command
  // reaches the others.
  if (!info) info = DefaultCommandInfo();
  // The nothrow form turns a failed allocation into a null result, which callers must test for.
  return new (std::nothrow) VORZELUIGridSet(info, name, behaviour, mode);
}

VORZELUIStateCommand* VORZELUIGridSetRunCmd::CreateEditCommand(const VORBaseUnknown_var& feature, const VORString& name,
                                                               std::uint64_t behaviour, VORCommandMode mode) {
  VORIZELGridSet_var gridSet(feature);
  if (!gridSet) return nullptr;
  // Runs after the interface test, so only features that answer as grid sets get here.
  if (!IsEditableGridSet(feature)) return nullptr;
  return new (std::nothrow) VORZELUIGridSet(feature, name, behaviour, mode);
}
