#include "runtime/VORProgramName.h"

#include <cerrno>

const char* VORProgramName() {
  // Set by the C library from argv[0] before main runs, without its folder.
  const char* name = program_invocation_short_name;
  return name && *name ? name : "gridset";
}
