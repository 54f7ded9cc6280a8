// A text picture of a widget tree, one line per widget, for failure messages of macros and
// tests and for looking at a dialog without a display:
//
//   _FrmGridSetPanel VORFrmDialog hidden OK=on PREVIEW=off "Grid Set Definition"
//     FrmCommon VORDlgFrame
//       CmbCreationMode VORDlgCombo lines=5 selected=0 "Regular symmetric"
//       EdtStart VORDlgSpinner insensitive value=0 range=-1000..1000 "0"
//
// Hidden or insensitive widgets say so; each kind adds the state it holds.
#pragma once

#include "VORExport.h"

#include <string>

class VORDialog;

class VORHostAPI VORDialogDump {
public:
  static std::string Describe(VORDialog* root);
  // The one line of widget, without indentation.
  static std::string DescribeOne(VORDialog* widget);
};
