// VORGuiUtilitiesServices: what the shape-design user interface asks of the current document.
#pragma once

#include "VORExport.h"
#include "VORGeometricFactory.h"
#include "VORISpecObject.h"
#include "VORIZELFactory.h"

class VORHostAPI VORGuiUtilitiesServices {
public:
  // The feature factory of the current document; empty when there is no current document.
  static VORIZELFactory_var GetCurrentZELFactory();
  // The geometry factory of the current document; empty when there is none.
  static VORGeometricFactory_var GetCurrentGeoFactory();

  // Puts a feature made by the factory into the current document, naming it ("Point.1") when it
  // has no name yet. VOR_E_INVALIDARG for an empty feature, one already in a document, or a
  // name already taken; VOR_E_FAIL without current document.
  static VORStatus InsertInCurrentContext(const VORISpecObject_var& feature);
  // Removes a feature from its document. Features that use it lose the link (a grid set whose
  // origin it was has no origin any more). VOR_E_INVALIDARG when it is in no document.
  static VORStatus Remove(const VORISpecObject_var& feature);
  // Updates a feature (VORISpecObject::Update).
  static VORStatus UpdateFeature(const VORISpecObject_var& feature);

  // The feature the user works on (the one new features are placed after); empty when none.
  static VORStatus SetCurrentFeature(const VORISpecObject_var& feature);
  static VORISpecObject_var GetCurrentFeature();
};
