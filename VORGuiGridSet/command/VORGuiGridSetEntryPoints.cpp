// The library's entry points and its load-time registrations. The three registrations run in
// the order they are written, when the host loads the library: the command factory, then the
// edit extension, then the run-command adapter.
#include "VORDictionary.h"
#include "VORExport.h"
#include "VORIEdit.h"
#include "VORIZELRunCommand.h"
#include "VORZELUIGridSet.h"
#include "VORZELUIGridSetEdit.h"
#include "VORZELUIGridSetRunCmd.h"
#include "VORZELUIStateCmdInfo.h"

#include <new>

VORPluginExport VORZELUIGridSet* fctCreateVORZELUIGridSet(void* info) {
  return new (std::nothrow)
      VORZELUIGridSet(static_cast<VORZELUIStateCmdInfo*>(info), "VORZELUIGridSet", 0, VORExclusiveMode);
}

VORPluginExport VORBaseUnknown* CreateBOAVORIEditVORZELUIGridSetEdit(VORBaseUnknown* extended, VORBaseUnknown* outer) {
  return ToCreateBOA(extended, outer, VORZELUIGridSetEdit::MetaObject(), VORIEdit::ClassId(),
                     []() -> VORBaseUnknown* { return new (std::nothrow) VORZELUIGridSetEdit(); });
}

VORPluginExport VORBaseUnknown* CreateBOAVORIZELRunCommandVORZELUIGridSetRunCmd(VORBaseUnknown* extended,
                                                                                 VORBaseUnknown* outer) {
  return ToCreateBOA(extended, outer, VORZELUIGridSetRunCmd::MetaObject(), VORIZELRunCommand::ClassId(),
                     []() -> VORBaseUnknown* { return new (std::nothrow) VORZELUIGridSetRunCmd(); });
}

namespace {

VORFillDictionary commandEntry("VORZELUIGridSet", &fctCreateVORZELUIGridSet);
VORFillDictionary editEntry(VORZELUIGridSetEdit::MetaObject(), VORIEdit::MetaObject(),
                            &CreateBOAVORIEditVORZELUIGridSetEdit, nullptr, 1);
VORFillDictionary runCommandEntry(VORZELUIGridSetRunCmd::MetaObject(), VORIZELRunCommand::MetaObject(),
                                  &CreateBOAVORIZELRunCommandVORZELUIGridSetRunCmd, nullptr, 1);

}  // namespace
