// VORAuiBasicHandle: a manipulator of the 3D view, a node of the command tree below the command
// that made it (its father). It is a model: it holds a position, a colour and a visibility, and
// hands them to its drawn representation when refreshed. A click of the user on the drawn handle
// sends its modify notification to the father.
#pragma once

#include "VORCommand.h"
#include "VORExport.h"
#include "VORManipulatorRep.h"
#include "VORMath.h"
#include "VORString.h"

class VORNotification;

class VORHostAPI VORAuiBasicHandle : public VORCommand {
public:
  VORAuiBasicHandle(VORCommand* father, const VORString& name);
  ~VORAuiBasicHandle() override;

  void SetPosition(const VORMathPoint& position);
  const VORMathPoint& GetPosition() const { return position_; }
  // color: an index in the host's palette. refresh: redraw at once.
  void SetColor(int color, bool refresh);
  int GetColor() const { return color_; }
  // visibility: 1 shown, 0 hidden. refresh: redraw at once.
  void SetVisibility(int visibility, bool refresh);
  int GetVisibility() const { return visibility_; }

  // Hands the current values to the drawn representation (nothing before it was made).
  void RefreshRep();
  const VORManipulatorRep& GetRep() const { return rep_; }

  // Sent to the father when the user clicks the handle. Owned by the handle.
  VORNotification* GetModifyNotification() const { return modifyNotification_; }

  // The user's click on the drawn handle: inside one transaction, the modify notification goes to
  // the father and up the tree. Answers false, and sends nothing, when the handle is not shown.
  bool Click();

  // Leaves the view at once (the registry forgets it) and is released at the end of the transaction.
  void RequestDelayedDestruction() override;

protected:
  // Makes the representation (derived classes call it once they are ready to be drawn).
  void MakeRep();
  // Lets a derived class add what it draws beyond position, colour and visibility.
  virtual void FillRep(VORManipulatorRep& rep) const;

private:
  void Changed();

  VORMathPoint position_;
  int color_ = -1;
  int visibility_ = 1;
  VORManipulatorRep rep_;
  VORNotification* modifyNotification_ = nullptr;
};
