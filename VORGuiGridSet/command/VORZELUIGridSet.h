// VORZELUIGridSet: the interactive command that creates or edits one grid set. The creation
// constructor makes a command that creates a new grid set when its graph is built; the edition
// constructor takes the grid set to edit. The command owns its panel, its agents, its direction
// manipulator and the defaults store for its whole run; Cancel hands them over for release.
#pragma once

#include "VORCallbackManager.h"
#include "VORCommandMode.h"
#include "VORHandle.h"
#include "VORISpecObject.h"
#include "VORIZELDirection.h"
#include "VORIZELFactory.h"
#include "VORIZELGridSet.h"
#include "VORStatus.h"
#include "VORStatusChangeRC.h"
#include "VORString.h"
#include "VORZELUIStateCommand.h"

#include <cstdint>

class VORAcquisitionAgent;
class VORAuiInvertor;
class VORCommand;
class VORDialogAgent;
class VORDlgDialog;
class VORListPtrVORAuiBasicHandle;
class VORListPtrVORSurfacicManipulator;
class VORNotification;
class VORPathElement;
class VORSurfacicTranslator;
class VORZELUIDefaultValues;
class VORZELUIFeatureAgent;
class VORZELUIGridSetPanel;
class VORZELUIStateCmdInfo;

class VORZELUIGridSet : public VORZELUIStateCommand {
public:
  // Creation: a new grid set is made when the graph is built.
  VORZELUIGridSet(VORZELUIStateCmdInfo* info, const VORString& name, std::uint64_t behaviour, VORCommandMode mode);
  // Edition of gridSet (the grid set member stays empty when the object is no grid set).
  VORZELUIGridSet(const VORBaseUnknown_var& gridSet, const VORString& name, std::uint64_t behaviour,
                  VORCommandMode mode);
  // Releases only the references held by handles; the owned objects are Cancel's to release.
  ~VORZELUIGridSet() override;

  VORZELUIGridSet(const VORZELUIGridSet&) = delete;
  VORZELUIGridSet& operator=(const VORZELUIGridSet&) = delete;

  // Hands the panel, the manipulator and the agents over for release, releases the defaults
  // store, then ends the command as the base does. Nothing is removed from the document.
  VORStatusChangeRC Cancel(VORCommand* from, VORNotification* notification) override;

  // The command's texts: "VORZELUIGridSet" at level 0 (or below), the base's answer for one
  // level less above it.
  VORString GetResourceFilename(int level) const override;
  VORString GetResourceClass(int level) const override;
  // 0 up to level 2; above it, the dialog agent's answer for three levels less.
  int IsOtherResourceFile(int level) const override;

  // The dialog: set-up of the grid set, states, agents and transitions.
  void BuildGraph() override;

  // The grid set as a spec object; empty when there is none.
  VORISpecObject_var GiveMyFeature() override;

  bool OkAction(void* data) override;
  // Hides the panel when there is one, then ends as the base does.
  bool CancelAction(void* data) override;
  bool UpdateOKAction(void* data) override;
  bool PreviewAction(void* data) override;

  VORDlgDialog* GetPanel() override;

  // A new list, owned by the caller, holding one entry: the invertor (null when there is none).
  VORListPtrVORAuiBasicHandle* GiveMyManipulators() override;
  // With the newer manipulator style, a new list owned by the caller holding the translator;
  // null with the older style.
  VORListPtrVORSurfacicManipulator* GiveMySurfacicManipulators() override;

  // The command shows no list of features.
  int UseMultiList() override;

  // What the command holds, for the host and for inspection.
  const VORIZELGridSet_var& GetGridSet() const { return gridSet_; }
  VORZELUIGridSetPanel* GetGridSetPanel() const { return panel_; }
  VORZELUIDefaultValues* GetDefaultValues() const { return defaultValues_; }
  const VORIZELFactory_var& GetFactory() const { return factory_; }
  const VORIZELDirection_var& GetDirection() const { return direction_; }
  VORZELUIFeatureAgent* GetReferenceAxisAgent() const { return refAxisAgent_; }
  const VORISpecObject_var& GetOrigin() const { return origin_; }
  bool IsOriginCreated() const { return originCreated_ != 0; }
  bool GetOrientation() const { return orientation_ != 0; }
  VORDialogAgent* GetTypeChangeAgent() const { return typeChangeAgent_; }
  VORDialogAgent* GetDirectionSelectAgent() const { return directionSelectAgent_; }
  VORDialogAgent* GetDirectionChangeAgent() const { return directionChangeAgent_; }
  VORDialogAgent* GetOriginChangeAgent() const { return originChangeAgent_; }
  VORDialogAgent* GetReverseAgent() const { return reverseAgent_; }
  VORDialogAgent* GetFileAgent() const { return fileAgent_; }
  VORZELUIFeatureAgent* GetDirectionAgent() const { return directionAgent_; }
  VORZELUIFeatureAgent* GetOriginAgent() const { return originAgent_; }
  VORAuiInvertor* GetInvertor() const { return invertor_; }
  VORSurfacicTranslator* GetTranslator() const { return translator_; }

  // Dialog actions, conditions and the filter of the graph. Each takes the transition's client
  // data.
  bool ResetFrameSelection(void* data);
  bool AxisSystemFilter(VORAcquisitionAgent* agent, void* data);
  bool AxisSystemCondition(void* data);
  bool AxisSystemPickedAction(void* data);
  bool ChangeTypeAction(void* data);
  bool DirectionPickedAction(void* data);
  bool RestoreDirection(void* data);
  bool DirectionChangedAction(void* data);
  bool SelectOriginAction(void* data);
  bool SelectDirectionAction(void* data);
  bool OriginPickedAction(void* data);
  bool RestoreOrigin(void* data);
  // Makes a point to serve as origin for a picked plane and puts it in the document: the plane
  // feature's own origin point, the model's origin for a plane feature without one, the point of
  // its geometry when the feature cannot say. Fails for anything else (a line). path is the new
  // point's path, owned by the caller.
  VORStatus CreateDefaultOrigin(const VORBaseUnknown_var& element, VORISpecObject_var& origin, VORPathElement*& path);

  // Preview and OK: writes the panel's positions and names into the grid set, names the faces,
  // files them under their subsets and updates the feature. VOR_E_INVALIDARG, nothing written,
  // when the panel gives no face or faces the grid set refuses; VOR_E_FAIL when a face cannot be
  // named (the faces are written).
  VORStatus UpdateGridSetFromPanel();
  bool RefreshOKSensitivity(void* data);
  void CheckSecondaryStep();

  // Set-up of the grid set, the panel and the direction manipulator.
  VORStatus InitGridSet();
  void CreatePanel();
  void UpdateManipulator();
  bool InvertDirection(void* data);
  void InvertDirectionCB(VORCommand* sender, VORNotification* notification, VORCBArg data);
  // True when the direction's element and the origin are usable in the document as it is now.
  bool AreInputsUsable(const VORISpecObject_var& origin, const VORIZELDirection_var& direction) const;

private:
  // Shows one of the command's warnings ("WarningTitle" as title) when there is a main window.
  void ShowWarning(const char* messageKey);
  // Takes the default origin point this command made out of the document, unless it is keep or
  // has left the document already.
  void RemoveMadeOriginUnless(const VORISpecObject_var& keep);
  // Shows in the panel what the direction follows now: its element, or the direction itself when
  // it stands for itself.
  void ShowDirectionInPanel();

  VORIZELGridSet_var gridSet_;
  VORZELUIGridSetPanel* panel_ = nullptr;
  VORZELUIDefaultValues* defaultValues_ = nullptr;
  VORIZELFactory_var factory_;
  VORIZELDirection_var direction_;
  VORZELUIFeatureAgent* refAxisAgent_ = nullptr;
  VORISpecObject_var origin_;
  VORBoolean originCreated_ = 0;
  VORBoolean orientation_ = 1;
  VORDialogAgent* typeChangeAgent_ = nullptr;       // "daTypChg"
  VORDialogAgent* directionSelectAgent_ = nullptr;  // "daDirSel"
  VORDialogAgent* directionChangeAgent_ = nullptr;  // "daDirChg"
  VORDialogAgent* originChangeAgent_ = nullptr;     // "daOrgChg"
  VORDialogAgent* reverseAgent_ = nullptr;          // "daInvDir"
  VORDialogAgent* fileAgent_ = nullptr;             // "daFilSel"
  VORZELUIFeatureAgent* directionAgent_ = nullptr;  // "SelDir"
  VORZELUIFeatureAgent* originAgent_ = nullptr;     // "SelOrg"
  VORAuiInvertor* invertor_ = nullptr;
  VORSurfacicTranslator* translator_ = nullptr;
  // The default origin point this command made, kept so that an undo that brings it back as the
  // origin also brings back the knowledge that it is the command's own.
  VORISpecObject_var madeOrigin_;
};
