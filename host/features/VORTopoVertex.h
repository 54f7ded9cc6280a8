// VORTopoVertex: the vertex of a point feature's result, with its geometric point.
#pragma once

#include "VORExport.h"
#include "VORMath.h"
#include "VORPoint.h"
#include "VORVertex.h"

// Holds its own copy of the coordinates, so it does not depend on the VORMathPoint it was made
// from.
class VORHostAPI VORGeometricPoint : public virtual VORPoint {
public:
  explicit VORGeometricPoint(const VORMathPoint& point) : point_(point) {}
  VORMetaClass* GetMetaObject() const override;
  VORStatus QueryInterface(const VORIID& iid, void** out) override;
  void GetCoord(double& x, double& y, double& z) const override { point_.GetCoord(x, y, z); }

private:
  VORMathPoint point_;
};

class VORHostAPI VORTopoVertex : public virtual VORVertex {
public:
  explicit VORTopoVertex(const VORMathPoint& point);
  VORMetaClass* GetMetaObject() const override;
  VORStatus QueryInterface(const VORIID& iid, void** out) override;
  // A vertex has no extent, hence dimension 0.
  int GetDimension() const override { return 0; }
  // Every call returns a handle to the one point made in the constructor, not a new point.
  VORPoint_var GetPoint() const override { return point_; }

private:
  VORPoint_var point_;
};
