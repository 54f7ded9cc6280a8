// VORNotification: what travels up the command tree. Made with 0, an instance is kept by its
// owner and sent again and again; made with 1, it is released once its travel ends.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"

class VORHostAPI VORNotification : public virtual VORBaseUnknown {
public:
  VOR_DECLARE_INTERFACE(VORNotification)

  explicit VORNotification(int autoDelete = 1) : autoDelete_(autoDelete) {}
  ~VORNotification() override;

  VORMetaClass* GetMetaObject() const override;
  int IsAutoDelete() const { return autoDelete_; }

private:
  int autoDelete_;
};
