// VORDocumentGeoFactory: the geometry factory of a document, built to the model tolerance of
// the settings in force when the document was made.
#pragma once

#include "VORExport.h"
#include "VORGeometricFactory.h"
#include "VORTolerance.h"

class VORHostAPI VORDocumentGeoFactory : public virtual VORGeometricFactory {
public:
  VORDocumentGeoFactory();
  explicit VORDocumentGeoFactory(const VORTolerance& tolerance) : tolerance_(tolerance) {}
  VORMetaClass* GetMetaObject() const override;
  VORStatus QueryInterface(const VORIID& iid, void** out) override;

  const VORTolerance& GetTolerance() const override { return tolerance_; }

private:
  VORTolerance tolerance_;
};
