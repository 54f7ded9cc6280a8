// VORZELUIFeatureAgent: the shape-design acquisition agent that picks features (points, lines,
// planes, axis systems) in the 3D view or the tree. A taken pick is highlighted until
// RemoveFromHSO.
#pragma once

#include "VORAcquisitionAgent.h"
#include "VORExport.h"
#include "VORHandle.h"

#include <cstdint>
#include <vector>

class VORGuiContextualMenuData;

// Whether the agent turns a picked sub-element into a feature of its own. Passed through.
enum VORMfFeaturizeMode {
  MfNoFeaturization = 0,
  MfPermanentBody = 1,
  MfTemporaryBody = 2,
};

using VORAcquisitionFlags = std::uint64_t;

class VORHostAPI VORZELUIFeatureAgent : public VORAcquisitionAgent {
public:
  VOR_DECLARE_CLASS(VORZELUIFeatureAgent)

  VORZELUIFeatureAgent(const VORString& name, const char* typeName = nullptr, std::uint64_t behaviour = 0,
                       VORMfFeaturizeMode featurization = MfNoFeaturization,
                       const VORBaseUnknown_var& reference = VORBaseUnknown_var(), int implicitSelection = 0,
                       int connexSelection = 0, int selectionLevel = 2, int contextualCreation = 0);
  ~VORZELUIFeatureAgent() override;

  VORMetaClass* GetMetaObject() const override;

  // The kinds of feature the agent picks. Set... replaces what the agent picks, Add... adds to it.
  // The flags are the host's acquisition options, kept as they are given.
  void SetOrderedPointAcq(VORAcquisitionFlags flags = 0);
  void SetOrderedLineAcq(VORAcquisitionFlags flags = 0);
  void AddOrderedPlaneAcq(VORAcquisitionFlags flags = 0);
  void SetOrderedAxisSystemAcq(VORAcquisitionFlags flags = 0);
  VORAcquisitionFlags GetAcquisitionFlags() const { return flags_; }

  void SetImplicitSelectionMode(int mode) { implicitSelection_ = mode; }
  int GetImplicitSelectionMode() const { return implicitSelection_; }

  // Takes these contextual creation menus away from the agent's field.
  void RemoveContextualMenu(const VORGuiContextualMenuData& menus);
  // The names of the menus taken away so far, in order.
  const std::vector<VORString>& GetRemovedContextualMenus() const { return removedMenus_; }

  // The picked feature: the object nearest the leaf of the picked path that is a feature
  // (offers VORISpecObject), else the leaf itself; empty when there is no value.
  VORBaseUnknown_var GetFeature() const;

  // Highlights the picked path (done when a pick is taken) / takes the highlight away.
  void SetValue(VORPathElement* path) override;
  void RemoveFromHSO();

  const char* GetTypeName() const { return typeName_.c_str(); }
  VORMfFeaturizeMode GetFeaturization() const { return featurization_; }

private:
  std::string typeName_;
  VORMfFeaturizeMode featurization_;
  VORBaseUnknown_var reference_;
  int implicitSelection_;
  // Selection options given at construction, kept as given: the stand-in host does not act on them.
  [[maybe_unused]] int connexSelection_;
  [[maybe_unused]] int selectionLevel_;
  [[maybe_unused]] int contextualCreation_;
  VORAcquisitionFlags flags_ = 0;
  std::vector<VORString> removedMenus_;
  VORHandle<VORPathElement> highlighted_;
};
