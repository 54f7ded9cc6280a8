// VORZELUIFrameDirection: the direction frame of a panel, built by a direction's frame-direction
// component (VORIZELFrameDirection). It holds:
// - "SelDir", the selector of the direction's element; a click in its field makes the frame send
//   the component's change notification (the user wants to pick another direction);
// - "PshCoords", the button that opens the direction-by-coordinates sub-panel;
// - "FrmCoords", that sub-panel, hidden while closed: three spinners "SpnX", "SpnY", "SpnZ" for
//   the vector, the field "SelAxis" of the reference axis system, and the buttons "PshOK" and
//   "PshClose".
// OK writes the typed vector into the direction, which then stands for itself, closes the
// sub-panel, shows the direction in "SelDir" and sends VORZELUIDirCoordPanelOKNotification.
//
// The reference axis system: the components typed are read in the axes of the axis system given
// to SetAxisSystem (the vector written is dx·X + dy·Y + dz·Z); without one, in the model's axes.
// It stays the reference until another one is given or the frame goes.
#pragma once

#include "VORDlgFrame.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORMath.h"
#include "VORStatus.h"

class VORDlgLabel;
class VORDlgPushButton;
class VORDlgSelectorList;
class VORDlgSpinner;
class VORGuiContextualMenuData;
class VORISpecObject;
class VORIZELDirection;
class VORNotification;
class VORZELUIDirCoordPanelOKNotification;
class VORZELUIFrameDirectionOwner;
class VORZELUISelector;

class VORHostAPI VORZELUIFrameDirection : public VORDlgFrame {
  VOR_DECLARE_DIALOG_CLASS(VORZELUIFrameDirection)

public:
  // Made by the frame-direction component only (see VORIZELFrameDirection).
  VORZELUIFrameDirection(VORDialog* parent, const VORString& name, VORZELUIFrameDirectionOwner* owner,
                         VORDialog* father, const VORGuiContextualMenuData& menus, int selectorStyle, int viewStyle,
                         int withCoordinates);
  ~VORZELUIFrameDirection() override;

  VORZELUISelector* GetSelector() const { return selector_; }

  // The selector's selection (see VORZELUISelector).
  void SetSelect();
  void ClearSelect();
  bool IsSelected() const;

  // 1 after the user clicked in the direction field, until someone sets it back (the command does
  // when it enters a state); 0 otherwise. Published as StateChanged on a real change.
  int GetFrameSelection() const { return frameSelection_; }
  void SetFrameSelection(int selection);

  // The direction-by-coordinates sub-panel. Opening fills the spinners with the direction's
  // vector read in the reference axes (when the direction is defined). Without coordinates
  // offered (see the component), opening does nothing.
  bool IsDirPanelOpen() const { return dirPanelOpen_; }
  void OpenDirPanel();
  void CloseDirPanel();
  // Types the vector into the spinners; refused (VOR_E_INVALIDARG, nothing typed) for a
  // non-finite component.
  VORStatus SetDirPanelVector(double dx, double dy, double dz);
  VORMathVector GetDirPanelVector() const;
  // OK of the sub-panel. VOR_E_FAIL when it is closed or the direction is gone, VOR_E_INVALIDARG
  // for a null vector (no direction to give); the direction's refusal otherwise. On failure
  // nothing is sent and the sub-panel stays open. While the typed vector is null the sub-panel's
  // OK is insensitive and its label "LblNullVector" says why.
  VORStatus ConfirmDirPanel();

  // The reference axis system; an object that is no axis system is refused (VOR_E_INVALIDARG,
  // the reference stays); an empty handle clears it.
  VORStatus SetAxisSystem(const VORHandle<VORISpecObject>& axisSystem);
  VORHandle<VORISpecObject> GetAxisSystem() const;

  // Shows element in the selector (the direction itself for a standalone direction).
  void ShowDirection(const VORHandle<VORISpecObject>& element);

  VORDlgPushButton* GetCoordinatesButton() const { return coordsButton_; }
  VORDialog* GetDirPanel() const { return dirPanel_; }
  VORDlgSpinner* GetSpinner(int axis) const;  // 1 x, 2 y, 3 z
  VORDlgPushButton* GetDirPanelOKButton() const { return okButton_; }
  VORDlgPushButton* GetDirPanelCloseButton() const { return closeButton_; }
  VORDlgSelectorList* GetAxisField() const { return axisField_; }
  VORZELUIDirCoordPanelOKNotification* GetOKNotification() const { return okNotification_; }

  const char* GetResourceFilename(int level = 0) override;

  // The component tells the frame that it goes.
  void ForgetOwner() { owner_ = nullptr; }

private:
  void Build(const VORGuiContextualMenuData& menus, int selectorStyle, int viewStyle, int withCoordinates);
  void FieldClickedCB(VORCommand* sender, VORNotification* notification, void* data);
  void OpenCB(VORCommand* sender, VORNotification* notification, void* data);
  void OKCB(VORCommand* sender, VORNotification* notification, void* data);
  void CloseCB(VORCommand* sender, VORNotification* notification, void* data);
  void TypedCB(VORCommand* sender, VORNotification* notification, void* data);
  void AxisFieldCB(VORCommand* sender, VORNotification* notification, void* data);
  void Send(VORNotification* notification);
  // The sub-panel's OK and its message follow whether the typed vector is null.
  void RefreshDirPanelOK();
  VORHandle<VORIZELDirection> Direction() const;

  VORZELUIFrameDirectionOwner* owner_;
  VORDialog* father_;
  VORZELUISelector* selector_ = nullptr;
  VORDlgPushButton* coordsButton_ = nullptr;
  VORDialog* dirPanel_ = nullptr;
  VORDlgSpinner* spinners_[3] = {nullptr, nullptr, nullptr};
  VORDlgSelectorList* axisField_ = nullptr;
  VORDlgPushButton* okButton_ = nullptr;
  VORDlgPushButton* closeButton_ = nullptr;
  VORDlgLabel* nullVectorLabel_ = nullptr;
  VORZELUIDirCoordPanelOKNotification* okNotification_ = nullptr;
  VORHandle<VORISpecObject> axisSystem_;
  int frameSelection_ = 0;
  bool dirPanelOpen_ = false;
};
