// The text picture of a widget tree.
#include "ToolkitTestSupport.h"

#include "VORDlgCheckButton.h"
#include "VORDlgCombo.h"
#include "VORDlgFrame.h"
#include "VORDlgLabel.h"
#include "VORDlgMultiList.h"
#include "VORDlgSpinner.h"
#include "VORFrmDialog.h"
#include "toolkit/VORDialogDump.h"

namespace {

using DialogDump = ToolkitTest;

TEST_F(DialogDump, DescribesEachWidgetWithTheStateItHolds) {
  auto* panel = new VORFrmDialog(nullptr, "_FrmGridSetPanel", 0x5401100);
  panel->SetTitle("Grid Set");
  // Here 16 switches the button off: the dump reads PREVIEW=off while the untouched OK stays on.
  panel->SetPREVIEWSensitivity(16);
  auto* common = new VORDlgFrame(panel, "FrmCommon", 0x80001);
  (new VORDlgLabel(common, "LblCreationMode", 0))->SetTitle("Creation mode:");
  auto* combo = new VORDlgCombo(common, "CmbCreationMode", 0x40000);
  combo->SetLine(VORUnicodeString("Regular symmetric"));
  combo->SetSelect(0, 0);
  auto* semi = new VORDlgFrame(panel, "_FrmCartSemiReg", 0x80001);
  // The value 4 hides this frame alone. Its children carry no "hidden" in the dump, because each
  // line tells the widget's own state and not that of its parents.
  semi->SetVisibility(4);
  auto* start = new VORDlgSpinner(semi, "EdtStart", 0x40000);
  // The dump gives the two limits but not the third argument, 2000. The value is still the 0 that
  // the spinner starts with.
  start->SetRange(-1000, 1000, 2000);
  start->SetSensitivity(16);
  auto* list = new VORDlgMultiList(semi, "MultiList", 0);
  list->SetVisibleColumnCount(2);
  list->AppendLine({VORUnicodeString("0"), VORUnicodeString("4")});
  new VORDlgCheckButton(semi, "ChkEnable", 0);

  // Each level is indented by two blanks, and children follow in the order of their creation. The
  // list shows selected=-1 because a line was appended but none was picked.
  EXPECT_EQ(VORDialogDump::Describe(panel),
            "_FrmGridSetPanel VORFrmDialog hidden OK=on PREVIEW=off \"Grid Set\"\n"
            "  FrmCommon VORDlgFrame\n"
            "    LblCreationMode VORDlgLabel \"Creation mode:\"\n"
            "    CmbCreationMode VORDlgCombo lines=1 selected=0 \"Regular symmetric\"\n"
            "  _FrmCartSemiReg VORDlgFrame hidden\n"
            "    EdtStart VORDlgSpinner insensitive value=0 range=-1000..1000 \"0\"\n"
            "    MultiList VORDlgMultiList lines=1 selected=-1 [0|4]\n"
            "    ChkEnable VORDlgCheckButton unticked\n");
  EXPECT_EQ(VORDialogDump::Describe(nullptr), "");
  // The children were made with a parent and are not released one by one; releasing the root is
  // the test's whole cleanup.
  panel->Release();
}

}  // namespace
