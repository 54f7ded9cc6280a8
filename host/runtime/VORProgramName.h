// The name of the running program, as the messages it writes on standard error begin with it
// ("gridset", "gridset-workbench"): the file name it was started under.
#pragma once

#include "VORExport.h"

VORHostAPI const char* VORProgramName();
