// VORZELFeatureFactory: the shape-design feature factory. What it makes belongs to no document
// until it is inserted.
#pragma once

#include "VORExport.h"
#include "VORIZELFactory.h"

class VORHostAPI VORZELFeatureFactory : public virtual VORIZELFactory {
public:
  VORMetaClass* GetMetaObject() const override;
  VORStatus QueryInterface(const VORIID& iid, void** out) override;

  VORIZELDirection_var CreateDirection(const VORISpecObject_var& element) override;
  VORIZELGridSet_var CreateGridSet(const VORISpecObject_var& origin, const VORIZELDirection_var& direction,
                                   VORBoolean orientation) override;
  VORISpecObject_var CreatePoint(double x, double y, double z) override;
};
