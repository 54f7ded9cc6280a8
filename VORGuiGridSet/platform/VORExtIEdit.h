// VORExtIEdit: the base of edit extensions. A derived extension overrides Activate; the other
// operations of VORIEdit have the answers of an extension without in-panel editing.
#pragma once

#include "VORExport.h"
#include "VORIEdit.h"

class VORHostAPI VORExtIEdit : public VORIEdit {
public:
  static const char* ClassName() { return "VORExtIEdit"; }
  static VORIID ClassId() { return VORIID{"VORExtIEdit"}; }
  // Kind 2 (an extension class), derived from the meta-class of VORIEdit.
  static VORMetaClass* MetaObject();

  VORExtIEdit();
  ~VORExtIEdit() override;

  VORStatus QueryInterface(const VORIID& iid, void** out) override;
  VORMetaClass* GetMetaObject() const override;

  VORCommand* Activate(VORPathElement* path) override;  // null in the base
  VORCommand* GetInPanelEditor(VORPathElement* path) override;
  VORBaseUnknown* GetPanelItem(VORPathElement* path) override;
  VORStatus Deactivate(VORPathElement* path) override;
  int IsActive(VORPathElement* path) override;
};
