/*
 * Creates directions, grid sets and points through the Make functions of their feature classes and
 * returns them as interface handles. The factory keeps no state and does not insert what it makes
 * into a document; that remains with the caller.
 */
#include "features/VORZELFeatureFactory.h"

#include "VORMetaClass.h"
#include "features/VORDirectionFeature.h"
#include "features/VORGridSetFeature.h"
#include "features/VORPointFeature.h"

VORMetaClass* VORZELFeatureFactory::GetMetaObject() const {
  static VORMetaClass* meta = fct_RetrieveMetaObject("VORZELFeatureFactory", 1, VORIZELFactory::MetaObject(), "",
                                                     "", sizeof(VORZELFeatureFactory));
  return meta;
}

VORStatus VORZELFeatureFactory::QueryInterface(const VORIID& iid, void** out) {
  if (!out) return VOR_E_INVALIDARG;
  if (Offer<VORIZELFactory>(this, iid, out)) return VOR_S_OK;
  return VORBaseUnknown::QueryInterface(iid, out);
}

VORIZELDirection_var VORZELFeatureFactory::CreateDirection(const VORISpecObject_var& element) {
  return VORIZELDirection_var(VORDirectionFeature::Make(element));
}

VORIZELGridSet_var VORZELFeatureFactory::CreateGridSet(const VORISpecObject_var& origin,
                                                       const VORIZELDirection_var& direction, VORBoolean orientation) {
  // Make gives an empty handle when it refuses its arguments, for example a direction already
  // owned by another feature, so the caller must test the result.
  return VORIZELGridSet_var(VORGridSetFeature::Make(origin, direction, orientation));
}

VORISpecObject_var VORZELFeatureFactory::CreatePoint(double x, double y, double z) {
  // A non-finite coordinate is refused by Make and gives an empty handle.
  return VORISpecObject_var(VORPointFeature::Make(VORMathPoint(x, y, z)));
}
