/*
 * Builds the grid set command, ends it and answers what its host asks about it. One constructor
 * serves creation, the other edition; the panel, agents and manipulators start null, so the code
 * here copes with any of them missing. CancelAction only hides the panel, while Cancel gives the
 * objects up before passing to the base. The getters read the same members, so after Cancel the
 * panel and both manipulators come back as null.
 */
#include "VORZELUIGridSet.h"

#include "VORAuiInvertor.h"
#include "VORDialogAgent.h"
#include "VORListPtrVORAuiBasicHandle.h"
#include "VORListPtrVORSurfacicManipulator.h"
#include "VORSrmEnvValueManager.h"
#include "VORSurfacicTranslator.h"
#include "VORZELUIDefaultValues.h"
#include "VORZELUIFeatureAgent.h"
#include "panel/VORZELUIGridSetPanel.h"

#include <new>

namespace {

constexpr const char* kResourceName = "VORZELUIGridSet";
constexpr int kHidden = 4;

// Hands a toolkit object over for release at the end of the transaction and forgets it.
template <class T>
void DelayDestruction(T*& object) {
  // Null is normal, as the object may not have been made; clearing the caller's pointer keeps a
  // second call from requesting destruction twice.
  if (!object) return;
  object->RequestDelayedDestruction();
  object = nullptr;
}

// Gives back the command's reference to a reference-counted object and forgets it.
template <class T>
void ReleaseOwned(T*& object) {
  // Gives back one reference only, so the object lives on while others still hold it.
  if (!object) return;
  object->Release();
  object = nullptr;
}

}  // namespace

VORZELUIGridSet::VORZELUIGridSet(VORZELUIStateCmdInfo* info, const VORString& name, std::uint64_t behaviour,
                                 VORCommandMode mode)
    : VORZELUIStateCommand(info, name, behaviour, mode, nullptr, nullptr, 1) {
  // The flag is only raised here; with the older style it keeps what the base constructor gave it.
  if (VORSrmEnvValueManager::UseNewManipulatorStyle()) _NewManipulatorStyle = true;
}

VORZELUIGridSet::VORZELUIGridSet(const VORBaseUnknown_var& gridSet, const VORString& name, std::uint64_t behaviour,
                                 VORCommandMode mode)
    : VORZELUIStateCommand(name, behaviour, mode, 1), gridSet_(gridSet) {
  if (VORSrmEnvValueManager::UseNewManipulatorStyle()) _NewManipulatorStyle = true;
}

VORZELUIGridSet::~VORZELUIGridSet() {
  gridSet_ = nullptr;
  factory_ = nullptr;
  direction_ = nullptr;
  origin_ = nullptr;
  madeOrigin_ = nullptr;
  panel_ = nullptr;
  defaultValues_ = nullptr;
  invertor_ = nullptr;
  translator_ = nullptr;
  typeChangeAgent_ = nullptr;
  directionSelectAgent_ = nullptr;
  directionChangeAgent_ = nullptr;
  originChangeAgent_ = nullptr;
  reverseAgent_ = nullptr;
  fileAgent_ = nullptr;
  directionAgent_ = nullptr;
  originAgent_ = nullptr;
  refAxisAgent_ = nullptr;
}

VORStatusChangeRC VORZELUIGridSet::Cancel(VORCommand* from, VORNotification* notification) {
  // GetPanel returns a copy of the pointer, so the member has to be cleared separately on the next
  // line.
  if (VORDialog* panel = GetPanel()) panel->RequestDelayedDestruction();
  panel_ = nullptr;
  DelayDestruction(invertor_);
  // A translator exists only when it was made in the newer style. It is released whatever the
  // style setting says now, so that a setting changed during the command leaks nothing.
  DelayDestruction(translator_);
  ReleaseOwned(refAxisAgent_);
  ReleaseOwned(originAgent_);
  ReleaseOwned(directionAgent_);
  DelayDestruction(typeChangeAgent_);
  DelayDestruction(directionSelectAgent_);
  DelayDestruction(directionChangeAgent_);
  DelayDestruction(originChangeAgent_);
  DelayDestruction(reverseAgent_);
  DelayDestruction(fileAgent_);
  ReleaseOwned(defaultValues_);
  // The base runs last, when the members above are already null, so a call it makes to GetPanel
  // finds no panel to use.
  return VORZELUIStateCommand::Cancel(from, notification);
}

VORString VORZELUIGridSet::GetResourceFilename(int level) const {
  if (level <= 0) return VORString(kResourceName);
  return VORSurfacicUIStateCommand::GetResourceFilename(level - 1);
}

VORString VORZELUIGridSet::GetResourceClass(int level) const {
  if (level <= 0) return VORString(kResourceName);
  return VORSurfacicUIStateCommand::GetResourceClass(level - 1);
}

int VORZELUIGridSet::IsOtherResourceFile(int level) const {
  // Levels 0 to 2 answer 0 directly; level 3 becomes the dialog agent's level 0, level 4 its level
  // 1.
  if (level <= 2) return 0;
  return VORDialogAgent::IsOtherResourceFile(level - 3);
}

VORISpecObject_var VORZELUIGridSet::GiveMyFeature() { return VORISpecObject_var(gridSet_); }

bool VORZELUIGridSet::CancelAction(void* data) {
  // The panel is hidden but kept; its destruction is requested in Cancel.
  if (VORDialog* panel = GetPanel()) panel->SetVisibility(kHidden);
  return VORZELUIStateCommand::CancelAction(data);
}

bool VORZELUIGridSet::UpdateOKAction(void* data) { return VORZELUIStateCommand::UpdateOKAction(data); }

VORDlgDialog* VORZELUIGridSet::GetPanel() { return panel_; }

VORListPtrVORAuiBasicHandle* VORZELUIGridSet::GiveMyManipulators() {
  auto* list = new (std::nothrow) VORListPtrVORAuiBasicHandle();
  if (list) list->Append(invertor_);
  return list;
}

VORListPtrVORSurfacicManipulator* VORZELUIGridSet::GiveMySurfacicManipulators() {
  // The setting is read at each call, not taken from _NewManipulatorStyle. A null answer can also
  // mean that the list could not be allocated.
  if (!VORSrmEnvValueManager::UseNewManipulatorStyle()) return nullptr;
  auto* list = new (std::nothrow) VORListPtrVORSurfacicManipulator();
  if (list) list->Append(translator_);
  return list;
}

int VORZELUIGridSet::UseMultiList() { return 0; }
