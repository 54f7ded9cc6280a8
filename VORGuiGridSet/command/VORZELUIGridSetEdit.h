// VORZELUIGridSetEdit: the edit extension of grid sets. When the user edits a grid set from the
// feature tree, the host asks the grid set for VORIEdit and activates it with the picked
// path; the answer is a grid set command in edition.
#pragma once

#include "VORExtIEdit.h"

class VORCommand;
class VORMetaClass;
class VORPathElement;

class VORZELUIGridSetEdit : public VORExtIEdit {
public:
  static const char* ClassName() { return "VORZELUIGridSetEdit"; }
  // The class's meta-class (kind 2, extending "ZELGridSet" in "ZELUI"), made at first use.
  static VORMetaClass* MetaObject();

  VORZELUIGridSetEdit();
  ~VORZELUIGridSetEdit() override;

  VORMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* className) const override;

  // A command editing the grid set nearest the leaf of path, after path became the working
  // path; null when there is no path, no grid set in it, or the command cannot be made.
  VORCommand* Activate(VORPathElement* path) override;
};
