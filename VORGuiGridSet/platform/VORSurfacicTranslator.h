// VORSurfacicTranslator: a manipulator placed at an origin along a reference direction. Of its
// possible handles the grid set command uses only the invert arrow: clicking it sends the invert
// notification to the father.
#pragma once

#include "VORExport.h"
#include "VORHandle.h"
#include "VORIKvxParm.h"
#include "VORMath.h"
#include "VORSurfacicManipulator.h"

class VORNotification;

class VORHostAPI VORSurfacicTranslator : public VORSurfacicManipulator {
public:
  // translatable: the origin can be dragged along the direction; invertible: the invert arrow is
  // offered; rotatable: the direction can be turned. The four parameters are the ones a drag would
  // drive (the translation along the direction, the direction's x, y, z); this host offers the
  // invert arrow only, so it keeps them without driving them. Empty handles are fine.
  VORSurfacicTranslator(const VORString& name, VORCommand* father, bool translatable, bool invertible, bool rotatable,
                        const VORIKvxParm_var& offset, const VORIKvxParm_var& dx, const VORIKvxParm_var& dy,
                        const VORIKvxParm_var& dz);
  ~VORSurfacicTranslator() override;

  // refresh: redraw at once.
  void SetOriginPosition(const VORMathPoint& origin, bool refresh);
  const VORMathPoint& GetOriginPosition() const { return origin_; }
  // The vector is kept as a unit vector (a null or non-finite vector keeps the previous direction).
  // refresh: redraw at once. withInvertArrow: the invert arrow, the part of the manipulator that is
  // drawn, turns to the new direction too; otherwise it keeps pointing where it did.
  void SetReferenceDirection(const VORMathVector& direction, bool refresh, bool withInvertArrow);
  const VORMathVector& GetReferenceDirection() const { return direction_; }

  bool IsTranslatable() const { return translatable_; }
  bool IsInvertible() const { return invertible_; }
  bool IsRotatable() const { return rotatable_; }

  // Sent to the father when the user clicks the invert arrow. Owned by the translator.
  VORNotification* GetInvertNotification() const { return invertNotification_; }

  // A click on the invert arrow: inside one transaction, the invert notification goes to the
  // father and up the tree.
  bool Click() override;

private:
  void Refresh();

  VORMathPoint origin_;
  VORMathVector direction_{1.0, 0.0, 0.0};
  VORMathVector arrowDirection_{1.0, 0.0, 0.0};
  bool translatable_;
  bool invertible_;
  bool rotatable_;
  VORIKvxParm_var offset_, dx_, dy_, dz_;
  VORNotification* invertNotification_ = nullptr;
};
