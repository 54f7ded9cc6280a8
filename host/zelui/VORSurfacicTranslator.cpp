/*
 * Draws an arrow at an origin and, when invertible, sends a notification to the father on a click.
 * The setters store origin and directions, and Refresh copies them into the representation and
 * announces a difference. Several setters can be called with refresh off and the last one with it
 * on, which gives a single change event.
 */
#include "VORSurfacicTranslator.h"

#include "VORCleaner.h"
#include "VORNotification.h"
#include "features/VORGeometryChecks.h"
#include "runtime/VORTransaction.h"

#include <cmath>

VORSurfacicTranslator::VORSurfacicTranslator(const VORString& name, VORCommand* father, bool translatable,
                                             bool invertible, bool rotatable, const VORIKvxParm_var& offset,
                                             const VORIKvxParm_var& dx, const VORIKvxParm_var& dy,
                                             const VORIKvxParm_var& dz)
    : VORSurfacicManipulator(name, father),
      translatable_(translatable),
      invertible_(invertible),
      rotatable_(rotatable),
      offset_(offset),
      dx_(dx),
      dy_(dy),
      dz_(dz),
      invertNotification_(new VORNotification(0)) {
  // Written straight into the representation without Changed, as part of its starting state.
  Rep().hasDirection = true;
  Rep().direction = arrowDirection_;
}

VORSurfacicTranslator::~VORSurfacicTranslator() {
  // The notification may still be travelling when the translator goes: let the cleaner release it.
  VORCleaner::DeleteOnTransactionEnd(invertNotification_);
  invertNotification_ = nullptr;
}

void VORSurfacicTranslator::SetOriginPosition(const VORMathPoint& origin, bool refresh) {
  origin_ = origin;
  if (refresh) Refresh();
}

void VORSurfacicTranslator::SetReferenceDirection(const VORMathVector& direction, bool refresh, bool withInvertArrow) {
  // An unusable vector keeps the previous direction, but the two steps below still run with it.
  if (VORIsUsableVector(direction)) direction_ = VORUnitOf(direction);
  // Refresh draws arrowDirection_, so without withInvertArrow a new reference direction alone
  // changes nothing on screen and sends no event.
  if (withInvertArrow) arrowDirection_ = direction_;
  if (refresh) Refresh();
}

void VORSurfacicTranslator::Refresh() {
  VORManipulatorRep& rep = Rep();
  // Compares exactly, without a tolerance, so even a tiny move is reported while setting the same
  // values again is not.
  bool same = rep.position.x == origin_.x && rep.position.y == origin_.y && rep.position.z == origin_.z &&
              rep.direction.x == arrowDirection_.x && rep.direction.y == arrowDirection_.y &&
              rep.direction.z == arrowDirection_.z;
  if (same) return;
  rep.position = origin_;
  rep.direction = arrowDirection_;
  Changed();
}

bool VORSurfacicTranslator::Click() {
  // A translator that is hidden or not invertible answers false and sends nothing.
  if (!GetRep().IsShown() || !invertible_ || !invertNotification_) return false;
  VORTransaction transaction;
  SendNotification(GetFather(), invertNotification_);
  return true;
}
