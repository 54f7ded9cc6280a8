/*
 * Defines a plain frame widget that adds no state or behaviour to VORDialog in this code.
 */
#include "VORDlgFrame.h"

#include "toolkit/VORToolkitMeta.h"

VOR_DEFINE_DIALOG_CLASS(VORDlgFrame, VORDialog)
VOR_DEFINE_RESOURCE_FILENAME(VORDlgFrame, VORDialog)

VORDlgFrame::VORDlgFrame(VORDialog* parent, const VORString& name, int style) : VORDialog(parent, name, style) {}

VORDlgFrame::~VORDlgFrame() = default;
