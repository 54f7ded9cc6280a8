// gridset: the command line of the grid set host.
#include "VORCliProgram.h"
#include "VORCliSubcommands.h"

#include "services/VORAtomicFile.h"

int main(int argc, char** argv) {
  // A file-size limit makes a save or an export fail with a message instead of killing the program.
  VORFileSizeSignalGuard::IgnoreForProcess();
  VORCliProgram program;
  VORCliRegisterAll(program.App(), program.Run());
  return program.Main(argc, argv);
}
