// Defines the meta-class functions that VOR_DECLARE_DIALOG_CLASS declares: one meta-class per
// toolkit class, derived from its base's meta-class.
#pragma once

#include "VORMetaClass.h"

#define VOR_DEFINE_DIALOG_CLASS(Class, Base)                                                         \
  VORMetaClass* Class::MetaObject() {                                                                \
    static VORMetaClass* meta = fct_RetrieveMetaObject(#Class, 0, Base::MetaObject(), "", "", sizeof(Class)); \
    return meta;                                                                                     \
  }                                                                                                  \
  VORMetaClass* Class::GetMetaObject() const { return Class::MetaObject(); }

// GetResourceFilename of a toolkit class: its own name at level 0, the base's answer one level
// down above it.
#define VOR_DEFINE_RESOURCE_FILENAME(Class, Base)        \
  const char* Class::GetResourceFilename(int level) {    \
    if (level <= 0) return #Class;                       \
    return Base::GetResourceFilename(level - 1);         \
  }
