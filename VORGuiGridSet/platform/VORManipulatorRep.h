// VORManipulatorRep: what the 3D view draws of a manipulator, as of its last refresh. The
// workbench draws it, a macro's "expect arrow" reads it; a manipulator's own setters change its
// values, and only a refresh hands them on to this representation.
#pragma once

#include "VORMath.h"

struct VORManipulatorRep {
  bool drawable = false;     // false until the manipulator made its representation
  bool visible = false;      // shown in the view
  VORMathPoint position;     // model coordinates, millimetres
  bool hasDirection = false;
  VORMathVector direction;   // a unit vector when hasDirection
  int color = -1;            // index in the host's palette; -1: the manipulator's own colour

  // True when the user can see it, and so click it.
  bool IsShown() const { return drawable && visible; }

  friend bool operator==(const VORManipulatorRep& a, const VORManipulatorRep& b) {
    return a.drawable == b.drawable && a.visible == b.visible && a.position.x == b.position.x &&
           a.position.y == b.position.y && a.position.z == b.position.z && a.hasDirection == b.hasDirection &&
           a.direction.x == b.direction.x && a.direction.y == b.direction.y && a.direction.z == b.direction.z &&
           a.color == b.color;
  }
  friend bool operator!=(const VORManipulatorRep& a, const VORManipulatorRep& b) { return !(a == b); }
};
