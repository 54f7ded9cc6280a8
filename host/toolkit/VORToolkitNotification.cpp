/*
 * The class name given at construction selects a meta-class derived from VORNotification's, so one
 * C++ type can stand for many notification classes.
 */
#include "toolkit/VORToolkitNotification.h"

#include "VORMetaClass.h"

VORToolkitNotification::VORToolkitNotification(const char* className)
    : VORNotification(0),
      meta_(fct_RetrieveMetaObject(className, 1, VORNotification::MetaObject(), "", "", sizeof(VORToolkitNotification))) {}

VORToolkitNotification::~VORToolkitNotification() = default;

VORMetaClass* VORToolkitNotification::GetMetaObject() const { return meta_; }
