// VORZELUIStateCommand: the base of the shape-design interactive commands. It is made either
// for a creation (from a command info) or for an edition (IsEditModeOn true), and the host's
// engine calls its overridable operations at fixed points: BuildGraph at start, OkAction,
// PreviewAction and CancelAction when the user presses the panel's OK, Preview and Cancel,
// Cancel when the command ends. The base's OkAction and CancelAction ask the engine to end the
// command (OK commits the document's changes as one undoable step, Cancel rolls them back).
#pragma once

#include "VORCommandMode.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORStatusChangeRC.h"
#include "VORString.h"
#include "VORSurfacicUIStateCommand.h"

#include <cstdint>

class VORDlgDialog;
class VORListPtrVORAuiBasicHandle;
class VORListPtrVORSurfacicManipulator;
class VORNotification;
class VORPathElement;
class VORZELUIStateCmdInfo;

class VORHostAPI VORZELUIStateCommand : public VORSurfacicUIStateCommand {
public:
  VOR_DECLARE_CLASS(VORZELUIStateCommand)

  // Creation: from the command info (may be null), with up to two elements the command starts
  // from (may be null); the trailing integer is the host's and is kept as given.
  VORZELUIStateCommand(VORZELUIStateCmdInfo* info, const VORString& name, std::uint64_t behaviour,
                       VORCommandMode mode, VORPathElement* firstElement, VORPathElement* secondElement,
                       int option);
  // Edition (IsEditModeOn is true).
  VORZELUIStateCommand(const VORString& name, std::uint64_t behaviour, VORCommandMode mode, int option);
  ~VORZELUIStateCommand() override;

  VORMetaClass* GetMetaObject() const override;

  VORStatusChangeRC Cancel(VORCommand* from, VORNotification* notification) override;
  VORString GetResourceFilename(int level) const override;
  VORString GetResourceClass(int level) const override;
  // Whether a resource file other than the command's holds texts at that level (0: no).
  virtual int IsOtherResourceFile(int level) const;
  void BuildGraph() override;
  VORISpecObject_var GiveMyFeature() override;
  VORList<VORISpecObject_var> GiveMyFeatures() override;

  // The panel's OK: the base asks the engine to end the command with OK and answers true.
  virtual bool OkAction(void* data);
  // The panel's Cancel: the base asks the engine to end the command with Cancel and answers true.
  virtual bool CancelAction(void* data);
  // Asked when the inputs changed; the base answers true.
  virtual bool UpdateOKAction(void* data);
  bool PreviewAction(void* data) override;
  // Recomputes the OK button's state; nothing in the base.
  virtual void UpdateOK();
  // The command's panel; null in the base.
  virtual VORDlgDialog* GetPanel();
  virtual VORCommandMode GetMode();
  // The name of the icon that stands for the command; empty in the base.
  virtual VORString GiveMyClassIconName();
  // The command's manipulators, a new list the caller owns; null in the base (none).
  virtual VORListPtrVORAuiBasicHandle* GiveMyManipulators();
  virtual VORListPtrVORSurfacicManipulator* GiveMySurfacicManipulators();
  // Refreshes the list of the features the command works on; nothing in the base.
  virtual void RefreshMultiList();
  // Non-zero when the command shows the list of the features it works on; 0 in the base.
  virtual int UseMultiList();

  // Puts a new feature into the current document (the second argument and the integer are the
  // host's placement options, kept as given). Negative on failure.
  VORStatus InsertInCurrentContext(const VORISpecObject_var& feature, const VORBaseUnknown_var& where, int option);

  VORZELUIStateCmdInfo* GetCommandInfo() const { return info_; }
  VORPathElement* GetFirstElement() const { return firstElement_; }
  VORPathElement* GetSecondElement() const { return secondElement_; }
  bool UsesNewManipulatorStyle() const { return _NewManipulatorStyle; }

protected:
  // Set by a derived command that works with the newer manipulator style.
  bool _NewManipulatorStyle = false;

private:
  VORZELUIStateCmdInfo* info_ = nullptr;
  VORPathElement* firstElement_ = nullptr;
  VORPathElement* secondElement_ = nullptr;
  // The host's placement option given at construction, kept as given: nothing reads it yet.
  [[maybe_unused]] int option_ = 0;
};
