// VORDirectionFeature: the direction of a grid set, following a line or a plane, or standing
// for itself with a vector of its own. It also offers the frame-direction component that the
// user-interface base registers (VORFrameDirectionFactory.h), made once and kept.
#pragma once

#include "VORExport.h"
#include "VORIZELDirection.h"
#include "VORMath.h"
#include "features/VORFeature.h"

class VORHostAPI VORDirectionFeature : public VORFeature, public virtual VORIZELDirection {
public:
  // A direction following element (empty: undefined). Empty handle when element has no
  // direction to give.
  static VORHandle<VORDirectionFeature> Make(const VORISpecObject_var& element);
  // A standalone direction; empty handle for a non-finite component.
  static VORHandle<VORDirectionFeature> MakeStandalone(const VORMathVector& vector);
  // True for the elements a direction can follow: lines and planes.
  static bool CanFollow(const VORISpecObject_var& element);

  VOR_DECLARE_INTERFACE(VORDirectionFeature)
  ~VORDirectionFeature() override;
  VORStatus QueryInterface(const VORIID& iid, void** out) override;
  bool Offers(const VORIID& iid) override;
  VORMetaClass* GetMetaObject() const override;

  bool IsDefined() const override { return standalone_ || element_; }
  int IsStandalone() const override { return standalone_ ? 1 : 0; }
  VORISpecObject_var GetElement() const override { return element_; }
  VORStatus SetElement(const VORISpecObject_var& element) override;
  VORStatus GetVector(double& x, double& y, double& z) const override;
  VORStatus SetVector(double x, double y, double z) override;

  // The direction's own vector (meaningful when standalone).
  const VORMathVector& OwnVector() const { return vector_; }

  bool Uses(const VORFeature& other) const override;
  void ForgetLinksTo(const VORFeature& other) override;

private:
  VORDirectionFeature();
  struct State {
    VORISpecObject_var element;
    VORMathVector vector;
    bool standalone = false;
  };
  State Current() const { return {element_, vector_, standalone_}; }
  void Apply(const State& state);
  void ChangeTo(State state);
  // The frame-direction component, made through the hook on first use; null without hook.
  VORBaseUnknown* FrameDirection();

  VORISpecObject_var element_;
  VORMathVector vector_;
  bool standalone_ = false;
  // The frame-direction component and how to let it go.
  VORBaseUnknown_var frameDirection_;
  void (*detachFrameDirection_)(VORBaseUnknown*) = nullptr;
};

using VORDirectionFeature_var = VORHandle<VORDirectionFeature>;
