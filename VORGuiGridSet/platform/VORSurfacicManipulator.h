// VORSurfacicManipulator: the base of the newer manipulators of the shape-design workbench, a node
// of the command tree below its father. Shown or hidden as a whole; it draws at once what it is
// given when the caller asks to refresh.
#pragma once

#include "VORCommand.h"
#include "VORExport.h"
#include "VORManipulatorRep.h"
#include "VORString.h"

class VORHostAPI VORSurfacicManipulator : public VORCommand {
public:
  VORSurfacicManipulator(const VORString& name, VORCommand* father);
  ~VORSurfacicManipulator() override;

  void SetShowMode(bool shown);
  bool GetShowMode() const { return rep_.visible; }

  const VORManipulatorRep& GetRep() const { return rep_; }

  // The user's click on the drawn manipulator. Answers false, and sends nothing, when it is hidden
  // or has nothing to send.
  virtual bool Click();

  // Leaves the view at once and is released at the end of the transaction.
  void RequestDelayedDestruction() override;

protected:
  VORManipulatorRep& Rep() { return rep_; }
  // Tells the view that the representation changed.
  void Changed();

private:
  VORManipulatorRep rep_;
};
