/*
 * Defines a dialog class that takes all its behaviour, buttons and notifications included, from
 * VORDlgDialog.
 */
#include "VORFrmDialog.h"

#include "toolkit/VORToolkitMeta.h"

VOR_DEFINE_DIALOG_CLASS(VORFrmDialog, VORDlgDialog)
VOR_DEFINE_RESOURCE_FILENAME(VORFrmDialog, VORDlgDialog)

VORFrmDialog::VORFrmDialog(VORDialog* parent, const VORString& name, int style) : VORDlgDialog(parent, name, style) {}

VORFrmDialog::~VORFrmDialog() = default;
