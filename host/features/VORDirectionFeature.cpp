/*
 * Holds one direction as an element, a vector and a standalone flag, and answers GetVector from
 * the stored vector or from the followed line or plane. The setters and ForgetLinksTo build a
 * whole new state and pass it to ChangeTo, which hands Change a pair of actions, one applying the
 * new state and one the old. A shared hook supplies a separate frame-direction component, which
 * QueryInterface and Offers reach through FrameDirection.
 */
#include "features/VORDirectionFeature.h"

#include "VORIZELLine.h"
#include "VORIZELPlane.h"
#include "VORMetaClass.h"
#include "features/VORFrameDirectionFactory.h"
#include "features/VORGeometryChecks.h"

#include <cstring>

namespace {
struct FrameDirectionHook {
  VORFrameDirectionCreate create = nullptr;
  VORFrameDirectionDetach detach = nullptr;
};
// A function-local static is built on the first call, so a factory can be registered while other
// statics are still being initialised.
FrameDirectionHook& Hook() {
  static FrameDirectionHook hook;
  return hook;
}


// Names are compared as text, so equal names stored at different addresses match; an identifier
// without a name does not.
bool IsFrameDirection(const VORIID& iid) { return iid.name && std::strcmp(iid.name, VORFrameDirectionInterfaceName) == 0; }
}  // namespace

void VORSetFrameDirectionFactory(VORFrameDirectionCreate create, VORFrameDirectionDetach detach) {
  Hook() = {create, detach};
}

void VORGetFrameDirectionFactory(VORFrameDirectionCreate& create, VORFrameDirectionDetach& detach) {
  create = Hook().create;
  detach = Hook().detach;
}

VORDirectionFeature::VORDirectionFeature() : VORFeature(VORFeatureKind::Direction) {}

VORDirectionFeature::~VORDirectionFeature() {
  // The component was created with a bare pointer to this object, so detach runs here, while the
  // handle still holds the component.
  if (frameDirection_ && detachFrameDirection_) detachFrameDirection_(frameDirection_.get());
}

bool VORDirectionFeature::CanFollow(const VORISpecObject_var& element) {
  return VORIZELLine_var(element) || VORIZELPlane_var(element);
}

VORDirectionFeature_var VORDirectionFeature::Make(const VORISpecObject_var& element) {
  if (element && !CanFollow(element)) return VORDirectionFeature_var();
  VORDirectionFeature_var direction = VORDirectionFeature_var::Adopt(new VORDirectionFeature());
  direction->element_ = element;
  return direction;
}

VORDirectionFeature_var VORDirectionFeature::MakeStandalone(const VORMathVector& vector) {
  if (!VORIsFinite(vector)) return VORDirectionFeature_var();
  VORDirectionFeature_var direction = VORDirectionFeature_var::Adopt(new VORDirectionFeature());
  direction->vector_ = vector;
  direction->standalone_ = true;
  return direction;
}

VORStatus VORDirectionFeature::QueryInterface(const VORIID& iid, void** out) {
  if (!out) return VOR_E_INVALIDARG;
  if (Offer<VORDirectionFeature, VORIZELDirection>(this, iid, out)) return VOR_S_OK;
  if (IsFrameDirection(iid)) {
    *out = nullptr;
    VORBaseUnknown* component = FrameDirection();
    return component ? component->QueryInterface(iid, out) : VOR_E_FAIL;
  }
  return VORFeature::QueryInterface(iid, out);
}

bool VORDirectionFeature::Offers(const VORIID& iid) {
  if (!IsFrameDirection(iid)) return VORFeature::Offers(iid);
  VORBaseUnknown* component = FrameDirection();
  return component && component->Offers(iid);
}

VORBaseUnknown* VORDirectionFeature::FrameDirection() {
  // A create that returns null leaves the handle empty, so the next call tries again. The detach
  // function is kept with the component, so changing the hook later does not pair this component
  // with another factory's detach.
  if (!frameDirection_ && Hook().create) {
    frameDirection_ = VORBaseUnknown_var::Adopt(Hook().create(this));
    if (frameDirection_) detachFrameDirection_ = Hook().detach;
  }
  return frameDirection_.get();
}

VORMetaClass* VORDirectionFeature::GetMetaObject() const { return VORDirectionFeature::MetaObject(); }

VORStatus VORDirectionFeature::SetElement(const VORISpecObject_var& element) {
  if (element && !CanFollow(element)) return VOR_E_INVALIDARG;
  ChangeTo({element, vector_, false});
  return VOR_S_OK;
}

VORStatus VORDirectionFeature::GetVector(double& x, double& y, double& z) const {
  if (standalone_) {
    x = vector_.x;
    y = vector_.y;
    z = vector_.z;
    return VOR_S_OK;
  }
  // The line writes into locals, so x, y and z stay untouched when it fails.
  if (VORIZELLine_var line = element_) {
    VORMathPoint point;
    VORMathVector vector;
    if (line->GetPointAndVector(point, vector) < 0) return VOR_E_FAIL;
    x = vector.x;
    y = vector.y;
    z = vector.z;
    return VOR_S_OK;
  }
  if (VORIZELPlane_var plane = element_) return plane->GetNormal(x, y, z);
  return VOR_E_FAIL;
}

VORStatus VORDirectionFeature::SetVector(double x, double y, double z) {
  VORMathVector vector(x, y, z);
  if (!VORIsFinite(vector)) return VOR_E_INVALIDARG;
  ChangeTo({VORISpecObject_var(), vector, true});
  return VOR_S_OK;
}

bool VORDirectionFeature::Uses(const VORFeature& other) const {
  // Both sides become VORBaseUnknown handles first, because pointers to different bases of one
  // object can differ.
  return element_ && VORBaseUnknown_var(element_).get() == VORBaseUnknown_var(const_cast<VORFeature*>(&other)).get();
}

void VORDirectionFeature::ForgetLinksTo(const VORFeature& other) {
  if (Uses(other)) ChangeTo({VORISpecObject_var(), vector_, false});
}

void VORDirectionFeature::Apply(const State& state) {
  element_ = state.element;
  vector_ = state.vector;
  standalone_ = state.standalone;
}

void VORDirectionFeature::ChangeTo(State state) {
  State old = Current();
  // The vector counts only for standalone states: setting the same line again is no change, while
  // going from a standalone (0,0,1) to (0,1,0) is one.
  bool same = old.element == state.element && old.standalone == state.standalone &&
              (!state.standalone || (old.vector.x == state.vector.x && old.vector.y == state.vector.y &&
                                     old.vector.z == state.vector.z));
  if (same) return;
  // Each action captures a whole state by value, element handle included, so it sets all three
  // fields together whatever they hold by then.
  Change([this, state] { Apply(state); }, [this, old] { Apply(old); });
}
