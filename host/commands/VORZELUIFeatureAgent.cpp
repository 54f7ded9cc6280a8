/*
 * Acquires a feature through a picked path and keeps that path highlighted in the current editor.
 * SetValue withdraws the previous highlight, lets the base agent store the value and then
 * highlights the new path; destruction withdraws whatever is left. The acquisition setters choose
 * the interface to pick by, and GetFeature turns the stored path into an object.
 */
#include "VORZELUIFeatureAgent.h"

#include "VORCleaner.h"
#include "VORFrmEditor.h"
#include "VORGuiContextualMenuData.h"
#include "VORMetaClass.h"

#include <algorithm>

namespace {
// The interfaces that tell the kinds of feature apart.
constexpr const char* kPoint = "VORIZELPoint";
constexpr const char* kLine = "VORIZELLine";
constexpr const char* kPlane = "VORIZELPlane";
constexpr const char* kAxisSystem = "VORIZELAxisSystem";
}  // namespace

VORMetaClass* VORZELUIFeatureAgent::MetaObject() {
  static VORMetaClass* meta = fct_RetrieveMetaObject("VORZELUIFeatureAgent", 0, VORAcquisitionAgent::MetaObject(), "",
                                                     "", sizeof(VORZELUIFeatureAgent));
  return meta;
}

// A null typeName is stored as an empty string.
VORZELUIFeatureAgent::VORZELUIFeatureAgent(const VORString& name, const char* typeName, std::uint64_t behaviour,
                                           VORMfFeaturizeMode featurization, const VORBaseUnknown_var& reference,
                                           int implicitSelection, int connexSelection, int selectionLevel,
                                           int contextualCreation)
    : VORAcquisitionAgent(name, behaviour, VORDialogMode),
      typeName_(typeName ? typeName : ""),
      featurization_(featurization),
      reference_(reference),
      implicitSelection_(implicitSelection),
      connexSelection_(connexSelection),
      selectionLevel_(selectionLevel),
      contextualCreation_(contextualCreation) {}

VORZELUIFeatureAgent::~VORZELUIFeatureAgent() {
  // A highlight the agent still holds goes with it.
  RemoveFromHSO();
}

VORMetaClass* VORZELUIFeatureAgent::GetMetaObject() const { return MetaObject(); }

void VORZELUIFeatureAgent::SetOrderedPointAcq(VORAcquisitionFlags flags) {
  SetAcquiredInterfaces({kPoint});
  flags_ = flags;
}

void VORZELUIFeatureAgent::SetOrderedLineAcq(VORAcquisitionFlags flags) {
  SetAcquiredInterfaces({kLine});
  flags_ = flags;
}

// Merges its flags into those already present, where the Set methods overwrite them. A Set call
// made after this one therefore loses these flags, so the order is Set first, then Add.
void VORZELUIFeatureAgent::AddOrderedPlaneAcq(VORAcquisitionFlags flags) {
  AddAcquiredInterface(kPlane);
  flags_ |= flags;
}

void VORZELUIFeatureAgent::SetOrderedAxisSystemAcq(VORAcquisitionFlags flags) {
  SetAcquiredInterfaces({kAxisSystem});
  flags_ = flags;
}

void VORZELUIFeatureAgent::RemoveContextualMenu(const VORGuiContextualMenuData& menus) {
  // A menu already recorded is skipped, so removing the same menus twice leaves one entry for
  // each.
  for (const VORGuiContextualMenuEntry& entry : menus.Entries())
    if (std::find(removedMenus_.begin(), removedMenus_.end(), entry.menu) == removedMenus_.end())
      removedMenus_.push_back(entry.menu);
}

VORBaseUnknown_var VORZELUIFeatureAgent::GetFeature() const {
  VORPathElement* path = GetValue();
  if (!path) return VORBaseUnknown_var();
  if (VORBaseUnknown* feature = path->SearchObject("VORISpecObject")) {
    // SearchObject hands a reference over; the handle takes it.
    VORBaseUnknown_var result(feature);
    // The handle holds its own reference by now, so the one from SearchObject is given back;
    // without this each call would leak one.
    feature->Release();
    return result;
  }
  // With no feature along the path the leaf object is returned instead, so callers cannot assume
  // the result is a feature.
  return VORBaseUnknown_var(path->GetLeaf());
}

void VORZELUIFeatureAgent::SetValue(VORPathElement* path) {
  // Must come before highlighted_ is overwritten below, as that member is the only record of what
  // to withdraw. With a null path the method ends up just clearing value and highlight.
  RemoveFromHSO();
  VORAcquisitionAgent::SetValue(path);
  if (!path) return;
  VORFrmEditor* editor = VORFrmEditor::GetCurrentEditor();
  if (!editor) return;
  editor->GetHSO()->AddElement(path);
  highlighted_ = VORHandle<VORPathElement>(path);
}

void VORZELUIFeatureAgent::RemoveFromHSO() {
  if (!highlighted_) return;
  if (VORFrmEditor* editor = VORFrmEditor::GetCurrentEditor()) editor->GetHSO()->RemoveElement(highlighted_.get());
  // Detach empties the member without releasing, so a second call returns at once. The reference
  // goes to VORCleaner instead of being dropped here, as the caller may still be using the path,
  // for instance when SetValue is given the one already highlighted.
  if (VORPathElement* path = highlighted_.Detach()) VORCleaner::ReleaseOnTransactionEnd(path);
}
