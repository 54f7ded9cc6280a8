// The notifications that widgets send: one class name per kind of widget event, so that a
// reaction can be subscribed by instance (the usual way) or by class name. A widget owns its
// notifications and sends the same instance each time.
#pragma once

#include "VORNotification.h"

class VORMetaClass;

class VORHostAPI VORToolkitNotification : public VORNotification {
public:
  // className is kept for the process's life (a literal).
  explicit VORToolkitNotification(const char* className);
  ~VORToolkitNotification() override;

  VORMetaClass* GetMetaObject() const override;

private:
  VORMetaClass* meta_;
};
