// VORDocumentGeoFactory: the geometry factory of a document. Unless it was given a tolerance of
// its own, it follows the model tolerance of the settings in force.
#pragma once

#include "VORExport.h"
#include "VORGeometricFactory.h"
#include "VORTolerance.h"

class VORHostAPI VORDocumentGeoFactory : public virtual VORGeometricFactory {
public:
  VORDocumentGeoFactory();
  explicit VORDocumentGeoFactory(const VORTolerance& tolerance) : tolerance_(tolerance), followsSettings_(false) {}
  VORMetaClass* GetMetaObject() const override;
  VORStatus QueryInterface(const VORIID& iid, void** out) override;

  const VORTolerance& GetTolerance() const override;

private:
  mutable VORTolerance tolerance_;
  bool followsSettings_ = true;
};
