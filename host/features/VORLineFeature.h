// VORLineFeature: a line through a point along a vector.
#pragma once

#include "VORExport.h"
#include "VORIZELLine.h"
#include "VORMath.h"
#include "features/VORFeature.h"

class VORHostAPI VORLineFeature : public VORFeature, public virtual VORIZELLine {
public:
  // Refuses (empty handle) a non-finite coordinate or a null vector.
  static VORHandle<VORLineFeature> Make(const VORMathPoint& point, const VORMathVector& vector);

  VOR_DECLARE_INTERFACE(VORLineFeature)
  VORStatus QueryInterface(const VORIID& iid, void** out) override;
  VORMetaClass* GetMetaObject() const override;

  VORStatus GetPointAndVector(VORMathPoint& point, VORMathVector& vector) const override;
  const VORMathPoint& Point() const { return point_; }
  const VORMathVector& Vector() const { return vector_; }
  // The line's point, and its vector.
  VORResult<> MoveTo(const VORMathPoint& point) override;
  VORResult<> TurnTo(const VORMathVector& vector) override;

private:
  void ChangeTo(const VORMathPoint& point, const VORMathVector& vector);
  VORLineFeature(const VORMathPoint& point, const VORMathVector& vector);
  VORMathPoint point_;
  VORMathVector vector_;
};

using VORLineFeature_var = VORHandle<VORLineFeature>;
