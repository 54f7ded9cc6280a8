// A grid set made by hand for the analysis tests: faces at given positions, each in a given
// subset, with switches that make single reads fail. It answers the reads the analysis makes
// the way the document's grid sets do (sides numbered outward, spacing toward the origin).
#pragma once

#include "VORIPrtPart.h"
#include "VORISpecObject.h"
#include "VORIZELDirection.h"
#include "VORIZELGridFace.h"
#include "VORIZELGridSet.h"
#include "VORIZELGridSubset.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace fake {

// What every fake feature answers as a spec object.
template <class... Interfaces>
class Feature : public VORISpecObject, public Interfaces... {
public:
  VORString GetName() const override { return name_; }
  VORStatus SetName(const VORString& name) override {
    name_ = name;
    return VOR_S_OK;
  }
  VORStatus Update() override { return VOR_S_OK; }
  VORHandle<VORIPrtPart> GetPart() const override { return {}; }
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (Offer<VORISpecObject, Interfaces...>(this, iid, out)) return VOR_S_OK;
    return VORBaseUnknown::QueryInterface(iid, out);
  }

private:
  VORString name_;
};

class Point : public Feature<> {};

class Direction : public Feature<VORIZELDirection> {
public:
  bool IsDefined() const override { return true; }
  int IsStandalone() const override { return 1; }
  VORISpecObject_var GetElement() const override { return {}; }
  VORStatus SetElement(const VORISpecObject_var&) override { return VOR_E_FAIL; }
  VORStatus GetVector(double& x, double& y, double& z) const override {
    x = 1.0;
    y = 0.0;
    z = 0.0;
    return VOR_S_OK;
  }
  VORStatus SetVector(double, double, double) override { return VOR_E_FAIL; }
};

class Subset : public Feature<VORIZELGridSubset> {
public:
  VORStatus GetPrefix(VORUnicodeString& prefix) const override {
    prefix = VORUnicodeString(GetName());
    return VOR_S_OK;
  }
  VORStatus GetFaces(VORListValVORISpecObject_var&) const override { return VOR_E_FAIL; }
  VORStatus GetGridSet(VORHandle<VORIZELGridSet>&) const override { return VOR_E_FAIL; }
};

class Face : public Feature<VORIZELGridFace> {
public:
  Face(double position, double spacing, VORIZELGridSubset_var subset, bool subsetReadable, bool spacingReadable)
      : position_(position),
        spacing_(spacing),
        subset_(std::move(subset)),
        subsetReadable_(subsetReadable),
        spacingReadable_(spacingReadable) {}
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

// A spec object that is no grid face, to stand where a face is expected.
class NotAFace : public Feature<> {};

struct Switches {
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

// faces: (position, subset index from 0). Subsets are listed in index order.
class GridSet : public Feature<VORIZELGridSet> {
public:
  GridSet(std::vector<std::pair<double, int>> faces, int subsetCount, Switches switches = {})
      : switches_(std::move(switches)) {
    for (int s = 0; s < subsetCount; ++s) {
      VORIZELGridSubset_var subset = VORNew<VORIZELGridSubset, Subset>();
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
        entry = VORNew<VORISpecObject, NotAFace>();
      } else {
        VORIZELGridSubset_var subset(subsets_[faces[i].second + 1]);
        entry = VORNew<VORISpecObject, Face>(p, p == 0.0 ? 0.0 : p - toward, subset,
                                             !Has(switches_.subsetUnreadableAt, p),
                                             !Has(switches_.spacingUnreadableAt, p));
      }
      faces_.Append(entry);
      positions_.Append(p);
    }
    if (switches_.origin) origin_ = VORNew<VORISpecObject, Point>();
    if (switches_.direction) direction_ = VORNew<VORIZELDirection, Direction>();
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

  Switches switches_;
  VORListValVORISpecObject_var subsets_;
  VORListValVORISpecObject_var faces_;
  VORRawColldouble positions_;
  VORISpecObject_var origin_;
  VORIZELDirection_var direction_;
};

}  // namespace fake
