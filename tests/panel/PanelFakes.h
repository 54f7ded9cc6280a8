// A direction for the panel tests that offers the host's frame-direction component, as the
// feature model's directions do, and a point to show in the origin field.
#pragma once

#include "VORIPrtPart.h"
#include "VORISpecObject.h"
#include "VORIZELDirection.h"
#include "VORIZELFrameDirection.h"
#include "zelui/VORZELUIFrameDirectionComponent.h"

class PanelFakeFeature : public virtual VORISpecObject {
public:
  explicit PanelFakeFeature(const VORString& name) : name_(name) {}
  // Answers its own interface first and hands any other request to the base class.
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

class PanelFakeDirection : public PanelFakeFeature, public virtual VORIZELDirection {
public:
  // The component receives a pointer to a direction still under construction: element_ is declared
  // after component_, so it does not exist yet at this point.
  PanelFakeDirection() : PanelFakeFeature("Direction.1"), component_(new VORZELUIFrameDirectionComponent(this)) {}
  ~PanelFakeDirection() override {
    // Release gives up only this object's reference, and QueryInterface may have handed the
    // component to other holders. It is therefore detached first, while the pointer is still
    // valid.
    component_->DetachDirection();
    component_->Release();
  }
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    // This interface is answered by the component, a separate object, not by the direction. Other
    // requests go on to the direction's own interface, then to the feature and its base.
    if (iid == VORIZELFrameDirection::ClassId()) return component_->QueryInterface(iid, out);
    if (Offer<VORIZELDirection>(this, iid, out)) return VOR_S_OK;
    return PanelFakeFeature::QueryInterface(iid, out);
  }
  // Setting a null element makes the direction undefined again.
  bool IsDefined() const override { return static_cast<bool>(element_); }
  int IsStandalone() const override { return 0; }
  VORISpecObject_var GetElement() const override { return element_; }
  VORStatus SetElement(const VORISpecObject_var& element) override {
    element_ = element;
    return VOR_S_OK;
  }
  VORStatus GetVector(double& x, double& y, double& z) const override {
    // Without an element the outputs are left untouched. With one, whichever it is, the vector is
    // (0, 0, 1).
    if (!element_) return VOR_E_FAIL;
    x = 0.0;
    y = 0.0;
    z = 1.0;
    return VOR_S_OK;
  }
  // Refused for all values, so SetElement is the one way to define this direction.
  VORStatus SetVector(double, double, double) override { return VOR_E_FAIL; }

private:
  VORZELUIFrameDirectionComponent* component_;
  VORISpecObject_var element_;
};
