// VORZELUIStateCmdInfo: the start-up information a shape-design state command may be given by
// whoever starts it. A default-constructed info asks for nothing special.
#pragma once

#include "VORExport.h"
#include "VORString.h"

class VORHostAPI VORZELUIStateCmdInfo {
public:
  VORZELUIStateCmdInfo() = default;
  virtual ~VORZELUIStateCmdInfo();

  // The label of the undoable step the command makes on OK; empty: the command's name.
  const VORString& GetUndoLabel() const { return undoLabel_; }
  void SetUndoLabel(const VORString& label) { undoLabel_ = label; }

private:
  VORString undoLabel_;
};
