/*
 * Reaches the geometry factory of the document behind a container's part; a missing container or
 * document gives a null handle.
 */
#include "VORZELGetCurrentGeoFactory.h"

#include "VORIPrtContainer.h"
#include "features/VORDocument.h"

VORGeometricFactory_var VORZELGetCurrentGeoFactory(const VORBaseUnknown_var& container) {
  VORIPrtContainer_var holder = container;
  if (!holder) return VORGeometricFactory_var();
  VORDocument_var document = holder->GetPart();
  return document ? document->GetGeoFactory() : VORGeometricFactory_var();
}
