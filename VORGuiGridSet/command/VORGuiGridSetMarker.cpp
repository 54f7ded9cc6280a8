// The library's marker: the host may look it up to recognise a grid set plug-in.
#include "VORExport.h"

VORPluginExport int VORGuiGridSetModuleMarker() { return 1; }
