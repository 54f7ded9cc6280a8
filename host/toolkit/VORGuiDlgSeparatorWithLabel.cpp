/*
 * Defines a separator widget as its own class with its own resource file name, adding no state or
 * behaviour to VORDialog here.
 */
#include "VORGuiDlgSeparatorWithLabel.h"

#include "toolkit/VORToolkitMeta.h"

VOR_DEFINE_DIALOG_CLASS(VORGuiDlgSeparatorWithLabel, VORDialog)
VOR_DEFINE_RESOURCE_FILENAME(VORGuiDlgSeparatorWithLabel, VORDialog)

VORGuiDlgSeparatorWithLabel::VORGuiDlgSeparatorWithLabel(VORDialog* parent, const VORString& name, int style) : VORDialog(parent, name, style) {}

VORGuiDlgSeparatorWithLabel::~VORGuiDlgSeparatorWithLabel() = default;
