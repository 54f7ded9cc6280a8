// A plug-in file that includes a header of the host: it must not compile.
#include "features/VORDocument.h"

int VORLayersHostHeaderProbe() { return 0; }
