/*
 * Defines the notification's destructor and its meta-class answer out of line.
 */
#include "VORNotification.h"

#include "VORMetaClass.h"

VORNotification::~VORNotification() = default;

VORMetaClass* VORNotification::GetMetaObject() const { return VORNotification::MetaObject(); }
