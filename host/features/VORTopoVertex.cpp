/*
 * Implements a vertex and the geometric point it carries. Building a vertex creates its point from
 * the given coordinates, and GetPoint then hands out that same object.
 */
#include "features/VORTopoVertex.h"

#include "VORMetaClass.h"

VORMetaClass* VORGeometricPoint::GetMetaObject() const {
  // Static, so the meta object is retrieved once, at the first call, and reused afterwards.
  static VORMetaClass* meta =
      fct_RetrieveMetaObject("VORGeometricPoint", 1, VORPoint::MetaObject(), "", "", sizeof(VORGeometricPoint));
  return meta;
}

VORStatus VORGeometricPoint::QueryInterface(const VORIID& iid, void** out) {
  if (!out) return VOR_E_INVALIDARG;
  if (Offer<VORPoint>(this, iid, out)) return VOR_S_OK;
  return VORBaseUnknown::QueryInterface(iid, out);
}

VORTopoVertex::VORTopoVertex(const VORMathPoint& point) : point_(VORNew<VORPoint, VORGeometricPoint>(point)) {}

VORMetaClass* VORTopoVertex::GetMetaObject() const {
  static VORMetaClass* meta =
      fct_RetrieveMetaObject("VORTopoVertex", 1, VORVertex::MetaObject(), "", "", sizeof(VORTopoVertex));
  return meta;
}

VORStatus VORTopoVertex::QueryInterface(const VORIID& iid, void** out) {
  if (!out) return VOR_E_INVALIDARG;
  // Answers for the vertex and for VORCell; the point is reached through GetPoint, not by a query
  // here.
  if (Offer<VORVertex, VORCell>(this, iid, out)) return VOR_S_OK;
  return VORBaseUnknown::QueryInterface(iid, out);
}
