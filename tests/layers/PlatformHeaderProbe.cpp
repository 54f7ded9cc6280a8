// A plug-in file that includes a platform header and a header of the plug-in: it compiles.
#include "VORDictionary.h"
#include "valuelists/VORZELUIGridSetTextReader.h"

int VORLayersPlatformHeaderProbe() { return 0; }
