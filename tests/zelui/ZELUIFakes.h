// Small features for the tests of the shape-design widgets: a named feature, a direction that
// follows an element or stands for itself, an axis system with chosen axes.
#pragma once

#include "VORIZELAxisSystem.h"
#include "VORIZELDirection.h"
#include "VORISpecObject.h"
#include "VORIPrtPart.h"

#include <cmath>

class FakeFeature : public virtual VORISpecObject {
public:
  explicit FakeFeature(const VORString& name) : name_(name) {}
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (Offer<VORISpecObject>(this, iid, out)) return VOR_S_OK;
    return VORBaseUnknown::QueryInterface(iid, out);
  }
  VORString GetName() const override { return name_; }
  VORStatus SetName(const VORString& name) override {
    name_ = name;
    return VOR_S_OK;
  }
  VORStatus Update() override { return VOR_S_OK; }
  VORHandle<VORIPrtPart> GetPart() const override { return VORHandle<VORIPrtPart>(); }

private:
  VORString name_;
};

class FakeDirection : public FakeFeature, public virtual VORIZELDirection {
public:
  FakeDirection() : FakeFeature("Direction.1") {}
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (Offer<VORIZELDirection>(this, iid, out)) return VOR_S_OK;
    return FakeFeature::QueryInterface(iid, out);
  }
  // A new direction has neither a vector of its own nor an element, so it is undefined until
  // SetVector, Follow or SetElement gives it one.
  bool IsDefined() const override { return standalone_ || static_cast<bool>(element_); }
  int IsStandalone() const override { return standalone_ ? 1 : 0; }
  VORISpecObject_var GetElement() const override { return element_; }
  // Leaves vector_ as it was, so GetVector then returns the earlier vector; Follow sets element
  // and vector together.
  VORStatus SetElement(const VORISpecObject_var& element) override {
    element_ = element;
    standalone_ = false;
    return VOR_S_OK;
  }
  VORStatus GetVector(double& x, double& y, double& z) const override {
    // The outputs are left untouched on failure, so callers must check the status before using
    // them.
    if (!IsDefined()) return VOR_E_FAIL;
    x = vector_.x;
    y = vector_.y;
    z = vector_.z;
    return VOR_S_OK;
  }
  VORStatus SetVector(double x, double y, double z) override {
    // Checked before anything is stored, so a NaN or infinite component leaves the previous
    // direction and the call count unchanged. Length is not checked: (0, 0, 0) is accepted and (0,
    // 0, 2) is kept without normalising.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return VOR_E_INVALIDARG;
    vector_ = VORMathVector(x, y, z);
    standalone_ = true;
    // A standalone direction holds no element, so GetElement stops returning the one followed
    // before.
    element_ = nullptr;
    ++setVectorCalls;
    return VOR_S_OK;
  }
  // The vector an element gives, for a direction that follows one.
  void Follow(const VORISpecObject_var& element, const VORMathVector& vector) {
    element_ = element;
    vector_ = vector;
    standalone_ = false;
  }
  // Counts only accepted SetVector calls; refused ones and Follow do not add to it, so a test can
  // tell whether a widget really wrote a vector.
  int setVectorCalls = 0;

private:
  VORISpecObject_var element_;
  VORMathVector vector_;
  bool standalone_ = false;
};

class FakeAxisSystem : public FakeFeature, public virtual VORIZELAxisSystem {
public:
  // The axes are kept exactly as given, with no check that they are unit length or perpendicular,
  // so a test can pick any orientation.
  FakeAxisSystem(const VORString& name, VORMathVector x, VORMathVector y, VORMathVector z)
      : FakeFeature(name), x_(x), y_(y), z_(z) {}
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (Offer<VORIZELAxisSystem>(this, iid, out)) return VOR_S_OK;
    return FakeFeature::QueryInterface(iid, out);
  }
  VORStatus GetOrigin(VORMathPoint& origin) const override {
    // The origin is a default-constructed point for every instance; only the name and axes differ
    // between fakes.
    origin = VORMathPoint();
    return VOR_S_OK;
  }
  VORStatus GetAxes(VORMathVector& x, VORMathVector& y, VORMathVector& z) const override {
    x = x_;
    y = y_;
    z = z_;
    return VOR_S_OK;
  }

private:
  VORMathVector x_, y_, z_;
};
