// The tests' small features, one family: a named feature; a direction that follows an element or
// stands for itself; the same direction offering the host's frame-direction component, as the
// feature model's directions do; an axis system with chosen axes.
#pragma once

#include "VORIPrtPart.h"
#include "VORISpecObject.h"
#include "VORIZELAxisSystem.h"
#include "VORIZELDirection.h"
#include "VORIZELFrameDirection.h"
#include "VORMath.h"
#include "zelui/VORZELUIFrameDirectionComponent.h"

#include <cmath>

class VORTestFeature : public virtual VORISpecObject {
public:
  explicit VORTestFeature(const VORString& name) : name_(name) {}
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

// Defined when it follows an element (its vector then is the one Follow gave, the null vector
// after SetElement) or when a vector was set (it then stands for itself).
class VORTestDirection : public VORTestFeature, public virtual VORIZELDirection {
public:
  VORTestDirection() : VORTestFeature("Direction.1") {}
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (Offer<VORIZELDirection>(this, iid, out)) return VOR_S_OK;
    return VORTestFeature::QueryInterface(iid, out);
  }
  bool IsDefined() const override { return standalone_ || static_cast<bool>(element_); }
  int IsStandalone() const override { return standalone_ ? 1 : 0; }
  VORISpecObject_var GetElement() const override { return element_; }
  VORStatus SetElement(const VORISpecObject_var& element) override {
    element_ = element;
    standalone_ = false;
    return VOR_S_OK;
  }
  VORStatus GetVector(double& x, double& y, double& z) const override {
    if (!IsDefined()) return VOR_E_FAIL;
    x = vector_.x;
    y = vector_.y;
    z = vector_.z;
    return VOR_S_OK;
  }
  VORStatus SetVector(double x, double y, double z) override {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return VOR_E_INVALIDARG;
    vector_ = VORMathVector(x, y, z);
    standalone_ = true;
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
  int setVectorCalls = 0;

protected:
  explicit VORTestDirection(const VORMathVector& vector) : VORTestFeature("Direction.1"), vector_(vector) {}

private:
  VORISpecObject_var element_;
  VORMathVector vector_;
  bool standalone_ = false;
};

// A direction that offers the host's frame-direction component and follows its element only:
// along z once it has one, and no vector of its own can be set.
class VORTestFramedDirection : public VORTestDirection {
public:
  VORTestFramedDirection()
      : VORTestDirection(VORMathVector(0.0, 0.0, 1.0)), component_(new VORZELUIFrameDirectionComponent(this)) {}
  ~VORTestFramedDirection() override {
    component_->DetachDirection();
    component_->Release();
  }
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (iid == VORIZELFrameDirection::ClassId()) return component_->QueryInterface(iid, out);
    return VORTestDirection::QueryInterface(iid, out);
  }
  VORStatus SetVector(double, double, double) override { return VOR_E_FAIL; }

private:
  VORZELUIFrameDirectionComponent* component_;
};

class VORTestAxisSystem : public VORTestFeature, public virtual VORIZELAxisSystem {
public:
  VORTestAxisSystem(const VORString& name, VORMathVector x, VORMathVector y, VORMathVector z)
      : VORTestFeature(name), x_(x), y_(y), z_(z) {}
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (Offer<VORIZELAxisSystem>(this, iid, out)) return VOR_S_OK;
    return VORTestFeature::QueryInterface(iid, out);
  }
  VORStatus GetOrigin(VORMathPoint& origin) const override {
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
