// VORFrmEditor: the editor of the current document: its current selection (CSO) and its
// highlighted set (HSO). The host makes one per open document and makes it current.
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

  // The editor of the current document; null when there is none.
  static VORFrmEditor* GetCurrentEditor();
  // Makes editor the current one (null: none). An editor being destroyed stops being current.
  static void SetCurrentEditor(VORFrmEditor* editor);

  VORCSO* GetCSO() { return &cso_; }
  VORHSO* GetHSO() { return &hso_; }

private:
  VORCSO cso_;
  VORHSO hso_;
};
