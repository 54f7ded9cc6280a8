// VORZELUIGridSetPanel: the dialog box of the grid set command.
//
// A common frame holds the creation-mode combo, the direction selector with its reverse button
// and the origin selector; below it the panel stacks the frames the selected mode needs: the
// primary subdivision, number-of-faces and secondary subdivision frames in the regular modes,
// the semi-regular and secondary frames in the semi-regular mode, the irregular frame in the two
// irregular modes. The panel turns its widgets' events into the command's notifications, resolves
// equal names, keeps OK and Preview off while the secondary step is unusable, and offers the
// command accessors for every value of its frames, among them the planes the grid set is built
// from.
//
// Values cross the panel in millimetres. Accessors guard against a missing widget or frame and
// then answer -1 for counts and steps, false for states, 0.0 for the spacing, empty lists.
#pragma once

#include "panel/GridSetCreationMode.h"

#include "VORFrmDialog.h"
#include "VORIParmEvents.h"
#include "VORISpecObject.h"
#include "VORIZELFrameDirection.h"
#include "VORIZELGridSet.h"
#include "VORList.h"
#include "VORListValVORUnicodeString.h"
#include "VORUnicodeString.h"

class VORDlgCombo;
class VORDlgFrame;
class VORDlgLabel;
class VORDlgPushButton;
class VORZELUIFrameDirection;
class VORZELUIGridSetChgOrgNotif;
class VORZELUIGridSetChgTypNotif;
class VORZELUIGridSetFilSelNotif;
class VORZELUIGridSetFrameCartIrreg;
class VORZELUIGridSetFrameCartRegNbFaces;
class VORZELUIGridSetFrameCartRegPriSub;
class VORZELUIGridSetFrameCartRegSecSub;
class VORZELUIGridSetFrameCartSemiReg;
class VORZELUIGridSetRevDirNotif;
class VORZELUISelector;

class VORZELUIGridSetPanel : public VORFrmDialog {
public:
  // Creates the dialog "_FrmGridSetPanel" under parent (the main window) for gridSet. Nothing else
  // is made until Build.
  VORZELUIGridSetPanel(VORDialog* parent, const VORIZELGridSet_var& gridSet);
  ~VORZELUIGridSetPanel() override;

  // Takes the common frame, the five mode frames and the selectors' 3D labels down with the panel.
  void RequestDelayedDestruction() override;
  const char* GetResourceFilename(int level = 0) override;

  // OK and Preview: the command's wish, held off while the secondary step is unusable (an enabled
  // subdivision with a step below 2, in a mode that offers it).
  void SetOKSensitivity(int sensitivity) override;
  void SetPREVIEWSensitivity(int sensitivity) override;

  // Creates everything else. frameDirection: the direction's frame-direction component; without
  // it the panel stays empty. editMode: the combo then offers only the first three modes.
  void Build(const VORBaseUnknown_var& frameDirection, bool editMode);

  // The creation mode: the combo's line 0 to 4 as a GridSetCreationMode; RegularAsymmetric
  // without combo or for any other line.
  int GetCreationMode();
  // Selects that combo line as the user would, so that the frames are arranged and the command
  // told, also when the line is already selected.
  void SetCreationMode(int line);
  bool IsRegularMode();
  bool IsSemiRegularMode();
  bool IsSymmetricMode();

  // Face counts of the regular modes; -1 in the other modes or without the frame. In
  // RegularSymmetric the count before the origin is the count after it.
  int GetNbFacesAftOrg();
  int GetNbFacesBfrOrg();
  void SetNbFacesAftOrg(int count);
  void SetNbFacesBfrOrg(int count);

  // The primary frame's spacing in millimetres; 0.0 without the frame.
  double GetSpacing();
  void SetSpacing(double millimetres);

  // The secondary subdivision, offered in the regular and semi-regular modes. The step is -1
  // when the subdivision is off or not offered.
  bool IsSecondaryEnabled();
  int GetSecondaryStep();
  void SetSecondaryEnabled(bool enabled);
  // Truncated toward zero; a step that is not a finite number changes nothing.
  void SetSecondaryStep(double step);

  // which 1: the primary name (primary frame in a regular mode, semi-regular frame's prefix in
  // the semi-regular mode); which 2: the secondary prefix in those modes; otherwise nothing.
  void SetPrefix(int which, const VORUnicodeString& text);

  // True in an irregular mode once the irregular frame shows the path of an imported file.
  bool HasValueFile();
  void SetSemiRegularValues(VORRawColldouble values);

  // The planes the grid set is built from: signed positions in millimetres from the origin,
  // ascending, and for each the text its name is made from. Empty when a mode frame is missing.
  void GetValuesAndNames(VORRawColldouble& values, VORListValVORUnicodeString& names);

  // Which field the user's next pick goes to. Only when both fields exist.
  void SelectDirection();
  void SelectOrigin();
  void ClearSelections();
  // Shows the direction's element in the direction field (through the frame-direction component).
  void SetDirection(const VORISpecObject_var& element);
  // Shows the origin in the origin field.
  void SetOrigin(const VORISpecObject_var& origin);

  // Reactions subscribed by Build.
  void ResendToFatherCB(VORCommand* sender, VORNotification* notification, VORCBArg data);
  void CreationModeChangedCB(VORCommand* sender, VORNotification* notification, VORCBArg data);
  void ReverseDirectionCB(VORCommand* sender, VORNotification* notification, VORCBArg data);
  void OriginSelectedCB(VORCommand* sender, VORNotification* notification, VORCBArg data);
  void PrefixChangedCB(VORCommand* sender, VORNotification* notification, VORCBArg data);
  void StepChangedCB(VORCommand* sender, VORNotification* notification, VORCBArg data);
  void FileSelectedCB(VORCommand* sender, VORNotification* notification, VORCBArg data);

  // Read-only access to the parts, for the views and the tests.
  VORDlgFrame* GetCommonFrame() const { return frmCommon_; }
  VORDlgCombo* GetCreationModeCombo() const { return cmbCreationMode_; }
  VORZELUISelector* GetOriginSelector() const { return selOrg_; }
  VORZELUISelector* GetDirectionSelector() const { return selDir_; }
  VORZELUIFrameDirection* GetDirectionFrame() const { return frmDirection_; }
  VORDlgPushButton* GetReverseButton() const { return pshRevDir_; }
  VORZELUIGridSetFrameCartRegPriSub* GetPrimaryFrame() const { return frmPriSub_; }
  VORZELUIGridSetFrameCartRegNbFaces* GetNbFacesFrame() const { return frmNbFaces_; }
  VORZELUIGridSetFrameCartRegSecSub* GetSecondaryFrame() const { return frmSecSub_; }
  VORZELUIGridSetFrameCartSemiReg* GetSemiRegularFrame() const { return frmSemiReg_; }
  VORZELUIGridSetFrameCartIrreg* GetIrregularFrame() const { return frmIrreg_; }
  // The panel's own notifications, the instances it sends to the command.
  VORNotification* GetModeChangedNotification() const;
  VORNotification* GetOriginNotification() const;
  VORNotification* GetReverseNotification() const;
  VORNotification* GetFileSelectedNotification() const;

private:
  // Shows, hides and stacks the mode frames for the selected mode.
  void UpdateFrames();
  bool HasModeFrames() const;
  // Evaluates the step rule and the faces rule anew and shows OK and Preview accordingly.
  void ApplyStepRule();
  bool IsStepUnusable();
  // True while the inputs of the mode can give no face besides the origin face although the mode
  // asks for some: a regular spacing of 0, or one whose farthest face lies beyond any finite
  // position, with faces before or after the origin; a value file that gave no position the mode
  // keeps. OK and Preview are held off then, whatever the command asks.
  bool GivesNoFaces();
  // Reaction to a change of the spacing or of a count.
  void InputValueChangedCB(VORCallbackManager* publisher, const char* event, VORCBArg data);
  VORUnicodeString GetResourceText(const char* key, const char* fallback);
  // The title of label without its colons, for a selector's 3D label.
  static VORUnicodeString LabelTextOf(VORDlgLabel* label);

  VORDlgFrame* frmCommon_ = nullptr;
  VORDlgLabel* lblCreationMode_ = nullptr;
  VORDlgCombo* cmbCreationMode_ = nullptr;
  VORDlgLabel* lblDir_ = nullptr;
  VORZELUIFrameDirection* frmDirection_ = nullptr;
  VORDlgLabel* lblOrg_ = nullptr;
  VORZELUISelector* selOrg_ = nullptr;
  VORZELUISelector* selDir_ = nullptr;
  VORDlgPushButton* pshRevDir_ = nullptr;
  VORZELUIGridSetFrameCartRegPriSub* frmPriSub_ = nullptr;
  VORZELUIGridSetFrameCartRegNbFaces* frmNbFaces_ = nullptr;
  VORZELUIGridSetFrameCartRegSecSub* frmSecSub_ = nullptr;
  VORZELUIGridSetFrameCartSemiReg* frmSemiReg_ = nullptr;
  VORZELUIGridSetFrameCartIrreg* frmIrreg_ = nullptr;
  VORZELUIGridSetChgTypNotif* chgTypNotif_ = nullptr;
  VORZELUIGridSetChgOrgNotif* chgOrgNotif_ = nullptr;
  VORZELUIGridSetRevDirNotif* revDirNotif_ = nullptr;
  VORZELUIGridSetFilSelNotif* filSelNotif_ = nullptr;
  VORIZELFrameDirection_var frameDirection_;
  VORIZELGridSet_var gridSet_;

  // What the command last asked of OK and Preview, and whether the step holds them off.
  bool editMode_ = false;
  bool stepUnusable_ = false;
  bool noFaces_ = false;
  // The spacing and the two counts, whose changes the faces rule follows.
  VORIParmEvents_var inputEvents_[3];
  int okWish_;
  int previewWish_;
};
