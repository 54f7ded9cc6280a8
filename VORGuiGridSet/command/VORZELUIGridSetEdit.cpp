/*
 * Turns a picked path into a grid set command in edition, and answers the host's questions about
 * the extension's type. The type queries all go through the one meta-class that MetaObject keeps.
 */
#include "VORZELUIGridSetEdit.h"

#include "VORGuiBasicUtilitiesServices.h"
#include "VORISpecObject.h"
#include "VORIZELGridSet.h"
#include "VORMetaClass.h"
#include "VORPathElement.h"
#include "VORZELUIGridSet.h"

#include <new>

VORMetaClass* VORZELUIGridSetEdit::MetaObject() {
  static VORMetaClass* const meta = fct_RetrieveMetaObject("VORZELUIGridSetEdit", 2, VORExtIEdit::MetaObject(),
                                                           "ZELGridSet", "ZELUI", sizeof(VORZELUIGridSetEdit));
  return meta;
}

VORZELUIGridSetEdit::VORZELUIGridSetEdit() = default;

VORZELUIGridSetEdit::~VORZELUIGridSetEdit() = default;

VORMetaClass* VORZELUIGridSetEdit::GetMetaObject() const { return MetaObject(); }

const char* VORZELUIGridSetEdit::IsA() const { return MetaObject()->GetClassName(); }

int VORZELUIGridSetEdit::IsAKindOf(const char* className) const { return MetaObject()->IsAKindOf(className); }

VORCommand* VORZELUIGridSetEdit::Activate(VORPathElement* path) {
  if (!path) return nullptr;
  // The object found must be released once on every way out from here, including when no command
  // is made.
  VORBaseUnknown* found = path->SearchObject(VORIZELGridSet::ClassName());
  if (!found) return nullptr;

  VORZELUIGridSet* command = nullptr;
  VORISpecObject_var gridSet(found);
  if (gridSet) {
    VORGuiBasicUtilitiesServices::SetWorkingPath(path);
    // The handle as first argument selects the edition constructor. If allocation fails, command
    // stays null and the release below still runs.
    command = new (std::nothrow) VORZELUIGridSet(VORBaseUnknown_var(gridSet), "VORZELUIGridSet", 0, VORExclusiveMode);
  }
  found->Release();
  return command;
}
