/*
 * Defines a label widget that leaves its construction and destruction entirely to the VORDialog
 * base.
 */
#include "VORDlgLabel.h"

#include "toolkit/VORToolkitMeta.h"

VOR_DEFINE_DIALOG_CLASS(VORDlgLabel, VORDialog)
VOR_DEFINE_RESOURCE_FILENAME(VORDlgLabel, VORDialog)

VORDlgLabel::VORDlgLabel(VORDialog* parent, const VORString& name, int style) : VORDialog(parent, name, style) {}

VORDlgLabel::~VORDlgLabel() = default;
