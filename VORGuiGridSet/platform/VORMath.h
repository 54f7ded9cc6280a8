// Plain geometric values in model coordinates (millimetres).
#pragma once

#include <cmath>

struct VORMathVector {
  double x = 0.0, y = 0.0, z = 0.0;
  VORMathVector() = default;
  VORMathVector(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
  double SquareNorm() const { return x * x + y * y + z * z; }
  double Norm() const { return std::sqrt(SquareNorm()); }
};

struct VORMathPoint {
  double x = 0.0, y = 0.0, z = 0.0;
  VORMathPoint() = default;
  VORMathPoint(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
  void GetCoord(double& ax, double& ay, double& az) const {
    ax = x;
    ay = y;
    az = z;
  }
};

// A unit direction; built from a vector it is normalised ((1, 0, 0) for a null vector).
struct VORMathDirection {
  double x = 1.0, y = 0.0, z = 0.0;
  VORMathDirection() = default;
  VORMathDirection(double ax, double ay, double az) {
    double n = std::sqrt(ax * ax + ay * ay + az * az);
    if (n > 0.0) {
      x = ax / n;
      y = ay / n;
      z = az / n;
    }
  }
  explicit VORMathDirection(const VORMathVector& v) : VORMathDirection(v.x, v.y, v.z) {}
};
