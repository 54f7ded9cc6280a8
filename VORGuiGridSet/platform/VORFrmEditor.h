// VORFrmEditor: the editor of the current document: its current selection (CSO) and its
// highlighted set (HSO). The host has one at all times: the one made current, else its own,
// which it empties whenever another document becomes current.
#pragma once

#include "VORCSO.h"
#include "VORExport.h"
#include "VORHSO.h"

class VORHostAPI VORFrmEditor {
public:
  VORFrmEditor();
  ~VORFrmEditor();
  VORFrmEditor(const VORFrmEditor&) = delete;
  VORFrmEditor& operator=(const VORFrmEditor&) = delete;

  // The editor of the current document (never null).
  static VORFrmEditor* GetCurrentEditor();
  // Makes editor the current one (null: back to the host's own). An editor being destroyed
  // stops being current.
  static void SetCurrentEditor(VORFrmEditor* editor);

  VORCSO* GetCSO() { return &cso_; }
  VORHSO* GetHSO() { return &hso_; }

private:
  VORCSO cso_;
  VORHSO hso_;
};
