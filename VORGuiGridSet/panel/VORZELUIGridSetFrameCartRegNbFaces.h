// VORZELUIGridSetFrameCartRegNbFaces: the frame of the regular modes that holds the numbers of
// faces after and before the origin.
//
// Each count is a volatile integer parameter shown in the host's parameter editor with a
// spinner. The frame sends nothing; the panel reads and writes the counts when the command asks.
#pragma once

#include "VORDlgFrame.h"
#include "VORIKvxParm.h"
#include "VORIZELGridSet.h"

class VORDlgLabel;

class VORZELUIGridSetFrameCartRegNbFaces : public VORDlgFrame {
public:
  // Creates the frame "_FrmCartRegNbFaces" under parent. Nothing else is made until Build.
  VORZELUIGridSetFrameCartRegNbFaces(VORDialog* parent, const VORIZELGridSet_var& gridSet);
  ~VORZELUIGridSetFrameCartRegNbFaces() override;

  const char* GetResourceFilename(int level = 0) override;

  // Creates both counts (0 each), their editors and labels. Stops quietly, leaving the frame
  // partly empty, when a host service or a child cannot be made.
  void Build();

  // The counts; -1 when the frame has no such parameter (its build stopped early).
  int GetNbFacesAftOrg();
  int GetNbFacesBfrOrg();
  // Set the counts; nothing when the parameter is missing.
  void SetNbFacesAftOrg(int count);
  void SetNbFacesBfrOrg(int count);

  // The row of the count before the origin is sensitive in the asymmetric modes only; the row
  // after the origin is never touched. Nothing unless all four widgets exist.
  void SetAsymmetric(bool asymmetric);

  // The count parameters, for whoever follows their changes; empty before Build.
  const VORIKvxParm_var& GetNbFacesAftOrgParm() const { return nbFacesAftOrg_; }
  const VORIKvxParm_var& GetNbFacesBfrOrgParm() const { return nbFacesBfrOrg_; }

private:
  static int CountOf(const VORIKvxParm_var& count);

  VORDlgLabel* lblNbFacesAftOrg_ = nullptr;
  VORDialog* spnNbFacesAftOrg_ = nullptr;
  VORDlgLabel* lblNbFacesBfrOrg_ = nullptr;
  VORDialog* spnNbFacesBfrOrg_ = nullptr;
  VORIKvxParm_var nbFacesAftOrg_;
  VORIKvxParm_var nbFacesBfrOrg_;
  VORIZELGridSet_var gridSet_;
};
