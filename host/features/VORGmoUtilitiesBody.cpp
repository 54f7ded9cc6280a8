/*
 * Answers two requests about a feature: the geometric factory of the document it belongs to, and a
 * vertex at its coordinates if it is a point. Where a step fails, the answer is a null handle.
 */
#include "VORGmoUtilitiesBody.h"

#include "VORIZELPoint.h"
#include "features/VORDocument.h"
#include "features/VORTopoVertex.h"

VORGeometricFactory_var VORGmoUtilitiesBody::GetGeoFactory(const VORISpecObject_var& feature) {
  if (!feature) return VORGeometricFactory_var();
  VORDocument_var document = feature->GetPart();
  if (!document) return VORGeometricFactory_var();
  return document->GetGeoFactory();
}

VORCell_var VORGmoUtilitiesBody::GetFirstCellFromSpec(const VORISpecObject_var& feature, int) {
  VORIZELPoint_var point = feature;
  if (!point) return VORCell_var();
  VORMathPoint where;
  if (point->GetCoordinates(where.x, where.y, where.z) < 0) return VORCell_var();
  return VORNew<VORCell, VORTopoVertex>(where);
}
