// The tests' small features, one family: a named feature; a direction that follows an element or
// stands for itself; the same direction offering the host's frame-direction component, as the
// feature model's directions do; an axis system with chosen axes; a grid set made by hand with
// its faces and subsets; a feature that only tells its kind, for the engine's agents; a stand-in
// for the frame-direction component that the feature model's hook makes.
#pragma once

#include "VORIPrtPart.h"
#include "VORISpecObject.h"
#include "VORIZELAxisSystem.h"
#include "VORIZELDirection.h"
#include "VORIZELFrameDirection.h"
#include "VORIZELGridFace.h"
#include "VORIZELGridSet.h"
#include "VORIZELGridSubset.h"
#include "VORMath.h"
#include "features/VORFrameDirectionFactory.h"
#include "zelui/VORZELUIFrameDirectionComponent.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

class VORTestFeature : public virtual VORISpecObject {
public:
  explicit VORTestFeature(const VORString& name = VORString()) : name_(name) {}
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

// A direction along x that nothing changes: the one of a grid set made by hand.
class VORTestFixedDirection : public VORTestDirection {
public:
  VORTestFixedDirection() {
    VORTestDirection::SetVector(1.0, 0.0, 0.0);
    setVectorCalls = 0;
  }
  VORStatus SetElement(const VORISpecObject_var&) override { return VOR_E_FAIL; }
  VORStatus SetVector(double, double, double) override { return VOR_E_FAIL; }
};

// A subset of a grid set made by hand: its prefix is its name.
class VORTestGridSubset : public VORTestFeature, public virtual VORIZELGridSubset {
public:
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (Offer<VORIZELGridSubset>(this, iid, out)) return VOR_S_OK;
    return VORTestFeature::QueryInterface(iid, out);
  }
  VORStatus GetPrefix(VORUnicodeString& prefix) const override {
    prefix = VORUnicodeString(GetName());
    return VOR_S_OK;
  }
  VORStatus GetFaces(VORListValVORISpecObject_var&) const override { return VOR_E_FAIL; }
  VORStatus GetGridSet(VORHandle<VORIZELGridSet>&) const override { return VOR_E_FAIL; }
};

// A face of a grid set made by hand, whose subset or spacing may be unreadable.
class VORTestGridFace : public VORTestFeature, public virtual VORIZELGridFace {
public:
  VORTestGridFace(double position, double spacing, VORIZELGridSubset_var subset, bool subsetReadable,
                  bool spacingReadable)
      : position_(position),
        spacing_(spacing),
        subset_(std::move(subset)),
        subsetReadable_(subsetReadable),
        spacingReadable_(spacingReadable) {}
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (Offer<VORIZELGridFace>(this, iid, out)) return VOR_S_OK;
    return VORTestFeature::QueryInterface(iid, out);
  }
  VORStatus GetPosition(double& position) const override {
    position = position_;
    return VOR_S_OK;
  }
  VORStatus GetSpacing(double& spacing) const override {
    if (!spacingReadable_) return VOR_E_FAIL;
    spacing = spacing_;
    return VOR_S_OK;
  }
  VORStatus GetSubset(VORIZELGridSubset_var& subset) const override {
    if (!subsetReadable_) return VOR_E_FAIL;
    subset = subset_;
    return VOR_S_OK;
  }
  VORStatus GetPlacement(VORMathPoint&, VORMathVector&, double&) const override { return VOR_E_FAIL; }

private:
  double position_;
  double spacing_;
  VORIZELGridSubset_var subset_;
  bool subsetReadable_;
  bool spacingReadable_;
};

// What a grid set made by hand lacks or fails to read.
struct VORTestGridSetSwitches {
  bool origin = true;
  bool direction = true;
  bool failSideFaces = false;
  bool failSideValues = false;
  bool failSubsets = false;
  bool failFaces = false;
  bool failSubsetCount = false;
  std::vector<double> subsetUnreadableAt = {};  // faces at these positions give no subset
  std::vector<double> spacingUnreadableAt = {};  // faces at these positions give no spacing
  std::vector<double> notAFaceAt = {};           // entries at these positions are no grid faces
  std::vector<double> valuesAfter = {};          // when set, the positions GetSideValues gives after
};

// A grid set made by hand for the analysis tests: faces at given positions, each in a given
// subset, with switches that make single reads fail. It answers the reads the analysis makes
// the way the document's grid sets do (sides numbered outward, spacing toward the origin).
// faces: (position, subset index from 0). Subsets are listed in index order, named S1, S2...
class VORTestGridSet : public VORTestFeature, public virtual VORIZELGridSet {
public:
  VORTestGridSet(std::vector<std::pair<double, int>> faces, int subsetCount, VORTestGridSetSwitches switches = {})
      : switches_(std::move(switches)) {
    for (int s = 0; s < subsetCount; ++s) {
      VORIZELGridSubset_var subset = VORNew<VORIZELGridSubset, VORTestGridSubset>();
      const char name[] = {'S', static_cast<char>('1' + s), '\0'};
      VORISpecObject_var(subset)->SetName(VORString(name));
      subsets_.Append(VORISpecObject_var(subset));
    }
    std::sort(faces.begin(), faces.end());
    std::vector<double> positions;
    for (const auto& face : faces) positions.push_back(face.first);
    for (std::size_t i = 0; i < faces.size(); ++i) {
      const double p = faces[i].first;
      double toward = 0.0;  // the neighbour toward the origin, or the origin itself
      if (p > 0.0 && i > 0 && positions[i - 1] > 0.0) toward = positions[i - 1];
      if (p < 0.0 && i + 1 < faces.size() && positions[i + 1] < 0.0) toward = positions[i + 1];
      VORISpecObject_var entry;
      if (Has(switches_.notAFaceAt, p)) {
        entry = VORNew<VORISpecObject, VORTestFeature>();  // a spec object that is no grid face
      } else {
        VORIZELGridSubset_var subset(subsets_[faces[i].second + 1]);
        entry = VORNew<VORISpecObject, VORTestGridFace>(p, p == 0.0 ? 0.0 : p - toward, subset,
                                                        !Has(switches_.subsetUnreadableAt, p),
                                                        !Has(switches_.spacingUnreadableAt, p));
      }
      faces_.Append(entry);
      positions_.Append(p);
    }
    if (switches_.origin) origin_ = VORNew<VORISpecObject, VORTestFeature>();
    if (switches_.direction) direction_ = VORNew<VORIZELDirection, VORTestFixedDirection>();
  }

  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (Offer<VORIZELGridSet>(this, iid, out)) return VOR_S_OK;
    return VORTestFeature::QueryInterface(iid, out);
  }
  VORStatus GetOrigin(VORISpecObject_var& origin) const override {
    origin = origin_;
    return VOR_S_OK;
  }
  VORStatus SetOrigin(const VORISpecObject_var&) override { return VOR_E_FAIL; }
  VORStatus GetDirection(VORIZELDirection_var& direction) const override {
    direction = direction_;
    return VOR_S_OK;
  }
  VORStatus GetOrientation(VORBoolean& orientation) const override {
    orientation = 1;
    return VOR_S_OK;
  }
  VORStatus SetOrientation(VORBoolean) override { return VOR_E_FAIL; }
  VORStatus GetSubsetCount(int& count) const override {
    if (switches_.failSubsetCount) return VOR_E_FAIL;
    count = subsets_.Size();
    return VOR_S_OK;
  }
  VORStatus GetSubsets(VORListValVORISpecObject_var& subsets) const override {
    if (switches_.failSubsets) return VOR_E_FAIL;
    subsets = subsets_;
    return VOR_S_OK;
  }
  VORStatus GetFaceCounts(int& before, int& originFace, int& after) const override {
    VORListValVORISpecObject_var b, a;
    VORISpecObject_var o;
    GetSideFaces(b, o, a);
    before = b.Size();
    originFace = o ? 1 : 0;
    after = a.Size();
    return VOR_S_OK;
  }
  VORStatus GetFaces(VORListValVORISpecObject_var& faces, VORRawColldouble& positions) const override {
    if (switches_.failFaces) return VOR_E_FAIL;
    faces = faces_;
    positions = positions_;
    return VOR_S_OK;
  }
  VORStatus GetSideFaces(VORListValVORISpecObject_var& before, VORISpecObject_var& originFace,
                         VORListValVORISpecObject_var& after) const override {
    if (switches_.failSideFaces) return VOR_E_FAIL;
    VORRawColldouble vb, va;
    Sides(before, originFace, after, vb, va);
    return VOR_S_OK;
  }
  VORStatus GetSideValues(VORListValVORISpecObject_var& before, VORISpecObject_var& originFace,
                          VORListValVORISpecObject_var& after, VORRawColldouble& valuesBefore,
                          VORRawColldouble& valuesAfter) const override {
    if (switches_.failSideValues) return VOR_E_FAIL;
    Sides(before, originFace, after, valuesBefore, valuesAfter);
    if (!switches_.valuesAfter.empty()) valuesAfter = VORRawColldouble(switches_.valuesAfter);
    return VOR_S_OK;
  }
  VORStatus SetValuesAndNames(const VORRawColldouble&, const VORListValVORUnicodeString&) override {
    return VOR_E_FAIL;
  }

  const VORListValVORISpecObject_var& Subsets() const { return subsets_; }

private:
  static bool Has(const std::vector<double>& values, double p) {
    return std::find(values.begin(), values.end(), p) != values.end();
  }
  void Sides(VORListValVORISpecObject_var& before, VORISpecObject_var& originFace,
             VORListValVORISpecObject_var& after, VORRawColldouble& valuesBefore,
             VORRawColldouble& valuesAfter) const {
    before.RemoveAll();
    after.RemoveAll();
    valuesBefore.RemoveAll();
    valuesAfter.RemoveAll();
    originFace = nullptr;
    for (int i = positions_.Size(); i >= 1; --i) {
      if (positions_[i] < 0.0) {
        before.Append(faces_[i]);
        valuesBefore.Append(positions_[i]);
      }
    }
    for (int i = 1; i <= positions_.Size(); ++i) {
      if (positions_[i] > 0.0) {
        after.Append(faces_[i]);
        valuesAfter.Append(positions_[i]);
      }
      if (positions_[i] == 0.0) originFace = faces_[i];
    }
  }

  VORTestGridSetSwitches switches_;
  VORListValVORISpecObject_var subsets_;
  VORListValVORISpecObject_var faces_;
  VORRawColldouble positions_;
  VORISpecObject_var origin_;
  VORIZELDirection_var direction_;
};

// A feature that offers the interface named kind (and VORISpecObject), answered as the object
// itself: the engine's agents only ask whether it is offered.
class VORTestKindFeature : public VORBaseUnknown {
public:
  VORTestKindFeature(std::string name, std::string kind) : name_(std::move(name)), kind_(std::move(kind)) {}
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (out && iid.name && (kind_ == iid.name || std::strcmp(iid.name, "VORISpecObject") == 0)) {
      *out = static_cast<VORBaseUnknown*>(this);
      AddRef();
      return VOR_S_OK;
    }
    return VORBaseUnknown::QueryInterface(iid, out);
  }
  const std::string& Name() const { return name_; }

private:
  std::string name_;
  std::string kind_;
};

// A stand-in for the user-interface base's frame-direction component, made and let go through
// the feature model's hook (VORSetFrameDirectionFactory(&Make, &Detach)); it counts what the hook
// did, and holds the direction it was made for until it is detached.
class VORTestFrameDirectionComponent : public VORBaseUnknown {
public:
  explicit VORTestFrameDirectionComponent(VORIZELDirection* direction) : direction_(direction) { ++made; }
  ~VORTestFrameDirectionComponent() override { ++destroyed; }
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (iid == VORIID{VORFrameDirectionInterfaceName}) {
      *out = this;
      AddRef();
      return VOR_S_OK;
    }
    return VORBaseUnknown::QueryInterface(iid, out);
  }
  static VORBaseUnknown* Make(VORIZELDirection* direction) { return new VORTestFrameDirectionComponent(direction); }
  static void Detach(VORBaseUnknown* component) {
    static_cast<VORTestFrameDirectionComponent*>(component)->direction_ = nullptr;
    ++detached;
  }
  VORIZELDirection* direction_;
  static inline int made = 0, destroyed = 0, detached = 0;
};
